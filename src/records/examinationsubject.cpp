/*
 * Holds one examination's code, subject data, two flags and notes. Each setter compares the new
 * value with the stored one and, only when they differ, stores it and then emits changed(), so
 * setting an equal value stays silent.
 */
#include "examinationsubject.h"

namespace vuziri {

ExaminationSubject::ExaminationSubject(QObject* parent) : QObject(parent)
{
    // A new subject carries this name instead of an empty one until setData replaces it.
    m_data.name = QStringLiteral("Név Nélkül");
}

void ExaminationSubject::setCode(const QString& code)
{
    if (code == m_code)
        return;
    // Store before emitting, so a slot that reads the member on changed() sees the new value.
    m_code = code;
    Q_EMIT changed();
}

void ExaminationSubject::setData(const SubjectData& data)
{
    if (data == m_data)
        return;
    m_data = data;
    Q_EMIT changed();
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
