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
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vuziri;

namespace {

// The windows as start-up creates them: the editor and the picker first.
struct Windows {
    ScriptedPrompter prompter;
    ExaminationSubject subject;
    TVV_lista editor{prompter};
    TKalendForm picker;
    TSzemAd dialog{subject, prompter, editor, picker};

    Windows() { dialog.Timer1->stop(); }
};

QByteArray fileLines(const QByteArray& bytes, int count)
{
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
    void overwriteIndicator_data();
    void overwriteIndicator();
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
    void handOverFillsTheFieldsOnce();
    void newExamination();
    void readingAFileShowsItsDataEvenWhenEqual();
    void codeKeystrokesKeepUnconfirmedEdits();
    void saveOptionsAreLive();
    void dropDownReloadsAndKeepsTheTypedText();
    void unreadableListKeepsItsItems();
    void listEditorTakesInputWhileTheDialogIsModal();
    void cancelledPickerLeavesTheDateEmptyAndDoesNotReopen();

private:
    std::unique_ptr<TempDrive> m_drive;
};

void TestSubjectDataDialog::init()
{
    m_drive = std::make_unique<TempDrive>();
    testing::writeMiniLibrary(*m_drive);
}

void TestSubjectDataDialog::cleanup()
{
    m_drive.reset();
}

void TestSubjectDataDialog::roundTripThroughASave()
{
    m_drive->writeFile("tarkon/vuziri/hely.txt", "Szeged\r\nP\xe9"
                                                 "cs\r\n");
    Windows w;
    QSignalSpy caption(&w.dialog, &TSzemAd::captionChanged);
    QTimer::singleShot(0, &w.dialog, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QTest::keyClicks(w.dialog.Edit4, QStringLiteral("kb01"));
        w.dialog.Edit1->setText(QStringLiteral("Kovács Árpád"));
        QTest::mouseClick(w.dialog.RadioButton2, Qt::LeftButton, {},
                          QPoint(8, w.dialog.RadioButton2->height() / 2));
        QTest::keyClicks(w.dialog.Edit2, QStringLiteral("1990.3.5."));
        QTimer::singleShot(0, &w.picker, [&] {
            w.picker.setSelectedDate(QDate(2003, 7, 9));
            QTest::keyClick(w.picker.Calendar1->findChild<QAbstractItemView*>(), Qt::Key_Return);
        });
        w.dialog.Edit3->setFocus(Qt::TabFocusReason);
        w.dialog.ComboBox3->showPopup();
        QAbstractItemView* list = w.dialog.ComboBox3->view();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTest::mouseClick(w.dialog.BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(w.dialog.showModal(), int(QDialog::Accepted));
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("KB01"));
    QCOMPARE(w.dialog.Edit3->text(), QStringLiteral("2003.7.9."));
    QCOMPARE(caption.count(), 1);
    QCOMPARE(caption.first().first().toString(),
             QStringLiteral("Vuziri vizsgálat: Kovács Árpád (KB01)"));

    ChoiceRecord record;
    ExaminationSaver saver(w.subject, record, w.prompter, {});
    QCOMPARE(saver.SaveItemClick(), SaveOutcome::Saved);
    QCOMPARE(fileLines(m_drive->readFile("tarkon/vuziri/archivum/kb01.szo"), 9),
             QByteArray("KB01=komp;\r\nKov\xe1"
                        "cs \xc1rp\xe1"
                        "d\r\n1990.3.5.\r\n2003.7.9.\r\nP\xe9"
                        "cs\r\n\r\n\r\n\r\n0\r"));

    Windows fresh;
    ChoiceRecord freshRecord;
    LoadExamination(QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo"), fresh.subject,
                    freshRecord);
    QCOMPARE(fresh.dialog.Edit4->text(), QStringLiteral("KB01"));
    QCOMPARE(fresh.dialog.Edit1->text(), QStringLiteral("Kovács Árpád"));
    QCOMPARE(fresh.dialog.Edit2->text(), QStringLiteral("1990.3.5."));
    QCOMPARE(fresh.dialog.Edit3->text(), QStringLiteral("2003.7.9."));
    QCOMPARE(fresh.dialog.ComboBox3->currentText(), QStringLiteral("Pécs"));
    QVERIFY(fresh.dialog.RadioButton2->isChecked());
}

void TestSubjectDataDialog::codeIsUpperCaseWithTheCursorInPlace()
{
    Windows w;
    QTest::keyClicks(w.dialog.Edit4, QStringLiteral("ab"));
    w.dialog.Edit4->setCursorPosition(1);
    w.dialog.Edit4->insert(QStringLiteral("ßx"));
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("AßXB"));
    QCOMPARE(w.dialog.Edit4->cursorPosition(), 3);
    QCOMPARE(w.subject.code(), QStringLiteral("AßXB"));
}

void TestSubjectDataDialog::tabOrderFollowsTheLayout()
{
    Windows w;
    TSzemAd& d = w.dialog;
    const QList<QWidget*> expected = {
        d.Edit4,     d.CheckBox1, d.CheckBox2, d.Edit1,   d.RadioButton1, d.RadioButton2,
        d.Edit2,     d.Edit3,     d.ComboBox3, d.Button3, d.ComboBox4,    d.Button4,
        d.ComboBox2, d.Button2,   d.ComboBox1, d.Button1, d.BitBtn1};
    QList<QWidget*> chain;
    QWidget* widget = d.Edit4;
    do {
        if (expected.contains(widget))
            chain.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != d.Edit4);
    QCOMPARE(chain, expected);
}

void TestSubjectDataDialog::overwriteIndicator_data()
{
    QTest::addColumn<QString>("archived");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("lit");
    QTest::newRow("abc.szo, ABC") << "abc.szo"
                                  << "ABC" << true;
    QTest::newRow("ábc.szo, ÁBC") << "ábc.szo"
                                  << "ÁBC" << true;
    QTest::newRow("a.b.szo, A.B") << "a.b.szo"
                                  << "A.B" << true;
    QTest::newRow("a.b.szo, A") << "a.b.szo"
                                << "A" << false;
}

void TestSubjectDataDialog::overwriteIndicator()
{
    QFETCH(QString, archived);
    QFETCH(QString, typed);
    QFETCH(bool, lit);
    m_drive->writeFile("tarkon/vuziri/archivum/" + archived, "x\r\n");
    Windows w;
    w.dialog.FormActivate();
    w.dialog.Edit4->insert(typed.toLower());
    QCOMPARE(w.dialog.Edit4->text(), typed);
    QCOMPARE(!w.dialog.Shape1->isHidden(), lit);
    QCOMPARE(w.dialog.caption(),
             lit ? "felülírásra kerül: " + typed : QStringLiteral("Vuziri személyi adatok"));
}

void TestSubjectDataDialog::indicatorBlinksAndGoesOffAtADeletedLetter()
{
    m_drive->writeFile("tarkon/vuziri/archivum/abc.szo", "x\r\n");
    Windows w;
    w.dialog.FormActivate();
    QTest::keyClicks(w.dialog.Edit4, QStringLiteral("ab"));
    QVERIFY(w.dialog.Shape1->isHidden());
    QTest::keyClicks(w.dialog.Edit4, QStringLiteral("c"));
    QVERIFY(!w.dialog.Shape1->isHidden());
    const QString warning = QStringLiteral("felülírásra kerül: ABC");
    using Form = IndicatorShape::Form;
    const QList<std::tuple<Form, QColor, QString>> ticks = {
        {Form::Circle, QColor(0, 255, 0), warning},
        {Form::Square, QColor(255, 255, 0), QString()},
        {Form::Circle, QColor(0, 255, 0), QString()},
        {Form::Square, QColor(255, 255, 0), warning},
    };
    for (const auto& [form, colour, title] : ticks) {
        w.dialog.Timer1Timer();
        QCOMPARE(w.dialog.Shape1->form(), form);
        QCOMPARE(w.dialog.Shape1->colour(), colour);
        QCOMPARE(w.dialog.caption(), title);
        QVERIFY(!w.dialog.windowTitle().isEmpty());
        QCOMPARE(w.dialog.windowTitle().trimmed(), title);
    }
    QTest::keyClick(w.dialog.Edit4, Qt::Key_Backspace);
    QVERIFY(w.dialog.Shape1->isHidden());
    for (int tick = 0; tick < 4; ++tick) {
        w.dialog.Timer1Timer();
        QCOMPARE(w.dialog.caption(), QStringLiteral("Vuziri személyi adatok"));
    }
}

void TestSubjectDataDialog::indicatorLightsAtTheActivationAfterASave()
{
    Windows w;
    w.dialog.FormActivate();
    w.dialog.Edit4->setText(QStringLiteral("KB01"));
    QVERIFY(w.dialog.Shape1->isHidden());
    ChoiceRecord record;
    ExaminationSaver saver(w.subject, record, w.prompter, {});
    QCOMPARE(saver.SaveItemClick(), SaveOutcome::Saved);
    QVERIFY(w.dialog.Shape1->isHidden());
    w.dialog.FormActivate();
    QVERIFY(!w.dialog.Shape1->isHidden());
}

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

void TestSubjectDataDialog::closeRule()
{
    QFETCH(QString, code);
    QFETCH(QString, message);
    for (const QString& way :
         {QStringLiteral("Kész"), QStringLiteral("close box"), QStringLiteral("Escape")}) {
        Windows w;
        w.dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        w.dialog.Edit4->setText(code);
        w.dialog.Edit1->setFocus();
        if (way == QLatin1String("Kész"))
            QTest::mouseClick(w.dialog.BitBtn1, Qt::LeftButton);
        else if (way == QLatin1String("close box"))
            w.dialog.close();
        else
            QTest::keyClick(w.dialog.Edit1, Qt::Key_Escape);
        if (message.isEmpty()) {
            QVERIFY2(!w.dialog.isVisible(), qPrintable(way));
            QCOMPARE(w.prompter.messages, QStringList());
            continue;
        }
        QVERIFY2(w.dialog.isVisible(), qPrintable(way));
        QCOMPARE(w.prompter.messages.size(), 1);
        QVERIFY2(w.prompter.messages.first().contains(message),
                 qPrintable(w.prompter.messages.first()));
        QCOMPARE(QApplication::focusWidget(), w.dialog.Edit4);
    }
}

void TestSubjectDataDialog::closeBoxAndEscapeConfirm_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("close box") << false;
    QTest::newRow("Escape") << true;
}

