/*
 * Shows and edits the subject's data through a SubjectDataController. Each widget edit is passed
 * to the controller as it happens. The controller's signals come back to showFields,
 * showIndicator, showSuggestions, placeFocus and the caption, which update the widgets. The dialog
 * shares the list editor and the date picker with the rest of the program. Closing by Kész, by the
 * close box or by Escape is decided by the controller. The constructor must connect the widgets
 * before initialise fills them, so that the first values also reach the controller.
 */
#include "subjectwindows/subjectdatadialog.h"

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

QGroupBox* group(const QString& title, const QList<QWidget*>& widgets, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return box;
}

// Auto-default is off, so Enter in a field goes to Kész, which is the default button, and not to a
// list button.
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
    : QDialog(parent), m_controller(subject, prompter), m_listEditor(listEditor),
      m_datePicker(datePicker)
{
    vuziri::setCaption(*this, m_controller.caption());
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
    // The validator is given codeEdit as its parent, so it is deleted with that edit.
    codeEdit->setValidator(new UpperCaseValidator(codeEdit));
    codeIsFileNameCheck = new QCheckBox(QStringLiteral("legyen ez a fájlnév"), this);
    saveWithoutDialogCheck = new QCheckBox(QStringLiteral("mentés dialógus nélkül"), this);
    nameEdit = new QLineEdit(this);
    boyRadio = new QRadioButton(QStringLiteral("fiú"), this);
    girlRadio = new QRadioButton(QStringLiteral("lány"), this);
    birthDateEdit = new QLineEdit(this);
    examinationDateEdit = new QLineEdit(this);
    ageLabel = new QLabel(m_controller.ageText(), this);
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
    // The timer ticks every 100 ms and drives the controller's blinkIndicator. The timer is
    // started in initialise.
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
    // Both columns have the same minimum width, so the two groups of each row line up.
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
    using Controller = SubjectDataController;
    connectFields();
    // The timer is connected to the controller directly. The controller answers with
    // indicatorChanged, which reaches showIndicator.
    connect(blinkTimer, &QTimer::timeout, &m_controller, &Controller::blinkIndicator);
    // Focus on the examination date field is watched in eventFilter, to open the date picker.
    examinationDateEdit->installEventFilter(this);
    // Opening a combo's drop-down reloads that list's suggestions. showSuggestions, connected to
    // suggestionsChanged, then puts them into the matching combo.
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
    connect(&m_controller, &Controller::fieldsChanged, this, &SubjectDataDialog::showFields);
    connect(&m_controller, &Controller::captionChanged, this,
            [this](const QString& caption) { vuziri::setCaption(*this, caption); });
    connect(&m_controller, &Controller::indicatorChanged, this, &SubjectDataDialog::showIndicator);
    connect(&m_controller, &Controller::suggestionsChanged, this,
            &SubjectDataDialog::showSuggestions);
    connect(&m_controller, &Controller::focusWanted, this, &SubjectDataDialog::placeFocus);
    // The controller's examination caption is passed on as this dialog's own captionChanged
    // signal.
    connect(&m_controller, &Controller::examinationCaptionChanged, this,
            &SubjectDataDialog::captionChanged);
}

// Every edit goes to the controller as it happens, typed or set by program.
void SubjectDataDialog::connectFields()
{
    using Controller = SubjectDataController;
    connect(codeEdit, &QLineEdit::textChanged, &m_controller, &Controller::editCode);
    connect(nameEdit, &QLineEdit::textChanged, &m_controller, &Controller::editName);
    connect(birthDateEdit, &QLineEdit::textChanged, &m_controller, &Controller::editBirthDate);
    connect(examinationDateEdit, &QLineEdit::textChanged, &m_controller,
            &Controller::editExaminationDate);
    connect(examinerCombo, &QComboBox::editTextChanged, &m_controller, &Controller::editExaminer);
    connect(diagnosisCombo, &QComboBox::editTextChanged, &m_controller, &Controller::editDiagnosis);
    connect(placeCombo, &QComboBox::editTextChanged, &m_controller, &Controller::editPlace);
    connect(aimCombo, &QComboBox::editTextChanged, &m_controller, &Controller::editAim);
    // Only boyRadio is connected. The two radios share a group box, so they exclude each other,
    // and choosing "lány" unchecks boyRadio, which sends Sex::Girl.
    connect(boyRadio, &QRadioButton::toggled, &m_controller,
            [this](bool boy) { m_controller.chooseSex(boy ? Sex::Boy : Sex::Girl); });
    connect(codeIsFileNameCheck, &QCheckBox::toggled, &m_controller,
            &Controller::setCodeIsFileName);
    connect(saveWithoutDialogCheck, &QCheckBox::toggled, &m_controller,
            &Controller::setSaveWithoutDialog);
}

void SubjectDataDialog::initialise()
{
    // Fills the record fields and the two save check boxes, so these first values also reach the
    // controller through connectFields.
    showFields(SubjectDataController::recordFields | SubjectDataController::Field::SaveOptions);
    showIndicator();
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
    // The editor is restored to its old parent after exec. It is shown again only if it is still
    // open, because the user may have closed it meanwhile.
    const int result = exec();
    const bool stillShown = m_listEditor.isVisible();
    m_listEditor.setParent(editorParent, editorFlags);
    if (stillShown)
        m_listEditor.show();
    return result;
}

void SubjectDataDialog::prepareNewExamination()
{
    m_controller.prepareNewExamination();
}

