#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Reads a PDF back as a reader would, through poppler-utils.
namespace vuziri::testing {

struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolRun runTool(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(60000))
        return {-1, {}, tool + QStringLiteral(" did not finish")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The text of pages first..last (all when 0) in the order it is drawn.
inline QString pdfFileText(const QString& path, int first = 0, int last = 0)
{
    QStringList args{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        args << QStringLiteral("-f") << QString::number(first);
    if (last > 0)
        args << QStringLiteral("-l") << QString::number(last);
    return runTool(QStringLiteral("pdftotext"), args << path << QStringLiteral("-")).out;
}

// The rows of pdffonts that are not an embedded DejaVu Sans with a Unicode
// map ("name type encoding emb sub uni"); a failed pdffonts or a PDF without
// fonts gives its own row. Empty when every font is as it should be.
inline QStringList fontsNotEmbeddedDejaVu(const QString& file)
{
    const ToolRun fonts = runTool(QStringLiteral("pdffonts"), {file});
    if (fonts.exitCode != 0)
        return {QStringLiteral("pdffonts failed: ") + fonts.err};
    const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    if (rows.isEmpty())
        return {QStringLiteral("no fonts")};
    static const QRegularExpression embeddedWithUnicode(QStringLiteral("\\byes\\s+\\w+\\s+yes\\b"));
    QStringList wrong;
    for (const QString& row : rows) {
        if (!row.startsWith(QLatin1String("DejaVuSans")) || !row.contains(embeddedWithUnicode))
            wrong << row;
    }
    return wrong;
}

// The text with every white space removed: wrapped lines and spaced-out
// table cells compare with the text as it was given.
inline QString withoutSpaces(QString text)
{
    text.remove(QChar(' '));
    text.remove(QChar('\n'));
    text.remove(QChar('\t'));
    text.remove(QChar('\f'));
    text.remove(QChar('\r'));
    return text;
}

inline int pdfPageCount(const QString& path)
{
    const ToolRun info = runTool(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return 0;
}

} // namespace vuziri::testing
