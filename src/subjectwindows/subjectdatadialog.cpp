#include "subjectwindows/subjectdatadialog.h"

#include "examination/examinationsubject.h"
#include "examination/savenames.h"
#include "examination/subjectdates.h"
#include "platform/fileerror.h"
#include "platform/prompter.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatawidgets.h"
#include "widgets/screenplacement.h"
#include "widgets/windowcaption.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vuziri {
namespace {

const QString dialogCaption = QStringLiteral("Vuziri személyi adatok");
const QString overwritePrefix = QStringLiteral("felülírásra kerül: ");

QGroupBox* group(const QString& title, const QList<QWidget*>& widgets, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return box;
}

QPushButton* listButton(QWidget* parent)
{
    auto* button = new QPushButton(QStringLiteral("Lista módosítása"), parent);
    button->setAutoDefault(false);
    return button;
}

} // namespace

SubjectDataDialog::SubjectDataDialog(ExaminationSubject& subject, Prompter& prompter,
                                     PickListEditor& listEditor, DatePicker& datePicker,
                                     QWidget* parent)
    : QDialog(parent), m_subject(subject), m_prompter(prompter), m_listEditor(listEditor),
      m_datePicker(datePicker)
{
    setCaption(dialogCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    createControls();
    createLayout();
    connectControls();
    initialise();
}

void SubjectDataDialog::createControls()
{
    overwriteIndicator = new IndicatorShape(this);
    codeLabel = new QLabel(QStringLiteral("A Vsz. kódja"), this);
    codeEdit = new QLineEdit(this);
    codeEdit->setValidator(new UpperCaseValidator(codeEdit));
    codeIsFileNameCheck = new QCheckBox(QStringLiteral("legyen ez a fájlnév"), this);
    saveWithoutDialogCheck = new QCheckBox(QStringLiteral("mentés dialógus nélkül"), this);
    nameEdit = new QLineEdit(this);
    boyRadio = new QRadioButton(QStringLiteral("fiú"), this);
    girlRadio = new QRadioButton(QStringLiteral("lány"), this);
    birthDateEdit = new QLineEdit(this);
    examinationDateEdit = new QLineEdit(this);
    m_ageText = QStringLiteral("A Vsz. életkora a vizsgálat időpontjában:");
    ageLabel = new QLabel(m_ageText, this);
    placeCombo = new PickListCombo(this);
    placeListButton = listButton(this);
    aimCombo = new PickListCombo(this);
    aimListButton = listButton(this);
    diagnosisCombo = new PickListCombo(this);
    diagnosisListButton = listButton(this);
    examinerCombo = new PickListCombo(this);
    examinerListButton = listButton(this);
    doneButton = new QPushButton(QStringLiteral("Kész"), this);
    doneButton->setDefault(true);
    blinkTimer = new QTimer(this);
    blinkTimer->setInterval(100);
}

void SubjectDataDialog::createLayout()
{
    auto* code = new QGridLayout;
    code->addWidget(overwriteIndicator, 0, 0);
    code->addWidget(codeLabel, 0, 1);
    code->addWidget(codeEdit, 0, 2);
    code->addWidget(codeIsFileNameCheck, 1, 2);
    code->addWidget(saveWithoutDialogCheck, 2, 2);
    code->setColumnStretch(3, 1);

    auto* fields = new QGridLayout;
    fields->addWidget(group(QStringLiteral("A Vsz. neve"), {nameEdit}, this), 0, 0);
    fields->addWidget(group(QStringLiteral("Neme"), {boyRadio, girlRadio}, this), 0, 1);
    fields->addWidget(group(QStringLiteral("Szül. ideje."), {birthDateEdit}, this), 1, 0);
    fields->addWidget(group(QStringLiteral("A vizsg. időpontja"), {examinationDateEdit}, this), 1,
                      1);
    fields->addWidget(ageLabel, 2, 0, 1, 2);
    fields->addWidget(
        group(QStringLiteral("A vizsgálat helye"), {placeCombo, placeListButton}, this), 3, 0);
    fields->addWidget(group(QStringLiteral("a vizsgálat célja"), {aimCombo, aimListButton}, this),
                      3, 1);
    fields->addWidget(group(QStringLiteral("feltételezett megelőző dg."),
                            {diagnosisCombo, diagnosisListButton}, this),
                      4, 0);
    fields->addWidget(
        group(QStringLiteral("Vizsgálatvezető"), {examinerCombo, examinerListButton}, this), 4, 1);
    fields->setColumnMinimumWidth(0, 260);
    fields->setColumnMinimumWidth(1, 260);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(doneButton);

    auto* main = new QVBoxLayout(this);
    main->addLayout(code);
    main->addLayout(fields);
    main->addLayout(bottom);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void SubjectDataDialog::connectControls()
{
    connect(codeEdit, &QLineEdit::textChanged, this, &SubjectDataDialog::checkCode);
    connect(birthDateEdit, &QLineEdit::textChanged, this, &SubjectDataDialog::showAge);
    connect(examinationDateEdit, &QLineEdit::textChanged, this, &SubjectDataDialog::showAge);
    connect(blinkTimer, &QTimer::timeout, this, &SubjectDataDialog::blinkIndicator);
    examinationDateEdit->installEventFilter(this);
    examinerCombo->setDropDown([this] { reloadExaminers(); });
    diagnosisCombo->setDropDown([this] { reloadDiagnoses(); });
    placeCombo->setDropDown([this] { reloadPlaces(); });
    aimCombo->setDropDown([this] { reloadAims(); });
    connect(examinerListButton, &QPushButton::clicked, this, &SubjectDataDialog::editExaminerList);
    connect(diagnosisListButton, &QPushButton::clicked, this,
            &SubjectDataDialog::editDiagnosisList);
    connect(placeListButton, &QPushButton::clicked, this, &SubjectDataDialog::editPlaceList);
    connect(aimListButton, &QPushButton::clicked, this, &SubjectDataDialog::editAimList);
    connect(doneButton, &QPushButton::clicked, this, &SubjectDataDialog::confirmFields);
    connect(codeIsFileNameCheck, &QCheckBox::toggled, &m_subject,
            &ExaminationSubject::setCodeIsFileName);
    connect(saveWithoutDialogCheck, &QCheckBox::toggled, &m_subject,
            &ExaminationSubject::setSaveWithoutDialog);
    connect(&m_subject, &ExaminationSubject::changed, this, &SubjectDataDialog::followSubject);
    connect(&m_subject, &ExaminationSubject::replaced, this, &SubjectDataDialog::showSubject);
}

void SubjectDataDialog::initialise()
{
    showSubject();
    followSubject();
    blinkTimer->start();
}

int SubjectDataDialog::showModal()
{
    // A modal dialog blocks every window that is not its descendant: the list
    // editor becomes its child window while it runs.
    QWidget* editorParent = m_listEditor.parentWidget();
    const Qt::WindowFlags editorFlags = m_listEditor.windowFlags();
    const bool editorShown = m_listEditor.isVisible();
    m_listEditor.setParent(this, editorFlags);
    if (editorShown)
        m_listEditor.show();
    // Centred on the screen, as designed; at start-up with "_velmoranew" Qt
    // would centre it over the main window, not yet shown at its place.
    centreOnScreen(*this);
    const int result = exec();
    const bool stillShown = m_listEditor.isVisible();
    m_listEditor.setParent(editorParent, editorFlags);
    if (stillShown)
        m_listEditor.show();
    return result;
}

void SubjectDataDialog::prepareNewExamination()
{
    m_subject.resetForNewExamination();
    boyRadio->setChecked(true);
    m_ageText = QStringLiteral("A vsz. életkora a vizsgálat időpontjában: ");
    showAge();
}

void SubjectDataDialog::showSubject()
{
    const SubjectData& d = m_subject.data();
    codeEdit->setText(m_subject.code());
    nameEdit->setText(d.name);
    birthDateEdit->setText(d.birthDate);
    examinationDateEdit->setText(d.examinationDate);
    examinerCombo->setEditText(d.examiner);
    diagnosisCombo->setEditText(d.diagnosis);
    placeCombo->setEditText(d.place);
    aimCombo->setEditText(d.aim);
    boyRadio->setChecked(d.sex == Sex::Boy);
    girlRadio->setChecked(d.sex == Sex::Girl);
}

// Only what is live in the subject: the code and the save options. The other
// fields keep what the user typed until it is confirmed.
void SubjectDataDialog::followSubject()
{
    if (codeEdit->text() != m_subject.code())
        codeEdit->setText(m_subject.code());
    codeIsFileNameCheck->setChecked(m_subject.codeIsFileName());
    saveWithoutDialogCheck->setChecked(m_subject.saveWithoutDialog());
}

void SubjectDataDialog::refreshOnActivation()
{
    try {
        m_existing.rebuild();
    } catch (const FileError& error) {
        reportOnce(error.message());
    }
    checkCode();
    try {
        takeHandOver();
    } catch (const FileError& error) {
        reportOnce(error.message());
    }
}

void SubjectDataDialog::takeHandOver()
{
    const std::optional<HandOver> handOver = m_handOver.take(m_prompter);
    if (!handOver)
        return;
    codeEdit->setText(upperCaseCode(handOver->code));
    nameEdit->setText(handOver->name);
    birthDateEdit->setText(handOver->birthDate);
    boyRadio->setChecked(handOver->sex == Sex::Boy);
    girlRadio->setChecked(handOver->sex == Sex::Girl);
}

void SubjectDataDialog::reportOnce(const QString& message)
{
    // Closing the message box activates the dialog again.
    if (m_reportedThisShowing)
        return;
    m_reportedThisShowing = true;
    m_prompter.message(message);
}

void SubjectDataDialog::checkCode()
{
    m_subject.setCode(codeEdit->text());
    overwriteIndicator->hide();
    setCaption(dialogCaption);
    if (m_existing.wouldReplace(codeEdit->text())) {
        overwriteIndicator->show();
        setCaption(overwriteCaption());
    }
}

QString SubjectDataDialog::overwriteCaption() const
{
    return overwritePrefix + codeEdit->text();
}

void SubjectDataDialog::blinkIndicator()
{
    if (overwriteIndicator->form() == IndicatorShape::Form::Square) {
        overwriteIndicator->setLook(IndicatorShape::Form::Circle, QColor(0, 255, 0));
        return;
    }
    overwriteIndicator->setLook(IndicatorShape::Form::Square, QColor(255, 255, 0));
    if (overwriteIndicator->isHidden())
        return;
    setCaption(m_caption == overwriteCaption() ? QString() : overwriteCaption());
}

void SubjectDataDialog::setCaption(const QString& caption)
{
    m_caption = caption;
    vuziri::setCaption(*this, caption);
}

void SubjectDataDialog::pickExaminationDate()
{
    if (!examinationDateEdit->text().isEmpty())
        return;
    if (const std::optional<QString> date = m_datePicker.pick())
        examinationDateEdit->setText(*date);
}

bool SubjectDataDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == examinationDateEdit && event->type() == QEvent::FocusIn) {
        // Coming back from the picker (or another window) is no new entry;
        // otherwise "mégse" would open the picker again at once.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            pickExaminationDate();
    }
    return QDialog::eventFilter(watched, event);
}

