/*
 * Picks from the installed file of verified constellations the entries that fit this subject. Each
 * line is split into a sex selector and an entry; an entry is kept when its selector fits the
 * subject's sex and its constellation occurs, without emphasis, in either profile.
 * VerifiedConstellationLines turns the kept entries, in file order, into protocol lines with two
 * links each.
 */
#include "scoring/verified.h"

#include "choices/catalogue.h"
#include "choices/evaluation.h"
#include "platform/installation.h"
#include "platform/readoncecache.h"
#include "scoring/keys.h"
#include "subject/subjectdata.h"

#include <optional>

namespace vuziri {
namespace {

// The selector is kept apart because it only filters; the entry is what the callers get.
struct ReferenceLine {
    QString sexSelector;
    VerifiedEntry entry;
};

// Only the first four "#" separate; the fifth field runs to the line's last
// character, which ends every entry and belongs to no field. A line with
// fewer separators is outside the format and is passed over.
std::optional<ReferenceLine> splitLine(const QString& line)
{
    std::array<qsizetype, 4> hash{};
    qsizetype from = 0;
    for (qsizetype& position : hash) {
        position = line.indexOf(QLatin1Char('#'), from);
        if (position < 0)
            return std::nullopt;
        from = position + 1;
    }
    // For "s#a#b#c#de;" (11 characters) the separators lie at 1, 3, 5 and 7, from is 8 and the
    // length is 11 - 1 - 8 = 2, giving "de"; a fifth field with no characters gives a null string.
    const qsizetype pageLength = line.size() - 1 - from;
    return ReferenceLine{line.left(hash[0]),
                         {line.mid(hash[0] + 1, hash[1] - hash[0] - 1),
                          line.mid(hash[1] + 1, hash[2] - hash[1] - 1),
                          line.mid(hash[2] + 1, hash[3] - hash[2] - 1),
                          pageLength > 0 ? line.mid(from, pageLength) : QString()}};
}

bool appliesTo(const QString& selector, Sex sex)
{
    // "s" fits every subject, "f" only boys and "n" only girls; any other selector fits none.
    return selector == QLatin1String("s") || (selector == QLatin1String("f") && sex == Sex::Boy) ||
           (selector == QLatin1String("n") && sex == Sex::Girl);
}

std::optional<int> vectorOfCaption(const QString& caption)
{
    for (int v = 0; v < VectorCount; ++v) {
        if (vectors()[v].caption == caption)
            return v;
    }
    return std::nullopt;
}

bool occurs(const Evaluation& evaluation, const VerifiedEntry& entry)
{
    const auto v = vectorOfCaption(entry.vectorCaption);
    // The file's constellation is compared with texts that have no "!", so an entry written with
    // "!" never matches; an unknown caption makes the entry not occur.
    return v && (entry.constellation == PlainSign(evaluation.profile(1).constellations[*v]) ||
                 entry.constellation == PlainSign(evaluation.profile(2).constellations[*v]));
}

QString protocolLine(const VerifiedEntry& entry)
{
    // The caption must name a vector; entries reach here only after occurs has found one.
    const Vector& vector = vectors()[*vectorOfCaption(entry.vectorCaption)];
    const QString target = QStringLiteral(R"(" TARGET="harmadik">)");
    // The description link is relative to the protocol's folder: no current
    // browser follows a link to "c:\tarkon\vuziri\html\irodalom\".
    return QStringLiteral(R"(<A HREF=")") + ConstellationPage(vector.pageKey, entry.constellation) +
           target + vector.caption + QStringLiteral(" = ") + SignImage(entry.constellation) +
           QStringLiteral(R"(</A> - <A HREF="irodalom\)") + entry.page + target + entry.text +
           QStringLiteral("</A><BR>");
}

} // namespace

QList<VerifiedEntry> VerifiedConstellations(const Evaluation& evaluation, Sex sex,
                                            const ReadOnceCache& installed)
{
    QList<VerifiedEntry> found;
    // Lines are kept in file order, and the same line twice gives two entries.
    for (const QString& line : installed.readLines(VerifiedConstellationsFile())) {
        const auto reference = splitLine(line);
        if (reference && appliesTo(reference->sexSelector, sex) &&
            occurs(evaluation, reference->entry))
            found.append(reference->entry);
    }
    return found;
}

QStringList VerifiedConstellationLines(const Evaluation& evaluation, Sex sex,
                                       const ReadOnceCache& installed)
{
    QStringList lines;
    for (const VerifiedEntry& entry : VerifiedConstellations(evaluation, sex, installed))
        lines.append(protocolLine(entry));
    return lines;
}

} // namespace vuziri
