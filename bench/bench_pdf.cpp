// The PDF protocol: one examination's PDF built in memory and written, beside
// the protocol page (HTML) of the same examination in the same run; then
// "vuziri-batch pdf" over 1,000 examinations beside "vuziri-batch rebuild"
// (the HTML pages) of the same archive.
// Usage: bench_pdf [FOLDER]; the drive is kept in FOLDER when given.
#include "choices/marking.h"
#include "commands/archivewriter.h"
#include "commands/loadedexamination.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "platform/textlines.h"
#include "printing/protocolprint.h"
#include "report/protocolpage.h"
#include "samplearchive.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include <sys/resource.h>

using namespace vuziri;

namespace {

// Number of examinations in the sample archive given to both batch commands.
constexpr int examinationCount = 1000;
// Runs per single-examination measurement; medianMs reports the sixteenth of thirty sorted values.
constexpr int runs = 30;

// The machine is shared: the processor time is given beside the time on the
// clock, as what the work itself costs.
struct Times {
    double wall;
    double cpu;
};

double processCpuMs()
{
    // std::clock gives this process's processor time, converted here to milliseconds.
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double childrenCpuSeconds()
{
    rusage usage{};
    // Covers children that have already finished and been waited for, so the difference taken
    // around one batch run is that run's processor time.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The medians of runs, in milliseconds.
Times medianMs(const std::function<void()>& work)
{
    std::vector<double> walls;
    std::vector<double> cpus;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpu = processCpuMs();
        timer.start();
        work();
        walls.push_back(timer.nsecsElapsed() / 1e6);
        cpus.push_back(processCpuMs() - cpu);
    }
    // The two lists are sorted separately, so the wall and processor medians may come from
    // different runs.
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

Times batchSeconds(const QString& drive, const QStringList& arguments)
{
    const double cpu = childrenCpuSeconds();
    QProcess process;
    // The batch's standard output is discarded, while its standard error stays readable for the
    // failure message.
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VUZIRI_BATCH_PATH), QStringList{"--drive", drive} + arguments);
    // Waits at most 900,000 ms (15 minutes). A timeout or a non-zero exit code prints the batch's
    // error output and stops the benchmark.
    if (!process.waitForFinished(900000) || process.exitCode() != 0) {
        QTextStream(stderr) << process.readAllStandardError();
        qFatal("vuziri-batch failed");
    }
    return {timer.nsecsElapsed() / 1e9, childrenCpuSeconds() - cpu};
}

} // namespace

int main(int argc, char* argv[])
{
    // Uses the offscreen platform unless one is already set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir scratch;
    const QString drive = UseBenchDrive(argc, argv, scratch);
    Installation::layOutIfMissing();
    // The returned file list is reused: its first entry for the single-examination timings, and
    // all of it for the pdf batch.
    const QStringList files = writeSampleArchive(examinationCount);
    // Runs once before any timed work, outside the measured runs.
    PrepareReportFont();

    const LoadedExamination one(files.first());
    QByteArray pdf;
    // pdf is captured by reference, so its size after the last run can be reported.
    const Times pdfMs = medianMs([&] { pdf = ProtocolPdf(one.subject, one.record); });
    const QString pdfPath = HtmlFolder() + QStringLiteral("bench.pdf");
    const Times pdfWriteMs = medianMs([&] { WriteProtocolPdf(pdfPath, one.subject, one.record); });
    const Times htmlMs = medianMs([&] {
        // The encoded bytes are discarded; only building the lines and encoding them is timed.
        std::ignore = encodeLines(ProtocolPageLines(one.subject, one.record, ReadOnceCache()));
    });
    const QString htmlPath = HtmlFolder() + QStringLiteral("bench.htm");
    const Times htmlWriteMs =
        medianMs([&] { writeProtocolPage(htmlPath, one.subject, one.record, ReadOnceCache()); });

    QTextStream out(stdout);
    // The PDF rows use one decimal and the HTML rows two.
    const auto times = [](const Times& t, int digits) {
        return QStringLiteral("%1 ms (processor %2 ms)")
            .arg(t.wall, 0, 'f', digits)
            .arg(t.cpu, 0, 'f', digits);
    };
    out << QStringLiteral("one examination, median of %1 runs:\n").arg(runs)
        << QStringLiteral("  PDF in memory:      %1 (goal: under 150 ms), %2 KB (goal: "
                          "under 300 KB)\n")
               .arg(times(pdfMs, 1))
               .arg(pdf.size() / 1024.0, 0, 'f', 1)
        << QStringLiteral("  PDF written:        %1\n").arg(times(pdfWriteMs, 1))
        << QStringLiteral("  HTML page built:    %1 (baseline)\n").arg(times(htmlMs, 2))
        << QStringLiteral("  HTML page written:  %1 (baseline)\n").arg(times(htmlWriteMs, 2));
    // Flushed so the single-examination results appear before the long batch runs.
    out.flush();

    // Every sample file is passed on the command line, while rebuild takes no files and works over
    // the whole archive.
    const Times pdfBatch = batchSeconds(drive, QStringList{"pdf"} + files);
    const Times rebuild = batchSeconds(drive, {"rebuild"});
    const auto seconds = [](const Times& t) {
        return QStringLiteral("%1 s (processor %2 s)").arg(t.wall, 0, 'f', 2).arg(t.cpu, 0, 'f', 2);
    };
    out << QStringLiteral("%1 examinations:\n").arg(examinationCount)
        << QStringLiteral("  vuziri-batch pdf:     %1 (goal: under 45 s)\n").arg(seconds(pdfBatch))
        << QStringLiteral("  vuziri-batch rebuild: %1 (baseline: the HTML pages and the index)\n")
               .arg(seconds(rebuild));
    return 0;
}
