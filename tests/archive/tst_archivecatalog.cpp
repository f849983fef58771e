/*
 * Checks ArchiveCatalog against examination files written into a TempDrive: searching, date
 * parsing, syncing that reads only changed files against an SQLite cache, listing of damaged
 * files, fallback when the cache cannot be used, one cache shared by two catalogs, date sorting
 * and same-person matching. A catalog is built from a folder and a cache path. sync() scans the
 * folder and returns counts of files listed, read and removed, and rows(), filter(), sortBy() and
 * samePerson() work on what the last sync listed. filter and samePerson return indices into
 * rows(). A second catalog on the same cache that reads 0 files shows what the first one stored.
 * An empty cache path makes a catalog work without a cache.
 */
#include "archive/archivecache.h"
#include "archive/archivecatalog.h"
#include "archive/searchtext.h"
#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "support/archivefixture.h"
#include "support/tempdrive.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <unistd.h>

using namespace vuziri;

namespace {

// The folder that writeExamination writes into, relative to the drive root. Tests use it with
// drive.host to rewrite or remove archive files directly.
const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

// Maps indices, as filter and samePerson return them, to codes in the same order. at() throws on
// an index that is not a row.
QStringList codesOf(const ArchiveCatalog& catalog, const std::vector<int>& rows)
{
    QStringList codes;
    for (const int row : rows)
        codes << catalog.rows().at(std::size_t(row)).text(ArchiveColumn::Code);
    return codes;
}

// Returns the first row with that file name, or nullptr. Callers that dereference the result at
// once assume the file is listed.
const ArchiveRow* rowOfFile(const ArchiveCatalog& catalog, const QString& fileName)
{
    for (const ArchiveRow& row : catalog.rows()) {
        if (row.entry.fileName == fileName)
            return &row;
    }
    return nullptr;
}

// Moves the modification time, so that a rewrite within one clock tick still
// counts as a change.
void touchLater(const QString& path, int seconds)
{
    // QVERIFY inside a void helper returns only from the helper, so a failure here is recorded but
    // the calling test carries on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                             QFileDevice::FileModificationTime));
}

} // namespace

class TestArchiveCatalog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void dateParsing_data();
    void dateParsing();
    void syncReadsOnlyWhatChanged();
    void badFilesAreListedWithTheirProblem_data();
    void badFilesAreListedWithTheirProblem();
    void unusableCacheIsRebuiltOrBypassed_data();
    void unusableCacheIsRebuiltOrBypassed();
    void readOnlyCacheFolderWorksFromMemory();
    void twoCatalogsShareOneCache();
    void sortsDatesAsDates();
    void samePersonIgnoresCaseAndAccents();
    void missingFolderIsReported();
};

void TestArchiveCatalog::search_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    const QStringList eva{QStringLiteral("KE01")};
    // Accents and case are folded, so "kovacs eva" matches "Kovács Éva".
    QTest::newRow("folded name") << "kovacs eva" << eva;
    QTest::newRow("any order, upper case") << "ÉVA KOVÁCS" << eva;
    // Part of a word is enough: "ovác" lies inside "Kovács".
    QTest::newRow("part of a word") << "ovác" << eva;
    // Each word may match a different field. Eva's examiner and place are the fixture's defaults,
    // since only Anna's are set.
    QTest::newRow("examiner and place") << "teszt rendelo kovacs" << eva;
    QTest::newRow("date as typed") << "2003.7.9." << eva;
    // Zero-padded and unpadded dates match the same stored "2003.7.9.", so dates are compared in
    // one normalised form.
    QTest::newRow("date zero padded") << "2003.07.09" << eva;
    QTest::newRow("year") << "2003" << eva;
    QTest::newRow("year and month") << "2003.7" << eva;
    QTest::newRow("dashes") << "2003-07-09" << eva;
    // Neither fixture sets an examination date, so both keep the same default, and this query
    // matches both rows.
    QTest::newRow("examination date") << "2024.3.5" << QStringList{"KE01", "NA02"};
    // Every word must match. "anna" matches nothing of Eva's, so the row is dropped.
    QTest::newRow("one word fails") << "kovacs anna" << QStringList{};
    QTest::newRow("code") << "na02" << QStringList{"NA02"};
    // A query of blanks only lists every row.
    QTest::newRow("empty") << "   " << QStringList{"KE01", "NA02"};
    // The row expects nothing to match, and the check below shows the cache file still works
    // afterwards.
    QTest::newRow("sql") << "'; DROP TABLE entries; --" << QStringList{};
    QTest::newRow("very long") << QString(10000, QLatin1Char('a')) << QStringList{};
    // 2500 copies of one word still match, so a long query with many words does not fail the
    // search.
    QTest::newRow("very many words") << QStringLiteral("eva ").repeated(2500) << eva;
}

