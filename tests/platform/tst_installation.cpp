/*
 * Checks Installation::layOutIfMissing, which writes the files embedded under the ":/install"
 * resource prefix onto an empty TempDrive and returns how many it wrote. The tests compare that
 * count with the resource tree, check sample paths and file formats, and expect a return of 0 with
 * nothing changed once a vuziri folder exists in any letter case, even after files have been
 * edited or removed.
 */
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "support/tempdrive.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QTest>

using namespace vuziri;

namespace {

int embeddedFileCount()
{
    int count = 0;
    // Counts only files, in every subfolder; next() must be called before the iterator advances,
    // so each file is counted once.
    QDirIterator it(QStringLiteral(":/install"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

class TestInstallation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstRunLaysOutTheWholeTree();
    void installedFilesHaveTheirFormats();
    void secondRunChangesNothing();
    void anExistingInstallationIsNeverAddedTo();
};

void TestInstallation::firstRunLaysOutTheWholeTree()
{
    TempDrive drive;
    // A fresh drive must not look installed, or layOutIfMissing would write nothing.
    QVERIFY(!Installation::exists());
    const int written = Installation::layOutIfMissing();
    QCOMPARE(written, embeddedFileCount());
    // Guards against an empty or tiny resource set, where the equality above would still pass.
    QVERIFY(written > 200);
    // Mixed-case names are checked through fileExists, which resolves case, so INFO.HTM and
    // SC_n_pm.htm are found whatever their spelling on disk.
    const QStringList expected = {"c:\\tarkon\\vuziri\\pictures\\1_1.bmp",
                                  "c:\\tarkon\\vuziri\\pictures\\6_8.jpg",
                                  "c:\\tarkon\\vuziri\\pictures\\6.bmp",
                                  "c:\\tarkon\\vuziri\\pictures\\led3on.bmp",
                                  "c:\\tarkon\\vuziri\\pictures\\plu_mi.gif",
                                  "c:\\tarkon\\vuziri\\pictures\\paper1.jpg",
                                  "c:\\tarkon\\vuziri\\html\\index.htm",
                                  "c:\\tarkon\\vuziri\\html\\000.htm",
                                  "c:\\tarkon\\vuziri\\html\\INFO.HTM",
                                  "c:\\tarkon\\vuziri\\html\\logo.png",
                                  "c:\\tarkon\\vuziri\\html\\irodalom\\hy_pm.htm",
                                  "c:\\tarkon\\vuziri\\html\\irodalom\\SC_n_pm.htm",
                                  "c:\\tarkon\\vuziri\\html\\irodalom\\teng_sch.htm",
                                  "c:\\tarkon\\vuziri\\html\\irodalom\\fakt_m.htm",
                                  "c:\\tarkon\\vuziri\\standard.dat",
                                  "c:\\tarkon\\vuziri\\font_kon.txt",
                                  "c:\\tarkon\\vuziri\\vv.txt",
                                  "c:\\tarkon\\vuziri\\cel.txt"};
    for (const QString& path : expected)
        QVERIFY2(fileExists(path), qPrintable(path));
    // The archive folder must exist, although embeddedFileCount counts only files.
    QVERIFY(QFileInfo(drive.host(QStringLiteral("tarkon/vuziri/archivum"))).isDir());
    // Pages link "../PICTURES/"; the link makes that name work where case matters.
    QVERIFY(QFileInfo::exists(drive.host(QStringLiteral("tarkon/vuziri/PICTURES/plusz.gif"))));
    // Hidden entries included, tarkon holds nothing but vuziri.
    QVERIFY(QDir(drive.host(QStringLiteral("tarkon")))
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ==
            QStringList{QStringLiteral("vuziri")});
}

void TestInstallation::installedFilesHaveTheirFormats()
{
    TempDrive drive;
    Installation::layOutIfMissing();
    const QStringList standard = readLines(QStringLiteral("c:\\tarkon\\vuziri\\standard.dat"));
    QVERIFY(standard.size() >= 20);
    // The twentieth line must be at least 30 characters long, and the seven characters from offset
    // 20 must read 6123456.
    QVERIFY(standard.at(19).size() >= 30);
    QCOMPARE(standard.at(19).mid(20, 7), QStringLiteral("6123456"));
    QVERIFY(drive.readFile(QStringLiteral("tarkon/vuziri/vv.txt")).isEmpty());
    const QByteArray index = drive.readFile(QStringLiteral("tarkon/vuziri/html/000.htm"));
    // The index page uses CR LF line ends from its first line to its last.
    QVERIFY(index.startsWith("<HTML>\r\n<HEAD>\r\n"));
    QVERIFY(index.endsWith("</BODY>\r\n</HTML>\r\n"));
    // Every page that the verified constellations name is installed.
    const QStringList entries = readLines(QStringLiteral("c:\\tarkon\\vuziri\\font_kon.txt"));
    QVERIFY(!entries.isEmpty());
    for (const QString& entry : entries) {
        // Entries are '#'-separated; section takes everything from the fifth field on and chopped
        // drops its last character, so "a#b#c#d#kotodes.htm#" yields "kotodes.htm".
        const QString page = entry.section(QLatin1Char('#'), 4).chopped(1);
        QVERIFY2(fileExists(QStringLiteral("c:\\tarkon\\vuziri\\html\\irodalom\\") + page),
                 qPrintable(entry));
    }
}

void TestInstallation::secondRunChangesNothing()
{
    TempDrive drive;
    Installation::layOutIfMissing();
    // A user's edit and a deleted page after the first run must both survive a second run.
    drive.writeFile(QStringLiteral("tarkon/vuziri/vv.txt"), "Saját lista\r\n");
    QFile::remove(drive.host(QStringLiteral("tarkon/vuziri/html/tanulj.htm")));
    // A return of 0 means nothing was written, so the missing tanulj.htm is not restored.
    QCOMPARE(Installation::layOutIfMissing(), 0);
    QCOMPARE(drive.readFile(QStringLiteral("tarkon/vuziri/vv.txt")), QByteArray("Saját lista\r\n"));
    QVERIFY(!QFileInfo::exists(drive.host(QStringLiteral("tarkon/vuziri/html/tanulj.htm"))));
}

void TestInstallation::anExistingInstallationIsNeverAddedTo()
{
    TempDrive drive;
    // A folder named VUZIRI in capitals counts as an existing installation and must be left empty.
    QDir().mkpath(drive.host(QStringLiteral("tarkon/VUZIRI")));
    QCOMPARE(Installation::layOutIfMissing(), 0);
    QVERIFY(QDir(drive.host(QStringLiteral("tarkon/VUZIRI"))).isEmpty());
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
