/*
 * Builds a side-by-side comparison of several examinations and writes it as an HTML page and a CSV
 * file. CompareExaminations loads and scores each file through load, orders them by examination
 * date and fills one ComparisonRow per measure, then markChanges flags each value that differs
 * from the one before. The page carries a comment line with the files' keys that
 * ComparedFilesOfPage reads back, so pages showing a file can be found later.
 */
#include "archive/comparison.h"

#include "archive/archiveentry.h"
#include "archive/searchtext.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "report/htmlescape.h"
#include "scoring/repeated.h"
#include "scoring/verified.h"

#include <QCryptographicHash>
#include <QDir>
#include <QUrl>

#include <algorithm>

namespace vuziri {
namespace {

// ComparisonPageLines writes the '|'-joined keys between these as a line of its own;
// ComparedFilesOfPage matches a line with exactly this start and end.
const QString markerStart = QStringLiteral("<!-- vuziri-osszehasonlitas: ");
const QString markerEnd = QStringLiteral(" -->");

// Each of the three lists gets exactly one text for this examination, empty when it has no such
// entries, which the caller takes with first().
ComparedExamination load(const QString& file, QStringList& verified, QStringList& repeatedFactors,
                         QStringList& repeatedVectors)
{
    const LoadedExamination loaded(file);
    ComparedExamination exam;
    exam.file = file;
    const SubjectData& data = loaded.subject.data();
    exam.code = loaded.subject.code();
    exam.name = data.name;
    exam.birthDate = data.birthDate;
    exam.examinationDate = data.examinationDate;
    exam.examined = parseArchiveDate(data.examinationDate);
    const std::optional<int> age =
        yearsAtExamination(parseArchiveDate(data.birthDate), exam.examined);
    // The age is text, empty when a date does not parse or the examination precedes the birth.
    exam.age = age ? QString::number(*age) : QString();
    exam.evaluation = loaded.record.evaluation();
    QStringList entries;
    for (const VerifiedEntry& entry :
         VerifiedConstellations(exam.evaluation, data.sex, ReadOnceCache()))
        entries << entry.vectorCaption + QLatin1Char(' ') + entry.constellation +
                       QStringLiteral(": ") + entry.text;
    verified << entries.join(QStringLiteral("; "));
    QStringList factors;
    for (const int f : RepeatedFactors(exam.evaluation))
        factors << factorText(f);
    repeatedFactors << factors.join(QStringLiteral(", "));
    QStringList vectorNames;
    for (const int v : RepeatedVectors(exam.evaluation))
        vectorNames << vectors()[std::size_t(v)].name;
    repeatedVectors << vectorNames.join(QStringLiteral(", "));
    return exam;
}

void markChanges(ComparisonRow& row)
{
    row.changed.clear();
    // The first value is never marked, and a row with marksChanges false gets all false; changed
    // always ends as long as values, which the page relies on when pairing them.
    for (qsizetype i = 0; i < row.values.size(); ++i)
        row.changed << (row.marksChanges && i > 0 && row.values.at(i) != row.values.at(i - 1));
}

QString csvField(const QString& text, bool typed)
{
    // A typed field starting with =, +, -, @, tab or carriage return gets a leading apostrophe so
    // a spreadsheet shows it as text: "=1+2" becomes "'=1+2".
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString field = text;
    if (typed && !field.isEmpty() && formulaStarts.contains(field.front()))
        field.prepend(QLatin1Char('\''));
    static const QString special = QStringLiteral(",\"\r\n");
    // Quoting happens only when a comma, quote or line break is present: a,"b" becomes "a,""b"""
    // with inner quotes doubled.
    if (std::none_of(field.begin(), field.end(), [](QChar c) { return special.contains(c); }))
        return field;
    field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString csvLine(const QStringList& fields, bool typed)
{
    QStringList quoted;
    for (qsizetype i = 0; i < fields.size(); ++i)
        quoted << csvField(fields.at(i), typed || i == 0);
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QString cell(const QString& text, bool changed)
{
    // An empty value becomes &nbsp; so no cell is empty; a changed value is bold on a highlighted
    // background.
    const QString escaped = text.isEmpty() ? QStringLiteral("&nbsp;") : escapeHtml(text);
    return changed ? QStringLiteral("<TD BGCOLOR=\"#ffe08a\"><B>") + escaped +
                         QStringLiteral("</B></TD>")
                   : QStringLiteral("<TD>") + escaped + QStringLiteral("</TD>");
}

// The people of the comparison, each once.
QStringList people(const Comparison& comparison)
{
    QStringList names;
    for (const ComparedExamination& exam : comparison.examinations) {
        // People are told apart by the exact name and birth-date text, so spellings differing in
        // case or accents are listed twice.
        const QString person = exam.name + QStringLiteral(", ") + exam.birthDate;
        if (!names.contains(person))
            names << person;
    }
    return names;
}

} // namespace

Comparison CompareExaminations(const QStringList& files)
{
    struct Loaded {
        ComparedExamination exam;
        QString verified, factors, vectors;
    };
    QList<Loaded> loaded;
    for (const QString& file : files) {
        QStringList verified, factors, vectorNames;
        try {
            ComparedExamination exam = load(file, verified, factors, vectorNames);
            loaded << Loaded{std::move(exam), verified.first(), factors.first(),
                             vectorNames.first()};
        } catch (const FileError& error) {
            // The message gets the examination file in front; the error names the inner error's
            // file, or the examination file when that named none.
            throw FileError(QStringLiteral("%1: %2").arg(file, error.message()))
                .naming(error.file().isEmpty() ? file : error.file());
        }
    }
    std::stable_sort(loaded.begin(), loaded.end(), [](const Loaded& a, const Loaded& b) {
        // Dated examinations come first; two undated ones compare equal, so the stable sort keeps
        // them in the given order.
        if (a.exam.examined.isValid() != b.exam.examined.isValid())
            return a.exam.examined.isValid();
        return a.exam.examined < b.exam.examined;
    });

    Comparison comparison;
    // The last member false keeps the date and age rows from being highlighted.
    ComparisonRow date{QStringLiteral("A vizsgálat időpontja"), {}, {}, false};
    ComparisonRow age{QStringLiteral("Életkor"), {}, {}, false};
    for (const Loaded& l : loaded) {
        comparison.examinations << l.exam;
        date.values << l.exam.examinationDate;
        age.values << l.exam.age;
    }
    comparison.rows << date << age;
    // For each profile, one row per factor holds the reactions and one row per vector the
    // constellations, titled with the profile's text and the factor's or vector's.
    for (int p = 1; p <= ProfileCount; ++p) {
        for (int f = 0; f < FactorCount; ++f) {
            ComparisonRow row{profileText(p) + QLatin1Char(' ') + factorText(f), {}, {}, true};
            for (const Loaded& l : loaded)
                row.values << l.exam.evaluation.profile(p).reactions[f];
            comparison.rows << row;
        }
        for (int v = 0; v < VectorCount; ++v) {
            ComparisonRow row{
                profileText(p) + QLatin1Char(' ') + vectors()[std::size_t(v)].name, {}, {}, true};
            for (const Loaded& l : loaded)
                row.values << l.exam.evaluation.profile(p).constellations[v];
            comparison.rows << row;
        }
    }
    ComparisonRow factors{QStringLiteral("Ismétlődő pozíciók"), {}, {}, true};
    ComparisonRow vectorRow{QStringLiteral("Ismétlődő konstellációk"), {}, {}, true};
    ComparisonRow verified{QStringLiteral("Klinikailag igazolt konstellációk"), {}, {}, true};
    for (const Loaded& l : loaded) {
        factors.values << l.factors;
        vectorRow.values << l.vectors;
        verified.values << l.verified;
    }
    comparison.rows << factors << vectorRow << verified;
    for (ComparisonRow& row : comparison.rows)
        markChanges(row);
    return comparison;
}

QString ComparisonFolder()
{
    return HtmlFolder() + QStringLiteral("osszehasonlitas\\");
}

QString ComparedFileKey(const QString& file)
{
    // The bare name is lowercased, turned into the folder's bytes and percent-encoded, so a '|' in
    // a name becomes %7C and cannot break the '|'-joined marker list.
    return QString::fromLatin1(encodeFileName(fileNamePart(file).toLower()).toPercentEncoding());
}

QString ComparisonPageName(const Comparison& comparison)
{
    QStringList keys;
    for (const ComparedExamination& exam : comparison.examinations)
        keys << ComparedFileKey(exam.file);
    // With no examinations the base is "ures"; a dot at position 0 is kept so a name like ".x"
    // keeps its base.
    QString base = comparison.examinations.isEmpty()
                       ? QStringLiteral("ures")
                       : fileNamePart(comparison.examinations.first().file).toLower();
    if (const qsizetype dot = base.lastIndexOf(QLatin1Char('.')); dot > 0)
        base.truncate(dot);
    // Sorting the keys makes the hash independent of the order the files were chosen in; the first
    // examination A12.VIZ of two gives "a12-2-" plus the first 8 hex digits of the SHA-1 of the
    // joined keys.
    std::sort(keys.begin(), keys.end());
    const QByteArray hash =
        QCryptographicHash::hash(keys.join(QLatin1Char('|')).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(8);
    return QStringLiteral("%1-%2-%3.htm")
        .arg(base)
        .arg(comparison.examinations.size())
        .arg(QString::fromLatin1(hash));
}

QStringList ComparisonPageLines(const Comparison& comparison)
{
    QStringList keys;
    QStringList codes;
    for (const ComparedExamination& exam : comparison.examinations) {
        keys << ComparedFileKey(exam.file);
        codes << exam.code;
    }
    const QStringList persons = people(comparison);
    // The title lists the codes, then each person once; the marker sits in the head with one key
    // per examination in date order.
    QStringList out{QStringLiteral("<HTML>"),
                    QStringLiteral("<HEAD>"),
                    QStringLiteral("<META http-equiv=\"Content-Type\" content=\"text/html; "
                                   "charset=windows-1250\">"),
                    QStringLiteral("<TITLE>"),
                    escapeHtml(QStringLiteral("Összehasonlítás: ") +
                               codes.join(QStringLiteral(", ")) + QStringLiteral("; ") +
                               persons.join(QStringLiteral("; "))),
                    QStringLiteral("</TITLE>"),
                    markerStart + keys.join(QLatin1Char('|')) + markerEnd,
                    QStringLiteral("</HEAD>"),
                    QStringLiteral("<BODY>"),
                    QStringLiteral("<IMG SRC=\"../logo.png\"><BR>"),
                    QStringLiteral("<B><H3>Vuziri pr&oacute;ba k&eacute;t-profilos "
                                   "technik&aacute;val: a vizsg&aacute;latok "
                                   "&ouml;sszehasonl&iacute;t&aacute;sa</H3></B>"),
                    QStringLiteral("<HR>")};
    for (const QString& person : persons)
        out << QStringLiteral("A vizsgált személy neve, születési ideje : ") + escapeHtml(person) +
                   QStringLiteral("<BR>");
    out << QStringLiteral("<HR>") << QStringLiteral("<TABLE BORDER CELLPADDING=\"6\">");
    QString header = QStringLiteral("<TR><TD><B>A vizsgálat kódja</B></TD>");
    for (const QString& code : codes)
        header += QStringLiteral("<TD><B>") + escapeHtml(code) + QStringLiteral("</B></TD>");
    out << header + QStringLiteral("</TR>");
    for (const ComparisonRow& row : comparison.rows) {
        QString line = QStringLiteral("<TR><TD>") + escapeHtml(row.title) + QStringLiteral("</TD>");
        for (qsizetype i = 0; i < row.values.size(); ++i)
            line += cell(row.values.at(i), row.changed.at(i));
        out << line + QStringLiteral("</TR>");
    }
    out << QStringLiteral("</TABLE>")
        << QStringLiteral("<P>A kiemelt cella eltér az előző vizsgálattól.")
        << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return out;
}

QByteArray ComparisonCsv(const Comparison& comparison)
{
    QStringList header{QStringLiteral("kód")};
    QStringList names{QStringLiteral("név")};
    QStringList births{QStringLiteral("születési idő")};
    for (const ComparedExamination& exam : comparison.examinations) {
        header << exam.code;
        names << exam.name;
        births << exam.birthDate;
    }
    // A byte-order mark comes first, then three identity lines typed throughout; each line ends in
    // CRLF.
    QString text = QStringLiteral("\uFEFF") + csvLine(header, true) + csvLine(names, true) +
                   csvLine(births, true);
    for (const ComparisonRow& row : comparison.rows) {
        // The date is typed; the reactions are the program's own signs.
        const bool typed = !row.marksChanges;
        // Values are typed only in the date and age rows; the title is typed in every row through
        // csvLine.
        text += csvLine(QStringList{row.title} + row.values, typed);
    }
    return text.toUtf8();
}

QStringList ComparedFilesOfPage(const QStringList& pageLines)
{
    for (const QString& line : pageLines) {
        // Only the first marker line counts; SkipEmptyParts makes an empty key list an empty
        // result, as for a page with no marker.
        if (line.startsWith(markerStart) && line.endsWith(markerEnd))
            return line.mid(markerStart.size(), line.size() - markerStart.size() - markerEnd.size())
                .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    }
    return {};
}

SavedComparison SaveComparison(const Comparison& comparison)
{
    const QString folder = ComparisonFolder();
    const QString hostFolder = hostPath(folder);
    // The folder is created at its host path, while the returned paths stay logical.
    if (!QDir().mkpath(hostFolder))
        throw FileError(QStringLiteral("A mappa nem hozható létre")).naming(folder);
    SavedComparison saved;
    saved.page = folder + ComparisonPageName(comparison);
    // Dropping the last four characters, ".htm", puts the CSV beside the page under the same base.
    saved.csv = saved.page.left(saved.page.size() - 4) + QStringLiteral(".csv");
    writeLines(saved.page, ComparisonPageLines(comparison));
    writeBytes(saved.csv, ComparisonCsv(comparison));
    return saved;
}

} // namespace vuziri
