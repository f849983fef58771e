// vuziri-batch backup and verify of 10,000 examinations with their protocol
// pages, beside GNU tar with zstd over the same files in the same run: the
// archive written (tar --zstd -cf) and read back (tar --zstd -xOf to
// /dev/null). Usage: bench_backup [FOLDER]; the drive is kept in FOLDER.
#include "samplearchive.h"

#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

using namespace vuziri;

namespace {

constexpr int examinationCount = 10000;

// Wall time and the processor time of the child (user + system): on a
// shared machine the first waits for the others, the second does not.
struct Timing {
    double wall = 0;
    double cpu = 0;
};

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Timing secondsOf(const QString& program, const QStringList& args, const QString& directory = {})
{
    const double cpuBefore = childCpuSeconds();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    if (!directory.isEmpty())
        process.setWorkingDirectory(directory);
    QElapsedTimer timer;
    timer.start();
    process.start(program, args);
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTextStream(stderr) << program << ' ' << args.join(' ') << ": "
                            << process.readAllStandardError();
        qFatal("failed");
    }
    return {timer.nsecsElapsed() / 1e9, childCpuSeconds() - cpuBefore};
}

// What the backup holds, as names for tar.
QStringList userFiles(const QString& install)
{
    QStringList names{QStringLiteral("archivum"), QStringLiteral("html")};
    for (const char* name : {"standard.dat", "font_kon.txt", "vv.txt", "dg.txt", "hely.txt",
                             "cel.txt", "profil.txt"}) {
        if (QFileInfo::exists(install + '/' + QLatin1String(name)))
            names << QLatin1String(name);
    }
    return names;
}

QString line(const QString& what, Timing ours, Timing tar)
{
    return QStringLiteral("%1: %2 s (processor %3 s); tar --zstd: %4 s (processor %5 s); "
                          "ratio %6 (goal: under 5 s)\n")
        .arg(what)
        .arg(ours.wall, 0, 'f', 2)
        .arg(ours.cpu, 0, 'f', 2)
        .arg(tar.wall, 0, 'f', 2)
        .arg(tar.cpu, 0, 'f', 2)
        .arg(ours.wall / tar.wall, 0, 'f', 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    const QString drive = UseBenchDrive(argc, argv, scratch);
    const QString batch = QStringLiteral(VUZIRI_BATCH_PATH);
    if (Installation::layOutIfMissing() > 0) {
        writeSampleArchive(examinationCount);
        secondsOf(batch, {"--drive", drive, "rebuild"});
    }
    const QString install = drive + QStringLiteral("/tarkon/vuziri");
    const QString ours = drive + QStringLiteral("/mentes.tar.zst");
    const QString theirs = drive + QStringLiteral("/tar.tar.zst");

    const Timing backup = secondsOf(batch, {"--drive", drive, "backup", "-o", ours});
    const Timing verify = secondsOf(batch, {"--drive", drive, "verify", ours});
    const Timing tarWrite = secondsOf(
        QStringLiteral("tar"), QStringList{"--zstd", "-cf", theirs} + userFiles(install), install);
    const Timing tarRead = secondsOf(QStringLiteral("tar"), {"--zstd", "-xOf", theirs});

    const qint64 files = QDir(install + QStringLiteral("/archivum")).count() - 2;
    QTextStream(stdout) << QStringLiteral("%1 examinations with their pages; backup %2 MB, "
                                          "tar %3 MB\n")
                               .arg(files)
                               .arg(QFileInfo(ours).size() / 1e6, 0, 'f', 1)
                               .arg(QFileInfo(theirs).size() / 1e6, 0, 'f', 1)
                        << line(QStringLiteral("backup"), backup, tarWrite)
                        << line(QStringLiteral("verify (sums and check)"), verify, tarRead);
    return 0;
}
