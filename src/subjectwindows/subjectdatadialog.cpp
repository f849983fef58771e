#include "subjectwindows/subjectdatadialog.h"

#include "examination/examinationsubject.h"
#include "examination/fileformat.h"
#include "examination/savenames.h"
#include "platform/fileerror.h"
#include "platform/prompter.h"
#include "subjectwindows/datepicker.h"
#include "subjectwindows/picklisteditor.h"
#include "subjectwindows/subjectdatawidgets.h"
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

TSzemAd::TSzemAd(ExaminationSubject& subject, Prompter& prompter, TVV_lista& listEditor,
                 TKalendForm& datePicker, QWidget* parent)
    : QDialog(parent), m_subject(subject), m_prompter(prompter), m_listEditor(listEditor),
      m_datePicker(datePicker)
{
    setCaption(dialogCaption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    createControls();
    createLayout();
    connectControls();
    FormCreate();
}

void TSzemAd::createControls()
{
    Shape1 = new IndicatorShape(this);
    Label3 = new QLabel(QStringLiteral("A Vsz. kódja"), this);
    Edit4 = new QLineEdit(this);
    Edit4->setValidator(new UpperCaseValidator(Edit4));
    CheckBox1 = new QCheckBox(QStringLiteral("legyen ez a fájlnév"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("mentés dialógus nélkül"), this);
    Edit1 = new QLineEdit(this);
    RadioButton1 = new QRadioButton(QStringLiteral("fiú"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("lány"), this);
    Edit2 = new QLineEdit(this);
    Edit3 = new QLineEdit(this);
    Label1 = new QLabel(QStringLiteral("A Vsz. életkora a vizsgálat időpontjában:"), this);
    ComboBox3 = new PickListCombo(this);
    Button3 = listButton(this);
    ComboBox4 = new PickListCombo(this);
    Button4 = listButton(this);
    ComboBox2 = new PickListCombo(this);
    Button2 = listButton(this);
    ComboBox1 = new PickListCombo(this);
    Button1 = listButton(this);
    BitBtn1 = new QPushButton(QStringLiteral("Kész"), this);
    BitBtn1->setDefault(true);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
}

void TSzemAd::createLayout()
{
    auto* code = new QGridLayout;
    code->addWidget(Shape1, 0, 0);
    code->addWidget(Label3, 0, 1);
    code->addWidget(Edit4, 0, 2);
    code->addWidget(CheckBox1, 1, 2);
    code->addWidget(CheckBox2, 2, 2);
    code->setColumnStretch(3, 1);

    auto* fields = new QGridLayout;
    fields->addWidget(group(QStringLiteral("A Vsz. neve"), {Edit1}, this), 0, 0);
    fields->addWidget(group(QStringLiteral("Neme"), {RadioButton1, RadioButton2}, this), 0, 1);
    fields->addWidget(group(QStringLiteral("Szül. ideje."), {Edit2}, this), 1, 0);
    fields->addWidget(group(QStringLiteral("A vizsg. időpontja"), {Edit3}, this), 1, 1);
    fields->addWidget(Label1, 2, 0, 1, 2);
    fields->addWidget(group(QStringLiteral("A vizsgálat helye"), {ComboBox3, Button3}, this), 3, 0);
    fields->addWidget(group(QStringLiteral("a vizsgálat célja"), {ComboBox4, Button4}, this), 3, 1);
    fields->addWidget(
        group(QStringLiteral("feltételezett megelőző dg."), {ComboBox2, Button2}, this), 4, 0);
    fields->addWidget(group(QStringLiteral("Vizsgálatvezető"), {ComboBox1, Button1}, this), 4, 1);
    fields->setColumnMinimumWidth(0, 260);
    fields->setColumnMinimumWidth(1, 260);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BitBtn1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(code);
    main->addLayout(fields);
    main->addLayout(bottom);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TSzemAd::connectControls()
{
    connect(Edit4, &QLineEdit::textChanged, this, &TSzemAd::Edit4Change);
    connect(Timer1, &QTimer::timeout, this, &TSzemAd::Timer1Timer);
    Edit3->installEventFilter(this);
    ComboBox1->setDropDown([this] { ComboBox1DropDown(); });
    ComboBox2->setDropDown([this] { ComboBox2DropDown(); });
    ComboBox3->setDropDown([this] { ComboBox3DropDown(); });
    ComboBox4->setDropDown([this] { ComboBox4DropDown(); });
    connect(Button1, &QPushButton::clicked, this, &TSzemAd::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSzemAd::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSzemAd::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSzemAd::Button4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TSzemAd::BitBtn1Click);
    connect(CheckBox1, &QCheckBox::toggled, &m_subject, &ExaminationSubject::setCodeIsFileName);
    connect(CheckBox2, &QCheckBox::toggled, &m_subject, &ExaminationSubject::setSaveWithoutDialog);
    connect(&m_subject, &ExaminationSubject::changed, this, &TSzemAd::followSubject);
    connect(&m_subject, &ExaminationSubject::replaced, this, &TSzemAd::showSubject);
}

void TSzemAd::FormCreate()
{
    showSubject();
    followSubject();
    Timer1->start();
}

int TSzemAd::showModal()
{
    // A modal dialog blocks every window that is not its descendant: the list
    // editor becomes its child window while it runs.
    QWidget* editorParent = m_listEditor.parentWidget();
    const Qt::WindowFlags editorFlags = m_listEditor.windowFlags();
    const bool editorShown = m_listEditor.isVisible();
    m_listEditor.setParent(this, editorFlags);
    if (editorShown)
        m_listEditor.show();
    const int result = exec();
    const bool stillShown = m_listEditor.isVisible();
    m_listEditor.setParent(editorParent, editorFlags);
    if (stillShown)
        m_listEditor.show();
    return result;
}

void TSzemAd::prepareNewExamination()
{
    m_subject.resetForNewExamination();
    RadioButton1->setChecked(true);
    Label1->setText(QStringLiteral("A vsz. életkora a vizsgálat időpontjában: "));
}

void TSzemAd::showSubject()
{
    const SubjectData& d = m_subject.data();
    Edit4->setText(m_subject.code());
    Edit1->setText(d.name);
    Edit2->setText(d.birthDate);
    Edit3->setText(d.examinationDate);
    ComboBox1->setEditText(d.examiner);
    ComboBox2->setEditText(d.diagnosis);
    ComboBox3->setEditText(d.place);
    ComboBox4->setEditText(d.aim);
    RadioButton1->setChecked(d.sex == Sex::Boy);
    RadioButton2->setChecked(d.sex == Sex::Girl);
}

// Only what is live in the subject: the code and the save options. The other
// fields keep what the user typed until it is confirmed.
void TSzemAd::followSubject()
{
    if (Edit4->text() != m_subject.code())
        Edit4->setText(m_subject.code());
    CheckBox1->setChecked(m_subject.codeIsFileName());
    CheckBox2->setChecked(m_subject.saveWithoutDialog());
}

void TSzemAd::FormActivate()
{
    try {
        m_existing.rebuild();
    } catch (const FileError& error) {
        reportOnce(error.message());
    }
    Edit4Change();
    try {
        takeHandOver();
    } catch (const FileError& error) {
        reportOnce(error.message());
    }
}

void TSzemAd::takeHandOver()
{
    const std::optional<HandOver> handOver = m_handOver.take(m_prompter);
    if (!handOver)
        return;
    Edit4->setText(upperCaseCode(handOver->code));
    Edit1->setText(handOver->name);
    Edit2->setText(handOver->birthDate);
    RadioButton1->setChecked(handOver->sex == Sex::Boy);
    RadioButton2->setChecked(handOver->sex == Sex::Girl);
}

void TSzemAd::reportOnce(const QString& message)
{
    // Closing the message box activates the dialog again.
    if (m_reportedThisShowing)
        return;
    m_reportedThisShowing = true;
    m_prompter.message(message);
}

void TSzemAd::Edit4Change()
{
    m_subject.setCode(Edit4->text());
    Shape1->hide();
    setCaption(dialogCaption);
    if (m_existing.wouldReplace(Edit4->text())) {
        Shape1->show();
        setCaption(overwriteCaption());
    }
}

QString TSzemAd::overwriteCaption() const
{
    return overwritePrefix + Edit4->text();
}

void TSzemAd::Timer1Timer()
{
    if (Shape1->form() == IndicatorShape::Form::Square) {
        Shape1->setLook(IndicatorShape::Form::Circle, QColor(0, 255, 0));
        return;
    }
    Shape1->setLook(IndicatorShape::Form::Square, QColor(255, 255, 0));
    if (Shape1->isHidden())
        return;
    setCaption(m_caption == overwriteCaption() ? QString() : overwriteCaption());
}

void TSzemAd::setCaption(const QString& caption)
{
    m_caption = caption;
    vuziri::setCaption(*this, caption);
}

void TSzemAd::Edit3Enter()
{
    if (!Edit3->text().isEmpty())
        return;
    if (const std::optional<QString> date = m_datePicker.pick())
        Edit3->setText(*date);
}

bool TSzemAd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit3 && event->type() == QEvent::FocusIn) {
        // Coming back from the picker (or another window) is no new entry;
        // otherwise "mégse" would open the picker again at once.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Edit3Enter();
    }
    return QDialog::eventFilter(watched, event);
}

void TSzemAd::reloadSuggestions(PickListCombo* box, const ListKey& key)
{
    try {
        box->setSuggestions(readPickList(key));
    } catch (const FileError& error) {
        m_prompter.message(error.message());
    }
}

void TSzemAd::loadSuggestionsQuietly()
{
    const std::array<std::pair<PickListCombo*, const char*>, 4> lists = {
        {{ComboBox1, "vv"}, {ComboBox2, "dg"}, {ComboBox3, "hely"}, {ComboBox4, "cel"}}};
    for (const auto& [box, key] : lists) {
        try {
            box->setSuggestions(readPickList(QString::fromLatin1(key)));
        } catch (const FileError&) {
            // Reported when the user opens that list.
        }
    }
}

void TSzemAd::ComboBox1DropDown()
{
    reloadSuggestions(ComboBox1, QStringLiteral("vv"));
}

void TSzemAd::ComboBox2DropDown()
{
    reloadSuggestions(ComboBox2, QStringLiteral("dg"));
}

void TSzemAd::ComboBox3DropDown()
{
    reloadSuggestions(ComboBox3, QStringLiteral("hely"));
}

void TSzemAd::ComboBox4DropDown()
{
    reloadSuggestions(ComboBox4, QStringLiteral("cel"));
}

void TSzemAd::Button1Click()
{
    m_listEditor.openList(QStringLiteral("vv"));
}

void TSzemAd::Button2Click()
{
    m_listEditor.openList(QStringLiteral("dg"));
}

void TSzemAd::Button3Click()
{
    m_listEditor.openList(QStringLiteral("hely"));
}

void TSzemAd::Button4Click()
{
    m_listEditor.openList(QStringLiteral("cel"));
}

void TSzemAd::BitBtn1Click()
{
    if (!fieldsStorable())
        return;
    commitFields();
    if (FormCloseQuery())
        done(QDialog::Accepted);
}

bool TSzemAd::fieldsStorable()
{
    SubjectData d;
    d.name = Edit1->text();
    d.birthDate = Edit2->text();
    d.examinationDate = Edit3->text();
    d.place = ComboBox3->currentText();
    d.aim = ComboBox4->currentText();
    d.diagnosis = ComboBox2->currentText();
    d.examiner = ComboBox1->currentText();
    try {
        checkSubjectStorable(Edit4->text(), d);
    } catch (const FileError& error) {
        m_prompter.message(error.message());
        return false;
    }
    return true;
}

void TSzemAd::commitFields()
{
    SubjectData d = m_subject.data();
    d.name = Edit1->text();
    d.birthDate = Edit2->text();
    d.examinationDate = Edit3->text();
    d.examiner = ComboBox1->currentText();
    d.diagnosis = ComboBox2->currentText();
    d.place = ComboBox3->currentText();
    d.aim = ComboBox4->currentText();
    d.sex = RadioButton1->isChecked() ? Sex::Boy : Sex::Girl;
    m_subject.setData(d);
    Q_EMIT captionChanged(QStringLiteral("Vuziri vizsgálat: ") + d.name + QStringLiteral(" (") +
                          m_subject.code() + QLatin1Char(')'));
}

bool TSzemAd::FormCloseQuery()
{
    const QString refusal = closeRefusal(Edit4->text());
    if (refusal.isEmpty())
        return true;
    m_prompter.message(refusal);
    Edit4->setFocus();
    return false;
}

void TSzemAd::reject()
{
    close();
}

void TSzemAd::closeEvent(QCloseEvent* event)
{
    // The close box and Escape confirm like "Kész": otherwise a save would
    // write other data than the dialog shows.
    if (!FormCloseQuery() || !fieldsStorable()) {
        event->ignore();
        return;
    }
    commitFields();
    done(QDialog::Accepted);
    event->accept();
}

bool TSzemAd::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TSzemAd::showEvent(QShowEvent* event)
{
    m_reportedThisShowing = false;
    loadSuggestionsQuietly();
    (m_shownBefore ? static_cast<QWidget*>(Edit4) : Edit1)->setFocus();
    m_shownBefore = true;
    QDialog::showEvent(event);
}

} // namespace vuziri
