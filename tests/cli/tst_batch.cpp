#include "../report/minilibrary.h"

#include "tempdrive.h"
#include "textfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

using namespace vuziri;

namespace {

const QString archive = QStringLiteral("tarkon/vuziri/archivum/");

struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

Run runBatch(const TempDrive& drive, const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(VUZIRI_BATCH_PATH), QStringList{"--drive", drive.root()} + args);
    if (!process.waitForFinished(120000))
        qFatal("vuziri-batch did not finish");
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// An archive of two good examinations and one under a reserved name.
void prepareArchive(const TempDrive& drive)
{
    testing::writeMiniLibrary(drive);
    drive.writeFile(archive + "kb01.szo", fixture(QStringLiteral("protocol/kb01.szo")));
    drive.writeFile(archive + "uj02.szo", "UJ02=egysz;\r\nNév Nélkül\r\n");
    drive.writeFile(archive + "index.szo", "INDEX=egysz;\r\n");
}

} // namespace

class TestBatch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void evaluateAsJson();
    void protocolToStandardOutputIsTheSavedPage();
    void commands_data();
    void commands();
};

void TestBatch::evaluateAsJson()
{
    TempDrive drive;
    prepareArchive(drive);
    const QString logical = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\KB01.szo");
    const Run run = runBatch(drive, {"evaluate", "--json", logical});
    QCOMPARE(run.exitCode, 0);
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    const QJsonObject o = QJsonDocument::fromJson(lines.first()).object();
    QCOMPARE(o.keys(),
             (QStringList{"code", "entryMode", "file", "incomplete", "profiles",
                          "repeatedConstellations", "repeatedPositions", "sex", "verified"}));
    QCOMPARE(o["file"].toString(), logical);
    QCOMPARE(o["code"].toString(), QStringLiteral("KB01"));
    QCOMPARE(o["entryMode"].toString(), QStringLiteral("komp"));
    QCOMPARE(o["sex"].toString(), QStringLiteral("lány"));
    const QJsonObject first = o["profiles"].toArray().at(0).toObject();
    QCOMPARE(first.keys(), (QStringList{"constellations", "minus", "plus", "reactions"}));
    QCOMPARE(first["plus"].toObject()["h"].toInt(), 4);
    QCOMPARE(first["minus"].toObject()["k"].toInt(), 4);
    QCOMPARE(first["reactions"].toObject()["h"].toString(), QStringLiteral("+!"));
    QCOMPARE(first["constellations"].toObject()["Sch"].toString(), QStringLiteral("(-!;-!)"));
    const QJsonObject second = o["profiles"].toArray().at(1).toObject();
    QCOMPARE(second["constellations"].toObject()["C"].toString(), QStringLiteral("(0;-)"));
    QCOMPARE(o["incomplete"].toObject(),
             (QJsonObject{{"I+", false}, {"I-", false}, {"II+", true}, {"II-", true}}));
    QCOMPARE(o["repeatedPositions"].toArray(), (QJsonArray{"h", "s", "e", "k"}));
    QCOMPARE(o["repeatedConstellations"].toArray(), QJsonArray{"S"});
    const QJsonArray verified = o["verified"].toArray();
    QCOMPARE(verified.size(), 2);
    QCOMPARE(verified.at(1).toObject(), (QJsonObject{{"vector", "SCH"},
                                                     {"constellation", "(-;0)"},
                                                     {"text", "Lányoknál"},
                                                     {"page", "lany.htm"}}));
}