void TestSubjectDataDialog::closeBoxAndEscapeConfirm()
{
    QFETCH(bool, escape);
    Windows w;
    QSignalSpy caption(&w.dialog, &TSzemAd::captionChanged);
    w.dialog.prepareNewExamination();
    QTimer::singleShot(0, &w.dialog, [&] {
        w.dialog.Edit4->setText(QStringLiteral("KB02"));
        w.dialog.Edit1->setText(QStringLiteral("Minta"));
        QTest::mouseClick(w.dialog.RadioButton2, Qt::LeftButton, {},
                          QPoint(8, w.dialog.RadioButton2->height() / 2));
        if (escape)
            QTest::keyClick(w.dialog.Edit1, Qt::Key_Escape);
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
    QTest::newRow("name field") << "Edit1";
    QTest::newRow("place, a combo box") << "ComboBox3";
}

void TestSubjectDataDialog::enterIsKesz()
{
    QFETCH(QString, field);
    Windows w;
    QSignalSpy caption(&w.dialog, &TSzemAd::captionChanged);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.Edit4->setText(QStringLiteral("KB01"));
    QWidget* target = field == QLatin1String("Edit1") ? static_cast<QWidget*>(w.dialog.Edit1)
                                                      : w.dialog.ComboBox3->lineEdit();
    target->setFocus();
    QTest::keyClicks(target, QStringLiteral("Pecs"));
    QTest::keyClick(target, Qt::Key_Return);
    QVERIFY(!w.dialog.isVisible());
    QCOMPARE(caption.count(), 1);
    QCOMPARE(w.dialog.ComboBox3->count(), 0);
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

void TestSubjectDataDialog::fieldTheFileCannotHoldIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    Windows w;
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.Edit4->setText(QStringLiteral("KB01"));
    w.dialog.Edit1->clear();
    QGuiApplication::clipboard()->setText(name);
    w.dialog.Edit1->paste();
    QCOMPARE(w.dialog.Edit1->text(), name);
    QTest::mouseClick(w.dialog.BitBtn1, Qt::LeftButton);
    w.dialog.close();
    QVERIFY(w.dialog.isVisible());
    QCOMPARE(w.prompter.messages, (QStringList{message, message}));
    QCOMPARE(w.subject.data().name, QStringLiteral("Név Nélkül"));
}

void TestSubjectDataDialog::handOverFillsTheFieldsOnce()
{
    Windows w;
    m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/full.dat"));
    w.dialog.FormActivate();
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("KB01"));
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("Kovács Árpád"));
    QCOMPARE(w.dialog.Edit2->text(), QStringLiteral("1990.3.5."));
    QVERIFY(w.dialog.RadioButton1->isChecked());
    QVERIFY(!fileExists(QStringLiteral("c:\\tarkon\\velmora\\aktualis\\aktualis.dat")));
    QCOMPARE(w.subject.data().name, QStringLiteral("Név Nélkül"));

    m_drive->writeFile("tarkon/velmora/aktualis/aktualis.dat", fixture("handover/partial.dat"));
    w.dialog.FormActivate();
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("X1"));
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("Minta"));
    QCOMPARE(w.dialog.Edit2->text(), QString());
    QVERIFY(w.dialog.RadioButton2->isChecked());
    w.dialog.Edit1->setText(QStringLiteral("typed since"));
    w.dialog.FormActivate();
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("typed since"));
    QVERIFY(w.prompter.messages.isEmpty());
}

