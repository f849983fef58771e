// One save as the save command makes it, with 1,000 protocol pages in the html
// folder, for counting its system calls: "bench_save prepare FOLDER" lays out
// a drive c: there (the default installation, the pages, one saved
// examination kb01), "bench_save save FOLDER" then saves kb01 once more and
// does nothing else, so that "strace -c -f bench_save save FOLDER" shows the
// save alone.
#include "choices/choicerecord.h"
#include "commands/save.h"
#include "examination/examinationsubject.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "samplearchive.h"
#include "scoring/keys.h"
#include "silentprompter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <cstdio>

using namespace vuziri;

namespace {

constexpr int pageCount = 1000;

// Copies of the real protocol page of kb01, each with its own title line.
void writePages()
{
    const QString folder = hostPath(HtmlFolder());
    QFile pageFile(folder + QStringLiteral("kb01.htm"));
    if (!pageFile.open(QIODevice::ReadOnly))
        qFatal("no protocol page");
    const QByteArray page = pageFile.readAll();
    (void)writePageCopies(page, pageCount);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 ||
        (args[1] != QLatin1String("prepare") && args[1] != QLatin1String("save"))) {
        std::fputs("usage: bench_save prepare|save FOLDER\n", stderr);
        return 2;
    }
    Drive::setRoot(args[2]);
    const bool prepare = args[1] == QLatin1String("prepare");
    if (prepare)
        Installation::layOutIfMissing();
    ExaminationSubject subject;
    ChoiceRecord record;
    SilentPrompter prompter;
    ExaminationSaver saver(subject, record, prompter, [] {});
    prepareExamination(subject, record, QStringLiteral("KB01"));
    (void)saver.saveExamination();
    if (prepare)
        writePages();
    return 0;
}
