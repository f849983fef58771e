/*
 * Tests SubjectDataDialog together with the objects it is wired to. ExaminationSubject holds the
 * confirmed data, PickListEditor edits the drop-down lists, DatePicker picks dates, and
 * ScriptedPrompter records messages. The code field, the two save-option checks and data applied
 * from a file are mirrored between dialog and subject at once. The other fields reach the subject
 * only when the dialog is left by the done button, the close box, Escape or Enter, and only if the
 * code passes the file-name rule. Modal showings are driven by zero-delay timers that run inside
 * showModal's event loop.
 */
#include "choices/choicerecord.h"
#include "commands/loadedexamination.h"
#include "commands/save.h"
#include "examination/examinationfile.h"
#include "examination/examinationsubject.h"
#include "platform/filewriter.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatadialog.h"
#include "subjectwindows/subjectdatawidgets.h"
#include "support/minilibrary.h"
#include "support/scriptedprompter.h"
#include "support/tempdrive.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vuziri;

namespace {

// The windows as start-up creates them: the editor and the picker first.
struct Windows {
    ScriptedPrompter prompter;
    ExaminationSubject subject;
    PickListEditor editor{prompter};
    DatePicker picker;
    // Declared last because members are built in declaration order and the dialog takes references
    // to all four members above. Destruction runs in reverse, so the dialog is destroyed before
    // the objects it refers to.
    SubjectDataDialog dialog{subject, prompter, editor, picker};

    // With the timer stopped, the indicator and caption change only when a test calls
    // blinkIndicator itself, which keeps the tick sequence predictable.
    Windows() { dialog.blinkTimer->stop(); }
};

QByteArray fileLines(const QByteArray& bytes, int count)
{
    // Keeps the first count pieces of the split and joins them back with '\n'. The saved lines end
    // in CRLF, so the last kept piece still ends in '\r': with count 9, the ninth line "0\r\n"
    // comes back as "0\r".
    return bytes.split('\n').mid(0, count).join('\n');
}

} // namespace

class TestSubjectDataDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void roundTripThroughASave();
    void codeIsUpperCaseWithTheCursorInPlace();
    void tabOrderFollowsTheLayout();
    void indicatorBlinksAndGoesOffAtADeletedLetter();
    void indicatorLightsAtTheActivationAfterASave();
    void closeRule_data();
    void closeRule();
    void closeBoxAndEscapeConfirm_data();
    void closeBoxAndEscapeConfirm();
    void enterIsKesz_data();
    void enterIsKesz();
    void fieldTheFileCannotHoldIsRefused_data();
    void fieldTheFileCannotHoldIsRefused();
    void handOverFillsTheFields();
    void newExamination();
    void readingAFileShowsItsDataEvenWhenEqual();
    void codeKeystrokesKeepUnconfirmedEdits();
    void saveOptionsAreLive();
    void dropDownReloadsAndKeepsTheTypedText();
    void unreadableListKeepsItsItems();
    void listEditorTakesInputWhileTheDialogIsModal();
    void cancelledPickerLeavesTheDateEmptyAndDoesNotReopen();
    void ageFollowsBothDates_data();
    void ageFollowsBothDates();
    void opensCentredOnTheScreenBeforeItsOwner();

private:
    std::unique_ptr<TempDrive> m_drive;
};

// Each test starts from a fresh drive holding what writeMiniLibrary puts there.
void TestSubjectDataDialog::init()
{
    m_drive = std::make_unique<TempDrive>();
    testing::writeMiniLibrary(*m_drive);
}

void TestSubjectDataDialog::cleanup()
{
    m_drive.reset();
}

