// The scoring engine: one press on a picture (storing the choice, rebuilding
// the mark tables and evaluating), and both repeated sections read from the
// literature, each beside a baseline measured in the same run.
#include "choices/choicerecord.h"
#include "choices/marking.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "scoring/keys.h"
#include "scoring/reactions.h"
#include "scoring/repeated.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace vuziri;

namespace {

constexpr int pressIterations = 200000;
constexpr int sectionIterations = 2000;

// Evaluated after it acts, in one batch, as the marking window does.
void press(ChoiceRecord& record, const QString& code, StateColour colour)
{
    const ChoiceRecord::Batch batch(record);
    if (PressPicture(record, code, Qt::LeftButton, colour).acted)
        EvaluateRecord(record);
}

// Every factor in both profiles in the same plain sign, so both sections
// read all twelve pages: the most a protocol ever reads.
ChoiceRecord& repeatingRecord(ChoiceRecord& record)
{
    for (int profile = 1; profile <= ProfileCount; ++profile) {
        for (int series = 1; series <= 5; ++series) {
            for (int slot = 1; slot <= SlotCount; ++slot)
                record.setCode(profile, series, slot, PictureCode(series, slot));
        }
    }
    RebuildMarkTables(record);
    EvaluateRecord(record);
    return record;
}

// Pages that the installation does not carry (yet) get a stand-in of the
// same name, so the sections can be timed either way.
int ensurePages(const Evaluation& evaluation)
{
    int written = 0;
    QStringList pages;
    for (int f = 0; f < FactorCount; ++f)
        pages << FactorPage(factorText(f), evaluation.profile(1).reactions[f]);
    for (int v = 0; v < VectorCount; ++v)
        pages << ConstellationPage(vectors()[v].pageKey, evaluation.profile(1).constellations[v]);
    for (const QString& page : pages) {
        const QString path = InstallRoot() + QStringLiteral("html\\") + page;
        if (fileExists(path))
            continue;
        writeLines(path, {QStringLiteral("<HTML><BODY>"), QStringLiteral("Értelmezés"), QString(),
                          QStringLiteral("</BODY></HTML>")});
        ++written;
    }
    return written;
}

double pressNs(ChoiceRecord& record)
{
    // Two presses per round, liking a picture and taking it back, so every
    // press acts on the same half-filled series.
    const QString code = PictureCode(6, 5);
    record.setCurrentSeries(6);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pressIterations / 2; ++i) {
        press(record, code, StateColour::White);
        press(record, code, StateColour::Green);
    }
    return double(timer.nsecsElapsed()) / pressIterations;
}

double codesBaselineNs()
{
    qsizetype sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < pressIterations; ++i) {
        for (int series = 1; series <= SeriesCount; ++series) {
            for (int position = 1; position <= PositionCount; ++position)
                sink += PictureCode(series, position).size();
        }
    }
    const double ns = double(timer.nsecsElapsed()) / pressIterations;
    return sink > 0 ? ns : 0;
}

double sectionsUs(const Evaluation& evaluation)
{
    qsizetype sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < sectionIterations; ++i)
        sink += RepeatedPositions(evaluation, ReadOnceCache()).size() +
                RepeatedConstellations(evaluation, ReadOnceCache()).size();
    const double us = double(timer.nsecsElapsed()) / 1e3 / sectionIterations;
    return sink > 0 ? us : 0;
}

double pageReadUs(const Evaluation& evaluation)
{
    const QString page = QStringLiteral("c:\\tarkon\\vuziri\\HTML\\") +
                         FactorPage(factorText(0), evaluation.profile(1).reactions[0]);
    qsizetype sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < sectionIterations; ++i)
        sink += readLines(page, ReadFailure::CannotOpen).size();
    const double us = double(timer.nsecsElapsed()) / 1e3 / sectionIterations;
    return sink > 0 ? us : 0;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    try {
        const int files = Installation::layOutIfMissing();
        ChoiceRecord record;
        const Evaluation& evaluation = repeatingRecord(record).evaluation();
        const int standIns = ensurePages(evaluation);
        out << "default installation: " << files << " files laid out, " << standIns
            << " stand-in pages\n";

        const double press = pressNs(record);
        const double codes = codesBaselineNs();
        out << "press on a picture, rebuild and evaluation: " << press / 1e3 << " us mean of "
            << pressIterations << " (goal < 10 us)\n";
        out << "baseline, building the 48 picture codes: " << codes / 1e3 << " us; ratio "
            << press / codes << "\n";

        const double sections = sectionsUs(evaluation);
        const double page = pageReadUs(evaluation);
        out << "both repeated sections, 12 pages: " << sections << " us mean of "
            << sectionIterations << " (goal < 1000 us)\n";
        out << "baseline, reading one page: " << page << " us; ratio " << sections / page << "\n";
    } catch (const FileError& error) {
        out << "benchmark stopped: " << error.message() << "\n";
        return 1;
    }
    return 0;
}
