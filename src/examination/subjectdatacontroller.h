#pragma once

#include "examination/picklists.h"
#include "examination/subjectrules.h"
#include "subject/subjectdata.h"

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vuziri {

class ExaminationSubject;
class Prompter;

// What the subject data dialog does, without its widgets: the fields as
// typed, the overwrite warning and its blinking, the hand-over, the
// suggestion lists, what "Kész" commits and when the dialog may close. The
// dialog shows this state and forwards the user's actions; tests drive it
// alone. The code is live in the subject at every keystroke; the other
// fields reach it only when they are confirmed.
class SubjectDataController : public QObject {
    Q_OBJECT
public:
    // The fields a change concerns: the dialog sets exactly these again, as
    // their text may be the same and the setting still moves the cursor.
    enum class Field {
        Code = 0x1,
        Name = 0x2,
        BirthDate = 0x4,
        ExaminationDate = 0x8,
        Examiner = 0x10,
        Diagnosis = 0x20,
        Place = 0x40,
        Aim = 0x80,
        Sex = 0x100,
        SaveOptions = 0x200,
        Age = 0x400,
    };
    Q_DECLARE_FLAGS(Fields, Field)
    static constexpr Fields recordFields = Fields(0x1ff);

    // The overwrite indicator: a square or a circle with a fill.
    enum class IndicatorForm { Square, Circle };
    enum class IndicatorFill { White, Yellow, Lime };

    // Where the typing goes next: the name at the first showing, the code
    // after that and after a refused close.
    enum class Focus { Name, Code };

    SubjectDataController(ExaminationSubject& subject, Prompter& prompter,
                          QObject* parent = nullptr);

    // The field texts as the dialog shows them. The code is the code
    // field's text; the rest are the edits not yet confirmed.
    [[nodiscard]] const QString& code() const { return m_code; }
    [[nodiscard]] const SubjectData& fields() const { return m_fields; }
    [[nodiscard]] bool codeIsFileName() const;
    [[nodiscard]] bool saveWithoutDialog() const;
    // The age label: its caption, then the age at the examination (years,
    // and months under 18) once both dates can be read. Only shown: the
    // protocol page and the examination file keep the dates as typed.
    [[nodiscard]] QString ageText() const;

    // The dialog's caption: "Vuziri személyi adatok", or the overwrite
    // warning, empty while it blinks off.
    [[nodiscard]] const QString& caption() const { return m_caption; }
    [[nodiscard]] bool indicatorVisible() const { return m_indicatorVisible; }
    [[nodiscard]] IndicatorForm indicatorForm() const { return m_indicatorForm; }
    [[nodiscard]] IndicatorFill indicatorFill() const { return m_indicatorFill; }

    // The suggestions of a list ("vv", "dg", "hely", "cel") as last read.
    [[nodiscard]] QStringList suggestions(const ListKey& key) const;

    // The user's edits, as the fields report them.
    void editCode(const QString& text);
    void editName(const QString& text);
    void editBirthDate(const QString& text);
    void editExaminationDate(const QString& text);
    void editExaminer(const QString& text);
    void editDiagnosis(const QString& text);
    void editPlace(const QString& text);
    void editAim(const QString& text);
    void chooseSex(Sex sex);
    void setCodeIsFileName(bool on);
    void setSaveWithoutDialog(bool on);

    // A new examination before the dialog is shown: empty code, "Név
    // Nélkül", empty dates, examiner, diagnosis and place, the aim kept,
    // "fiú" (the sex of the data follows at "Kész"), the age label's new text.
    void prepareNewExamination();

    // Each showing: messages may be shown again, the lists are read (a list
    // that cannot be read is reported when it is opened), the focus is
    // placed.
    void beginShowing();
    // Each activation: the archive is listed again and the hand-over file is
    // taken.
    void refreshOnActivation();
    // The code field changed: the indicator and the caption follow it.
    void checkCode();
    // Every 100 ms, shown or not.
    void blinkIndicator();
    // A list's drop-down: reads its file again; one that cannot be read is
    // reported and the list keeps its items.
    void reloadSuggestions(const ListKey& key);

    // "Kész": fields the file cannot hold are refused; otherwise they are
    // confirmed, and then the close rule decides. True when the dialog
    // closes.
    [[nodiscard]] bool confirmFields();
    // The close box and Escape confirm like "Kész", but only when the dialog
    // may close: otherwise a save would write other data than the dialog
    // shows. True when the dialog closes.
    [[nodiscard]] bool confirmOnClose();
    // The close rule: true when the dialog may close; otherwise the message
    // is shown and the focus goes to the code field.
    [[nodiscard]] bool mayClose();

Q_SIGNALS:
    // The fields to show again (code, data, options, age label).
    void fieldsChanged(SubjectDataController::Fields which);
    void captionChanged(const QString& caption);
    void indicatorChanged();
    void suggestionsChanged(const ListKey& key);
    void focusWanted(SubjectDataController::Focus focus);
    // "Kész" sets the main window's caption: "Vuziri vizsgálat: name (code)".
    void examinationCaptionChanged(const QString& caption);

private:
    void showSubject();
    void followSubject();
    void commitFields();
    [[nodiscard]] bool fieldsStorable();
    void takeHandOver();
    void loadSuggestionsQuietly();
    void reportOnce(const QString& message);
    [[nodiscard]] QString overwriteCaption() const;
    void setCaption(const QString& caption);
    void setIndicator(bool visible);
    void setIndicatorLook(IndicatorForm form, IndicatorFill fill);

    ExaminationSubject& m_subject;
    Prompter& m_prompter;
    QString m_code;
    SubjectData m_fields;
    QString m_ageText = QStringLiteral("A Vsz. életkora a vizsgálat időpontjában:");
    QString m_caption;
    bool m_indicatorVisible = false;
    IndicatorForm m_indicatorForm = IndicatorForm::Square;
    IndicatorFill m_indicatorFill = IndicatorFill::White;
    QHash<ListKey, QStringList> m_suggestions;
    ExistingCodes m_existing;
    HandOverInbox m_handOver;
    bool m_reportedThisShowing = false;
    bool m_shownBefore = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SubjectDataController::Fields)

} // namespace vuziri
