/*
 * Finds what an examination file holds that the reader would accept but the writer never produces,
 * and collects every finding as a FormatProblem instead of stopping at the first.
 * CheckExaminationLines works on decoded lines: the first line's marker picks the layout, and then
 * either the table lines or the code lines are checked. CheckExaminationBytes decodes the raw
 * bytes, runs the line checks, then adds the byte, code and mark-count checks. Both sort by line
 * with a stable sort, so problems on one line keep the order in which they were found.
 */
#include "examination/examinationcheck.h"

#include "choices/catalogue.h"
#include "choices/choicerecord.h"
#include "examination/examinationfile.h"
#include "examination/fileformat.h"
#include "examination/keyvaluelines.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <algorithm>
#include <array>

namespace vuziri {
namespace {

QString quoted(const QString& text)
{
    return QStringLiteral("„") + text + QStringLiteral("”");
}

void checkFirstLine(const QString& line, QList<FormatProblem>& problems)
{
    if (!line.contains(QLatin1Char('=')) || !line.contains(QLatin1Char(';'))) {
        problems.append(
            {1, QStringLiteral("az első sorból hiányzik az „=” vagy a „;”: ") + quoted(line)});
        return;
    }
    const QString marker = LineValue(line);
    if (!isEntryModeMarker(marker)) {
        problems.append({1, QStringLiteral("ismeretlen bevitelmód-jelölő: ") + quoted(marker) +
                                QStringLiteral(" (csak „komp” vagy „egysz” lehet)")});
    }
}

void checkSexLine(const QStringList& lines, QList<FormatProblem>& problems)
{
    // The sex is the last subject line, index 8. A file shorter than that gets no sex problem
    // here, only the too-few-lines problem.
    const int index = SubjectLineCount - 1;
    if (index < lines.size() && lines.at(index) != sexCode(Sex::Girl) &&
        lines.at(index) != sexCode(Sex::Boy)) {
        problems.append({SubjectLineCount, QStringLiteral("a nem sora csak „0” vagy „1” lehet: ") +
                                               quoted(lines.at(index))});
    }
}

void checkTableLines(const QStringList& lines, QList<FormatProblem>& problems)
{
    // Only the lines present are checked, up to the last table line; the notes after it are not.
    // An empty line passes, since all_of holds on an empty range.
    const qsizetype end = std::min<qsizetype>(lines.size(), SubjectLineCount + TableLineCount);
    for (qsizetype i = SubjectLineCount; i < end; ++i) {
        const QString& line = lines.at(i);
        const bool clean = std::all_of(line.begin(), line.end(), [](QChar c) {
            return c == QLatin1Char('X') || c == QLatin1Char('-');
        });
        if (!clean) {
            problems.append({int(i + 1), QStringLiteral("a táblázat sorában csak „X” és „-” "
                                                        "állhat: ") +
                                             quoted(line)});
        }
    }
}

// Counts the liked and disliked codes of each series in one profile and
// remembers every code's sign, to find what the marking window never allows.
class ProfileTally {
public:
    void add(int lineNumber, int seriesOfCode, const QString& code, bool liked,
             QList<FormatProblem>& problems);

private:
    // Indexed by sign (0 liked, 1 disliked) and then by series, sized SeriesCount + 1 so that a
    // series digit from 1 indexes it directly.
    std::array<std::array<int, SeriesCount + 1>, 2> m_counts{};
    QStringList m_liked;
    QStringList m_disliked;
};

void ProfileTally::add(int lineNumber, int seriesOfCode, const QString& code, bool liked,
                       QList<FormatProblem>& problems)
{
    // Fires only when the count reaches exactly 3. The third code's line is reported, and a fourth
    // code of the same series and sign adds nothing more.
    if (++m_counts[liked ? 0 : 1][seriesOfCode] == 3) {
        problems.append({lineNumber, QStringLiteral("a(z) %1 sorozatból kettőnél több %2 kép: ")
                                             .arg(seriesText(seriesOfCode),
                                                  liked ? QStringLiteral("rokonszenves")
                                                        : QStringLiteral("ellenszenves")) +
                                         quoted(code)});
    }
    // The marks are rebuilt from the codes, so a code twice counts its factor twice.
    if ((liked ? m_liked : m_disliked).contains(code)) {
        // A code already under the same sign is reported as a repeat. Only otherwise is it checked
        // against the other sign, so one line gets at most one of these two problems.
        problems.append(
            {lineNumber, QStringLiteral("ugyanaz a kép kétszer szerepel: ") + quoted(code)});
    } else if ((liked ? m_disliked : m_liked).contains(code)) {
        problems.append({lineNumber, QStringLiteral("ugyanaz a kép rokonszenves és ellenszenves "
                                                    "is: ") +
                                         quoted(code)});
    }
    (liked ? m_liked : m_disliked).append(code);
}

void checkCodeLines(const QStringList& lines, QList<FormatProblem>& problems)
{
    std::array<ProfileTally, ProfileCount> tallies;
    const qsizetype end = std::min<qsizetype>(lines.size(), SubjectLineCount + CodeLineCount);
    for (qsizetype i = SubjectLineCount; i < end; ++i) {
        const QString& code = lines.at(i);
        if (code.isEmpty())
            continue;
        // An empty stem is reported as a code missing from the catalogue. Such a code is not
        // tallied, since its series cannot be read.
        const QString stem = PictureStemOfCode(code);
        if (stem.isEmpty()) {
            problems.append(
                {int(i + 1), QStringLiteral("a kód nincs a képkatalógusban: ") + quoted(code)});
            continue;
        }
        // The offset counts from the first code line in the profile, series, slot order of
        // codeLines: offset % SlotCount is the 0-based slot, with slots 0 and 1 liked, and offset
        // / (SeriesCount * SlotCount) is the 0-based profile. The series, however, comes from the
        // stem's first digit, not from the block the line stands in.
        const qsizetype offset = i - SubjectLineCount;
        const bool liked = offset % SlotCount < 2;
        const int profile = int(offset / (SeriesCount * SlotCount));
        tallies[profile].add(int(i + 1), stem.at(0).digitValue(), code, liked, problems);
    }
}

} // namespace

QList<FormatProblem> CheckExaminationLines(const QStringList& lines)
{
    QList<FormatProblem> problems;
    const QString first = lines.value(0);
    checkFirstLine(first, problems);
    checkSexLine(lines, problems);
    const EntryMode mode = entryModeOfMarker(LineValue(first));
    const int needed = SubjectLineCount + choiceLineCount(mode);
    if (lines.size() < needed) {
        problems.append({int(lines.size() + 1),
                         QStringLiteral("túl kevés sor: a(z) %1 elrendezéshez legalább %2 sor "
                                        "kell, a fájlban %3 van")
                             .arg(quoted(entryModeMarker(mode)))
                             .arg(needed)
                             .arg(lines.size())});
    }
    if (mode == EntryMode::SimplifiedEntry)
        checkTableLines(lines, problems);
    else
        checkCodeLines(lines, problems);
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const FormatProblem& a, const FormatProblem& b) { return a.line < b.line; });
    return problems;
}

