#pragma once

#include "subject/subjectdata.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace vuziri {

// Everything of the examination that is not a choice: the live subject code
// (the code field of the subject data dialog), the data the dialog last confirmed, the
// two save options of the dialog and the examiner's notes. One object for the
// whole run; the dialogs edit it and redraw on changed().
class ExaminationSubject : public QObject {
    Q_OBJECT
public:
    explicit ExaminationSubject(QObject* parent = nullptr);

    // The code as it stands in the code field, confirmed or not; always in
    // upper case (upperCaseCode), however it was given.
    [[nodiscard]] const QString& code() const { return m_code; }
    void setCode(const QString& code);

    [[nodiscard]] const SubjectData& data() const { return m_data; }
    void setData(const SubjectData& data);

    // Code and data from elsewhere than the dialog (a file read): always
    // signals replaced(), even when nothing differs, so that the dialog drops
    // edits it has not confirmed.
    void replace(const QString& code, const SubjectData& data);
    // A new examination: empty code, "Név Nélkül", empty dates, examiner,
    // diagnosis and place; the aim and the sex stay. Signals replaced().
    void resetForNewExamination();

    // The check box "legyen ez a fájlnév": the save dialog proposes code + ".szo".
    [[nodiscard]] bool codeIsFileName() const { return m_codeIsFileName; }
    void setCodeIsFileName(bool on);
    // The check box "mentés dialógus nélkül": save straight into the archive.
    [[nodiscard]] bool saveWithoutDialog() const { return m_saveWithoutDialog; }
    void setSaveWithoutDialog(bool on);

    [[nodiscard]] const QStringList& notes() const { return m_notes; }
    void setNotes(const QStringList& notes);

Q_SIGNALS:
    // Code, data, options or notes differ from before.
    void changed();
    // The code and the data were replaced as a whole (replace()).
    void replaced();

private:
    QString m_code;
    SubjectData m_data;
    bool m_codeIsFileName = true;
    bool m_saveWithoutDialog = true;
    QStringList m_notes;
};

} // namespace vuziri
