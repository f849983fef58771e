/*
 * Writes an SPSS .sav file into memory with ReadStat. appendBytes is the data writer; its context
 * is the QByteArray handed to readstat_begin_writing_sav. The calls run in the order the writer
 * needs: file settings, every variable through addVariables, begin writing with the case count,
 * each case as one row through writeCases, then end writing. Any status other than READSTAT_OK
 * becomes a FileError through check, and the unique_ptr frees the writer on every path, thrown or
 * not.
 */
#include "cli/spssfile.h"

#include "platform/fileerror.h"

#include <readstat.h>

#include <algorithm>
#include <map>
#include <memory>

namespace vuziri::batch {
namespace {

using Writer = std::unique_ptr<readstat_writer_t, decltype(&readstat_writer_free)>;

FileError spssError(readstat_error_t error)
{
    return FileError(QStringLiteral("az SPSS-fájl nem készült el: %1")
                         .arg(QString::fromUtf8(readstat_error_message(error))));
}

void check(readstat_error_t error)
{
    if (error != READSTAT_OK)
        throw spssError(error);
}

// Reports the whole block as written, since appending to a QByteArray has no partial outcome.
ssize_t appendBytes(const void* data, size_t length, void* context)
{
    static_cast<QByteArray*>(context)->append(static_cast<const char*>(data), qsizetype(length));
    return ssize_t(length);
}

// The width in UTF-8 bytes is the largest of leastWidth (at least 1) and each case's value in this
// column, capped at spssStringLimit. With leastWidth 4 and the values "+" and "élő" (5 bytes), the
// width is 5. Every case must hold a value at column.
std::size_t textWidth(const QList<QVariantList>& cases, qsizetype column, int leastWidth)
{
    qsizetype width = std::max(leastWidth, 1);
    for (const QVariantList& values : cases)
        width = std::max(width, values.at(column).toString().toUtf8().size());
    return std::size_t(std::min(width, spssStringLimit));
}

// Sets are shared by name: labelSet, or else the variable's own name. The first variable naming a
// set creates it from its own labels; later ones reuse it, and their labels are not added. A
// variable without value labels gets no set, even if it names one.
readstat_label_set_t* labelSetOf(readstat_writer_t* writer, const StatisticsVariable& variable,
                                 std::map<QString, readstat_label_set_t*>& sets)
{
    if (variable.valueLabels.isEmpty())
        return nullptr;
    const QString name = variable.labelSet.isEmpty() ? variable.name : variable.labelSet;
    if (const auto found = sets.find(name); found != sets.end())
        return found->second;
    readstat_label_set_t* set =
        readstat_add_label_set(writer, READSTAT_TYPE_DOUBLE, name.toUtf8().constData());
    for (const ValueLabel& label : variable.valueLabels)
        readstat_label_double_value(set, label.value, label.label.toUtf8().constData());
    sets.emplace(name, set);
    return set;
}

void addVariables(readstat_writer_t* writer, const QList<StatisticsVariable>& variables,
                  const QList<QVariantList>& cases)
{
    std::map<QString, readstat_label_set_t*> sets;
    // Variables are added in list order, and writeCases later finds each one by the same index.
    for (qsizetype column = 0; column < variables.size(); ++column) {
        const StatisticsVariable& variable = variables.at(column);
        const bool text = variable.type == VariableType::Text;
        readstat_variable_t* added =
            readstat_add_variable(writer, variable.name.toLatin1().constData(),
                                  text ? READSTAT_TYPE_STRING : READSTAT_TYPE_DOUBLE,
                                  text ? textWidth(cases, column, variable.leastWidth) : 0);
        readstat_variable_set_label(added, variable.label.toUtf8().constData());
        if (variable.type == VariableType::Date)
            readstat_variable_set_format(added, "SDATE10");
        else if (variable.type == VariableType::Number)
            readstat_variable_set_format(added, "F8.0");
        // Texts and labelled numbers are nominal; every other number or date is scale.
        readstat_variable_set_measure(added, text || !variable.valueLabels.isEmpty()
                                                 ? READSTAT_MEASURE_NOMINAL
                                                 : READSTAT_MEASURE_SCALE);
        if (readstat_label_set_t* set = labelSetOf(writer, variable, sets))
            readstat_variable_set_label_set(added, set);
    }
}

// A text variable always gets a string, so an invalid QVariant becomes an empty text rather than
// missing. Only numbers and dates can be missing.
void insertValue(readstat_writer_t* writer, const readstat_variable_t* variable,
                 const QVariant& value, bool text)
{
    if (text)
        return check(
            readstat_insert_string_value(writer, variable, value.toString().toUtf8().constData()));
    if (!value.isValid())
        return check(readstat_insert_missing_value(writer, variable));
    check(readstat_insert_double_value(writer, variable, value.toDouble()));
}

void writeCases(readstat_writer_t* writer, const QList<StatisticsVariable>& variables,
                const QList<QVariantList>& cases)
{
    for (const QVariantList& values : cases) {
        check(readstat_begin_row(writer));
        for (qsizetype column = 0; column < variables.size(); ++column)
            insertValue(writer, readstat_get_variable(writer, int(column)), values.at(column),
                        variables.at(column).type == VariableType::Text);
        check(readstat_end_row(writer));
    }
}

} // namespace

QByteArray spssFile(const QList<StatisticsVariable>& variables, const QList<QVariantList>& cases)
{
    QByteArray bytes;
    const Writer writer(readstat_writer_init(), &readstat_writer_free);
    if (!writer)
        throw FileError(QStringLiteral("az SPSS-fájl nem hozható létre"));
    check(readstat_set_data_writer(writer.get(), appendBytes));
    check(readstat_writer_set_file_label(writer.get(), "Vuziri"));
    check(readstat_writer_set_compression(writer.get(), READSTAT_COMPRESS_ROWS));
    addVariables(writer.get(), variables, cases);
    // The case count is fixed before any row, and writeCases then writes exactly that many rows.
    check(readstat_begin_writing_sav(writer.get(), &bytes, long(cases.size())));
    writeCases(writer.get(), variables, cases);
    check(readstat_end_writing(writer.get()));
    return bytes;
}

} // namespace vuziri::batch