namespace {

// Bytes that no line of an examination file holds: NUL, and the five that
// Windows-1250 leaves undefined.
bool isForeignByte(unsigned char b)
{
    return b == 0x00 || b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98;
}

QString foreignByteText(unsigned char b)
{
    if (b == 0)
        return QStringLiteral("NUL bájt áll a sorban");
    return QStringLiteral("a Windows-1250 kódlapon nem értelmezett bájt áll a sorban: 0x") +
           QString::number(b, 16).toUpper();
}

// The first foreign byte of each line, numbered as splitLines numbers lines.
void checkBytes(const QByteArray& bytes, QList<FormatProblem>& problems)
{
    int line = 1;
    bool reported = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes.at(i));
        if (b == '\r' || b == '\n') {
            if (b == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
            ++line;
            reported = false;
        } else if (isForeignByte(b) && !reported) {
            problems.append({line, foreignByteText(b)});
            reported = true;
        }
    }
}

void checkCode(const QStringList& lines, QList<FormatProblem>& problems)
{
    const QString code = LineKey(lines.value(0));
    if (code.isEmpty()) {
        problems.append({1, QStringLiteral("üres a vizsgálat kódja")});
        return;
    }
    try {
        checkCodeIsFileName(code);
    } catch (const FileError& error) {
        problems.append({1, error.message()});
    }
}

// A table of the simplified entry holds at most 12 marks (six series, two
// choices each); the line where the thirteenth falls is reported.
void checkMarkCounts(const QStringList& lines, QList<FormatProblem>& problems)
{
    if (entryModeOfMarker(LineValue(lines.value(0))) != EntryMode::SimplifiedEntry)
        return;
    for (int table = 0; table < 4; ++table) {
        int marks = 0;
        for (int row = 0; row < MarkRows; ++row) {
            // Table t takes MarkRows lines from index SubjectLineCount + t * MarkRows. Past the
            // end, value gives an empty line, which adds no marks.
            const int index = SubjectLineCount + table * MarkRows + row;
            const int before = marks;
            marks += int(lines.value(index).count(QLatin1Char('X')));
            // Fires once, on the row where the running count first passes 12. For example, rows of
            // 5, 5, 3 and 2 marks report the third row (10 to 13), not the fourth.
            if (before <= 12 && marks > 12) {
                problems.append(
                    {index + 1, QStringLiteral("a(z) %1 táblában 12-nél több jelölés "
                                               "van")
                                    .arg(tableName(FileTableOrder[std::size_t(table)]))});
            }
        }
    }
}

} // namespace

QList<FormatProblem> CheckExaminationBytes(const QByteArray& bytes)
{
    const QStringList lines = splitLines(decodeWindows1250(bytes));
    QList<FormatProblem> problems = CheckExaminationLines(lines);
    checkBytes(bytes, problems);
    checkCode(lines, problems);
    checkMarkCounts(lines, problems);
    // Sorted again because the three extra checks append after the already-sorted line problems.
    // The stable sort keeps same-line problems in order: the line checks, then bytes, code and
    // mark counts.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const FormatProblem& a, const FormatProblem& b) { return a.line < b.line; });
    return problems;
}

} // namespace vuziri
