/*
 * Splits lines of the form key=value; at the last "=" and the last ";", and finds a key's value in
 * a list of such lines.
 */
#include "examination/keyvaluelines.h"

namespace vuziri {

QString LineKey(const QString& line)
{
    const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
    return equals < 0 ? line : line.left(equals);
}

QString LineValue(const QString& line)
{
    const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
    // For example, "nem=1;" has "=" at 3 and ";" at 5, giving "1", while "nem=;" gives "";
    // "a=b=c;" has the key "a=b".
    const qsizetype semicolon = line.lastIndexOf(QLatin1Char(';'));
    if (equals < 0 || semicolon < equals + 2)
        return {};
    return line.mid(equals + 1, semicolon - equals - 1);
}

QString LookupLineValue(const QStringList& lines, const QString& key)
{
    for (const QString& line : lines) {
        if (LineKey(line) == key)
            return LineValue(line);
    }
    return {};
}

QString FileBaseName(const QString& name)
{
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace vuziri
