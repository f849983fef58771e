/*
 * Builds the Hungarian codebook of the exports from the same column and variable lists that the
 * exports use, so the codebook follows them when columns change. codebookText puts a top heading,
 * then one section per export column and one per statistics variable, each under an underlined
 * heading. Line ends become CR LF only at the very end, so every part can use plain LF.
 */
#include "cli/codebook.h"
#include "cli/exportcolumns.h"
#include "cli/statisticsvariables.h"

#include <QStringList>

namespace vuziri::batch {
namespace {

QString kindText(ColumnKind kind)
{
    // Sign and Own leave the switch and share the text after it, which any unnamed value would
    // also get.
    switch (kind) {
    case ColumnKind::Number:
        return QStringLiteral("szám (az xlsx-ben szám cella)");
    case ColumnKind::Date:
        return QStringLiteral("dátum szövegként (az xlsx-ben dátum cella, ha olvasható)");
    case ColumnKind::Typed:
        return QStringLiteral("begépelt szöveg (a CSV-ben a képletnek látszó szöveg elé "
                              "aposztróf kerül)");
    case ColumnKind::Sign:
    case ColumnKind::Own:
        break;
    }
    return QStringLiteral("a program saját jelei, változatlanul");
}

QString typeText(VariableType type)
{
    // Date leaves the switch; the text after it is also what any other value would get.
    switch (type) {
    case VariableType::Text:
        return QStringLiteral("szöveg (string)");
    case VariableType::Number:
        return QStringLiteral("szám (numeric)");
    case VariableType::Date:
        break;
    }
    return QStringLiteral("dátum (SDATE10, ÉÉÉÉ/HH/NN)");
}

QString heading(const QString& text, QChar underline)
{
    // The underline repeats the character once per UTF-16 unit of the text, so "Ab" gets two; a
    // blank line follows the underline.
    return text + QStringLiteral("\n") + QString(text.size(), underline) + QStringLiteral("\n\n");
}

QString columnSections()
{
    QString text = heading(QStringLiteral("A CSV és az xlsx kivonat oszlopai"), QLatin1Char('='));
    text += QStringLiteral(
        "vuziri-batch export [--with-names] [--xlsx] [-o KIMENET]: egy sor egy vizsgálati fájl "
        "az archívumból, az oszlopok ebben a sorrendben. A név és a születési idő csak "
        "--with-names esetén szerepel.\n\n");
    int number = 1;
    // Passing true includes the name and birth columns, so the codebook describes them too.
    // Numbering starts at 1 and follows the list order.
    for (const ExportColumn& column : exportColumns(true)) {
        text +=
            heading(QStringLiteral("%1. %2").arg(number++).arg(column.header), QLatin1Char('-'));
        text += QStringLiteral("Jelentés: ") + column.meaning + QLatin1Char('\n');
        text += QStringLiteral("Értékek: ") + column.values + QLatin1Char('\n');
        text += QStringLiteral("Forma: ") + kindText(column.kind) + QStringLiteral("\n\n");
    }
    return text;
}

QString valueLabelsText(const QList<ValueLabel>& labels)
{
    QStringList pairs;
    for (const ValueLabel& label : labels)
        pairs << QStringLiteral("%1 = \"%2\"").arg(label.value).arg(label.label);
    return pairs.join(QStringLiteral(", "));
}

QString variableSections()
{
    QString text = heading(QStringLiteral("Az SPSS-fájl (.sav) változói"), QLatin1Char('='));
    text += QStringLiteral(
        "vuziri-batch export --sav [--with-names] [-o KIMENET.sav]: SPSS, PSPP, R (haven) és "
        "jamovi olvassa. Egy eset egy vizsgálati fájl; a szövegek UTF-8 kódolásúak. A nev és a "
        "szuletes változó csak --with-names esetén szerepel. A hiányzó érték rendszerhiány "
        "(system missing).\n\n");
    for (const StatisticsVariable& variable : statisticsVariables(true)) {
        text += heading(variable.name, QLatin1Char('-'));
        text += QStringLiteral("Címke: ") + variable.label + QLatin1Char('\n');
        text += QStringLiteral("Típus: ") + typeText(variable.type) + QLatin1Char('\n');
        text += QStringLiteral("Értékek: ") + variable.values + QLatin1Char('\n');
        // A variable without value labels gets no labels line.
        if (!variable.valueLabels.isEmpty())
            text += QStringLiteral("Értékcímkék: ") + valueLabelsText(variable.valueLabels) +
                    QLatin1Char('\n');
        text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

QString codebookText()
{
    QString text = heading(QStringLiteral("Vuziri kivonatok: kódkönyv"), QLatin1Char('#'));
    text += columnSections() + variableSections();
    // Replacing after assembly turns every LF, in headings and in fixed paragraphs alike, into CR
    // LF.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

} // namespace vuziri::batch
