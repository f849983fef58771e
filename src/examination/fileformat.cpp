/*
 * Maps the examination file's words to and from the program's types, and guards the text that goes
 * into the file. The marker, sex and table helpers translate single values both ways, and the
 * readers fall back to one fixed value on unknown input. The subject field helpers keep one file
 * order that the labels, the texts and the checks share. checkStorable refuses text before it is
 * written; isDroppedControl, withoutControls and dropControls clean text after it is read, and
 * droppedControlsMessage names the fields they changed.
 */
#include "examination/fileformat.h"

#include "platform/fileerror.h"
#include "platform/windows1250.h"

#include <algorithm>

namespace vuziri {
namespace {

const QString simplifiedMarker = QStringLiteral("egysz");
const QString pictureMarker = QStringLiteral("komp");

// Gives a character as "U+" and four upper-case hex digits, e.g. an escape 0x1b gives "U+001B".
QString controlText(QChar c)
{
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString entryModeMarker(EntryMode mode)
{
    return mode == EntryMode::SimplifiedEntry ? simplifiedMarker : pictureMarker;
}

EntryMode entryModeOfMarker(const QString& marker)
{
    // Any text other than the simplified marker, an empty one included, reads as picture marking.
    return marker == simplifiedMarker ? EntryMode::SimplifiedEntry : EntryMode::PictureMarking;
}

bool isEntryModeMarker(const QString& marker)
{
    return marker == simplifiedMarker || marker == pictureMarker;
}

QString tableName(const TableRef& table)
{
    // Drops the last character of profileText and appends the sign: "+" for liked, "-" for
    // disliked.
    return profileText(table.profile).chopped(1) +
           (table.sign == Sign::Liked ? QLatin1Char('+') : QLatin1Char('-'));
}

QString sexCode(Sex sex)
{
    return sex == Sex::Boy ? QStringLiteral("1") : QStringLiteral("0");
}

Sex sexOfFileLine(const QString& line)
{
    // Only the first character counts, so "10" or "1 " read as a boy and an empty line reads as a
    // girl.
    return line.startsWith(QLatin1Char('1')) ? Sex::Boy : Sex::Girl;
}

Sex sexOfHandOverValue(const QString& value)
{
    return value == QLatin1String("1") ? Sex::Boy : Sex::Girl;
}

QString sexWord(Sex sex)
{
    return sex == Sex::Boy ? QStringLiteral("fiú") : QStringLiteral("lány");
}

QString subjectFieldLabel(SubjectField field)
{
    switch (field) {
    case SubjectField::Code:
        return QStringLiteral("A vizsgálat kódja");
    case SubjectField::Name:
        return QStringLiteral("A vizsgált személy neve");
    case SubjectField::BirthDate:
        return QStringLiteral("A születési idő");
    case SubjectField::ExaminationDate:
        return QStringLiteral("A vizsgálat időpontja");
    case SubjectField::Place:
        return QStringLiteral("A vizsgálat helye");
    case SubjectField::Aim:
        return QStringLiteral("A vizsgálat célja");
    case SubjectField::Diagnosis:
        return QStringLiteral("A feltételezett diagnózis");
    case SubjectField::Examiner:
        return QStringLiteral("A vizsgálatvezető neve");
    }
    // Reached only for a value outside the enumerators, e.g. SubjectField(8), and the label is
    // then empty.
    return {};
}

QString notesLineLabel(qsizetype lineNumber)
{
    return QStringLiteral("A megjegyzések %1. sora").arg(lineNumber);
}

std::array<QString, SubjectFieldCount> subjectFieldTexts(const QString& code,
                                                         const SubjectData& data)
{
    // The order must match SubjectField, since checkSubjectStorable labels texts[i] with
    // SubjectField(i).
    return {code,       data.name, data.birthDate, data.examinationDate,
            data.place, data.aim,  data.diagnosis, data.examiner};
}

void checkStorable(const QString& field, const QString& text, bool allowTab)
{
    // Line breaks are tested first because they also count as controls, and this check gives them
    // their own message.
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        throw EncodingError(field + QStringLiteral(" nem tárolható: sortörést tartalmaz."));
    const auto control = std::find_if(
        text.begin(), text.end(), [allowTab](QChar c) { return isDroppedControl(c, allowTab); });
    if (control != text.end()) {
        throw EncodingError(field + QStringLiteral(" nem tárolható: vezérlőkaraktert (%1) "
                                                   "tartalmaz.")
                                        .arg(controlText(*control)));
    }
    // Runs only on text already free of controls, so its message names a printable character.
    if (const QChar bad = firstUnencodable(text); !bad.isNull()) {
        throw EncodingError(field + QStringLiteral(" nem tárolható: a(z) „%1” karakter nem "
                                                   "írható Windows-1250 kódlapú fájlba.")
                                        .arg(bad));
    }
}

void checkSubjectStorable(const QString& code, const SubjectData& data)
{
    const auto texts = subjectFieldTexts(code, data);
    for (int i = 0; i < SubjectFieldCount; ++i)
        checkStorable(subjectFieldLabel(SubjectField(i)), texts[std::size_t(i)]);
}

bool isDroppedControl(QChar c, bool allowTab)
{
    const char16_t u = c.unicode();
    // Tested before the range check, since a tab (0x09) lies below 0x20 and would otherwise always
    // be dropped.
    if (u == u'\t')
        return !allowTab;
    // Drops 0x00 to 0x1f and 0x7f to 0x9f; 0xa0 and everything above it are kept.
    return u < 0x20 || (u >= 0x7f && u <= 0x9f);
}

QString withoutControls(const QString& text, bool allowTab)
{
    // Text with nothing to drop is returned as it was, without building a copy.
    if (std::none_of(text.begin(), text.end(),
                     [allowTab](QChar c) { return isDroppedControl(c, allowTab); }))
        return text;
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isDroppedControl(c, allowTab))
            kept += c;
    }
    return kept;
}

void dropControls(QString& text, const QString& label, QStringList& dropped, bool allowTab)
{
    const QString kept = withoutControls(text, allowTab);
    // Characters are only ever removed, so an unchanged size means nothing was dropped, and the
    // label is then not listed.
    if (kept.size() == text.size())
        return;
    text = kept;
    dropped.append(label);
}

QString droppedControlsMessage(const QString& file, const QStringList& fields)
{
    // The fields are joined with ", " in the order dropControls appended them.
    return QStringLiteral("A(z) %1 fájl vezérlőkaraktereket tartalmazott, a program ezeket "
                          "elhagyta: %2.")
        .arg(file, fields.join(QStringLiteral(", ")));
}

} // namespace vuziri