// The whole edit happens inside showModal. The typed code "kb01" must come out upper-case, and
// only the done button confirms the fields into the subject.
void TestSubjectDataDialog::roundTripThroughASave()
{
    m_drive->writeFile("tarkon/vuziri/hely.txt", "Szeged\r\nP\xe9"
                                                 "cs\r\n");
    Windows w;
    QSignalSpy caption(&w.dialog, &SubjectDataDialog::captionChanged);
    QTimer::singleShot(0, &w.dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QTest::keyClicks(w.dialog.codeEdit, QStringLiteral("kb01"));
        w.dialog.nameEdit->setText(QStringLiteral("Kovács Árpád"));
        QTest::mouseClick(w.dialog.girlRadio, Qt::LeftButton, {},
                          QPoint(8, w.dialog.girlRadio->height() / 2));
        QTest::keyClicks(w.dialog.birthDateEdit, QStringLiteral("1990.3.5."));
        // Moving focus to the examination date by the tab reason opens the picker modally. This
        // nested timer runs inside the picker's loop, selects the date and accepts it with Return
        // in the calendar's view.
        QTimer::singleShot(0, &w.picker, [&] {
            w.picker.setSelectedDate(QDate(2003, 7, 9));
            QTest::keyClick(w.picker.calendarView->findChild<QAbstractItemView*>(), Qt::Key_Return);
        });
        w.dialog.examinationDateEdit->setFocus(Qt::TabFocusReason);
        w.dialog.placeCombo->showPopup();
        QAbstractItemView* list = w.dialog.placeCombo->view();
        // Row 1 is the second line of hely.txt, so the combo takes "Pécs".
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTest::mouseClick(w.dialog.doneButton, Qt::LeftButton);
    });
    QCOMPARE(w.dialog.showModal(), int(QDialog::Accepted));
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("KB01"));
    QCOMPARE(w.dialog.examinationDateEdit->text(), QStringLiteral("2003.7.9."));
    // The caption signal fires once, at confirmation, and carries the name with the upper-case
    // code.
    QCOMPARE(caption.count(), 1);
    QCOMPARE(caption.first().first().toString(),
             QStringLiteral("Vuziri vizsgálat: Kovács Árpád (KB01)"));

    // ExaminationSaver writes to archivum under the lower-case code, while the file's first line
    // holds the code as shown. The first nine lines are the code line, name, both dates, place,
    // three empty fields and a final "0".
    ChoiceRecord record;
    ExaminationSaver saver(w.subject, record, w.prompter, {});
    QCOMPARE(saver.saveExamination(), SaveOutcome::Saved);
    QCOMPARE(fileLines(m_drive->readFile("tarkon/vuziri/archivum/kb01.szo"), 9),
             QByteArray("KB01=komp;\r\nKov\xe1"
                        "cs \xc1rp\xe1"
                        "d\r\n1990.3.5.\r\n2003.7.9.\r\nP\xe9"
                        "cs\r\n\r\n\r\n\r\n0\r"));

    // A second set of windows loads the saved file into its own subject. Its dialog shows every
    // field, the girl radio included, without ever being shown.
    Windows fresh;
    ChoiceRecord freshRecord;
    LoadExamination(QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo"), fresh.subject,
                    freshRecord);
    QCOMPARE(fresh.dialog.codeEdit->text(), QStringLiteral("KB01"));
    QCOMPARE(fresh.dialog.nameEdit->text(), QStringLiteral("Kovács Árpád"));
    QCOMPARE(fresh.dialog.birthDateEdit->text(), QStringLiteral("1990.3.5."));
    QCOMPARE(fresh.dialog.examinationDateEdit->text(), QStringLiteral("2003.7.9."));
    QCOMPARE(fresh.dialog.placeCombo->currentText(), QStringLiteral("Pécs"));
    QVERIFY(fresh.dialog.girlRadio->isChecked());
}

// Inserting "ßx" at position 1 of "AB" gives "AßXB". The string keeps its four characters, the
// cursor stays right after the insertion at 3, and the subject receives the code at once.
void TestSubjectDataDialog::codeIsUpperCaseWithTheCursorInPlace()
{
    Windows w;
    QTest::keyClicks(w.dialog.codeEdit, QStringLiteral("ab"));
    w.dialog.codeEdit->setCursorPosition(1);
    w.dialog.codeEdit->insert(QStringLiteral("ßx"));
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("AßXB"));
    QCOMPARE(w.dialog.codeEdit->cursorPosition(), 3);
    QCOMPARE(w.subject.code(), QStringLiteral("AßXB"));
}