// Sets exactly the fields named, even to the text they hold.
void SubjectDataDialog::showFields(SubjectDataController::Fields which)
{
    using Field = SubjectDataController::Field;
    // The Fields value is a set of flags. For example, Name | Sex sets only nameEdit and the two
    // radio buttons.
    const SubjectData& d = m_controller.fields();
    if (which & Field::Code)
        codeEdit->setText(m_controller.code());
    if (which & Field::Name)
        nameEdit->setText(d.name);
    if (which & Field::BirthDate)
        birthDateEdit->setText(d.birthDate);
    if (which & Field::ExaminationDate)
        examinationDateEdit->setText(d.examinationDate);
    if (which & Field::Examiner)
        examinerCombo->setEditText(d.examiner);
    if (which & Field::Diagnosis)
        diagnosisCombo->setEditText(d.diagnosis);
    if (which & Field::Place)
        placeCombo->setEditText(d.place);
    if (which & Field::Aim)
        aimCombo->setEditText(d.aim);
    if (which & Field::Sex) {
        boyRadio->setChecked(d.sex == Sex::Boy);
        girlRadio->setChecked(d.sex == Sex::Girl);
    }
    if (which & Field::SaveOptions) {
        codeIsFileNameCheck->setChecked(m_controller.codeIsFileName());
        saveWithoutDialogCheck->setChecked(m_controller.saveWithoutDialog());
    }
    if (which & Field::Age)
        ageLabel->setText(m_controller.ageText());
}

void SubjectDataDialog::refreshOnActivation()
{
    m_controller.refreshOnActivation();
}

void SubjectDataDialog::checkCode()
{
    m_controller.checkCode();
}

void SubjectDataDialog::blinkIndicator()
{
    m_controller.blinkIndicator();
}

void SubjectDataDialog::showIndicator()
{
    using Controller = SubjectDataController;
    overwriteIndicator->setVisible(m_controller.indicatorVisible());
    const IndicatorShape::Form form =
        m_controller.indicatorForm() == Controller::IndicatorForm::Circle
            ? IndicatorShape::Form::Circle
            : IndicatorShape::Form::Square;
    QColor fill = Qt::white;
    // The fill is white unless the controller asks for yellow or lime.
    if (m_controller.indicatorFill() == Controller::IndicatorFill::Yellow)
        fill = QColor(255, 255, 0);
    else if (m_controller.indicatorFill() == Controller::IndicatorFill::Lime)
        fill = QColor(0, 255, 0);
    overwriteIndicator->setLook(form, fill);
}

void SubjectDataDialog::placeFocus(SubjectDataController::Focus focus)
{
    (focus == SubjectDataController::Focus::Code ? static_cast<QWidget*>(codeEdit) : nameEdit)
        ->setFocus();
}

void SubjectDataDialog::pickExaminationDate()
{
    // The picker opens only while the examination date is empty, so focusing on a filled date lets
    // the user edit it as text.
    if (!m_controller.fields().examinationDate.isEmpty())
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
    // The event is always passed on, so focusing still happens as usual.
    return QDialog::eventFilter(watched, event);
}

PickListCombo* SubjectDataDialog::comboOf(const ListKey& key) const
{
    if (key == QLatin1String("vv"))
        return examinerCombo;
    if (key == QLatin1String("dg"))
        return diagnosisCombo;
    if (key == QLatin1String("hely"))
        return placeCombo;
    if (key == QLatin1String("cel"))
        return aimCombo;
    // An unknown key gives null, and then showSuggestions does nothing.
    return nullptr;
}

void SubjectDataDialog::showSuggestions(const ListKey& key)
{
    if (PickListCombo* box = comboOf(key))
        box->setSuggestions(m_controller.suggestions(key));
}

void SubjectDataDialog::reloadExaminers()
{
    m_controller.reloadSuggestions(QStringLiteral("vv"));
}

void SubjectDataDialog::reloadDiagnoses()
{
    m_controller.reloadSuggestions(QStringLiteral("dg"));
}

void SubjectDataDialog::reloadPlaces()
{
    m_controller.reloadSuggestions(QStringLiteral("hely"));
}

void SubjectDataDialog::reloadAims()
{
    m_controller.reloadSuggestions(QStringLiteral("cel"));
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
    // The dialog ends only when the controller accepts the fields. Otherwise it stays open.
    if (m_controller.confirmFields())
        done(QDialog::Accepted);
}

bool SubjectDataDialog::mayClose()
{
    return m_controller.mayClose();
}

// Escape calls reject in QDialog. Sending it to close makes Escape pass through the same check as
// the close box.
void SubjectDataDialog::reject()
{
    close();
}

void SubjectDataDialog::closeEvent(QCloseEvent* event)
{
    if (!m_controller.confirmOnClose()) {
        event->ignore();
        return;
    }
    // A close that the controller allows ends the dialog as Accepted, just as Kész does.
    done(QDialog::Accepted);
    event->accept();
}

bool SubjectDataDialog::event(QEvent* event)
{
    // Each activation refreshes the controller, for example when the focus comes back from the
    // list editor or another window.
    if (event->type() == QEvent::WindowActivate)
        refreshOnActivation();
    return QDialog::event(event);
}

void SubjectDataDialog::showEvent(QShowEvent* event)
{
    // The controller is told before the base class shows the dialog.
    m_controller.beginShowing();
    QDialog::showEvent(event);
}

} // namespace vuziri