void SubjectDataDialog::reloadSuggestions(PickListCombo* box, const ListKey& key)
{
    try {
        box->setSuggestions(readPickList(key));
    } catch (const FileError& error) {
        m_prompter.message(error.message());
    }
}

void SubjectDataDialog::loadSuggestionsQuietly()
{
    const std::array<std::pair<PickListCombo*, const char*>, 4> lists = {
        {{examinerCombo, "vv"}, {diagnosisCombo, "dg"}, {placeCombo, "hely"}, {aimCombo, "cel"}}};
    for (const auto& [box, key] : lists) {
        try {
            box->setSuggestions(readPickList(QString::fromLatin1(key)));
        } catch (const FileError&) {
            // Reported when the user opens that list.
        }
    }
}

void SubjectDataDialog::reloadExaminers()
{
    reloadSuggestions(examinerCombo, QStringLiteral("vv"));
}

void SubjectDataDialog::reloadDiagnoses()
{
    reloadSuggestions(diagnosisCombo, QStringLiteral("dg"));
}

void SubjectDataDialog::reloadPlaces()
{
    reloadSuggestions(placeCombo, QStringLiteral("hely"));
}

void SubjectDataDialog::reloadAims()
{
    reloadSuggestions(aimCombo, QStringLiteral("cel"));
}