void TestArchiveCatalog::search()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    TempDrive drive;
    ExaminationFixture eva;
    eva.code = QStringLiteral("KE01");
    eva.name = QStringLiteral("Kovács Éva");
    eva.birthDate = QStringLiteral("2003.7.9.");
    writeExamination(drive, QStringLiteral("ke01.szo"), eva);
    ExaminationFixture anna;
    anna.code = QStringLiteral("NA02");
    anna.name = QStringLiteral("Nagy Anna");
    anna.examiner = QStringLiteral("Kiss Béla");
    anna.place = QStringLiteral("Iskola");
    writeExamination(drive, QStringLiteral("na02.szo"), anna);

    ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
    // files counts every listed file: here the two that were written.
    QCOMPARE(catalog.sync().files, 2);
    QCOMPARE(codesOf(catalog, catalog.filter(query)), expected);
    // The text reached no statement: the cache still answers.
    ArchiveCatalog again(ArchiveFolder(), ArchiveCachePath());
    // A new catalog on the same cache path reads 0 files, because the first catalog's sync stored
    // both entries.
    QCOMPARE(again.sync().read, 0);
}

void TestArchiveCatalog::dateParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("padded") << "2003.07.09" << QDate(2003, 7, 9);
    QTest::newRow("full stops") << "2003.7.9." << QDate(2003, 7, 9);
    QTest::newRow("blanks") << " 2003. 07. 09. " << QDate(2003, 7, 9);
    QTest::newRow("dashes") << "2003-07-09" << QDate(2003, 7, 9);
    // A year alone is no date: the result is an invalid QDate, even though the search above still
    // matches "2003" as text.
    QTest::newRow("year only") << "2003" << QDate();
    // February 30 is rejected rather than rolled over into March.
    QTest::newRow("no such day") << "2003.02.30" << QDate();
    QTest::newRow("words") << "tavaly" << QDate();
}

void TestArchiveCatalog::dateParsing()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    QCOMPARE(parseArchiveDate(text), expected);
}

