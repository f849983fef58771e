#include "commands/drivecheck.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "shell/mainwindow.h"
#include "shell/programwindows.h"
#include "widgets/qtprompter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QLibraryInfo>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstring>

namespace {

const char* const usage =
    "Használat: vuziri [_velmoranew | _velmora FÁJL | FÁJL]\n"
    "\n"
    "A Vuziri teszt két-profilos felvétele és értékelése.\n"
    "\n"
    "  _velmoranew     új vizsgálattal indul, jelszó nélkül\n"
    "  _velmora FÁJL   a megadott vizsgálati fájllal (.szo) indul, jelszó nélkül;\n"
    "                  a FÁJL lehet \"c:\\tarkon\\...\" alakú vagy a gép saját útvonala\n"
    "  FÁJL            ugyanígy, a megadott vizsgálati fájllal indul\n"
    "  --help          ez a leírás\n"
    "  --version       a program változata\n"
    "\n"
    "A program adatai a VUZIRI_DRIVE_C környezeti változó által megadott\n"
    "mappában vannak (ez áll a c: meghajtó helyén); alapértelmezés:\n"
    "~/.local/share/vuziri/drive_c\n";

bool isArgument(int argc, char* argv[], const char* option)
{
    return argc == 2 && std::strcmp(argv[1], option) == 0;
}

// A lone "-x" is a mistyped option, not a file to open.
bool isUnknownOption(int argc, char* argv[])
{
    return argc == 2 && argv[1][0] == '-' && argv[1][1] != '\0';
}

// Without a display Qt would abort with an English message of its own.
bool hasDisplay()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

void printError(const QString& text)
{
    QTextStream(stderr) << text << Qt::endl;
}

void loadQtTranslation(QApplication& app, QTranslator& translator)
{
    if (translator.load(QLocale(QLocale::Hungarian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

// A file name that is not UTF-8 (copied from a Windows machine) is kept as
// its bytes, as the batch tool keeps it, so that it still opens.
QStringList argumentsLeftByQt(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(vuziri::decodeFileName(QByteArray(argv[i])));
    return arguments;
}

// A drive that cannot hold the installation is reported, and the program
// does not start over nothing.
bool prepareDrive(vuziri::Prompter& prompter)
{
    const QString fault = vuziri::layOutDrive();
    if (fault.isEmpty())
        return true;
    printError(fault);
    prompter.message(fault);
    return false;
}

bool startProgram(vuziri::ProgramWindows& windows, vuziri::Prompter& prompter,
                  const QStringList& arguments)
{
    try {
        windows.start(arguments);
        return true;
    } catch (const vuziri::FileError& error) {
        printError(error.message());
        prompter.message(error.message());
        return false;
    }
}

void reportStartupTime(const QElapsedTimer& sinceStart)
{
    QTimer::singleShot(0, qApp, [&sinceStart] {
        QTextStream(stdout) << "shown_ms " << sinceStart.nsecsElapsed() / 1e6 << Qt::endl;
        // exit, not quit: quit would close the windows and ask the exit questions.
        QCoreApplication::exit(0);
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    if (isArgument(argc, argv, "--help")) {
        QTextStream(stdout) << QString::fromUtf8(usage);
        return 0;
    }
    if (isArgument(argc, argv, "--version")) {
        QTextStream(stdout) << "Vuziri " << VUZIRI_VERSION << Qt::endl;
        return 0;
    }
    if (isUnknownOption(argc, argv)) {
        QTextStream(stderr) << QStringLiteral("Ismeretlen kapcsoló: ")
                            << QString::fromLocal8Bit(argv[1]) << '\n'
                            << QString::fromUtf8(usage);
        return 2;
    }
    if (!hasDisplay()) {
        printError(QStringLiteral(
            "A Vuziri grafikus felületet igényel, de nincs kijelző "
            "(sem DISPLAY, sem WAYLAND_DISPLAY, sem QT_QPA_PLATFORM nincs megadva)."));
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VUZIRI"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vuziri"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/ui/icon/vuziri-256.png")));
    QTranslator qtTranslator;
    loadQtTranslation(app, qtTranslator);

    vuziri::QtPrompter prompter;
    if (!prepareDrive(prompter))
        return 1;
    vuziri::ProgramWindows windows(prompter);
    prompter.setParent(&windows.mainWindow());
    // Other windows may still be open; the main window's closing ends the program.
    QObject::connect(
        &windows.mainWindow(), &vuziri::MainWindow::closing, &app,
        [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    if (!startProgram(windows, prompter, argumentsLeftByQt(argc, argv)))
        return 1;
    if (qEnvironmentVariableIsSet("VUZIRI_REPORT_STARTUP"))
        reportStartupTime(sinceStart);
    return QApplication::exec();
}
