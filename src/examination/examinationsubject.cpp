/*
 * Holds an examination's code, subject data, notes and two save options, and emits changed only
 * when a setter actually alters a value. replace emits replaced after both the code and the data
 * are set, so a listener sees them together.
 */
#include "examination/examinationsubject.h"

#include "examination/savenames.h"

namespace vuziri {

ExaminationSubject::ExaminationSubject(QObject* parent) : QObject(parent)
{
    m_data.name = QStringLiteral("Név Nélkül");
}

void ExaminationSubject::setCode(const QString& code)
{
    // Stored in upper case, so a code that differs only in case counts as unchanged and emits
    // nothing.
    const QString upper = upperCaseCode(code);
    if (upper == m_code)
        return;
    m_code = upper;
    Q_EMIT changed();
}

void ExaminationSubject::setData(const SubjectData& data)
{
    if (data == m_data)
        return;
    m_data = data;
    Q_EMIT changed();
}

void ExaminationSubject::replace(const QString& code, const SubjectData& data)
{
    setCode(code);
    setData(data);
    Q_EMIT replaced();
}

void ExaminationSubject::resetForNewExamination()
{
    SubjectData fresh;
    fresh.name = QStringLiteral("Név Nélkül");
    // A new examination keeps the previous aim and sex; the name goes back to the default, and the
    // code and other fields are emptied.
    fresh.aim = m_data.aim;
    fresh.sex = m_data.sex;
    replace(QString(), fresh);
}

void ExaminationSubject::setCodeIsFileName(bool on)
{
    if (on == m_codeIsFileName)
        return;
    m_codeIsFileName = on;
    Q_EMIT changed();
}

void ExaminationSubject::setSaveWithoutDialog(bool on)
{
    if (on == m_saveWithoutDialog)
        return;
    m_saveWithoutDialog = on;
    Q_EMIT changed();
}

void ExaminationSubject::setNotes(const QStringList& notes)
{
    if (notes == m_notes)
        return;
    m_notes = notes;
    Q_EMIT changed();
}

} // namespace vuziri
