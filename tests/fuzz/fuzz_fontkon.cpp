// The list of clinically verified constellations ("font_kon.txt"), read from
// a drive of its own against constellations picked by the first bytes.
#include "choices/catalogue.h"
#include "choices/evaluation.h"
#include "platform/logicalpath.h"
#include "platform/readoncecache.h"
#include "scoring/verified.h"
#include "subject/subjectdata.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>

namespace {

// The first call creates a single temporary folder with tarkon/vuziri inside and points Drive's
// root at it; every later run reuses it, so font_kon.txt is always written where the reader looks.
const QTemporaryDir& drive()
{
    static const QTemporaryDir folder = [] {
        QTemporaryDir made;
        QDir().mkpath(made.path() + QStringLiteral("/tarkon/vuziri"));
        vuziri::Drive::setRoot(made.path());
        return made;
    }();
    return folder;
}

// The same input bytes choose the constellations: the byte at (profile - 1) * VectorCount + v
// picks one of the six signs modulo 6, for example byte 7 gives "(-;0)", and positions past the
// end pick the first sign.
vuziri::Evaluation evaluationOf(const QByteArray& bytes)
{
    static const std::array<QString, 6> signs = {
        QStringLiteral("(+;+)"),  QStringLiteral("(-;0)"),   QStringLiteral("(0;0)"),
        QStringLiteral("(+!;-)"), QStringLiteral("(-!;-!)"), QStringLiteral("(0;-)")};
    vuziri::Evaluation evaluation;
    for (int profile = 1; profile <= vuziri::ProfileCount; ++profile) {
        for (int v = 0; v < vuziri::VectorCount; ++v) {
            const int at = (profile - 1) * vuziri::VectorCount + v;
            const auto pick = at < bytes.size() ? static_cast<unsigned char>(bytes.at(at)) : 0;
            evaluation.profile(profile).constellations[v] = signs[pick % signs.size()];
        }
    }
    return evaluation;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString list = drive().path() + QStringLiteral("/tarkon/vuziri/font_kon.txt");
    QFile scratch(list); // not the atomic replace: its flush to disk would slow every run
    if (!scratch.open(QIODevice::WriteOnly) || scratch.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(list));
    scratch.close();
    const vuziri::Evaluation evaluation = evaluationOf(bytes);
    // Both sexes are read, each with a fresh ReadOnceCache so the newly written list is read
    // again; the results are dropped, and only a crash or a sanitizer finding counts.
    for (const vuziri::Sex sex : {vuziri::Sex::Boy, vuziri::Sex::Girl}) {
        std::ignore = vuziri::VerifiedConstellations(evaluation, sex, vuziri::ReadOnceCache());
        std::ignore = vuziri::VerifiedConstellationLines(evaluation, sex, vuziri::ReadOnceCache());
    }
    return 0;
}
