/*
 * Starts the program. It creates the application, lays out the installation under runGuarded with
 * the Qt prompter, and shows the main window maximized after making it the prompter's parent. With
 * VUZIRI_REPORT_STARTUP set, a zero-delay timer fires once the event loop runs.
 */
#include "commandguard.h"
#include "installation.h"
#include "mainwindow.h"
#include "qtprompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VUZIRI"));
    QApplication::setApplicationDisplayName(QStringLiteral("VUZIRI"));

    vuziri::QtPrompter prompter;
    vuziri::runGuarded(prompter, [] { vuziri::Installation::layOutIfMissing(); });

    vuziri::TSDIAppForm mainWindow;
    prompter.setParent(&mainWindow);
    mainWindow.showMaximized();

    // The start-up benchmark asks for the time to the shown main window.
    if (qEnvironmentVariableIsSet("VUZIRI_REPORT_STARTUP")) {
        QTimer::singleShot(0, &app, [&] {
            // Nanoseconds divided by 1e6 give fractional milliseconds: 412345678 ns prints as
            // 412.346. The program then quits.
            QTextStream(stdout) << "shown_ms " << sinceStart.nsecsElapsed() / 1e6 << Qt::endl;
            QApplication::quit();
        });
    }
    return QApplication::exec();
}
