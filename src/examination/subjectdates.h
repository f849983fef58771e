#pragma once

#include <QDate>
#include <QString>

#include <optional>

// The subject's dates are free text; these read the forms that people and
// the date picker actually write, and refuse everything else rather than
// guess.
namespace vuziri {

// The date of a text, or an invalid QDate. Year first, as the date picker
// writes it and as Hungarian dates go: "1990.3.5.", "1990. 03. 05.",
// "1990-03-05", "1990/3/5", "1990. március 5."; or day first with full
// stops and a four-digit year: "5.3.1990.". Never month first, so that
// "03/05/1990" is no date rather than a wrong one; a day the month does not
// have ("2023.2.29.") is no date either.
[[nodiscard]] QDate readDateText(const QString& text);

struct Age {
    int years = 0;
    int months = 0; // full months since the last birthday, 0..11
    bool operator==(const Age&) const = default;
};

// Full years and months from the birth date to the examination date. None
// when either cannot be read or the examination comes before the birth.
// Someone born on 29 February has the birthday on 28 February in other years.
[[nodiscard]] std::optional<Age> ageAtExamination(const QDate& birthDate,
                                                  const QDate& examinationDate);
[[nodiscard]] std::optional<Age> ageAtExamination(const QString& birthDate,
                                                  const QString& examinationDate);

} // namespace vuziri