void TestArchiveCatalog::syncReadsOnlyWhatChanged()
{
    TempDrive drive;
    for (const QString code : {"A1", "A2", "A3"}) {
        ExaminationFixture fixture;
        fixture.code = code;
        writeExamination(drive, code.toLower() + ".szo", fixture);
    }
    {
        // The first catalog is destroyed at the end of the block, so the second one opens a cache
        // that no one else holds.
        ArchiveCatalog first(ArchiveFolder(), ArchiveCachePath());
        const SyncReport report = first.sync();
        QCOMPARE(report.files, 3);
        QCOMPARE(report.read, 3);
        // A second sync with nothing changed reads nothing.
        QCOMPARE(first.sync().read, 0);
    }
    ArchiveCatalog second(ArchiveFolder(), ArchiveCachePath());
    QCOMPARE(second.sync().read, 0);

    ExaminationFixture renamed;
    renamed.code = QStringLiteral("A2");
    renamed.name = QStringLiteral("Új Név");
    writeExamination(drive, QStringLiteral("a2.szo"), renamed);
    // The rewrite may land in the same clock tick as the first write. Moving the time 5 seconds
    // ahead makes sure it counts as a change.
    touchLater(drive.host(archive + "a2.szo"), 5);
    QVERIFY(QFile::remove(drive.host(archive + "a3.szo")));
    // Worked numbers: a2.szo was rewritten and a3.szo removed, so 2 files are listed, 1 is read
    // and 1 is removed.
    const SyncReport report = second.sync();
    QCOMPARE(report.files, 2);
    QCOMPARE(report.read, 1);
    QCOMPARE(report.removed, 1);
    QCOMPARE(rowOfFile(second, "a2.szo")->entry.name, QStringLiteral("Új Név"));

    // The cache learnt both: a new reader reads nothing and lists two.
    ArchiveCatalog third(ArchiveFolder(), ArchiveCachePath());
    const SyncReport fromCache = third.sync();
    QCOMPARE(fromCache.read, 0);
    QCOMPARE(fromCache.files, 2);
    QCOMPARE(rowOfFile(third, "a2.szo")->entry.name, QStringLiteral("Új Név"));
}

void TestArchiveCatalog::badFilesAreListedWithTheirProblem_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("code");
    // A complete file of the default fixture. The truncated row takes its first 60 bytes.
    const QByteArray whole = examinationBytes({});
    // Where no code can be read, the code column holds the file name without ".szo": "bin" from
    // "bin.szo" and "ures" from "ures.szo".
    QTest::newRow("binary") << QByteArray("bin.szo")
                            << QByteArray("\x7f"
                                          "ELF\0\0\1\2",
                                          8)
                            << "bináris fájl"
                            << "bin";
    QTest::newRow("empty") << QByteArray("ures.szo") << QByteArray() << "üres fájl"
                           << "ures";
    // 60 bytes still hold the code KB01, but the file ends early, so the problem text is expected
    // to contain "sor".
    QTest::newRow("truncated") << QByteArray("csonka.szo") << whole.left(60) << "sor"
                               << "KB01";
    // An empty expected problem always passes the contains check below. The check after it then
    // demands that the problem column be empty.
    QTest::newRow("not UTF-8 name") << QByteArray("b\xe9la.szo") << whole << ""
                                    << "KB01";
}

void TestArchiveCatalog::badFilesAreListedWithTheirProblem()
{
    QFETCH(QByteArray, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    QFETCH(QString, code);
    TempDrive drive;
    // One good file beside the bad one, so sync must list 2 files.
    writeExamination(drive, QStringLiteral("jo.szo"), {});
    // The raw bytes are turned into the QString form that the directory listing gives back, so
    // writing the file and finding its row use the same name.
    const QString name = decodeFileName(fileName);
    writeBytes(drive.host(archive) + name, bytes);

    ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
    QCOMPARE(catalog.sync().files, 2);
    const ArchiveRow* row = rowOfFile(catalog, name);
    QVERIFY(row);
    QVERIFY2(row->entry.problem.contains(problem), qPrintable(row->entry.problem));
    QCOMPARE(problem.isEmpty(), row->text(ArchiveColumn::Problem).isEmpty());
    QCOMPARE(row->text(ArchiveColumn::Code), code);
    // The same from the cache, the byte name included.
    ArchiveCatalog cached(ArchiveFolder(), ArchiveCachePath());
    QCOMPARE(cached.sync().read, 0);
    // The entry rebuilt from the cache equals the one read from disk, including a name that is not
    // UTF-8.
    QCOMPARE(rowOfFile(cached, name)->entry, row->entry);
    // Both rows match "szo", so file names are part of the searched text.
    QCOMPARE(codesOf(catalog, catalog.filter(QStringLiteral("szo"))).size(), 2);
}

void TestArchiveCatalog::unusableCacheIsRebuiltOrBypassed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("usableAfter");
    // Rows whose usableAfter is true expect the cache to be rebuilt, so that a later catalog reads
    // nothing. The others expect the catalog to work from memory and say why.
    QTest::newRow("garbage") << "garbage" << true;
    QTest::newRow("older version") << "older" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("locked") << "locked" << false;
}

