#pragma once

#include "examination/picklists.h"
#include "examination/subjectdatacontroller.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vuziri {

class ExaminationSubject;
class IndicatorShape;
class PickListCombo;
class Prompter;
class DatePicker;
class PickListEditor;

// The subject data dialog "Vuziri személyi adatok": the form of a
// SubjectDataController, which holds what the dialog does. The code field is
// the subject's live code; the other fields are edits that "Kész" (or a close
// the close rule allows) confirms into the subject's data.
class SubjectDataDialog : public QDialog {
    Q_OBJECT
public:
    // The list editor and the date picker exist before the dialog and outlive
    // it; while the dialog runs modally the editor is its child window, so
    // that it takes input.
    SubjectDataDialog(ExaminationSubject& subject, Prompter& prompter, PickListEditor& listEditor,
                      DatePicker& datePicker, QWidget* parent = nullptr);

    // Modal; returns when the dialog has closed (QDialog::Accepted).
    int showModal();
    // A new examination before the dialog is shown: empty code, "Név Nélkül",
    // empty dates, examiner, diagnosis and place, the aim kept, "fiú" checked
    // (the sex of the data follows at "Kész"), the age label's new text.
    void prepareNewExamination();

    void refreshOnActivation();
    void checkCode();
    void blinkIndicator();
    void pickExaminationDate();
    void reloadExaminers();
    void reloadDiagnoses();
    void reloadPlaces();
    void reloadAims();
    void editExaminerList();
    void editDiagnosisList();
    void editPlaceList();
    void editAimList();
    void confirmFields();
    // The age label: its text, then the age at the examination when both
    // dates can be read (years, and months under 18 years).
    // The close rule: true when the dialog may close; otherwise the message is
    // shown and the code field has the focus.
    [[nodiscard]] bool mayClose();

    // The caption as the dialog sets it; empty while the warning blinks off.
    [[nodiscard]] const QString& caption() const { return m_controller.caption(); }
    [[nodiscard]] SubjectDataController& controller() { return m_controller; }

    QLineEdit* codeEdit;
    QLabel* codeLabel;
    IndicatorShape* overwriteIndicator;
    QCheckBox* codeIsFileNameCheck;
    QCheckBox* saveWithoutDialogCheck;
    QLineEdit* nameEdit;
    QRadioButton* boyRadio;
    QRadioButton* girlRadio;
    QLineEdit* birthDateEdit;
    QLineEdit* examinationDateEdit;
    QLabel* ageLabel;
    PickListCombo* examinerCombo;
    PickListCombo* diagnosisCombo;
    PickListCombo* placeCombo;
    PickListCombo* aimCombo;
    QPushButton* examinerListButton;
    QPushButton* diagnosisListButton;
    QPushButton* placeListButton;
    QPushButton* aimListButton;
    QPushButton* doneButton;
    QTimer* blinkTimer;

Q_SIGNALS:
    // "Kész" sets the main window's caption: "Vuziri vizsgálat: name (code)".
    void captionChanged(const QString& caption);

public Q_SLOTS:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void initialise();
    void createControls();
    void createLayout();
    void connectControls();
    void connectFields();
    void showFields(SubjectDataController::Fields which);
    void showIndicator();
    void showSuggestions(const ListKey& key);
    void placeFocus(SubjectDataController::Focus focus);
    [[nodiscard]] PickListCombo* comboOf(const ListKey& key) const;

    SubjectDataController m_controller;
    PickListEditor& m_listEditor;
    DatePicker& m_datePicker;
};

} // namespace vuziri
