/*
 * Holds the subject data dialog's state between the user's edits and the shared
 * ExaminationSubject. The code goes into the subject at every checkCode, and the other fields only
 * at commitFields. The subject's changed() and replaced() come back through followSubject and
 * showSubject, which tell the dialog through fieldsChanged which fields to set again. Errors from
 * the archive listing and the hand-over are shown at most once per showing, and a 100 ms blink
 * drives the overwrite indicator and the caption.
 */
#include "examination/subjectdatacontroller.h"

#include "examination/examinationsubject.h"
#include "examination/fileformat.h"
#include "examination/savenames.h"
#include "examination/subjectdates.h"
#include "platform/fileerror.h"
#include "platform/prompter.h"

#include <array>
#include <utility>

namespace vuziri {
namespace {

const QString dialogCaption = QStringLiteral("Vuziri személyi adatok");
const QString overwritePrefix = QStringLiteral("felülírásra kerül: ");

} // namespace

SubjectDataController::SubjectDataController(ExaminationSubject& subject, Prompter& prompter,
                                             QObject* parent)
    : QObject(parent), m_subject(subject), m_prompter(prompter), m_code(subject.code()),
      m_fields(subject.data()), m_caption(dialogCaption)
{
    // followSubject answers live changes and showSubject answers whole replacements; both compare
    // the code before checking it again.
    connect(&m_subject, &ExaminationSubject::changed, this, &SubjectDataController::followSubject);
    connect(&m_subject, &ExaminationSubject::replaced, this, &SubjectDataController::showSubject);
}

bool SubjectDataController::codeIsFileName() const
{
    return m_subject.codeIsFileName();
}

bool SubjectDataController::saveWithoutDialog() const
{
    return m_subject.saveWithoutDialog();
}

QStringList SubjectDataController::suggestions(const ListKey& key) const
{
    return m_suggestions.value(key);
}

void SubjectDataController::editCode(const QString& text)
{
    m_code = text;
    checkCode();
}

void SubjectDataController::editName(const QString& text)
{
    m_fields.name = text;
}

void SubjectDataController::editBirthDate(const QString& text)
{
    m_fields.birthDate = text;
    Q_EMIT fieldsChanged(Field::Age);
}

void SubjectDataController::editExaminationDate(const QString& text)
{
    m_fields.examinationDate = text;
    Q_EMIT fieldsChanged(Field::Age);
}

QString SubjectDataController::ageText() const
{
    const std::optional<Age> age = ageAtExamination(m_fields.birthDate, m_fields.examinationDate);
    // Unless both dates can be read, the label shows only its caption.
    if (!age)
        return m_ageText;
    QString years = QStringLiteral("%1 év").arg(age->years);
    if (age->years < 18)
        years += QStringLiteral(" %1 hónap").arg(age->months);
    // The caption set by prepareNewExamination ends with a space and the first one does not, so
    // exactly one space separates them either way; e.g. 12 years and 3 months add "12 év 3 hónap",
    // while 20 years add "20 év".
    const QString separator =
        m_ageText.endsWith(QLatin1Char(' ')) ? QString() : QStringLiteral(" ");
    return m_ageText + separator + years;
}

void SubjectDataController::editExaminer(const QString& text)
{
    m_fields.examiner = text;
}

void SubjectDataController::editDiagnosis(const QString& text)
{
    m_fields.diagnosis = text;
}

void SubjectDataController::editPlace(const QString& text)
{
    m_fields.place = text;
}

void SubjectDataController::editAim(const QString& text)
{
    m_fields.aim = text;
}

void SubjectDataController::chooseSex(Sex sex)
{
    m_fields.sex = sex;
}

void SubjectDataController::setCodeIsFileName(bool on)
{
    m_subject.setCodeIsFileName(on);
}

void SubjectDataController::setSaveWithoutDialog(bool on)
{
    m_subject.setSaveWithoutDialog(on);
}

void SubjectDataController::prepareNewExamination()
{
    m_subject.resetForNewExamination();
    // Set after the reset and only in the fields; the subject's sex changes when commitFields
    // runs.
    m_fields.sex = Sex::Boy;
    m_ageText = QStringLiteral("A vsz. életkora a vizsgálat időpontjában: ");
    Q_EMIT fieldsChanged(Field::Sex | Field::Age);
}

// The code and the data as a whole, from a file read or a new examination:
// edits not confirmed are dropped.
void SubjectDataController::showSubject()
{
    const bool codeChanged = m_code != m_subject.code();
    m_code = m_subject.code();
    m_fields = m_subject.data();
    // recordFields is Code through Sex (0x1 to 0x100); the save options and the age label are not
    // in it.
    Q_EMIT fieldsChanged(recordFields);
    if (codeChanged)
        checkCode();
}

// Only what is live in the subject: the code and the save options. The other
// fields keep what the user typed until it is confirmed.
void SubjectDataController::followSubject()
{
    // SaveOptions is always sent, since changed() does not say which part differs.
    Fields which = Field::SaveOptions;
    const bool codeChanged = m_code != m_subject.code();
    if (codeChanged) {
        m_code = m_subject.code();
        which |= Field::Code;
    }
    Q_EMIT fieldsChanged(which);
    // Checking only a code that moved keeps a changed() raised by checkCode's own setCode from
    // starting another check of the same code.
    if (codeChanged)
        checkCode();
}

void SubjectDataController::beginShowing()
{
    m_reportedThisShowing = false;
    loadSuggestionsQuietly();
    // The first showing puts the typing into the name, and every later showing puts it into the
    // code.
    Q_EMIT focusWanted(m_shownBefore ? Focus::Code : Focus::Name);
    m_shownBefore = true;
}

void SubjectDataController::refreshOnActivation()
{
    try {
        // If the listing fails, checkCode still runs against whatever m_existing then holds.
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

// Only the fields change; the data follow at "Kész".
void SubjectDataController::takeHandOver()
{
    const std::optional<HandOver> handOver = m_handOver.take(m_prompter);
    // Nothing to take leaves the fields alone; otherwise code, name, birth date and sex replace
    // them, with the code in upper case.
    if (!handOver)
        return;
    m_code = upperCaseCode(handOver->code);
    m_fields.name = handOver->name;
    m_fields.birthDate = handOver->birthDate;
    m_fields.sex = handOver->sex;
    Q_EMIT fieldsChanged(Field::Code | Field::Name | Field::BirthDate | Field::Sex);
    checkCode();
}

void SubjectDataController::reportOnce(const QString& message)
{
    // Closing the message box activates the dialog again.
    if (m_reportedThisShowing)
        return;
    // Cleared only by beginShowing, so each showing shows at most one such message, whatever its
    // source.
    m_reportedThisShowing = true;
    m_prompter.message(message);
}

void SubjectDataController::checkCode()
{
    // If the subject signals changed() from inside setCode, followSubject takes the upper-cased
    // code back into m_code before the lookup below; typing "kb01" then checks "KB01".
    m_subject.setCode(m_code);
    // Setting the code may have changed the field (its upper case): the
    // warning is for what the field shows now.
    const bool replaces = m_existing.wouldReplace(m_code);
    setIndicator(replaces);
    setCaption(replaces ? overwriteCaption() : dialogCaption);
}

QString SubjectDataController::overwriteCaption() const
{
    return overwritePrefix + m_code;
}

void SubjectDataController::blinkIndicator()
{
    // Each call flips the shape: Square to Circle with Lime, then Circle to Square with Yellow.
    // The indicator starts as a white square.
    if (m_indicatorForm == IndicatorForm::Square) {
        setIndicatorLook(IndicatorForm::Circle, IndicatorFill::Lime);
        return;
    }
    setIndicatorLook(IndicatorForm::Square, IndicatorFill::Yellow);
    if (!m_indicatorVisible)
        return;
    // Runs only on the step from Circle to Square, so with the 100 ms tick the caption alternates
    // between the warning and empty every 200 ms while the indicator is visible.
    setCaption(m_caption == overwriteCaption() ? QString() : overwriteCaption());
}

void SubjectDataController::setCaption(const QString& caption)
{
    // An equal caption emits nothing, so repeated checks and the blink do not redraw an unchanged
    // caption.
    if (caption == m_caption)
        return;
    m_caption = caption;
    Q_EMIT captionChanged(m_caption);
}

void SubjectDataController::setIndicator(bool visible)
{
    if (visible == m_indicatorVisible)
        return;
    m_indicatorVisible = visible;
    Q_EMIT indicatorChanged();
}

void SubjectDataController::setIndicatorLook(IndicatorForm form, IndicatorFill fill)
{
    m_indicatorForm = form;
    m_indicatorFill = fill;
    // Emits even when the look is unchanged, unlike setCaption and setIndicator.
    Q_EMIT indicatorChanged();
}

void SubjectDataController::reloadSuggestions(const ListKey& key)
{
    try {
        // On a read error the insert is skipped, so the list keeps its earlier items and no
        // suggestionsChanged is sent.
        m_suggestions.insert(key, readPickList(key));
        Q_EMIT suggestionsChanged(key);
    } catch (const FileError& error) {
        // Shown directly rather than through reportOnce, because the user opened this list.
        m_prompter.message(error.message());
    }
}

void SubjectDataController::loadSuggestionsQuietly()
{
    for (const char* key : {"vv", "dg", "hely", "cel"}) {
        const ListKey list = QString::fromLatin1(key);
        try {
            // A list that fails to read keeps what it held before.
            m_suggestions.insert(list, readPickList(list));
            Q_EMIT suggestionsChanged(list);
        } catch (const FileError&) {
            // Reported when the user opens that list.
        }
    }
}

bool SubjectDataController::confirmFields()
{
    // The check comes before commitFields, so refused text never reaches the subject; the commit
    // still happens even when mayClose then keeps the dialog open.
    if (!fieldsStorable())
        return false;
    commitFields();
    return mayClose();
}

bool SubjectDataController::confirmOnClose()
{
    // The close rule comes first here, so a refused close leaves the subject's data untouched.
    if (!mayClose() || !fieldsStorable())
        return false;
    commitFields();
    return true;
}

bool SubjectDataController::fieldsStorable()
{
    try {
        checkSubjectStorable(m_code, m_fields);
    } catch (const FileError& error) {
        m_prompter.message(error.message());
        return false;
    }
    return true;
}

void SubjectDataController::commitFields()
{
    // Starting from the subject's data keeps any member not copied below as the subject has it.
    SubjectData d = m_subject.data();
    d.name = m_fields.name;
    d.birthDate = m_fields.birthDate;
    d.examinationDate = m_fields.examinationDate;
    d.examiner = m_fields.examiner;
    d.diagnosis = m_fields.diagnosis;
    d.place = m_fields.place;
    d.aim = m_fields.aim;
    d.sex = m_fields.sex;
    m_subject.setData(d);
    // Uses the subject's code, e.g. the name "Név Nélkül" and the code "KB01" give "Vuziri
    // vizsgálat: Név Nélkül (KB01)".
    Q_EMIT examinationCaptionChanged(QStringLiteral("Vuziri vizsgálat: ") + d.name +
                                     QStringLiteral(" (") + m_subject.code() + QLatin1Char(')'));
}

bool SubjectDataController::mayClose()
{
    // closeRefusal is asked about the code as the field holds it; an empty answer allows closing.
    const QString refusal = closeRefusal(m_code);
    if (refusal.isEmpty())
        return true;
    m_prompter.message(refusal);
    Q_EMIT focusWanted(Focus::Code);
    return false;
}

} // namespace vuziri