void SubjectDataDialog::editExaminerList()
{
    m_listEditor.openList(QStringLiteral("vv"));
}

void SubjectDataDialog::editDiagnosisList()
{
    m_listEditor.openList(QStringLiteral("dg"));
}

void SubjectDataDialog::editPlaceList()
{
    m_listEditor.openList(QStringLiteral("hely"));
}

void SubjectDataDialog::editAimList()
{
    m_listEditor.openList(QStringLiteral("cel"));
}

void SubjectDataDialog::confirmFields()
{
    if (!fieldsStorable())
        return;
    commitFields();
    if (mayClose())
        done(QDialog::Accepted);
}

bool SubjectDataDialog::fieldsStorable()
{
    const std::array<std::pair<const char*, QString>, 8> fields = {{
        {"A vizsgálat kódja", codeEdit->text()},
        {"A vizsgált személy neve", nameEdit->text()},
        {"A születési idő", birthDateEdit->text()},
        {"A vizsgálat időpontja", examinationDateEdit->text()},
        {"A vizsgálat helye", placeCombo->currentText()},
        {"A vizsgálat célja", aimCombo->currentText()},
        {"A feltételezett diagnózis", diagnosisCombo->currentText()},
        {"A vizsgálatvezető neve", examinerCombo->currentText()},
    }};
    try {
        for (const auto& [label, text] : fields)
            checkStorable(QString::fromUtf8(label), text);
    } catch (const FileError& error) {
        m_prompter.message(error.message());
        return false;
    }
    return true;
}

