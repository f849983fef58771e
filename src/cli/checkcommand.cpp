#include "cli/batch.h"
#include "examination/examinationcheck.h"
#include "examination/examinationfile.h"
#include "examination/keyvaluelines.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/filereader.h"
#include "platform/textlines.h"
#include "platform/windows1250.h"

#include <algorithm>

namespace vuziri::batch {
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
    static const std::array<QString, 4> names = {QStringLiteral("I+"), QStringLiteral("II+"),
                                                 QStringLiteral("I-"), QStringLiteral("II-")};
    if (LineValue(lines.value(0)) != QLatin1String("egysz"))
        return;
    for (int table = 0; table < 4; ++table) {
        int marks = 0;
        for (int row = 0; row < MarkRows; ++row) {
            const int index = SubjectLineCount + table * MarkRows + row;
            const int before = marks;
            marks += int(lines.value(index).count(QLatin1Char('X')));
            if (before <= 12 && marks > 12) {
                problems.append({index + 1, QStringLiteral("a(z) %1 táblában 12-nél több jelölés "
                                                           "van")
                                                .arg(names[std::size_t(table)])});
            }
        }
    }
}

QList<FormatProblem> problemsOf(const QString& file)
{
    const QByteArray bytes = readBytes(file);
    const QStringList lines = splitLines(decodeWindows1250(bytes));
    QList<FormatProblem> problems = CheckExaminationLines(lines);
    checkBytes(bytes, problems);
    checkCode(lines, problems);
    checkMarkCounts(lines, problems);
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const FormatProblem& a, const FormatProblem& b) { return a.line < b.line; });
    return problems;
}

} // namespace

int check(QStringList args, Streams& io)
{
    if (args.isEmpty() || hasUnknownOption(args))
        return WrongUsage;
    int status = Success;
    for (const QString& file : std::as_const(args)) {
        try {
            const QList<FormatProblem> problems = problemsOf(file);
            for (const FormatProblem& problem : problems)
                io.out << file << ':' << problem.line << ": " << problem.text << '\n';
            if (problems.isEmpty())
                io.out << file << ": rendben\n";
            else
                status = Failure;
        } catch (const FileError& error) {
            reportFailure(io, file, error.message());
            status = Failure;
        }
    }
    return status;
}

} // namespace vuziri::batch
