/*
 * Holds the help of every batch command in one table keyed by command name and builds three
 * outputs from it: the overall usage list, the full help of one command, and its short synopsis
 * with a pointer to --help. Entries are kept as UTF-8 C strings and converted to QString only when
 * a text is built. Every synopsis gets the program name and the optional --drive option in front.
 * The full help ends with the --drive note and the exit-code block, whose meaning of code 1 comes
 * from the entry. An unknown command name gives an empty string from both per-command functions.
 */
#include "cli/commandhelp.h"

#include <map>

namespace vuziri::batch {
namespace {

// One command's help. synopsis is only the part after the common prefix added by synopsisOf. text
// says what the command reads, writes and prints, and ends in a line break. All three are UTF-8
// bytes.
struct Help {
    const char* synopsis;
    const char* text;
    const char* failure; // what exit code 1 means
};

// Filled through QString::arg, so %1 takes the entry's failure text, while codes 0 and 2 read the
// same for every command. "  1  " is five characters wide, so a failure text that spans two lines
// indents its second line with five spaces to line up.
const char* const exitCodes = "Kilépési kód:\n"
                              "  0  siker\n"
                              "  1  %1\n"
                              "  2  hibás paraméterek (a hibakimenet megmondja, mi hibás)\n";

// Returns the table by reference; the entries live for the rest of the program.
const std::map<QString, Help>& helps()
{
    // A function-local static: it is built once on the first call, with initialisation the
    // language makes thread-safe, and then reused by every later call. Keys are the command names
    // exactly as typed on the command line.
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
         {"export [--with-names] [--xlsx | --sav | --codebook] [-o KIMENET]",
          "Kivonat az archívum összes vizsgálatáról: vizsgálatonként egy sor az adatokkal,\n"
          "a reakciókkal, a konstellációkkal, a választások számával és az életkorral.\n"
          "\n"
          "Olvas:  c:\\tarkon\\vuziri\\archivum\\*.szo és a font_kon.txt.\n"
          "Ír:     -o KIMENET esetén a KIMENET fájlba: CSV (UTF-8); Excel-munkafüzet, ha a\n"
          "        név .xlsx-re végződik vagy --xlsx áll; SPSS-adatfájl, ha a név .sav-ra\n"
          "        végződik vagy --sav áll; --codebook esetén az oszlopok leírása.\n"
          "        -o nélkül vagy -o - esetén a szabványos kimenetre.\n"
          "        --with-names: a név és a születési idő is bekerül (személyes adat!).\n"
          "Kiír:   fájlba írva \"Elkészült: KIMENET (formátum, N sor)\"; a szabványos\n"
          "        kimenetre írva a kivonatot, a sorok számát pedig a hibakimenetre.\n",
          "egy vizsgálati fájl nem olvasható (a többi bekerül), vagy a kimenet nem\n"
          "     írható"}},
        {QStringLiteral("find"),
         {"find [--json] SZÖVEG...",
          "Megkeresi azokat a vizsgálatokat, amelyeknek adatai a SZÖVEG minden szavát\n"
          "tartalmazzák, bármelyik mezőben és bármilyen sorrendben, kis- és nagybetűtől,\n"
          "ékezettől függetlenül; a dátum \"2003.07.09\", \"2003.7.9.\" vagy \"2003\" alakban.\n"
          "\n"
          "Olvas:  c:\\tarkon\\vuziri\\archivum\\*.szo, az archívum gyorsítótárán át.\n"
          "Ír:     a gyorsítótárat (archivum.db), ha a fájlok változtak.\n"
          "Kiír:   találatonként egy tabulátorral tagolt sort; --json esetén egy sor JSON-t.\n",
          "az archívum nem olvasható"}},
        {QStringLiteral("compare"),
         {"compare FÁJL... [-o OLDAL | -o -] [--csv]",
          "Egy személy vizsgálatai egymás mellett, időrendben: reakciók, konstellációk,\n"
          "ismétlődő és klinikailag igazolt konstellációk, az előzőtől eltérő értékek jelölve.\n"
          "\n"
          "Olvas:  a FÁJL-okat és a font_kon.txt-t.\n"
          "Ír:     -o OLDAL esetén a lapot (HTML, vagy --csv esetén CSV); -o nélkül a\n"
          "        html\\osszehasonlitas mappába; -o - esetén a szabványos kimenetre.\n"
          "Kiír:   \"Elkészült: \" és a lap útvonala.\n",
          "egy fájl nem olvasható, vagy a lap nem írható"}},
        {QStringLiteral("forget"),
         {"forget KÓD... [--yes]",
          "Egy személy minden adatának törlése: a vizsgálati fájlok, a jegyzőkönyvek, az\n"
          "őket mutató összehasonlító lapok és a gyorsítótár sorai, majd újraírja a jegyzéket.\n"
          "\n"
          "Olvas:  c:\\tarkon\\vuziri\\archivum és html.\n"
          "Ír:     --yes nélkül semmit, csak felsorolja, mi törlődne; --yes esetén töröl.\n"
          "Kiír:   a törölt (vagy törlendő) fájlokat; hiba esetén azt is, mi maradt meg.\n",
          "egy fájl nem törölhető (a többi állapota kiírva)"}},
        {QStringLiteral("pdf"),
         {"pdf FÁJL... [-o MAPPA]",
          "A vizsgálati fájlok (.szo) jegyzőkönyve nyomtatható A4-es PDF-ként, a profil\n"
          "rajzával; a program \"Nyomtat - olvas\" menüjével azonos.\n"
          "\n"
          "Olvas:  a FÁJL-okat, a font_kon.txt-t és a html\\irodalom lapjait.\n"
          "Ír:     fájlonként egy PDF-et a kód nevével (.pdf) a html mappába, vagy -o MAPPA\n"
          "        esetén oda. Képernyő nem kell hozzá.\n"
          "Kiír:   \"Elkészült: \" és hány PDF készült; a hibás fájlokat a hibakimenetre;\n"
          "        terminálon folyamatjelzőt.\n",
          "legalább egy fájl hibás, vagy egy PDF nem írható"}},
        {QStringLiteral("backup"),
         {"backup [-o MENTÉS]",
          "Biztonsági mentés mindenről, amit a felhasználó készített: az archívum, a\n"
          "jegyzőkönyvek és a jegyzék, az irodalom lapjai, a standard.dat, a font_kon.txt,\n"
          "a listák és a profil.txt, egy SHA-256 jegyzékkel (tar, zstd tömörítéssel).\n"
          "\n"
          "Olvas:  a c:\\tarkon\\vuziri telepítést.\n"
          "Ír:     a MENTÉS fájlt; -o nélkül a telepítés mellé, dátummal ellátott névvel.\n"
          "        Mappát vagy linket nem ír felül.\n"
          "Kiír:   a mentés nevét, a fájlok számát és méretét.\n",
          "a telepítés nem olvasható, vagy a mentés nem írható"}},
        {QStringLiteral("verify"),
         {"verify MENTÉS",
          "Visszaolvassa a mentést, minden fájlját összeveti a jegyzékkel, és minden\n"
          "vizsgálati fájlját ellenőrzi, mint a check.\n"
          "\n"
          "Olvas:  a MENTÉS fájlt.\n"
          "Ír:     semmit.\n"
          "Kiír:   a hibás bejegyzéseket és a check megállapításait, vagy hogy rendben van.\n",
          "a mentés sérült, vagy egy vizsgálati fájlban hibát talált"}},
        {QStringLiteral("restore"),
         {"restore MENTÉS",
          "Visszaállítja a mentést: előbb ellenőrzi, egy új mappába bontja ki a telepítés\n"
          "mellé, ott újra ellenőrzi, és csak ép mentést tesz a telepítés helyére.\n"
          "\n"
          "Olvas:  a MENTÉS fájlt.\n"
          "Ír:     az új telepítést; a régi dátummal ellátott néven megmarad\n"
          "        (c:\\tarkon\\vuziri-regi-ÉÉÉÉHHNN-ÓÓPPMM). Helyben semmit nem ír felül.\n"
          "Kiír:   mit állított vissza, és hol maradt a régi telepítés.\n",
          "a mentés sérült (az első hibás bejegyzést megnevezi), vagy a visszaállítás\n"
          "     nem sikerült (a telepítés változatlan)"}},
    };
    return table;
}