void TestArchiveCatalog::unusableCacheIsRebuiltOrBypassed()
{
    QFETCH(QString, kind);
    QFETCH(bool, usableAfter);
    TempDrive drive;
    writeExamination(drive, QStringLiteral("kb01.szo"), {});
    const QString cache = hostPath(ArchiveCachePath());
    // Holds an open connection to the cache file until the catalog under test is gone. This is
    // what keeps the exclusive lock in place for the "locked" row.
    std::optional<QSqlDatabase> holder;
    if (kind == "garbage") {
        // 4096 bytes that are not a database, written at the cache's file name.
        drive.writeFile("tarkon/vuziri/archivum.db", QByteArray(4096, '\x5a'));
    } else if (kind == "folder") {
        // A folder at the cache path cannot be opened as a database.
        QVERIFY(QDir().mkpath(cache));
    } else {
        // For "older" and "locked", a real SQLite file with a single table. "older" keeps the
        // default user_version of 0.
        holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        holder->setDatabaseName(cache);
        QVERIFY(holder->open());
        QSqlQuery query(*holder);
        QVERIFY(query.exec("CREATE TABLE entries(name TEXT)"));
        if (kind == "locked") {
            QVERIFY(query.exec("PRAGMA user_version=1"));
            // Another program in the middle of a long write.
            QVERIFY(query.exec("BEGIN EXCLUSIVE"));
        }
    }
    {
        // Even with an unusable cache, sync still lists the file from disk.
        ArchiveCatalog catalog(ArchiveFolder(), ArchiveCachePath());
        const SyncReport report = catalog.sync();
        QCOMPARE(report.files, 1);
        QCOMPARE(catalog.rows().front().entry.code, QStringLiteral("KB01"));
        QCOMPARE(catalog.cacheProblem().isEmpty(), usableAfter);
        if (!usableAfter)
            QVERIFY(catalog.cacheProblem().contains("archivum.db"));
    }
    // The QSqlDatabase object is dropped before removeDatabase, which warns when a connection with
    // that name is still referenced.
    if (holder) {
        holder->close();
        holder.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }
    // A second catalog is tried only where the cache was rebuilt. Its zero reads show that the
    // first catalog wrote to it.
    if (usableAfter) {
        ArchiveCatalog again(ArchiveFolder(), ArchiveCachePath());
        QCOMPARE(again.sync().read, 0);
    }
}

void TestArchiveCatalog::readOnlyCacheFolderWorksFromMemory()
{
    if (::geteuid() == 0)
        QSKIP("the superuser writes into a read-only folder");
    TempDrive drive;
    writeExamination(drive, QStringLiteral("kb01.szo"), {});
    const QString folder = drive.root() + "/readonly";
    QVERIFY(QDir().mkpath(folder));
    // Read and execute only: the folder can be listed, but no cache file can be created inside it.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    ArchiveCatalog catalog(ArchiveFolder(), folder + "/archivum.db");
    QCOMPARE(catalog.sync().files, 1);
    QVERIFY(!catalog.cacheProblem().isEmpty());
    // The second sync reads nothing even without a cache, because the catalog keeps its entries in
    // memory between syncs.
    QCOMPARE(catalog.sync().read, 0);
    // Write permission is restored so that TempDrive can remove the folder.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner));
}

