/*
 * Checks runGuarded: it returns true when the command finishes and false when it throws, and the
 * exception's text reaches the prompter as a message. FileError and std::runtime_error are both
 * caught, and commands after a failure still run, as the final count shows.
 */
#include "platform/commandguard.h"
#include "platform/fileerror.h"
#include "support/scriptedprompter.h"

#include <QTest>

#include <cerrno>
#include <stdexcept>

using namespace vuziri;

class TestCommandGuard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void failuresAreShownAndTheProgramGoesOn();
};

void TestCommandGuard::failuresAreShownAndTheProgramGoesOn()
{
    ScriptedPrompter prompter;
    int completed = 0;
    QVERIFY(runGuarded(prompter, [&] { ++completed; }));
    QVERIFY(!runGuarded(prompter, [] { throw FileError::fromErrno(ENOSPC); }));
    QVERIFY(
        !runGuarded(prompter, [] { throw FileError::cannotOpen(QStringLiteral("c:\\x.htm")); }));
    QVERIFY(!runGuarded(prompter, [] { throw std::runtime_error("Hibás sor"); }));
    QVERIFY(runGuarded(prompter, [&] { ++completed; }));
    QCOMPARE(completed, 2);
    QCOMPARE(prompter.messages,
             QStringList({"Disk full", "Cannot open file c:\\x.htm", QStringLiteral("Hibás sor")}));
}

QTEST_GUILESS_MAIN(TestCommandGuard)
#include "tst_commandguard.moc"