// Walks the focus chain once round from codeEdit and keeps only the listed widgets. Other
// focusable children, such as the combos' inner parts, are passed over without failing the order
// check.
void TestSubjectDataDialog::tabOrderFollowsTheLayout()
{
    Windows w;
    SubjectDataDialog& d = w.dialog;
    const QList<QWidget*> expected = {d.codeEdit,
                                      d.codeIsFileNameCheck,
                                      d.saveWithoutDialogCheck,
                                      d.nameEdit,
                                      d.boyRadio,
                                      d.girlRadio,
                                      d.birthDateEdit,
                                      d.examinationDateEdit,
                                      d.placeCombo,
                                      d.placeListButton,
                                      d.aimCombo,
                                      d.aimListButton,
                                      d.diagnosisCombo,
                                      d.diagnosisListButton,
                                      d.examinerCombo,
                                      d.examinerListButton,
                                      d.doneButton};
    QList<QWidget*> chain;
    QWidget* widget = d.codeEdit;
    do {
        if (expected.contains(widget))
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != d.codeEdit);
    QCOMPARE(chain, expected);
}

void TestSubjectDataDialog::indicatorBlinksAndGoesOffAtADeletedLetter()
{
    // An existing archive file named abc.szo means the code "ABC" would overwrite it.
    m_drive->writeFile("tarkon/vuziri/archivum/abc.szo", "x\r\n");
    Windows w;
    w.dialog.refreshOnActivation();
    QTest::keyClicks(w.dialog.codeEdit, QStringLiteral("ab"));
    QVERIFY(w.dialog.overwriteIndicator->isHidden());
    // "AB" matches no archive file, so the indicator stays hidden. The third letter makes "ABC",
    // which does match, and shows it.
    QTest::keyClicks(w.dialog.codeEdit, QStringLiteral("c"));
    QVERIFY(!w.dialog.overwriteIndicator->isHidden());
    const QString warning = QStringLiteral("felülírásra kerül: ABC");
    using Form = IndicatorShape::Form;
    // Each tick flips both the shape and the colour. The warning caption appears on the first and
    // fourth ticks and is empty on the two between.
    const QList<std::tuple<Form, QColor, QString>> ticks = {
        {Form::Circle, QColor(0, 255, 0), warning},
        {Form::Square, QColor(255, 255, 0), QString()},
        {Form::Circle, QColor(0, 255, 0), QString()},
        {Form::Square, QColor(255, 255, 0), warning},
    };
    for (const auto& [form, colour, title] : ticks) {
        w.dialog.blinkIndicator();
        QCOMPARE(w.dialog.overwriteIndicator->form(), form);
        QCOMPARE(w.dialog.overwriteIndicator->colour(), colour);
        QCOMPARE(w.dialog.caption(), title);
        // A caption that is empty still gives a non-empty window title. That title is made only of
        // whitespace, since it trims to the empty caption.
        QVERIFY(!w.dialog.windowTitle().isEmpty());
        QCOMPARE(w.dialog.windowTitle().trimmed(), title);
    }
    // Backspace leaves "AB", which hides the indicator. From then on every tick keeps the dialog's
    // default caption.
    QTest::keyClick(w.dialog.codeEdit, Qt::Key_Backspace);
    QVERIFY(w.dialog.overwriteIndicator->isHidden());
    for (int tick = 0; tick < 4; ++tick) {
        w.dialog.blinkIndicator();
        QCOMPARE(w.dialog.caption(), QStringLiteral("Vuziri személyi adatok"));
    }
}

// A save creates archivum\kb01.szo, but the indicator stays hidden until the next
// refreshOnActivation notices the file.
void TestSubjectDataDialog::indicatorLightsAtTheActivationAfterASave()
{
    Windows w;
    w.dialog.refreshOnActivation();
    w.dialog.codeEdit->setText(QStringLiteral("KB01"));
    QVERIFY(w.dialog.overwriteIndicator->isHidden());
    ChoiceRecord record;
    ExaminationSaver saver(w.subject, record, w.prompter, {});
    QCOMPARE(saver.saveExamination(), SaveOutcome::Saved);
    QVERIFY(w.dialog.overwriteIndicator->isHidden());
    w.dialog.refreshOnActivation();
    QVERIFY(!w.dialog.overwriteIndicator->isHidden());
}