void TestArchiveCatalog::twoCatalogsShareOneCache()
{
    TempDrive drive;
    // Both catalogs are opened before any file exists, so each sees only what sync finds later.
    ArchiveCatalog first(ArchiveFolder(), ArchiveCachePath());
    ArchiveCatalog second(ArchiveFolder(), ArchiveCachePath());
    for (int i = 0; i < 20; ++i) {
        ExaminationFixture fixture;
        fixture.code = QStringLiteral("P%1").arg(i);
        writeExamination(drive, fixture.code.toLower() + ".szo", fixture);
        // Odd i syncs first and even i syncs second. Each sync lists i + 1 files, including files
        // the other catalog stored, without reporting a cache problem.
        ArchiveCatalog& syncing = i % 2 ? first : second;
        QCOMPARE(syncing.sync().files, i + 1);
        QVERIFY(syncing.cacheProblem().isEmpty());
    }
    ArchiveCatalog third(ArchiveFolder(), ArchiveCachePath());
    const SyncReport report = third.sync();
    // A third catalog lists all 20 files and reads none, so every file was stored by one of the
    // two catalogs.
    QCOMPARE(report.files, 20);
    QCOMPARE(report.read, 0);
}

void TestArchiveCatalog::sortsDatesAsDates()
{
    TempDrive drive;
    // As text, "2003.10.1." sorts before "2003.9.30." because '1' < '9'. As dates the ascending
    // order is D3 (1999), D2 (09.29), D1 (09.30), D0 (10.1).
    const QStringList dates{"2003.10.1.", "2003.9.30.", "2003.09.29", "1999.12.31"};
    for (qsizetype i = 0; i < dates.size(); ++i) {
        ExaminationFixture fixture;
        fixture.code = QStringLiteral("D%1").arg(i);
        fixture.examinationDate = dates.at(i);
        writeExamination(drive, fixture.code.toLower() + ".szo", fixture);
    }
    // No cache path: the catalog works from memory only.
    ArchiveCatalog catalog(ArchiveFolder(), QString());
    (void)catalog.sync();
    catalog.sortBy(ArchiveColumn::ExaminationDate, true);
    // An empty filter lists every row in the current sort order.
    QCOMPARE(codesOf(catalog, catalog.filter({})), (QStringList{"D3", "D2", "D1", "D0"}));
    catalog.sortBy(ArchiveColumn::ExaminationDate, false);
    // Descending, and the filter keeps that order: D0, D1, D2, with D3 dropped because its year is
    // 1999.
    QCOMPARE(codesOf(catalog, catalog.filter(QStringLiteral("2003"))),
             (QStringList{"D0", "D1", "D2"}));
}

void TestArchiveCatalog::samePersonIgnoresCaseAndAccents()
{
    TempDrive drive;
    const struct {
        const char* code;
        const char* name;
        const char* birth;
    } people[] = {{"S1", "Kovács Éva", "2003.7.9."},
                  {"S2", "KOVACS  EVA", "2003.07.09"},
                  {"S3", "Kovács Éva", "2004.07.09"},
                  {"S4", "Kovács Anna", "2003.07.09"}};
    for (const auto& person : people) {
        ExaminationFixture fixture;
        fixture.code = person.code;
        fixture.name = QString::fromUtf8(person.name);
        fixture.birthDate = person.birth;
        writeExamination(drive, fixture.code.toLower() + ".szo", fixture);
    }
    ArchiveCatalog catalog(ArchiveFolder(), QString());
    (void)catalog.sync();
    const std::vector<int> all = catalog.filter(QStringLiteral("s1"));
    QCOMPARE(all.size(), std::size_t(1));
    // The result includes the row it was given, so S1 appears with S2.
    QCOMPARE(codesOf(catalog, catalog.samePerson(all.front())), (QStringList{"S1", "S2"}));
}

void TestArchiveCatalog::missingFolderIsReported()
{
    TempDrive drive;
    // Nothing was written, so the archive folder does not exist.
    ArchiveCatalog catalog(ArchiveFolder(), QString());
    const SyncReport report = catalog.sync();
    // The folder problem names the folder, and no rows are listed.
    QVERIFY(report.folderProblem.contains(QStringLiteral("archivum")));
    QVERIFY(catalog.rows().empty());
}

QTEST_GUILESS_MAIN(TestArchiveCatalog)
#include "tst_archivecatalog.moc"