void SubjectDataDialog::commitFields()
{
    SubjectData d = m_subject.data();
    d.name = nameEdit->text();
    d.birthDate = birthDateEdit->text();
    d.examinationDate = examinationDateEdit->text();
    d.examiner = examinerCombo->currentText();
    d.diagnosis = diagnosisCombo->currentText();
    d.place = placeCombo->currentText();
    d.aim = aimCombo->currentText();
    d.sex = boyRadio->isChecked() ? Sex::Boy : Sex::Girl;
    m_subject.setData(d);
    Q_EMIT captionChanged(QStringLiteral("Vuziri vizsgálat: ") + d.name + QStringLiteral(" (") +
                          m_subject.code() + QLatin1Char(')'));
}

bool SubjectDataDialog::mayClose()
{
    const QString refusal = closeRefusal(codeEdit->text());
    if (refusal.isEmpty())
        return true;
    m_prompter.message(refusal);
    codeEdit->setFocus();
    return false;
}

void SubjectDataDialog::reject()
{
    close();
}

void SubjectDataDialog::closeEvent(QCloseEvent* event)
{
    // The close box and Escape confirm like "Kész": otherwise a save would
    // write other data than the dialog shows.
    if (!mayClose() || !fieldsStorable()) {
        event->ignore();
        return;
    }
    commitFields();
    done(QDialog::Accepted);
    event->accept();
}

bool SubjectDataDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        refreshOnActivation();
    return QDialog::event(event);
}

// Only shown: the protocol page and the examination file keep their fields.
void SubjectDataDialog::showAge()
{
    const std::optional<Age> age =
        ageAtExamination(birthDateEdit->text(), examinationDateEdit->text());
    if (!age) {
        ageLabel->setText(m_ageText);
        return;
    }
    QString years = QStringLiteral("%1 év").arg(age->years);
    if (age->years < 18)
        years += QStringLiteral(" %1 hónap").arg(age->months);
    const QString separator =
        m_ageText.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    ageLabel->setText(m_ageText + separator + years);
}

void SubjectDataDialog::showEvent(QShowEvent* event)
{
    m_reportedThisShowing = false;
    loadSuggestionsQuietly();
    (m_shownBefore ? static_cast<QWidget*>(codeEdit) : nameEdit)->setFocus();
    m_shownBefore = true;
    QDialog::showEvent(event);
}

} // namespace vuziri