// Each row is a code and a fragment of the expected message. An empty fragment means the code is
// accepted. Reserved names are matched regardless of case: "INDEX" and "Info" are both reported in
// lower case.
void TestSubjectDataDialog::closeRule_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << ""
                           << "Adjon kódot a VSZ-nek!";
    QTest::newRow("INDEX") << "INDEX"
                           << "Tiltott kód: \"index\"";
    QTest::newRow("Info") << "Info"
                          << "Tiltott kód: \"info\"";
    QTest::newRow("..\\X") << "..\\X"
                           << "„\\” karakter";
    QTest::newRow(".X") << ".X"
                        << "nem kezdődhet ponttal";
    QTest::newRow("NUL") << "NUL"
                         << "eszköznév";
    QTest::newRow("a tab") << "A\tB"
                           << "vezérlőkarakter";
    QTest::newRow("a Cyrillic letter") << "KБ01"
                                       << "„Б” karakter";
    QTest::newRow("KB01") << "KB01"
                          << "";
}

// Every code is tried on a fresh set of windows for each of the three ways out. A refused code
// keeps the dialog open, gives exactly one message and moves focus back to codeEdit, even though
// nameEdit had focus. An accepted code closes the dialog without any message.
void TestSubjectDataDialog::closeRule()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    for (const QString& way :
         {QStringLiteral("Kész"), QStringLiteral("close box"), QStringLiteral("Escape")}) {
        Windows w;
        w.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        w.dialog.codeEdit->setText(code);
        w.dialog.nameEdit->setFocus();
        if (way == QLatin1String("Kész"))
            QTest::mouseClick(w.dialog.doneButton, Qt::LeftButton);
        else if (way == QLatin1String("close box"))
            w.dialog.close();
        else
            QTest::keyClick(w.dialog.nameEdit, Qt::Key_Escape);
        if (message.isEmpty()) {
            QVERIFY2(!w.dialog.isVisible(), qPrintable(way));
            QCOMPARE(w.prompter.messages, QStringList());
            continue;
        }
        QVERIFY2(w.dialog.isVisible(), qPrintable(way));
        QCOMPARE(w.prompter.messages.size(), 1);
        QVERIFY2(w.prompter.messages.first().contains(message),
                 qPrintable(w.prompter.messages.first()));
        QCOMPARE(QApplication::focusWidget(), w.dialog.codeEdit);
    }
}

void TestSubjectDataDialog::closeBoxAndEscapeConfirm_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

// Leaving by the close box or Escape confirms like the done button: the typed name and sex reach
// the subject, and the caption signal fires once.
void TestSubjectDataDialog::closeBoxAndEscapeConfirm()
{
    QFETCH(bool, escape);
    Windows w;
    QSignalSpy caption(&w.dialog, &SubjectDataDialog::captionChanged);
    w.dialog.prepareNewExamination();
    QTimer::singleShot(0, &w.dialog, [&] {
        w.dialog.codeEdit->setText(QStringLiteral("KB02"));
        w.dialog.nameEdit->setText(QStringLiteral("Minta"));
        QTest::mouseClick(w.dialog.girlRadio, Qt::LeftButton, {},
                          QPoint(8, w.dialog.girlRadio->height() / 2));
        if (escape)
            QTest::keyClick(w.dialog.nameEdit, Qt::Key_Escape);
        else
            w.dialog.close();
    });
    w.dialog.showModal();
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(w.subject.data().name, QStringLiteral("Minta"));
    QCOMPARE(w.subject.data().sex, Sex::Girl);
    QCOMPARE(caption.count(), 1);
}

void TestSubjectDataDialog::enterIsKesz_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("name field") << "nameEdit";
    QTest::newRow("place, a combo box") << "placeCombo";
}

