/*
 * Describes every column of the CSV and xlsx export. Each ExportColumn pairs a header and its
 * codebook texts (meaning and values) with a ColumnKind and a lambda that takes the field's text
 * from a RowSource. exportColumns joins the groups in a fixed order: subject, examination,
 * reactions and constellations, counts, summary. exportHeader and exportRow walk the same list, so
 * headers and fields line up position by position. The verified column only returns the text the
 * caller already put into RowSource; verifiedText works that text out separately.
 */
#include "cli/exportcolumns.h"
#include "cli/evaluation.h"

#include "commands/loadedexamination.h"
#include "examination/fileformat.h"
#include "examination/subjectdates.h"
#include "platform/readoncecache.h"
#include "scoring/verified.h"

namespace vuziri::batch {
namespace {

// Codebook text shared by both date columns. It tells the reader which forms of a date become date
// cells in the workbook and which stay text.
const QString dateValues = QStringLiteral(
    "Szöveg, ahogy a vizsgálati fájlban áll (például 1990.3.5.). Az xlsx-ben dátum cella, ha a "
    "szöveg dátumként olvasható (év elöl: 1990.3.5., 1990. 03. 05., 1990-03-05, 1990/3/5, "
    "1990. március 5.; vagy nap elöl, pontokkal és négyjegyű évvel: 5.3.1990.); különben "
    "szöveg cella.");

// Codebook text shared by every reaction column.
const QString reactionValues = QStringLiteral(
    "\"0\" (nulla), \"+\", \"+!\", \"+!!\" (kedvelt), \"-\", \"-!\", \"-!!\" (elutasított), "
    "\"+/-\", \"+/-!\" (kettős). A felkiáltójelek a hangsúlyt jelzik.");

// Codebook text shared by every constellation column.
const QString constellationValues =
    QStringLiteral("\"(\" + a vektor első faktorának reakciója + \";\" + a másodiké + \")\", "
                   "például (+!;-) vagy (0;+/-).");

QString profileWords(int profile)
{
    // Only profile 1 gets the I. wording; every other number gets the II. wording.
    return profile == 1 ? QStringLiteral("az I. profilban") : QStringLiteral("a II. profilban");
}

const SubjectData& dataOf(const RowSource& source)
{
    // Short accessor so that the column lambdas stay on one line.
    return source.loaded.subject.data();
}

const Evaluation& evaluationOf(const RowSource& source)
{
    return source.loaded.record.evaluation();
}

// File name and code come first in every export. With withNames, the name and birth date follow
// right after the code, and every later column moves two places to the right.
QList<ExportColumn> subjectColumns(bool withNames)
{
    QList<ExportColumn> columns{
        {QStringLiteral("fájl"), ColumnKind::Typed,
         QStringLiteral("Az archívum vizsgálati fájljának neve."),
         QStringLiteral("Fájlnév, például kb01.szo."), [](const RowSource& s) { return s.file; }},
        {QStringLiteral("kód"), ColumnKind::Typed, QStringLiteral("A vizsgálati személy kódja."),
         QStringLiteral("Szöveg, nagybetűkkel."),
         [](const RowSource& s) { return s.loaded.subject.code(); }}};
    if (withNames) {
        columns << ExportColumn{QStringLiteral("név"), ColumnKind::Typed,
                                QStringLiteral("A vizsgálati személy neve (csak --with-names "
                                               "esetén)."),
                                QStringLiteral("Szöveg."),
                                [](const RowSource& s) { return dataOf(s).name; }}
                << ExportColumn{QStringLiteral("születési idő"), ColumnKind::Date,
                                QStringLiteral("A vizsgálati személy születési ideje (csak "
                                               "--with-names esetén)."),
                                dateValues, [](const RowSource& s) { return dataOf(s).birthDate; }};
    }
    return columns;
}

// Seven columns. The examination date is the Date kind. All the others are Typed, because they are
// free text that could begin like a formula.
QList<ExportColumn> examinationColumns()
{
    return {
        {QStringLiteral("bevitel"), ColumnKind::Typed, QStringLiteral("A választások bevitele."),
         QStringLiteral("komp: képek jelölése; egysz: egyszerűsített bevitel a táblákba."),
         [](const RowSource& s) { return entryModeMarker(s.loaded.record.entryMode()); }},
        {QStringLiteral("nem"), ColumnKind::Typed, QStringLiteral("A vizsgálati személy neme."),
         QStringLiteral("fiú, lány."), [](const RowSource& s) { return sexWord(dataOf(s).sex); }},
        {QStringLiteral("vizsgálat időpontja"), ColumnKind::Date,
         QStringLiteral("A vizsgálat napja."), dateValues,
         [](const RowSource& s) { return dataOf(s).examinationDate; }},
        {QStringLiteral("vizsgálat helye"), ColumnKind::Typed, QStringLiteral("A vizsgálat helye."),
         QStringLiteral("Szöveg."), [](const RowSource& s) { return dataOf(s).place; }},
        {QStringLiteral("vizsgálatvezető"), ColumnKind::Typed,
         QStringLiteral("A vizsgálatot vezető személy."), QStringLiteral("Szöveg."),
         [](const RowSource& s) { return dataOf(s).examiner; }},
        {QStringLiteral("vizsgálat célja"), ColumnKind::Typed, QStringLiteral("A vizsgálat célja."),
         QStringLiteral("Szöveg."), [](const RowSource& s) { return dataOf(s).aim; }},
        {QStringLiteral("feltételezett diagnózis"), ColumnKind::Typed,
         QStringLiteral("A feltételezett diagnózis."), QStringLiteral("Szöveg."),
         [](const RowSource& s) { return dataOf(s).diagnosis; }},
    };
}

// First come the reactions of profile 1 for every factor, then those of profile 2. After them come
// the constellations in the same profile-major order. Each header is the profile text, a space and
// the factor or vector name.
QList<ExportColumn> reactionColumns()
{
    QList<ExportColumn> columns;
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            columns << ExportColumn{
                profileText(p) + QLatin1Char(' ') + factorText(f), ColumnKind::Sign,
                QStringLiteral("A(z) %1 faktor reakciója %2.").arg(factorText(f), profileWords(p)),
                reactionValues,
                [p, f](const RowSource& s) { return evaluationOf(s).profile(p).reactions[f]; }};
        }
    }
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int v = 0; v < VectorCount; ++v) {
            const Vector& vector = vectors()[v];
            columns << ExportColumn{profileText(p) + QLatin1Char(' ') + vector.caption,
                                    ColumnKind::Sign,
                                    QStringLiteral("A(z) %1 vektor konstellációja %2.")
                                        .arg(vector.caption, profileWords(p)),
                                    constellationValues, [p, v](const RowSource& s) {
                                        return evaluationOf(s).profile(p).constellations[v];
                                    }};
        }
    }
    return columns;
}

