#include "cli/commandhelp.h"

#include <map>

namespace vuziri::batch {
namespace {

struct Help {
    const char* synopsis;
    const char* text;
    const char* failure; // what exit code 1 means
};

const char* const exitCodes = "Kilépési kód:\n"
                              "  0  siker\n"
                              "  1  %1\n"
                              "  2  hibás paraméterek (a hibakimenet megmondja, mi hibás)\n";

const std::map<QString, Help>& helps()
{
    static const std::map<QString, Help> table = {
        {QStringLiteral("evaluate"),
         {"evaluate [--json] FÁJL...",
          "Kiértékeli a vizsgálati fájlokat (.szo) úgy, ahogy a program: tényezőreakciók,\n"
          "vektorkonstellációk, ismétlődő pozíciók és konstellációk, klinikailag igazolt\n"
          "konstellációk.\n"
          "\n"
          "Olvas:  a FÁJL-okat (\"c:\\...\" alakban vagy a gép saját útvonalával) és a\n"
          "        c:\\tarkon\\vuziri\\font_kon.txt fájlt.\n"
          "Ír:     semmit (csak az alaptelepítést hozza létre, ha még nincs meg).\n"
          "Kiír:   fájlonként egy táblázatot; --json esetén fájlonként egy sor JSON-t.\n"
          "        A hibás fájlokat a hibakimenetre írja, és a többivel folytatja.\n",
          "legalább egy fájl nem olvasható vagy nem értékelhető"}},
        {QStringLiteral("protocol"),
         {"protocol FÁJL [-o KIMENET | -o -]",
          "Elkészíti egy vizsgálati fájl (.szo) jegyzőkönyv-lapját, bájtra ugyanúgy, ahogy a\n"
          "program a mentéskor.\n"
          "\n"
          "Olvas:  a FÁJL-t, a font_kon.txt-t és a html\\irodalom lapjait.\n"
          "Ír:     -o nélkül a c:\\tarkon\\vuziri\\html mappába, a fájl nevével (.htm);\n"
          "        -o KIMENET esetén a KIMENET fájlba; -o - esetén sehova.\n"
          "        Vizsgálati fájlt (.szo) soha nem ír felül.\n"
          "Kiír:   \"Elkészült: \" és a megírt lap útvonala; -o - esetén magát a lapot.\n",
          "a fájl nem olvasható, vagy a lap nem írható"}},
        {QStringLiteral("index"),
         {"index",
          "Újraírja az összes jegyzőkönyv jegyzékét (a program \"az összes jegyzőkönyvet\"\n"
          "lapja ebből él).\n"
          "\n"
          "Olvas:  a c:\\tarkon\\vuziri\\html mappa lapjait (*.htm*).\n"
          "Ír:     c:\\tarkon\\vuziri\\html\\000.htm.\n"
          "Kiír:   \"Elkészült: \" és a jegyzék útvonala.\n",
          "egy lap nem olvasható, vagy a jegyzék nem írható"}},
        {QStringLiteral("rebuild"),
         {"rebuild",
          "Újraépíti az archívum minden vizsgálatának jegyzőkönyv-lapját, majd a jegyzéket.\n"
          "\n"
          "Olvas:  c:\\tarkon\\vuziri\\archivum\\*.szo, a font_kon.txt és a html\\irodalom "
          "lapjai.\n"
          "Ír:     minden vizsgálathoz a html mappába egy lapot (.htm), és a 000.htm-et.\n"
          "Kiír:   \"Újraépítve: \" és hogy hány jegyzőkönyv készült el, hány fájl hibás;\n"
          "        a hibás fájlokat a hibakimenetre; terminálon folyamatjelzőt.\n",
          "legalább egy fájl hibás, vagy a jegyzék nem írható"}},
        {QStringLiteral("check"),
         {"check FÁJL...",
          "Ellenőrzi, hogy a program a vizsgálati fájlokat (.szo) hiba nélkül beolvassa-e.\n"
          "\n"
          "Olvas:  a FÁJL-okat.\n"
          "Ír:     semmit, az alaptelepítést sem hozza létre.\n"
          "Kiír:   hibánként egy sort \"FÁJL:SOR: hiba\" alakban, hibátlan fájlra\n"
          "        \"FÁJL: rendben\".\n",
          "legalább egy fájl hibás vagy nem olvasható"}},
        {QStringLiteral("export"),
         {"export [--with-names] [--xlsx] [-o KIMENET]",
          "Kivonat az archívum összes vizsgálatáról: vizsgálatonként egy sor az adatokkal,\n"
          "a reakciókkal és a konstellációkkal.\n"
          "\n"
          "Olvas:  c:\\tarkon\\vuziri\\archivum\\*.szo.\n"
          "Ír:     -o KIMENET esetén a KIMENET fájlba: CSV (UTF-8), vagy Excel-munkafüzet,\n"
          "        ha a név .xlsx-re végződik vagy --xlsx áll; -o nélkül vagy -o - esetén\n"
          "        a szabványos kimenetre.\n"
          "        --with-names: a név és a születési idő is bekerül (személyes adat!).\n"
          "Kiír:   fájlba írva \"Elkészült: KIMENET (N sor)\"; a szabványos kimenetre írva\n"
          "        a kivonatot, a sorok számát pedig a hibakimenetre.\n",
          "egy vizsgálati fájl nem olvasható (a többi bekerül), vagy a kimenet nem\n"
          "     írható"}},
    };
    return table;
}

const char* const driveText =
    "--drive MAPPA: a c: meghajtót helyettesítő mappa (alapértelmezés: VUZIRI_DRIVE_C,\n"
    "vagy ~/.local/share/vuziri/drive_c).\n";

QString synopsisOf(const Help& help)
{
    return QStringLiteral("vuziri-batch [--drive MAPPA] ") + QString::fromUtf8(help.synopsis);
}

} // namespace

QString overallHelp()
{
    QString text = QStringLiteral("Használat:\n");
    for (const char* name : {"evaluate", "protocol", "index", "rebuild", "check", "export"})
        text += QStringLiteral("  ") + synopsisOf(helps().at(QString::fromLatin1(name))) + '\n';
    return text + '\n' + QString::fromUtf8(driveText) +
           QStringLiteral("\nEgy parancs leírása: vuziri-batch PARANCS --help\n"
                          "A program változata: vuziri-batch --version\n");
}

QString commandHelp(const QString& command)
{
    const auto help = helps().find(command);
    if (help == helps().end())
        return {};
    return QStringLiteral("Használat: ") + synopsisOf(help->second) + QStringLiteral("\n\n") +
           QString::fromUtf8(help->second.text) + '\n' + QString::fromUtf8(driveText) + '\n' +
           QString::fromUtf8(exitCodes).arg(QString::fromUtf8(help->second.failure));
}

QString commandSynopsis(const QString& command)
{
    const auto help = helps().find(command);
    if (help == helps().end())
        return {};
    return QStringLiteral("Használat: ") + synopsisOf(help->second) + '\n' +
           QStringLiteral("Részletek: vuziri-batch %1 --help\n").arg(command);
}

} // namespace vuziri::batch
