// The rebuild of 5,000 protocols by vuziri-batch, beside a baseline in the same
// run that reads each examination file and writes a page of the same size with
// plain C stdio, flushed to disk the same way, one file after the other.
// Usage: bench_rebuild [FOLDER]; the drive is kept in FOLDER when given.
#include "platform/filewriter.h"
#include "samplearchive.h"

#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <unistd.h>

using namespace vuziri;

namespace {

constexpr int examinationCount = 5000;

double rebuildSeconds(const QString& drive)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral(VUZIRI_BATCH_PATH), {"--drive", drive, "rebuild"});
    if (!process.waitForFinished(600000) || process.exitCode() != 0) {
        QTextStream(stderr) << process.readAllStandardError();
        qFatal("rebuild failed");
    }
    return timer.nsecsElapsed() / 1e9;
}

QByteArray readWhole(const QByteArray& path)
{
    std::FILE* in = std::fopen(path.constData(), "rb");
    if (!in)
        qFatal("cannot read %s", path.constData());
    QByteArray bytes;
    char buffer[16384];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in))
        bytes.append(buffer, qsizetype(n));
    std::fclose(in);
    return bytes;
}

// Reads each examination and writes a page of its protocol's size.
double baselineSeconds(const QString& archive, const QString& html, const QString& out)
{
    const QStringList files = QDir(archive).entryList({"*.szo"}, QDir::Files, QDir::Name);
    QElapsedTimer timer;
    timer.start();
    for (const QString& name : files) {
        const QByteArray examination = readWhole(QFile::encodeName(archive + '/' + name));
        const QString page = QFileInfo(name).completeBaseName() + QStringLiteral(".htm");
        const QByteArray bytes(QFileInfo(html + '/' + page).size(), examination.at(0));
        std::FILE* file = std::fopen(QFile::encodeName(out + '/' + page).constData(), "wb");
        if (!file ||
            std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file) !=
                std::size_t(bytes.size()) ||
            std::fflush(file) != 0 || ::fsync(fileno(file)) != 0 || std::fclose(file) != 0)
            qFatal("baseline write failed");
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir scratch;
    const QString drive = UseBenchDrive(argc, argv, scratch);
    Installation::layOutIfMissing();
    writeSampleArchive(examinationCount);
    const QString archive = hostPath(ArchiveFolder());
    const QString html = hostPath(HtmlFolder());
    const QString out = drive + QStringLiteral("/baseline");
    QDir().mkpath(out);
    rebuildSeconds(drive); // the pages exist from here on, as in daily use
    const double rebuild = rebuildSeconds(drive);
    const double baseline = baselineSeconds(archive, html, out);
    QTextStream(stdout) << QStringLiteral("rebuild of %1 examinations: %2 s (%3 protocols/s)\n"
                                          "baseline (C stdio read + write + fsync): %4 s\n"
                                          "ratio: %5 (goal: at most 2)\n")
                               .arg(examinationCount)
                               .arg(rebuild, 0, 'f', 2)
                               .arg(examinationCount / rebuild, 0, 'f', 0)
                               .arg(baseline, 0, 'f', 2)
                               .arg(rebuild / baseline, 0, 'f', 2);
    return 0;
}
