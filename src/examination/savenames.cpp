/*
 * Checks a subject code before it becomes a file name, and derives the paths that an examination,
 * its archive copy and its protocol page share. Archive names are the code lower-cased in A to Z
 * plus ".szo". The page is the examination's file name with ".htm" in the html folder, and
 * ArchivedExaminationOfPage maps a page back to its archive file.
 */
#include "examination/savenames.h"

#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"
#include "platform/windows1250.h"

namespace vuziri {
namespace {

QString forbiddenCharacterText(QChar c)
{
    // Controls are shown by code point, with lower-case hex digits, e.g. 0x1b as "U+001b", since a
    // control cannot be shown between quotes.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return QStringLiteral("vezérlőkarakter (U+%1)").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QStringLiteral("„%1” karakter").arg(c);
}

bool isForbiddenInFileName(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("\\/:*?\"<>|").contains(c);
}

// On Windows these name a device before any extension: "nul.szo" is the
// null device, and a save there would report success and keep nothing.
bool isDeviceName(const QString& code)
{
    // Only the text before the first dot counts, upper-cased, so "nul.x.szo" and "Com1" are both
    // device names, while "COM0" and "COM10" are not.
    const QString base = code.section(QLatin1Char('.'), 0, 0).toUpper();
    static const QStringList plain = {QStringLiteral("CON"), QStringLiteral("PRN"),
                                      QStringLiteral("AUX"), QStringLiteral("NUL")};
    if (plain.contains(base))
        return true;
    return base.size() == 4 &&
           (base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))) &&
           base.at(3) >= QLatin1Char('1') && base.at(3) <= QLatin1Char('9');
}

QString withoutExtension(const QString& name)
{
    // The last dot starts the extension, so "a.b.szo" gives "a.b"; a name without a dot stays
    // whole.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

QString asciiLower(const QString& text)
{
    QString lower = text;
    // Only A to Z change, so the length stays the same and accented letters keep their case.
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

void checkCodeIsFileName(const QString& code)
{
    if (code.isEmpty())
        throw FileError(QStringLiteral("Adjon kódot a VSZ-nek!"));
    // The checks run in this order and the first one that fails gives the message, e.g. an empty
    // code is reported as empty before anything else is looked at.
    for (const QChar c : code) {
        if (isForbiddenInFileName(c)) {
            throw FileError(QStringLiteral("A vizsgálat kódja nem lehet fájlnév, mert %1 "
                                           "van benne. Kérem, adjon másik kódot!")
                                .arg(forbiddenCharacterText(c)));
        }
    }
    // A name that starts with a dot is hidden, and so missing from the index.
    if (code.startsWith(QLatin1Char('.')))
        throw FileError(QStringLiteral("A vizsgálat kódja nem kezdődhet ponttal. "
                                       "Kérem, adjon másik kódot!"));
    if (const QChar bad = firstUnencodable(code); !bad.isNull()) {
        throw FileError(QStringLiteral("A vizsgálat kódja nem tárolható: a(z) „%1” karakter nem "
                                       "írható Windows-1250 kódlapú fájlba. Kérem, adjon másik "
                                       "kódot!")
                            .arg(bad));
    }
    // Measured on the lower-case form because that is the name DirectSavePath writes; the limit
    // counts encoded bytes, not characters.
    if (const qsizetype bytes = encodeFileName(asciiLower(code)).size(); bytes > MaxCodeBytes) {
        throw FileError(QStringLiteral("A vizsgálat kódja túl hosszú: fájlnévként legfeljebb %1 "
                                       "bájt lehet (egy ékezetes betű 2 bájt), ez %2 bájt. Kérem, "
                                       "adjon rövidebb kódot!")
                            .arg(MaxCodeBytes)
                            .arg(bytes));
    }
    if (isDeviceName(code))
        throw FileError(QStringLiteral("A(z) „%1” kód eszköznév, nem lehet fájlnév. "
                                       "Kérem, adjon másik kódot!")
                            .arg(code));
}

QString upperCaseCode(const QString& code)
{
    QString upper = code;
    // Each QChar changes on its own, so a letter whose upper case needs more than one character
    // stays as it is and the length does not change.
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

void checkIsNotItsOwnPage(const QString& examinationPath)
{
    // The page path is derived from the examination path itself, so only the case where both name
    // one file is refused.
    if (namesSameFile(examinationPath, ProtocolPagePath(examinationPath))) {
        throw FileError(QStringLiteral("A vizsgálat nem menthető a saját jegyzőkönyve helyére. "
                                       "Kérem, válasszon másik nevet vagy mappát!"));
    }
}

QString DirectSavePath(const QString& code)
{
    return ArchiveFolder() + asciiLower(code + QStringLiteral(".szo"));
}

QString ProtocolPagePath(const QString& examinationPath)
{
    // For example, "D:/mappa/kb01.szo" gives HtmlFolder() + "kb01.htm".
    return HtmlFolder() + withoutExtension(fileNamePart(examinationPath)) + QStringLiteral(".htm");
}

QString ArchivedExaminationOfPage(const QString& pagePath)
{
    return ArchiveFolder() + withoutExtension(fileNamePart(pagePath)) + QStringLiteral(".szo");
}

bool hasReservedName(const QString& examinationPath)
{
    // The name is lower-cased in A to Z before the lookup, so "INDEX.szo" and "index.szo" are
    // looked up alike.
    return InstalledPageNames().contains(
        asciiLower(withoutExtension(fileNamePart(examinationPath))));
}

} // namespace vuziri