// Return in the name field or in the place combo's line edit acts as the done button. The dialog
// closes, the caption fires once, and the typed "Pecs" is not added as a combo item.
void TestSubjectDataDialog::enterIsKesz()
{
    QFETCH(QString, field);
    Windows w;
    QSignalSpy caption(&w.dialog, &SubjectDataDialog::captionChanged);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.codeEdit->setText(QStringLiteral("KB01"));
    QWidget* target = field == QLatin1String("nameEdit") ? static_cast<QWidget*>(w.dialog.nameEdit)
                                                         : w.dialog.placeCombo->lineEdit();
    target->setFocus();
    QTest::keyClicks(target, QStringLiteral("Pecs"));
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(caption.count(), 1);
    QCOMPARE(w.dialog.placeCombo->count(), 0);
}

void TestSubjectDataDialog::fieldTheFileCannotHoldIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("pasted line break")
        << "Kiss\nPéter"
        << "A vizsgált személy neve nem tárolható: sortörést tartalmaz.";
    QTest::newRow("outside Windows-1250")
        << "Борис"
        << "A vizsgált személy neve nem tárolható: a(z) „Б” karakter nem írható "
           "Windows-1250 kódlapú fájlba.";
}

// Pasting puts the text in unchanged, as the first compare checks. Both the done button and the
// close box are then refused with the same message, the dialog stays open, and the subject keeps
// its default name.
void TestSubjectDataDialog::fieldTheFileCannotHoldIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Windows w;
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.codeEdit->setText(QStringLiteral("KB01"));
    w.dialog.nameEdit->clear();
    QGuiApplication::clipboard()->setText(name);
    w.dialog.nameEdit->paste();
    QCOMPARE(w.dialog.nameEdit->text(), name);
    QTest::mouseClick(w.dialog.doneButton, Qt::LeftButton);
    w.dialog.close();
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(w.prompter.messages, (QStringList{message, message}));
    QCOMPARE(w.subject.data().name, QStringLiteral("Név Nélkül"));
}

void TestSubjectDataDialog::handOverFillsTheFields()
{
    Windows w;
    // The handover file fills the dialog fields from the fixture and is then removed. The subject
    // is left untouched, still holding the default name.
    m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/full.dat"));
    w.dialog.refreshOnActivation();
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("KB01"));
    QCOMPARE(w.dialog.nameEdit->text(), QStringLiteral("Kovács Árpád"));
    QCOMPARE(w.dialog.birthDateEdit->text(), QStringLiteral("1990.3.5."));
    QVERIFY(w.dialog.boyRadio->isChecked());
    QVERIFY(!fileExists(QStringLiteral("c:\\tarkon\\velmora\\aktualis\\aktualis.dat")));
    QCOMPARE(w.subject.data().name, QStringLiteral("Név Nélkül"));

    // A partial handover clears the fields it does not supply, so the birth date from the full
    // fixture is gone. The partial fixture gives no message.
    m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/partial.dat"));
    w.dialog.refreshOnActivation();
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("X1"));
    QCOMPARE(w.dialog.nameEdit->text(), QStringLiteral("Minta"));
    QCOMPARE(w.dialog.birthDateEdit->text(), QString());
    QVERIFY(w.dialog.girlRadio->isChecked());
    QVERIFY(w.prompter.messages.isEmpty());
}

// prepareNewExamination resets only the dialog. The code, dates, examiner, diagnosis and place go
// empty, the name takes the default, the boy radio is checked and the age label keeps only its
// prefix. The aim combo shows "kutatás" after the reset, and the subject still holds Girl.
void TestSubjectDataDialog::newExamination()
{
    Windows w;
    w.subject.setCode(QStringLiteral("KB01"));
    w.subject.setData({QStringLiteral("Minta"), QStringLiteral("1990."),
                       QStringLiteral("2024.1.2."), QStringLiteral("Szeged"),
                       QStringLiteral("kutatás"), QStringLiteral("dg"), QStringLiteral("Dr. X"),
                       Sex::Girl});
    w.dialog.birthDateEdit->setText(QStringLiteral("unconfirmed"));
    w.dialog.prepareNewExamination();
    QCOMPARE(w.dialog.codeEdit->text(), QString());
    QCOMPARE(w.dialog.nameEdit->text(), QStringLiteral("Név Nélkül"));
    for (QLineEdit* edit : {w.dialog.birthDateEdit, w.dialog.examinationDateEdit})
        QCOMPARE(edit->text(), QString());
    for (QComboBox* box : {static_cast<QComboBox*>(w.dialog.examinerCombo),
                           static_cast<QComboBox*>(w.dialog.diagnosisCombo),
                           static_cast<QComboBox*>(w.dialog.placeCombo)})
        QCOMPARE(box->currentText(), QString());
    QCOMPARE(w.dialog.aimCombo->currentText(), QStringLiteral("kutatás"));
    QVERIFY(w.dialog.boyRadio->isChecked());
    QCOMPARE(w.subject.data().sex, Sex::Girl);
    QCOMPARE(w.dialog.ageLabel->text(),
             QStringLiteral("A vsz. életkora a vizsgálat időpontjában: "));
    QCOMPARE(w.dialog.caption(), QStringLiteral("Vuziri személyi adatok"));
}