void TestSubjectDataDialog::newExamination()
{
    Windows w;
    w.subject.setCode(QStringLiteral("KB01"));
    w.subject.setData({QStringLiteral("Minta"), QStringLiteral("1990."),
                       QStringLiteral("2024.1.2."), QStringLiteral("Szeged"),
                       QStringLiteral("kutatás"), QStringLiteral("dg"), QStringLiteral("Dr. X"),
                       Sex::Girl});
    w.dialog.Edit2->setText(QStringLiteral("unconfirmed"));
    w.dialog.prepareNewExamination();
    QCOMPARE(w.dialog.Edit4->text(), QString());
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("Név Nélkül"));
    for (QLineEdit* edit : {w.dialog.Edit2, w.dialog.Edit3})
        QCOMPARE(edit->text(), QString());
    for (QComboBox* box :
         {static_cast<QComboBox*>(w.dialog.ComboBox1), static_cast<QComboBox*>(w.dialog.ComboBox2),
          static_cast<QComboBox*>(w.dialog.ComboBox3)})
        QCOMPARE(box->currentText(), QString());
    QCOMPARE(w.dialog.ComboBox4->currentText(), QStringLiteral("kutatás"));
    QVERIFY(w.dialog.RadioButton1->isChecked());
    QCOMPARE(w.subject.data().sex, Sex::Girl);
    QCOMPARE(w.dialog.Label1->text(), QStringLiteral("A vsz. életkora a vizsgálat időpontjában: "));
    QCOMPARE(w.dialog.caption(), QStringLiteral("Vuziri személyi adatok"));
}

