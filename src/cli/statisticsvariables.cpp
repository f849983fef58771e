/*
 * Defines the columns of the statistics export as StatisticsVariable entries. Each entry has a
 * name, label, type, optional value labels, a codebook text and a function that reads its value
 * from one RowSource. statisticsVariables joins the groups in a fixed order: subject, examination,
 * reaction texts, reaction codes, constellations and picture counts. Value functions return a
 * QString, a double, or an invalid QVariant for a missing value; dates go through spssDate.
 */
#include "cli/statisticsvariables.h"
#include "cli/evaluation.h"

#include "commands/loadedexamination.h"
#include "examination/fileformat.h"
#include "examination/subjectdates.h"
#include "scoring/keys.h"

namespace vuziri::batch {
namespace {

// "I_" or "II_"
QString profilePrefix(int profile)
{
    // Drops the last character of profileText, the dot, and adds an underscore, so "II." gives the
    // prefix "II_".
    return profileText(profile).chopped(1) + QLatin1Char('_');
}

// "I. profil" or "II. profil"
QString profileLabel(int profile)
{
    return profileText(profile) + QStringLiteral(" profil");
}

// This is the evaluation stored in the loaded record, and every per-profile value function reads
// from it.
const Evaluation& evaluationOf(const RowSource& source)
{
    return source.loaded.record.evaluation();
}

// Makes one value label per ReactionNumbers entry, with its number as the value and its reaction
// sign as the label. The list is built anew for each reaction code variable.
QList<ValueLabel> reactionLabels()
{
    QList<ValueLabel> labels;
    for (const ReactionNumber& entry : ReactionNumbers())
        labels << ValueLabel{double(entry.number), entry.reaction};
    return labels;
}

// Builds the codebook text of the reaction code variables: each number paired with its sign, then
// how the codes are scaled and when a value is missing.
QString reactionNumbersText()
{
    QStringList pairs;
    for (const ReactionNumber& entry : ReactionNumbers())
        pairs << QStringLiteral("%1 = \"%2\"").arg(entry.number).arg(entry.reaction);
    return QStringLiteral("Szám, értékcímkékkel: ") + pairs.join(QStringLiteral(", ")) +
           QStringLiteral(". Az egyirányú reakciók -3-tól 3-ig skálán állnak; a kettős reakciók "
                          "(10, 11) a skálán kívül, hogy átlagolásba véletlenül se kerüljenek. "
                          "Hiányzó, ha a reakció egyik sem a kilenc közül.");
}

// fajl and kod always come first. nev and szuletes follow only with names, and szuletes is missing
// when the birth date text does not read as a date.
QList<StatisticsVariable> subjectVariables(bool withNames)
{
    QList<StatisticsVariable> variables{
        {QStringLiteral("fajl"),
         QStringLiteral("Vizsgálati fájl"),
         VariableType::Text,
         {},
         {},
         QStringLiteral("Az archívum fájljának neve, például kb01.szo."),
         [](const RowSource& s) { return QVariant(s.file); }},
        {QStringLiteral("kod"),
         QStringLiteral("A vizsgálati személy kódja"),
         VariableType::Text,
         {},
         {},
         QStringLiteral("Szöveg, nagybetűkkel."),
         [](const RowSource& s) { return QVariant(s.loaded.subject.code()); }}};
    if (!withNames)
        return variables;
    variables << StatisticsVariable{QStringLiteral("nev"),
                                    QStringLiteral("A vizsgálati személy neve"),
                                    VariableType::Text,
                                    {},
                                    {},
                                    QStringLiteral("Szöveg (csak --with-names esetén)."),
                                    [](const RowSource& s) {
                                        return QVariant(s.loaded.subject.data().name);
                                    }}
              << StatisticsVariable{
                     QStringLiteral("szuletes"),
                     QStringLiteral("Születési idő"),
                     VariableType::Date,
                     {},
                     {},
                     QStringLiteral("Dátum (csak --with-names esetén); hiányzó, ha a szöveg nem "
                                    "olvasható dátumként."),
                     [](const RowSource& s) {
                         return spssDate(s.loaded.subject.data().birthDate);
                     }};
    return variables;
}

QList<StatisticsVariable> examinationVariables()
{
    return {
        {QStringLiteral("nem"),
         QStringLiteral("A vizsgálati személy neme"),
         VariableType::Number,
         QStringLiteral("nem"),
         {{sexCode(Sex::Boy).toDouble(), sexWord(Sex::Boy)},
          {sexCode(Sex::Girl).toDouble(), sexWord(Sex::Girl)}},
         QStringLiteral("1 = fiú, 0 = lány (ahogy a vizsgálati fájl tárolja)."),
         [](const RowSource& s) {
             return QVariant(sexCode(s.loaded.subject.data().sex).toDouble());
         }},
        {QStringLiteral("vizsgalat"),
         QStringLiteral("A vizsgálat időpontja"),
         VariableType::Date,
         {},
         {},
         QStringLiteral("Dátum; hiányzó, ha a szöveg nem olvasható dátumként (év elöl: 1990.3.5., "
                        "1990. 03. 05., 1990-03-05, 1990/3/5, 1990. március 5.; vagy nap elöl, "
                        "pontokkal és négyjegyű évvel: 5.3.1990.)."),
         [](const RowSource& s) { return spssDate(s.loaded.subject.data().examinationDate); }},
        {QStringLiteral("eletkor"),
         QStringLiteral("Életkor a vizsgálat napján (betöltött év)"),
         VariableType::Number,
         {},
         {},
         QStringLiteral("Egész szám; hiányzó, ha valamelyik dátum nem olvasható, vagy a vizsgálat "
                        "a születés előtti napra esik."),
         [](const RowSource& s) {
             const QString years = ageYearsText(s.loaded);
             return years.isEmpty() ? QVariant() : QVariant(years.toDouble());
         }},
    };
}

// Texts and codes are collected apart and then joined, so all text reactions come first and all
// codes after them. With P profiles and F factors that gives P·F text columns followed by P·F _kod
// columns, each group ordered by profile, then factor.
QList<StatisticsVariable> reactionVariables()
{
    QList<StatisticsVariable> texts;
    QList<StatisticsVariable> numbers;
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            const QString name = profilePrefix(p) + factorText(f);
            const QString label =
                QStringLiteral("%1, %2 faktor reakciója").arg(profileLabel(p), factorText(f));
            texts << StatisticsVariable{
                name,
                label,
                VariableType::Text,
                {},
                {},
                QStringLiteral("\"0\", \"+\", \"+!\", \"+!!\", \"-\", \"-!\", \"-!!\", \"+/-\", "
                               "\"+/-!\"."),
                [p, f](const RowSource& s) {
                    return QVariant(evaluationOf(s).profile(p).reactions[f]);
                },
                4}; // "+/-!"
            // Every code variable names the set reakcio, so the .sav holds one shared set, made
            // from the first code variable's labels.
            numbers << StatisticsVariable{
                name + QStringLiteral("_kod"),
                label + QStringLiteral(" (kód)"),
                VariableType::Number,
                QStringLiteral("reakcio"),
                reactionLabels(),
                reactionNumbersText(),
                [p, f](const RowSource& s) {
                    // ReactionNumberOf gives nothing for a sign outside the known list, and that
                    // becomes a missing value rather than a code.
                    const auto number = ReactionNumberOf(evaluationOf(s).profile(p).reactions[f]);
                    return number ? QVariant(double(*number)) : QVariant();
                }};
        }
    }
    return texts + numbers;
}