// An empty age column means no age text is shown. Under 18 the text gives years and months, and
// from 18 on years only. For example, 2008.11.20 to 2024.03.05 is 15 years, since 2023.11.20 has
// passed, plus 3 months, since 2024.02.20 has passed but 2024.03.20 has not. A day short of the
// birthday still counts the year before.
void TestSubjectDataDialog::ageFollowsBothDates_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("examination");
    QTest::addColumn<QString>("age"); // after the label's text; empty: none shown
    QTest::newRow("adult: years only") << "1990.03.05."
                                       << "2024.03.04."
                                       << "33 év";
    QTest::newRow("on the birthday") << "1990.03.05."
                                     << "2024.03.05."
                                     << "34 év";
    QTest::newRow("under 18: years and months") << "2008.11.20."
                                                << "2024.03.05."
                                                << "15 év 3 hónap";
    QTest::newRow("17 years 11 months") << "2006.03.06."
                                        << "2024.03.05."
                                        << "17 év 11 hónap";
    QTest::newRow("18 on the day") << "2006.03.05."
                                   << "2024.03.05."
                                   << "18 év";
    QTest::newRow("day first") << "5.3.1990."
                               << "2024. 03. 05."
                               << "34 év";
    QTest::newRow("birth date missing") << ""
                                        << "2024.03.05."
                                        << "";
    QTest::newRow("examination date missing") << "1990.03.05."
                                              << ""
                                              << "";
    QTest::newRow("unreadable") << "tavasszal"
                                << "2024.03.05."
                                << "";
    QTest::newRow("examination before birth") << "2024.03.05."
                                              << "1990.03.05."
                                              << "";
}

// The label as the constructor leaves it differs from the reset prefix. There the age follows
// after one added space, while after prepareNewExamination it is appended directly to the prefix,
// which ends in a space. Clearing either date removes the age.
void TestSubjectDataDialog::ageFollowsBothDates()
{
    QFETCH(QString, birth);
    QFETCH(QString, examination);
    QFETCH(QString, age);
    Windows w;
    const QString atStart = w.dialog.ageLabel->text();
    w.dialog.birthDateEdit->setText(birth);
    w.dialog.examinationDateEdit->setText(examination);
    QCOMPARE(w.dialog.ageLabel->text(), age.isEmpty() ? atStart : atStart + u' ' + age);
    w.dialog.prepareNewExamination();
    const QString label = QStringLiteral("A vsz. életkora a vizsgálat időpontjában: ");
    QCOMPARE(w.dialog.ageLabel->text(), label);
    w.dialog.birthDateEdit->setText(birth);
    w.dialog.examinationDateEdit->setText(examination);
    QCOMPARE(w.dialog.ageLabel->text(), label + age);
    w.dialog.examinationDateEdit->clear();
    QCOMPARE(w.dialog.ageLabel->text(), label);
}