void TestBatch::protocolToStandardOutputIsTheSavedPage()
{
    TempDrive drive;
    prepareArchive(drive);
    const Run run = runBatch(drive, {"protocol", drive.host(archive + "kb01.szo"), "-o", "-"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, fixture(QStringLiteral("protocol/kb01.htm")));
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/html/kb01.htm")));
    QVERIFY(!QFile::exists(drive.host("tarkon/vuziri/html/000.htm")));
}

void TestBatch::commands_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");     // a line the standard output holds
    QTest::addColumn<QString>("err");     // a text the error stream holds
    QTest::addColumn<QString>("written"); // a file made under the drive
    const QString kb01 = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
    QTest::newRow("evaluate, one file missing")
        << QStringList{"evaluate", kb01, "c:\\nincs.szo"} << 1 << "  ismétlődő pozíciók: h, s, e, k"
        << "c:\\nincs.szo: File not found"
        << "";
    QTest::newRow("protocol into the html folder")
        << QStringList{"protocol", kb01} << 0 << "Elkészült: c:\\tarkon\\vuziri\\html\\kb01.htm"
        << ""
        << "tarkon/vuziri/html/kb01.htm";
    QTest::newRow("protocol of a reserved name")
        << QStringList{"protocol", "c:\\tarkon\\vuziri\\archivum\\index.szo"} << 1 << ""
        << "tiltott fájlnév"
        << "";
    QTest::newRow("protocol over its own examination file")
        << QStringList{"protocol", kb01, "-o", kb01.toUpper()} << 1 << ""
        << "A jegyzőkönyv nem írhatja felül a vizsgálati fájlt."
        << "tarkon/vuziri/archivum/kb01.szo";
    QTest::newRow("index") << QStringList{"index"} << 0
                           << "Elkészült: c:\\tarkon\\vuziri\\html\\000.htm"
                           << ""
                           << "tarkon/vuziri/html/000.htm";
    QTest::newRow("rebuild goes on after a failing file")
        << QStringList{"rebuild"} << 1 << "Újraépítve: 2 jegyzőkönyv elkészült, 1 fájl hibás."
        << "index.szo: tiltott fájlnév"
        << "tarkon/vuziri/html/uj02.htm";
    QTest::newRow("check a damaged file")
        << QStringList{"check", fixturePath("batch/damaged.szo")} << 1
        << fixturePath("batch/damaged.szo") + ":15: a kód nincs a képkatalógusban: „II.9.h”"
        << ""
        << "";
    QTest::newRow("check a good file") << QStringList{"check", kb01} << 0 << kb01 + ": rendben"
                                       << ""
                                       << "";
    QTest::newRow("export without names")
        << QStringList{"export"} << 0
        << "kb01.szo,KB01,komp,lány,2024.03.05.,Rendelő & labor,Dr. Teszt Elek,szűrés,"
           "\"F41 \"\"szorongás\"\"\",+!,+,+,+,-!,-!,-,0,+,+,+,0,-,0,0,-,"
           "(+!;+),(+;+),(-!;-!),(-;0),(+;+),(+;0),(-;0),(0;-)"
        << ""
        << "";
    QTest::newRow("export with names into a file")
        << QStringList{"export", "--with-names", "-o", "c:\\kivonat.csv"} << 0 << ""
        << ""
        << "kivonat.csv";
    QTest::newRow("unknown command") << QStringList{"nyomtat"} << 2 << ""
                                     << "Ismeretlen parancs: nyomtat"
                                     << "";
    QTest::newRow("protocol without file") << QStringList{"protocol"} << 2 << ""
                                           << "Használat:"
                                           << "";
}

void TestBatch::commands()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, written);
    TempDrive drive;
    prepareArchive(drive);
    const Run run = runBatch(drive, args);
    QCOMPARE(run.exitCode, exitCode);
    const QStringList outLines = QString::fromUtf8(run.out).split(QRegularExpression("\r?\n"));
    if (!out.isEmpty())
        QVERIFY2(outLines.contains(out), run.out.constData());
    if (!err.isEmpty())
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    if (!written.isEmpty())
        QVERIFY(QFile::exists(drive.host(written)));
    if (written.endsWith(QLatin1String(".csv"))) {
        QVERIFY(drive.readFile(written).contains(
            QStringLiteral("kb01.szo,KB01,Próba Éva <teszt>,1970.01.01,komp,lány,").toUtf8()));
    }
    QVERIFY(!run.err.contains(QLatin1Char('\r'))); // no progress bar off a terminal
}

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
