// Shows the subject data dialog, the list editor or the date picker with
// sample data, for screenshots of the windows before the main menu reaches
// them:
//   recordspreview dialog|editor|picker
// The drive folder comes from VUZIRI_DRIVE_C; the default installation is laid
// out there when missing, and an examination "kb01.szo" is put in its archive
// so that the overwrite indicator lights.
#include "examination/examinationsubject.h"
#include "platform/commandguard.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatadialog.h"
#include "subjectwindows/subjectdatawidgets.h"
#include "widgets/qtprompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

void fillSample(vuziri::SubjectDataDialog& dialog)
{
    dialog.codeEdit->setText(QStringLiteral("kb01"));
    dialog.nameEdit->setText(QStringLiteral("Kovács Árpád"));
    dialog.girlRadio->setChecked(true);
    dialog.birthDateEdit->setText(QStringLiteral("1990.3.5."));
    dialog.examinationDateEdit->setText(QStringLiteral("2003.7.9."));
    dialog.placeCombo->setEditText(QStringLiteral("Szeged"));
    dialog.aimCombo->setEditText(QStringLiteral("pályaválasztás"));
    dialog.diagnosisCombo->setEditText(QStringLiteral("nincs"));
    dialog.examinerCombo->setEditText(QStringLiteral("Dr. Minta Mária"));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialog");
    vuziri::QtPrompter prompter;
    vuziri::runGuarded(prompter, [] {
        vuziri::Installation::layOutIfMissing();
        const QString sample = QStringLiteral("c:\\tarkon\\vuziri\\archivum\\kb01.szo");
        if (!vuziri::fileExists(sample))
            vuziri::writeLines(sample, {QStringLiteral("KB01=komp;")});
    });

    vuziri::ExaminationSubject subject;
    vuziri::PickListEditor editor(prompter);
    vuziri::DatePicker picker;
    vuziri::SubjectDataDialog dialog(subject, prompter, editor, picker);
    prompter.setParent(&dialog);
    fillSample(dialog);
    dialog.show();
    if (mode == QLatin1String("editor")) {
        QTimer::singleShot(300, &dialog, [&] {
            dialog.editExaminerList();
            if (editor.linesEdit->toPlainText().isEmpty())
                editor.linesEdit->setPlainText(
                    QStringLiteral("Dr. Minta Mária\nDr. Kovács Péter\n"));
            editor.move(dialog.geometry().topLeft() + QPoint(120, 140));
        });
    } else if (mode == QLatin1String("picker")) {
        QTimer::singleShot(300, &dialog, [&] {
            QTimer::singleShot(0, &picker, [&] { picker.setSelectedDate(QDate(2003, 7, 9)); });
            std::ignore = picker.pick();
        });
    }
    return QApplication::exec();
}
