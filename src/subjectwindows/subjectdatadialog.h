#pragma once

#include "examination/picklists.h"
#include "examination/subjectrules.h"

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
class TKalendForm;
class TVV_lista;

// The subject data dialog "Vuziri személyi adatok". The code field is the
// subject's live code; the other fields are edits that "Kész" (or a close the
// close rule allows) confirms into the subject's data.
class TSzemAd : public QDialog {
    Q_OBJECT
public:
    // The list editor and the date picker exist before the dialog and outlive
    // it; while the dialog runs modally the editor is its child window, so
    // that it takes input.
    TSzemAd(ExaminationSubject& subject, Prompter& prompter, TVV_lista& listEditor,
            TKalendForm& datePicker, QWidget* parent = nullptr);

    // Modal; returns when the dialog has closed (QDialog::Accepted).
    int showModal();
    // A new examination before the dialog is shown: empty code, "Név Nélkül",
    // empty dates, examiner, diagnosis and place, the aim kept, "fiú" checked
    // (the sex of the data follows at "Kész"), the age label's new text.
    void prepareNewExamination();

    void FormActivate();
    void Edit4Change();
    void Timer1Timer();
    void Edit3Enter();
    void ComboBox1DropDown();
    void ComboBox2DropDown();
    void ComboBox3DropDown();
    void ComboBox4DropDown();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void BitBtn1Click();
    // The close rule: true when the dialog may close; otherwise the message is
    // shown and the code field has the focus.
    [[nodiscard]] bool FormCloseQuery();

    // The caption as the dialog sets it; empty while the warning blinks off.
    [[nodiscard]] const QString& caption() const { return m_caption; }

    QLineEdit* Edit4;
    QLabel* Label3;
    IndicatorShape* Shape1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLineEdit* Edit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLabel* Label1;
    PickListCombo* ComboBox1;
    PickListCombo* ComboBox2;
    PickListCombo* ComboBox3;
    PickListCombo* ComboBox4;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* BitBtn1;
    QTimer* Timer1;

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
    void FormCreate();
    void createControls();
    void createLayout();
    void connectControls();
    void showSubject();
    void followSubject();
    void commitFields();
    [[nodiscard]] bool fieldsStorable();
    void takeHandOver();
    void reloadSuggestions(PickListCombo* box, const ListKey& key);
    void loadSuggestionsQuietly();
    void reportOnce(const QString& message);
    [[nodiscard]] QString overwriteCaption() const;
    void setCaption(const QString& caption);

    ExaminationSubject& m_subject;
    Prompter& m_prompter;
    TVV_lista& m_listEditor;
    TKalendForm& m_datePicker;
    QString m_caption;
    ExistingCodes m_existing;
    HandOverInbox m_handOver;
    bool m_reportedThisShowing = false;
    bool m_shownBefore = false;
};

} // namespace vuziri
