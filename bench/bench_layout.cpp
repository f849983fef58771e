// First-run layout of the default installation, beside a baseline that writes
// the same bytes to the same number of files with plain C stdio.
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

using namespace vuziri;

namespace {

// Each call lays out into a new, empty temporary drive, so layOutIfMissing finds nothing there.
// The folder is removed after the time is taken.
double layoutMs()
{
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    QElapsedTimer timer;
    timer.start();
    Installation::layOutIfMissing();
    return timer.nsecsElapsed() / 1e6;
}

double stdioBaselineMs()
{
    QList<QPair<QByteArray, QByteArray>> files;
    // The bytes come from the installation resources, so the baseline writes the files that the
    // layout lays out.
    QDirIterator it(QStringLiteral(":/install"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // mid(10) drops the ten-character ":/install/" prefix, leaving the path relative to the
        // target.
        files.append({path.mid(10).toUtf8(), file.readAll()});
    }
    QTemporaryDir target;
    for (const char* folder : {"pictures", "html/irodalom"})
        QDir().mkpath(target.path() + QLatin1Char('/') + QLatin1String(folder));
    // Reading the resources and creating the folders happen before the timer starts; only the
    // writes are timed.
    QElapsedTimer timer;
    timer.start();
    for (const auto& [name, bytes] : files) {
        const QByteArray path = target.path().toUtf8() + '/' + name;
        if (FILE* out = std::fopen(path.constData(), "wb")) {
            std::fwrite(bytes.constData(), 1, bytes.size(), out);
            std::fclose(out);
        }
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    // Both start high so the first run replaces them; the best of five alternating runs of each is
    // kept.
    double best = 1e9, baseline = 1e9;
    for (int run = 0; run < 5; ++run) {
        best = std::min(best, layoutMs());
        baseline = std::min(baseline, stdioBaselineMs());
    }
    out << "first-run layout: " << best << " ms (best of 5; goal < 500 ms)\n";
    out << "stdio baseline, same files: " << baseline << " ms; ratio " << best / baseline << "\n";
    return 0;
}