// Appended both to the overall help and to each command's help, because --drive may come before
// any command.
const char* const driveText =
    "--drive MAPPA: a c: meghajtót helyettesítő mappa (alapértelmezés: VUZIRI_DRIVE_C,\n"
    "vagy ~/.local/share/vuziri/drive_c).\n";

QString synopsisOf(const Help& help)
{
    // Converted with fromUtf8 because synopses hold accented letters; the prefix is the same for
    // every command.
    return QStringLiteral("vuziri-batch [--drive MAPPA] ") + QString::fromUtf8(help.synopsis);
}

} // namespace

QString overallHelp()
{
    QString text = QStringLiteral("Használat:\n");
    // This order sets the order of the usage list, which differs from the map's sorted key order.
    // Every name here must be a key, because at() throws std::out_of_range for a missing one.
    for (const char* name : {"evaluate", "protocol", "index", "rebuild", "check", "export", "pdf",
                             "find", "compare", "forget", "backup", "verify", "restore"})
        text += QStringLiteral("  ") + synopsisOf(helps().at(QString::fromLatin1(name))) + '\n';
    // A blank line separates the list from the --drive note, which is followed by pointers to the
    // per-command help and to --version.
    return text + '\n' + QString::fromUtf8(driveText) +
           QStringLiteral("\nEgy parancs leírása: vuziri-batch PARANCS --help\n"
                          "A program változata: vuziri-batch --version\n");
}

QString commandHelp(const QString& command)
{
    const auto help = helps().find(command);
    // Unknown command: the result is an empty text.
    if (help == helps().end())
        return {};
    // Usage line, blank line, body, blank line, --drive note, blank line, then the exit-code block
    // with this entry's failure text in place of %1.
    return QStringLiteral("Használat: ") + synopsisOf(help->second) + QStringLiteral("\n\n") +
           QString::fromUtf8(help->second.text) + '\n' + QString::fromUtf8(driveText) + '\n' +
           QString::fromUtf8(exitCodes).arg(QString::fromUtf8(help->second.failure));
}

QString commandSynopsis(const QString& command)
{
    const auto help = helps().find(command);
    // Unknown command: empty text, as in commandHelp.
    if (help == helps().end())
        return {};
    // Unlike commandHelp, this gives only the usage line and a pointer to the full help, with the
    // command name filled into the --help hint.
    return QStringLiteral("Használat: ") + synopsisOf(help->second) + '\n' +
           QStringLiteral("Részletek: vuziri-batch %1 --help\n").arg(command);
}

} // namespace vuziri::batch