// For each profile and factor, a "kedvelt" column is followed directly by its "elutasított"
// column, so plus and minus counts alternate. Values are decimal text of the Number kind.
QList<ExportColumn> countColumns()
{
    QList<ExportColumn> columns;
    // One values text for every count column. It states the 0 to 6 range and notes that simplified
    // entry can mark any cell.
    const QString values = QStringLiteral("Egész szám, 0-tól 6-ig (egyszerűsített bevitelben "
                                          "a táblák bármely cellája jelölhető).");
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            const QString factor = profileText(p) + QLatin1Char(' ') + factorText(f);
            columns << ExportColumn{factor + QStringLiteral(" kedvelt"), ColumnKind::Number,
                                    QStringLiteral(
                                        "A(z) %1 faktor kedvelt képeinek száma %2 (a \"+\" tábla "
                                        "oszlopában álló jelek).")
                                        .arg(factorText(f), profileWords(p)),
                                    values,
                                    [p, f](const RowSource& s) {
                                        // The count becomes decimal text here. The workbook writer
                                        // then decides whether it is a number cell, based on the
                                        // column's Number kind.
                                        return QString::number(
                                            evaluationOf(s).profile(p).plusCount[f]);
                                    }}
                    << ExportColumn{
                           factor + QStringLiteral(" elutasított"), ColumnKind::Number,
                           QStringLiteral("A(z) %1 faktor elutasított képeinek száma %2 (a "
                                          "\"-\" tábla oszlopában álló jelek).")
                               .arg(factorText(f), profileWords(p)),
                           values, [p, f](const RowSource& s) {
                               return QString::number(evaluationOf(s).profile(p).minusCount[f]);
                           }};
        }
    }
    return columns;
}