void TestSubjectDataDialog::readingAFileShowsItsDataEvenWhenEqual()
{
    Windows w;
    ChoiceRecord record;
    const QStringList lines = {QStringLiteral("kb01=komp;"), QStringLiteral("Minta")};
    ApplyExaminationFileLines(lines, w.subject, record);
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("KB01"));
    w.dialog.Edit1->setText(QStringLiteral("unconfirmed"));
    w.dialog.Edit4->setText(QStringLiteral("OTHER"));
    ApplyExaminationFileLines(lines, w.subject, record);
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("Minta"));
    QCOMPARE(w.dialog.Edit4->text(), QStringLiteral("KB01"));
}

void TestSubjectDataDialog::codeKeystrokesKeepUnconfirmedEdits()
{
    Windows w;
    w.dialog.Edit1->setText(QStringLiteral("unconfirmed"));
    QTest::keyClicks(w.dialog.Edit4, QStringLiteral("k"));
    QCOMPARE(w.subject.code(), QStringLiteral("K"));
    QCOMPARE(w.dialog.Edit1->text(), QStringLiteral("unconfirmed"));
}

void TestSubjectDataDialog::saveOptionsAreLive()
{
    Windows w;
    QVERIFY(w.dialog.CheckBox1->isChecked());
    QVERIFY(w.dialog.CheckBox2->isChecked());
    QTest::mouseClick(w.dialog.CheckBox2, Qt::LeftButton);
    QVERIFY(!w.subject.saveWithoutDialog());
    w.subject.setCodeIsFileName(false);
    QVERIFY(!w.dialog.CheckBox1->isChecked());
}

