#pragma once

#include "cli/exportcolumns.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace vuziri::batch {

enum class VariableType { Text, Number, Date };

struct ValueLabel {
    double value;
    QString label;
};

// One variable of the SPSS file, with its codebook entry. A value is a
// QString for a text, a double for a number or a date (seconds since
// 14 October 1582, as SPSS counts), or an invalid QVariant for a missing
// value: a date that cannot be read is missing, never guessed.
struct StatisticsVariable {
    QString name; // ASCII, a letter first, at most 64 bytes
    QString label;
    VariableType type;
    QString labelSet; // the name of a shared set of value labels, or empty
    QList<ValueLabel> valueLabels;
    QString values;
    std::function<QVariant(const RowSource&)> value;
    // The least width of a text variable in bytes: the program's own signs
    // keep one width in every file, so that files of several exports join.
    int leastWidth = 1;
};

// The variables in their order; the name and the birth date only with names.
[[nodiscard]] QList<StatisticsVariable> statisticsVariables(bool withNames);

// A date in SPSS's count, or an invalid QVariant when the text is no date.
[[nodiscard]] QVariant spssDate(const QString& text);

} // namespace vuziri::batch
