// The archive window over 10,000 examinations (or as many as the first
// argument says): the first sync into an empty cache beside a plain stdio
// reading of the same files in the same run, a sync with nothing changed, a
// keystroke to the filtered and repainted table, the window shown, coming back
// to it with every row chosen, and a comparison of 10 examinations shown. Run
// from a release build.
#include "archive/archivecache.h"
#include "archive/archivecatalog.h"
#include "archive/comparison.h"
#include "archivewindows/archivetablemodel.h"
#include "archivewindows/archivewindow.h"
#include "archivewindows/comparisonwindow.h"
#include "platform/filenamebytes.h"
#include "platform/filereader.h"
#include "platform/folderlisting.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"
#include "silentprompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

using namespace vuziri;

namespace {

// Names cycle by index in writeArchive: the family name by i % 18 and the given name by (i / 18) %
// 18, so there are 324 distinct pairs and each array must keep at least 18 entries.
const char* const familyNames[] = {"Kovács", "Nagy",   "Tóth",    "Szabó",    "Horváth", "Varga",
                                   "Kiss",   "Molnár", "Németh",  "Farkas",   "Balogh",  "Papp",
                                   "Takács", "Juhász", "Lakatos", "Mészáros", "Oláh",    "Simon"};
const char* const givenNames[] = {"Éva",     "Anna",   "Zsófia",   "Béla",   "Gábor", "László",
                                  "Ildikó",  "Péter",  "Ágnes",    "Ödön",   "Júlia", "Tamás",
                                  "Katalin", "Zoltán", "Erzsébet", "István", "Márta", "Ferenc"};
// Picked by i % 4 in writeArchive, so the four entries are used in turn.
const char* const examiners[] = {"Dr. Teszt Elek", "Dr. Minta Mária", "Próba Pál", "Kísérlet Kató"};

double msSince(const QElapsedTimer& timer)
{
    // Converts nanoseconds to milliseconds, so 2,500,000 ns reads as 2.5.
    return double(timer.nsecsElapsed()) / 1e6;
}

// CPU time of the whole process: on a shared machine the wall clock also
// counts the time other programs held the cores.
double cpuMs()
{
    timespec now{};
    // This clock counts every thread of the process; 2 s and 500,000,000 ns become 2500 ms.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Both clocks start when the object is built, so a measurement covers the time from its
// declaration to the call of text(). cpuStart is taken in the member initializer, just before the
// wall clock starts in the body.
struct Stopwatch {
    QElapsedTimer wall;
    double cpuStart = cpuMs();
    Stopwatch() { wall.start(); }
    [[nodiscard]] QByteArray text() const
    {
        // Fills the two placeholders with one decimal each, as in "12.3 ms (CPU 11.8 ms)". The CPU
        // figure can exceed the wall figure when several threads work at once.
        return QByteArrayLiteral("%1 ms (CPU %2 ms)")
            .replace("%1", QByteArray::number(msSince(wall), 'f', 1))
            .replace("%2", QByteArray::number(cpuMs() - cpuStart, 'f', 1));
    }
};

QStringList choiceLines()
{
    // The fixture named by VUZIRI_FIXTURE_SZO is read as Windows-1250 and split into lines.
    const QStringList lines =
        splitLines(decodeWindows1250(readBytes(QStringLiteral(VUZIRI_FIXTURE_SZO))));
    // Drops the fixture's first nine lines, which matches the nine header lines writeArchive
    // builds for each examination. The 48 lines after them are copied into every file.
    return lines.mid(9, 48);
}

void writeArchive(int count)
{
    // Read once and reused for every file.
    const QStringList choices = choiceLines();
    const QString folder = hostPath(ArchiveFolder());
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        // The code is zero-padded to six digits, so i = 42 gives "V000042" and the file
        // v000042.szo; counts above 999,999 give longer codes.
        const QString code = QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0'));
        // For i = 42 this gives family name index 6, given name index 2, birth date "1982.7.15.",
        // examination date "2022.7.16.", "Rendelő 2", "F42", examiners[2] and "0".
        QStringList lines{
            code + QStringLiteral("=komp;"),
            QString::fromUtf8(familyNames[i % 18]) + QLatin1Char(' ') +
                QString::fromUtf8(givenNames[(i / 18) % 18]),
            QStringLiteral("%1.%2.%3.").arg(1940 + i % 70).arg(1 + i % 12).arg(1 + i % 28),
            QStringLiteral("%1.%2.%3.").arg(2010 + i % 15).arg(1 + i % 12).arg(1 + i % 27),
            QStringLiteral("Rendelő %1").arg(i % 40),
            QStringLiteral("szűrés"),
            QStringLiteral("F4%1").arg(i % 10),
            QString::fromUtf8(examiners[i % 4]),
            QString::number(i % 2)};
        lines += choices;
        // The file name is the lower-cased code, so listing by "*.szo" in main finds every written
        // file.
        QFile file(folder + QLatin1Char('/') + code.toLower() + QStringLiteral(".szo"));
        file.open(QIODevice::WriteOnly);
        file.write(encodeLines(lines));
    }
}

// Every file read whole with fopen and fread, as a baseline.
QByteArray plainStdioRead(const QString& folder, const QStringList& names)
{
    const Stopwatch timer;
    // One 64 KiB buffer serves every file, and the single fread per file reads at most that many
    // bytes of it.
    std::vector<char> buffer(1 << 16);
    std::size_t total = 0;
    for (const QString& name : names) {
        std::FILE* file =
            std::fopen(encodeFileName(folder + QLatin1Char('/') + name).constData(), "rb");
        // Files that cannot be opened are skipped and add nothing to the total.
        if (!file)
            continue;
        total += std::fread(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    // Printing when nothing was read uses the total and shows an empty or unreadable folder.
    if (total == 0)
        std::printf("(nothing read)\n");
    // Returns the formatted text rather than numbers, so main can print it beside the sync time.
    return timer.text();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // For an even count this takes the upper of the two middle values; an empty list gives 0.
    return values.empty() ? 0 : values[values.size() / 2];
}

void measureKeystrokes(ArchiveWindow& window, const char* goalText)
{
    // Each run starts from an empty filter, so typing begins over the full table.
    window.searchEdit->clear();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    // The text has fifteen characters, so each median is the eighth of fifteen sorted times.
    const QString typed = QStringLiteral("kovacs eva 2010");
    for (const QChar c : typed) {
        const Stopwatch timer;
        // Each character is sent as its Latin-1 byte; the typed text is plain ASCII.
        QTest::keyClick(window.searchEdit, c.toLatin1());
        // repaint() paints synchronously, so each time includes the repainted table and not only
        // the filtering.
        window.table->viewport()->repaint();
        times.push_back(msSince(timer.wall));
        cpuTimes.push_back(cpuMs() - timer.cpuStart);
    }
    // The printed row count is what the model holds after the whole text has been typed.
    std::printf("keystroke to repainted table: median %.2f ms (CPU %.2f ms), slowest %.2f ms (goal "
                "%s); %d rows match \"%s\"\n",
                median(times), median(cpuTimes), *std::max_element(times.begin(), times.end()),
                goalText, window.model().rowCount(), qPrintable(typed));
}

} // namespace

int main(int argc, char* argv[])
{
    // Uses an offscreen platform unless one is already set in the environment, so the benchmark
    // runs without a display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The first argument is read with atoi, so a non-numeric argument gives 0 examinations.
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    // Drive::setRoot is given this temporary folder before the installation and archive are
    // written, and the folder is removed when main returns.
    QTemporaryDir drive;
    Drive::setRoot(drive.path());
    Installation::layOutIfMissing();
    writeArchive(count);
    std::printf("%d examinations, %u hardware threads\n", count,
                std::thread::hardware_concurrency());

    // The stdio baseline and the catalog both work from the folder listing gathered here.
    const QString folder = hostPath(ArchiveFolder());
    const QStringList names = listFolder(folder, QStringLiteral("*.szo"));
    // The baseline runs before any catalog exists, right after the files were written.
    const QByteArray stdio = plainStdioRead(folder, names);
    {
        // A fresh catalog over an empty cache, so the first sync's report.read counts the files it
        // had to read.
        ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
        const Stopwatch first;
        const SyncReport report = catalog.sync();
        std::printf("first sync into an empty cache: %s (goal < 2000 ms at 10,000), %d read; "
                    "plain stdio reading of the same files: %s\n",
                    first.text().constData(), report.read, stdio.constData());
        // The same catalog object syncs again, with nothing changed since the first sync.
        const Stopwatch again;
        const SyncReport unchanged = catalog.sync();
        std::printf("sync with nothing changed (the window open): %s (goal < 100 ms), %d read\n",
                    again.text().constData(), unchanged.read);
    }
    {
        // A second catalog on the same cache path, made after the first one has left scope, starts
        // from what the cache holds.
        ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
        const Stopwatch fromCache;
        const SyncReport report = catalog.sync();
        std::printf("sync with nothing changed from the cache (a new program): %s, %d read\n",
                    fromCache.text().constData(), report.read);
    }

    SilentPrompter prompter;
    const Stopwatch shown;
    // The window is built inside the timed span, so the stopwatch covers creation, the sync from
    // the cache and painting.
    ArchiveWindow window(prompter, ArchiveFolder(), ArchiveCachePath());
    window.show();
    window.repaint();
    QApplication::processEvents();
    std::printf("window shown (created, synced from the cache, painted): %s (goal < 300 ms)\n",
                shown.text().constData());
    // Above 20,000 examinations the goal loosens from 16 ms to 50 ms.
    measureKeystrokes(window, count > 20000 ? "< 50 ms" : "< 16 ms");

    // Clearing the filter first makes selectAll choose every row of the archive, not only the
    // filtered ones.
    window.searchEdit->clear();
    window.table->selectAll();
    const Stopwatch refreshed;
    window.refresh();
    window.repaint();
    std::printf("coming back to the window with every row chosen (sync and the choice kept): "
                "%s, %lld rows chosen\n",
                refreshed.text().constData(),
                static_cast<long long>(window.table->selectionModel()->selectedRows().size()));

    QStringList ten;
    // Picks evenly spaced files: with 10,000 names the step is 1000, giving indices 0, 1000, ...
    // 9000.
    for (int i = 0; i < 10; ++i)
        ten << ArchiveFolder() + names.at(i * (names.size() / 10));
    const Stopwatch compared;
    window.comparisonWindow->showComparison(CompareExaminations(ten));
    window.comparisonWindow->repaint();
    QApplication::processEvents();
    std::printf("comparison of 10 examinations shown: %s (goal < 200 ms)\n",
                compared.text().constData());
    return 0;
}