QList<ExportColumn> summaryColumns()
{
    // Age is a Number column that is empty when it cannot be worked out. The three lists are Own
    // columns, so CSV writes them without the formula guard. The verified column only hands back
    // s.verified and does no lookup of its own.
    return {
        {QStringLiteral("életkor"), ColumnKind::Number,
         QStringLiteral("A vizsgálati személy életkora a vizsgálat napján, betöltött években, "
                        "a születési időből és a vizsgálat időpontjából számolva (a név "
                        "nélküli kivonatban is)."),
         QStringLiteral("Egész szám. Üres, ha valamelyik dátum nem olvasható, vagy a vizsgálat "
                        "a születés előtti napra esik."),
         [](const RowSource& s) { return ageYearsText(s.loaded); }},
        {QStringLiteral("ismétlődő pozíciók"), ColumnKind::Own,
         QStringLiteral("A faktorok, amelyek reakciója a két profilban azonos, a hangsúlytól "
                        "eltekintve."),
         QStringLiteral("A faktorok vesszővel elválasztva, a h, s, e, hy, k, p, d, m sorrendben, "
                        "például \"h, s, k\"; üres, ha nincs."),
         [](const RowSource& s) {
             // The order follows RepeatedFactors, which the codebook text describes as the factor
             // order.
             return repeatedPositionNames(evaluationOf(s)).join(QStringLiteral(", "));
         }},
        {QStringLiteral("ismétlődő konstellációk"), ColumnKind::Own,
         QStringLiteral("A vektorok, amelyek konstellációja a két profilban azonos, a "
                        "hangsúlytól eltekintve."),
         QStringLiteral("S, P, SCH, C vesszővel elválasztva, például \"S, C\"; üres, ha nincs."),
         [](const RowSource& s) {
             return repeatedConstellationNames(evaluationOf(s)).join(QStringLiteral(", "));
         }},
        {QStringLiteral("klinikailag igazolt konstellációk"), ColumnKind::Own,
         QStringLiteral("A font_kon.txt konstellációi, amelyek a vizsgálat I. vagy II. "
                        "profiljában előfordulnak és a vizsgálati személy nemére érvényesek."),
         QStringLiteral("Vektor = konstelláció, pontosvesszővel elválasztva, a font_kon.txt "
                        "sorrendjében, mindegyik egyszer, például \"S = (+;-); C = (0;0)\"; "
                        "üres, ha nincs, vagy ha a font_kon.txt nem olvasható (ezt a "
                        "program jelzi)."),
         [](const RowSource& s) { return s.verified; }},
    };
}

} // namespace

// The concatenation order is the column order. The same returned list must be given to
// exportHeader, exportRow and any kind lookup, or fields would land under the wrong headers.
QList<ExportColumn> exportColumns(bool withNames)
{
    return subjectColumns(withNames) + examinationColumns() + reactionColumns() + countColumns() +
           summaryColumns();
}

QStringList exportHeader(const QList<ExportColumn>& columns)
{
    // One header per column, in list order.
    QStringList header;
    for (const ExportColumn& column : columns)
        header << column.header;
    return header;
}

QStringList exportRow(const QList<ExportColumn>& columns, const RowSource& source)
{
    // Calls each column's lambda in list order. The row has exactly one field per column and
    // copies the texts, so the row no longer depends on the RowSource's references.
    QStringList fields;
    for (const ExportColumn& column : columns)
        fields << column.value(source);
    return fields;
}

// Duplicates are judged on the joined text, so an entry listed under several texts, or found in
// both profiles, appears once. Items keep their first-seen order and are joined with "; ".
QString verifiedText(const LoadedExamination& loaded, const ReadOnceCache& installed)
{
    QStringList items;
    for (const VerifiedEntry& entry :
         VerifiedConstellations(loaded.record.evaluation(), loaded.subject.data().sex, installed)) {
        // For example, caption "S" and constellation "(+;-)" give the item "S = (+;-)". The text
        // and page are dropped, which is why entries can collide.
        const QString item = entry.vectorCaption + QStringLiteral(" = ") + entry.constellation;
        if (!items.contains(item))
            items << item;
    }
    return items.join(QStringLiteral("; "));
}

// Empty when ageAtExamination gives no value, for example when a date cannot be read.
QString ageYearsText(const LoadedExamination& loaded)
{
    const SubjectData& d = loaded.subject.data();
    const std::optional<Age> age = ageAtExamination(d.birthDate, d.examinationDate);
    return age ? QString::number(age->years) : QString();
}

} // namespace vuziri::batch