// One text variable per profile and vector, named from the vector's name plus _konst. Its least
// width of 11 keeps one width across files from several exports.
QList<StatisticsVariable> constellationVariables()
{
    QList<StatisticsVariable> variables;
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int v = 0; v < VectorCount; ++v) {
            const Vector& vector = vectors()[v];
            variables << StatisticsVariable{
                profilePrefix(p) + vector.name + QStringLiteral("_konst"),
                QStringLiteral("%1, %2 vektor konstellációja").arg(profileLabel(p), vector.caption),
                VariableType::Text,
                {},
                {},
                QStringLiteral("\"(\" + az első faktor reakciója + \";\" + a másodiké + \")\", "
                               "például (+!;-)."),
                [p, v](const RowSource& s) {
                    return QVariant(evaluationOf(s).profile(p).constellations[v]);
                },
                11}; // "(+/-!;+/-!)"
        }
    }
    return variables;
}

// Each profile and factor gets a pair of counts, _kedv from plusCount and then _elut from
// minusCount, so the two counts of one factor sit side by side.
QList<StatisticsVariable> countVariables()
{
    QList<StatisticsVariable> variables;
    const QString values = QStringLiteral("Egész szám, 0-tól 6-ig.");
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            const QString name = profilePrefix(p) + factorText(f);
            const QString label =
                QStringLiteral("%1, %2 faktor").arg(profileLabel(p), factorText(f));
            variables << StatisticsVariable{name + QStringLiteral("_kedv"),
                                            label + QStringLiteral(": kedvelt képek száma"),
                                            VariableType::Number,
                                            {},
                                            {},
                                            values,
                                            [p, f](const RowSource& s) {
                                                return QVariant(double(
                                                    evaluationOf(s).profile(p).plusCount[f]));
                                            }}
                      << StatisticsVariable{
                             name + QStringLiteral("_elut"),
                             label + QStringLiteral(": elutasított képek száma"),
                             VariableType::Number,
                             {},
                             {},
                             values,
                             [p, f](const RowSource& s) {
                                 return QVariant(double(evaluationOf(s).profile(p).minusCount[f]));
                             }};
        }
    }
    return variables;
}

} // namespace

// The concatenation order sets each variable's index, and spssFile uses that index both to add the
// variable and to pick each case's value.
QList<StatisticsVariable> statisticsVariables(bool withNames)
{
    return subjectVariables(withNames) + examinationVariables() + reactionVariables() +
           constellationVariables() + countVariables();
}

// The result is the whole days between the origin and the date, times 86400: the day after the
// origin gives 86400 and the day before gives -86400. Text that readDateText cannot read gives an
// invalid QVariant, which spssFile writes as missing.
QVariant spssDate(const QString& text)
{
    static const QDate origin(1582, 10, 14);
    const QDate date = readDateText(text);
    if (!date.isValid())
        return {};
    return double(origin.daysTo(date)) * 86400.0;
}

} // namespace vuziri::batch