// With "_velmoranew" the dialog opens before the main window is shown: Qt
// centred it over that window's unplaced geometry.
void TestSubjectDataDialog::opensCentredOnTheScreenBeforeItsOwner()
{
    // The owner is given a size but never shown. Inside showModal's loop the dialog's centre must
    // lie within a Manhattan distance of 40 of the primary screen's available centre.
    QWidget owner;
    owner.resize(400, 300);
    ScriptedPrompter prompter;
    ExaminationSubject subject;
    PickListEditor editor{prompter};
    DatePicker picker;
    SubjectDataDialog dialog{subject, prompter, editor, picker, &owner};
    dialog.blinkTimer->stop();
    QPoint centre;
    QTimer::singleShot(0, &dialog, [&] {
        centre = dialog.geometry().center();
        dialog.codeEdit->setText(QStringLiteral("KB01"));
        dialog.doneButton->click();
    });
    dialog.showModal();
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QVERIFY2((centre - screen.center()).manhattanLength() < 40,
             qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
}

// Lines applied from a file always overwrite the dialog, even when they equal what the subject
// already holds. Unconfirmed edits to the name and code are replaced, and the code "kb01" is shown
// upper-case.
void TestSubjectDataDialog::readingAFileShowsItsDataEvenWhenEqual()
{
    Windows w;
    ChoiceRecord record;
    const QStringList lines = {QStringLiteral("kb01=komp;"), QStringLiteral("Minta")};
    ApplyExaminationFileLines(lines, w.subject, record);
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("KB01"));
    w.dialog.nameEdit->setText(QStringLiteral("unconfirmed"));
    w.dialog.codeEdit->setText(QStringLiteral("OTHER"));
    ApplyExaminationFileLines(lines, w.subject, record);
    QCOMPARE(w.dialog.nameEdit->text(), QStringLiteral("Minta"));
    QCOMPARE(w.dialog.codeEdit->text(), QStringLiteral("KB01"));
}

// A code keystroke updates the subject's code at once, but does not reload the other fields from
// the subject.
void TestSubjectDataDialog::codeKeystrokesKeepUnconfirmedEdits()
{
    Windows w;
    w.dialog.nameEdit->setText(QStringLiteral("unconfirmed"));
    QTest::keyClicks(w.dialog.codeEdit, QStringLiteral("k"));
    QCOMPARE(w.subject.code(), QStringLiteral("K"));
    QCOMPARE(w.dialog.nameEdit->text(), QStringLiteral("unconfirmed"));
}

// Both checks start ticked and stay in step with the subject both ways. A click changes the
// subject, and a setter on the subject changes the box.
void TestSubjectDataDialog::saveOptionsAreLive()
{
    Windows w;
    QVERIFY(w.dialog.codeIsFileNameCheck->isChecked());
    QVERIFY(w.dialog.saveWithoutDialogCheck->isChecked());
    QTest::mouseClick(w.dialog.saveWithoutDialogCheck, Qt::LeftButton);
    QVERIFY(!w.subject.saveWithoutDialog());
    w.subject.setCodeIsFileName(false);
    QVERIFY(!w.dialog.codeIsFileNameCheck->isChecked());
}

