#pragma once

#include <QString>

namespace vuziri {

// "fiú" (stored "1") or "lány" (stored "0").
enum class Sex { Boy, Girl };

// The subject's data as last confirmed in the subject data dialog.
struct SubjectData {
    QString name;
    QString birthDate;
    QString examinationDate;
    QString place;
    QString aim;
    QString diagnosis; // presumed diagnosis
    QString examiner;
    Sex sex = Sex::Boy;

    bool operator==(const SubjectData&) const = default;
};

} // namespace vuziri