void TestSubjectDataDialog::dropDownReloadsAndKeepsTheTypedText()
{
    QFile::remove(m_drive->host("tarkon/vuziri/vv.txt"));
    Windows w;
    QTest::keyClicks(w.dialog.ComboBox1->lineEdit(), QStringLiteral("Dr"));
    w.dialog.ComboBox1->showPopup();
    QCOMPARE(w.dialog.ComboBox1->count(), 0);
    w.dialog.ComboBox1->hidePopup();

    w.dialog.Button1Click();
    QVERIFY(w.editor.isVisible());
    w.editor.Memo1->setPlainText(QStringLiteral("Dr. Nagy\nDr. Kiss\n"));
    QTest::mouseClick(w.editor.kesz, Qt::LeftButton);
    QCOMPARE(m_drive->readFile("tarkon/vuziri/vv.txt"), QByteArray("Dr. Nagy\r\nDr. Kiss\r\n"));

    w.dialog.ComboBox1->showPopup();
    QCOMPARE(w.dialog.ComboBox1->suggestions(), (QStringList{"Dr. Nagy", "Dr. Kiss"}));
    QCOMPARE(w.dialog.ComboBox1->currentText(), QStringLiteral("Dr"));
    w.dialog.ComboBox1->hidePopup();
    QCOMPARE(w.dialog.ComboBox1->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(w.prompter.messages.isEmpty());
}

void TestSubjectDataDialog::unreadableListKeepsItsItems()
{
    m_drive->writeFile("tarkon/vuziri/dg.txt", "depresszi\xf3\r\n");
    Windows w;
    w.dialog.ComboBox2->showPopup();
    w.dialog.ComboBox2->hidePopup();
    QFile::remove(m_drive->host("tarkon/vuziri/dg.txt"));
    QDir().mkpath(m_drive->host("tarkon/vuziri/dg.txt"));
    w.dialog.ComboBox2->showPopup();
    w.dialog.ComboBox2->hidePopup();
    QCOMPARE(w.prompter.messages,
             QStringList{QStringLiteral("Cannot open file c:\\tarkon\\vuziri\\dg.txt")});
    QCOMPARE(w.dialog.ComboBox2->suggestions(), QStringList{QStringLiteral("depresszió")});
}

void TestSubjectDataDialog::listEditorTakesInputWhileTheDialogIsModal()
{
    QFile::remove(m_drive->host("tarkon/vuziri/hely.txt"));
    Windows w;
    QString typed;
    QTimer::singleShot(0, &w.dialog, [&] {
        QTest::mouseClick(w.dialog.Button3, Qt::LeftButton);
        QVERIFY(w.editor.isVisible());
        w.editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.editor));
        w.editor.Memo1->setFocus();
        // Through the window, as the window system delivers keys: a window
        // that the modal dialog blocks would drop them.
        QTest::keyClick(w.editor.windowHandle(), Qt::Key_A);
        QTest::keyClick(w.editor.windowHandle(), Qt::Key_B);
        typed = w.editor.Memo1->toPlainText();
        w.dialog.Edit4->setText(QStringLiteral("KB01"));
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
    connect(&w.picker, &QDialog::finished, this, [&] { ++shown; });
    // Cancels every showing, so that a picker that reopens is counted, not
    // left waiting.
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, this, [&] {
        if (w.picker.isVisible())
            QTest::mouseClick(w.picker.BitBtn5, Qt::LeftButton);
    });
    canceller.start(0);
    w.dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
    w.dialog.Edit2->setFocus();
    QTest::keyClick(w.dialog.Edit2, Qt::Key_Tab);
    QCOMPARE(shown, 1);
    w.dialog.activateWindow();
    QTest::qWait(50);
    QCOMPARE(shown, 1);
    QCOMPARE(w.dialog.Edit3->text(), QString());
    QCOMPARE(w.dialog.focusWidget(), w.dialog.Edit3);
}

QTEST_MAIN(TestSubjectDataDialog)
#include "tst_subjectdatadialog.moc"
