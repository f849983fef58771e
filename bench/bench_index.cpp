// The index page over an archive of 10,000 protocols, beside a baseline in
// the same run that only opens every page and reads its first five lines with
// plain C stdio; and one whole save (examination file, protocol, index) with
// those pages present.
#include "choices/choicerecord.h"
#include "commands/save.h"
#include "examination/examinationsubject.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "report/indexpage.h"
#include "samplearchive.h"
#include "scoring/keys.h"
#include "silentprompter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace vuziri;

namespace {

// Number of protocol-page copies the index is built over.
constexpr int pageCount = 10000;
// Each measurement is taken this many times and the median is reported; with five, that is the
// third smallest.
constexpr int rounds = 5;

// Writes each literature page a protocol may link to: four per factor and sixteen per vector
// (every pair of the four codes), all with the same short text, plus a one-line font_kon.txt.
void writeLiterature()
{
    const QStringList codes{"n", "p", "m", "pm"};
    const QStringList text{"<HTML><BODY>", "Értelmezés.", QString(), "</BODY></HTML>"};
    for (int f = 0; f < FactorCount; ++f) {
        for (const QString& code : codes)
            writeLines(HtmlFolder() + "irodalom\\" + factorText(f) + '_' + code + ".htm", text);
    }
    for (const Vector& vector : vectors()) {
        for (const QString& first : codes) {
            for (const QString& second : codes)
                writeLines(HtmlFolder() + "irodalom\\" + vector.pageKey + '_' + first + '_' +
                               second + ".htm",
                           text);
        }
    }
    writeLines(InstallRoot() + "font_kon.txt", {"s#S#(0;0)#Nyugalom#nyugalom.htm#"});
}

// Opens every page and reads its first five lines, nothing else.
double baselineMs(const std::vector<std::string>& hostFiles)
{
    QElapsedTimer timer;
    timer.start();
    // A line longer than 4095 bytes is read in several pieces, and each piece counts as one of the
    // five.
    char line[4096];
    std::size_t sink = 0;
    for (const std::string& path : hostFiles) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            qFatal("cannot open %s", path.c_str());
        // Stops at five lines or at end of file, whichever comes first.
        for (int n = 0; n < 5 && std::fgets(line, sizeof line, file); ++n)
            sink += line[0];
        std::fclose(file);
    }
    // The sum is tested so that the bytes read are used.
    if (sink == 1)
        std::puts("");
    return timer.nsecsElapsed() / 1e6;
}

double indexMs()
{
    QElapsedTimer timer;
    timer.start();
    // Only the index page is rebuilt inside the timed span.
    WriteIndexPage();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    // Creates the folders the save and the literature writes expect, under the host path of the
    // installation root.
    QDir().mkpath(hostPath(InstallRoot()) + "/archivum");
    QDir().mkpath(hostPath(InstallRoot()) + "/html/irodalom");
    writeLiterature();
    ExaminationSubject subject;
    ChoiceRecord record;
    SilentPrompter prompter;
    ExaminationSaver saver(subject, record, prompter, [] {});
    // One save before the loop produces meres.htm, whose bytes are then copied into pageCount
    // protocol pages.
    prepareExamination(subject, record, QStringLiteral("MERES"));
    (void)saver.saveExamination();
    QFile pageFile(hostPath(HtmlFolder() + "meres.htm"));
    if (!pageFile.open(QIODevice::ReadOnly))
        qFatal("no protocol page");
    // writePageCopies returns host paths, which the stdio baseline opens directly.
    const std::vector<std::string> hostFiles = writePageCopies(pageFile.readAll(), pageCount);

    std::vector<double> baseline;
    std::vector<double> index;
    std::vector<double> save;
    // Each round takes the baseline, the index rebuild and a whole save, in that order; every save
    // runs with the copies present.
    for (int round = 0; round < rounds; ++round) {
        baseline.push_back(baselineMs(hostFiles));
        index.push_back(indexMs());
        QElapsedTimer timer;
        timer.start();
        (void)saver.saveExamination();
        save.push_back(timer.nsecsElapsed() / 1e6);
    }
    QTextStream out(stdout);
    // The ratio divides the two medians, not the ratios of single rounds.
    out << "pages: " << pageCount << ", median of " << rounds << " rounds\n"
        << "index rebuild:            " << median(index) << " ms\n"
        << "baseline (stdio, 5 lines): " << median(baseline) << " ms\n"
        << "ratio:                    " << median(index) / median(baseline) << " (goal <= 1.5)\n"
        << "whole save (direct):      " << median(save) << " ms\n";
    return 0;
}