// With vv.txt removed, the first popup finds no items. Each popup reloads the list, so after the
// editor saves, the next popup lists the two names in file order and keeps the typed "Dr". With
// NoInsert, typed text never becomes an item.
void TestSubjectDataDialog::dropDownReloadsAndKeepsTheTypedText()
{
    QFile::remove(m_drive->host("tarkon/vuziri/vv.txt"));
    Windows w;
    QTest::keyClicks(w.dialog.examinerCombo->lineEdit(), QStringLiteral("Dr"));
    w.dialog.examinerCombo->showPopup();
    QCOMPARE(w.dialog.examinerCombo->count(), 0);
    w.dialog.examinerCombo->hidePopup();

    w.dialog.editExaminerList();
    QVERIFY(w.editor.isVisible());
    w.editor.linesEdit->setPlainText(QStringLiteral("Dr. Nagy\nDr. Kiss\n"));
    QTest::mouseClick(w.editor.doneButton, Qt::LeftButton);
    QCOMPARE(m_drive->readFile("tarkon/vuziri/vv.txt"), QByteArray("Dr. Nagy\r\nDr. Kiss\r\n"));

    w.dialog.examinerCombo->showPopup();
    QCOMPARE(w.dialog.examinerCombo->suggestions(), (QStringList{"Dr. Nagy", "Dr. Kiss"}));
    QCOMPARE(w.dialog.examinerCombo->currentText(), QStringLiteral("Dr"));
    w.dialog.examinerCombo->hidePopup();
    QCOMPARE(w.dialog.examinerCombo->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(w.prompter.messages.isEmpty());
}

void TestSubjectDataDialog::unreadableListKeepsItsItems()
{
    // The list is loaded once from the file. A directory then replaces the file, so the next
    // reload fails.
    m_drive->writeFile("tarkon/vuziri/dg.txt", "depresszi\xf3\r\n");
    Windows w;
    w.dialog.diagnosisCombo->showPopup();
    w.dialog.diagnosisCombo->hidePopup();
    QFile::remove(m_drive->host("tarkon/vuziri/dg.txt"));
    QDir().mkpath(m_drive->host("tarkon/vuziri/dg.txt"));
    w.dialog.diagnosisCombo->showPopup();
    w.dialog.diagnosisCombo->hidePopup();
    // The failed reload reports the path once and keeps the items from the earlier load.
    QCOMPARE(w.prompter.messages,
             QStringList{QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\dg.txt")});
    QCOMPARE(w.dialog.diagnosisCombo->suggestions(), QStringList{QStringLiteral("depresszió")});
}

// The editor has no parent, so the modal dialog does not block it. The keys sent to its window
// reach linesEdit. Closing the dialog with a valid code leaves the editor open, and closing the
// editor afterwards saves the typed "ab".
void TestSubjectDataDialog::listEditorTakesInputWhileTheDialogIsModal()
{
    QFile::remove(m_drive->host("tarkon/vuziri/hely.txt"));
    Windows w;
    QString typed;
    QTimer::singleShot(0, &w.dialog, [&] {
        QTest::mouseClick(w.dialog.placeListButton, Qt::LeftButton);
        QVERIFY(w.editor.isVisible());
        w.editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.editor));
        w.editor.linesEdit->setFocus();
        // Through the window, as the window system delivers keys: a window
        // that the modal dialog blocks would drop them.
        QTest::keyClick(w.editor.windowHandle(), Qt::Key_A);
        QTest::keyClick(w.editor.windowHandle(), Qt::Key_B);
        typed = w.editor.linesEdit->toPlainText();
        w.dialog.codeEdit->setText(QStringLiteral("KB01"));
        w.dialog.close();
    });
    w.dialog.showModal();
    QCOMPARE(typed, QStringLiteral("ab"));
    QVERIFY(w.editor.isVisible());
    QCOMPARE(w.editor.parentWidget(), nullptr);
    w.editor.close();
    QCOMPARE(m_drive->readFile("tarkon/vuziri/hely.txt"), QByteArray("ab\r\n"));
}

void TestSubjectDataDialog::cancelledPickerLeavesTheDateEmptyAndDoesNotReopen()
{
    Windows w;
    int shown = 0;
    // Counts each time the picker finishes, one count per showing.
    connect(&w.picker, &QDialog::finished, this, [&] { ++shown; });
    // Cancels every showing, so that a picker that reopens is counted, not
    // left waiting.
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, this, [&] {
        if (w.picker.isVisible())
            QTest::mouseClick(w.picker.cancelButton, Qt::LeftButton);
    });
    // An interval of 0 fires on each pass of the event loop, including the picker's own modal
    // loop.
    canceller.start(0);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.birthDateEdit->setFocus();
    // Tab from the birth date into the examination date opens the picker once. Cancelling leaves
    // the date empty with focus on the examination date, and reactivating the dialog does not open
    // the picker again.
    QTest::keyClick(w.dialog.birthDateEdit, Qt::Key_Tab);
    QCOMPARE(shown, 1);
    w.dialog.activateWindow();
    QTest::qWait(50);
    QCOMPARE(shown, 1);
    QCOMPARE(w.dialog.examinationDateEdit->text(), QString());
    QCOMPARE(w.dialog.focusWidget(), w.dialog.examinationDateEdit);
}

QTEST_MAIN(TestSubjectDataDialog)
#include "tst_subjectdatadialog.moc"
