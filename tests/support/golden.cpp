/*
 * Checks produced bytes against a golden fixture, or rewrites that fixture when
 * VUZIRI_UPDATE_GOLDEN is 1.
 */
#include "support/golden.h"

#include "platform/textlines.h"
#include "platform/windows1250.h"
#include "support/tempdrive.h"

#include <QFile>
#include <QTest>

namespace vuziri {
namespace {

void updateGolden(const QByteArray& actual, const QString& relative)
{
    QFile file(fixturePath(relative));
    // QFAIL returns from this helper, so the warning below is logged only after a complete write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(actual) != actual.size())
        QFAIL(qPrintable(QStringLiteral("cannot write the golden file %1").arg(file.fileName())));
    qWarning("golden file updated: %s", qPrintable(relative));
}

} // namespace

void compareWithGolden(const QByteArray& actual, const QString& relative)
{
    // Only the value 1 selects updating, and then no comparison is made at all.
    if (qEnvironmentVariableIntValue("VUZIRI_UPDATE_GOLDEN") == 1) {
        updateGolden(actual, relative);
        return;
    }
    const QByteArray expected = fixture(relative);
    const QStringList actualLines = splitLines(decodeWindows1250(actual));
    const QStringList expectedLines = splitLines(decodeWindows1250(expected));
    // Lines are compared up to the shorter list; extra lines are caught by the size check after
    // the loop.
    for (qsizetype i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i) {
        if (actualLines.at(i) != expectedLines.at(i))
            QFAIL(qPrintable(QStringLiteral("%1, line %2:\n  got      %3\n  expected %4")
                                 .arg(relative)
                                 .arg(i + 1)
                                 .arg(actualLines.at(i), expectedLines.at(i))));
    }
    QCOMPARE(actualLines.size(), expectedLines.size());
    // The byte comparison catches what the decoded lines hide, such as line ends.
    QCOMPARE(actual, expected);
}

} // namespace vuziri
