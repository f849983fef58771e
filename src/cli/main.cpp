#include "cli/batch.h"
#include "cli/commandhelp.h"
#include "cli/standardoutput.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace {

using Command = std::function<int(QStringList, vuziri::batch::Streams&)>;

const std::map<QString, Command>& commands()
{
    namespace b = vuziri::batch;
    static const std::map<QString, Command> table = {
        {QStringLiteral("evaluate"), b::evaluate}, {QStringLiteral("protocol"), b::protocol},
        {QStringLiteral("index"), b::index},       {QStringLiteral("rebuild"), b::rebuild},
        {QStringLiteral("check"), b::check},       {QStringLiteral("export"), b::exportArchive},
        {QStringLiteral("backup"), b::backup},     {QStringLiteral("verify"), b::verify},
        {QStringLiteral("restore"), b::restore},   {QStringLiteral("pdf"), b::pdf},
        {QStringLiteral("find"), b::find},         {QStringLiteral("compare"), b::compare},
        {QStringLiteral("forget"), b::forget},
    };
    return table;
}

int wrongUsage(QTextStream& err, const QString& reason)
{
    err << reason << '\n' << vuziri::batch::overallHelp();
    err.flush();
    return vuziri::batch::WrongUsage;
}

// After a command's own reason (already on the error stream), its synopsis.
int wrongCommandUsage(QTextStream& err, const QString& command)
{
    err << vuziri::batch::commandSynopsis(command);
    err.flush();
    return vuziri::batch::WrongUsage;
}

bool isHelp(const QString& arg)
{
    return arg == QLatin1String("--help") || arg == QLatin1String("-h");
}

// "--help" alone, or after a command ("export --help"): that command's help.
int printHelp(const QStringList& args, QTextStream& out)
{
    for (const QString& arg : args) {
        const QString help = vuziri::batch::commandHelp(arg);
        if (!help.isEmpty()) {
            out << help;
            return vuziri::batch::Success;
        }
    }
    out << vuziri::batch::overallHelp();
    return vuziri::batch::Success;
}

// The arguments as the folder names hold them: a file name that is not valid
// UTF-8 must still open.
QStringList arguments(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << vuziri::decodeFileName(QByteArray(argv[i]));
    return args;
}

// Why the --drive value cannot stand for drive c:, or nothing.
std::optional<QString> driveProblem(const QStringList& args)
{
    if (args.size() < 2)
        return QStringLiteral("A --drive után meg kell adni a mappát.");
    if (args.at(1).isEmpty())
        return QStringLiteral("A --drive mappája nem lehet üres.");
    const QFileInfo drive(args.at(1));
    if (drive.exists() && !drive.isDir())
        return QStringLiteral("A --drive egy fájlt nevez meg, nem mappát: ") + args.at(1);
    return std::nullopt;
}

// check and verify only read, so they lay out nothing, even on a new drive;
// backup of a missing installation is refused rather than made of the
// default; restore puts an installation in place itself.
bool needsInstallation(const QString& command)
{
    static const QStringList readers = {QStringLiteral("check"), QStringLiteral("verify"),
                                        QStringLiteral("backup"), QStringLiteral("restore")};
    return !readers.contains(command);
}

int layOutInstallation(QTextStream& err)
{
    try {
        vuziri::Installation::layOutIfMissing();
    } catch (const vuziri::FileError& error) {
        err << QStringLiteral("A telepítés nem hozható létre: ") << error.message() << Qt::endl;
        return vuziri::batch::Failure;
    }
    return vuziri::batch::Success;
}

// Everything written to the standard output must have arrived.
int checkedStatus(int status, QTextStream& out, const vuziri::batch::StandardOutput& device,
                  QTextStream& err)
{
    out.flush();
    if (device.failure() == 0)
        return status;
    err << QStringLiteral("Írási hiba a kimeneten: ")
        << QString::fromLocal8Bit(std::strerror(device.failure())) << Qt::endl;
    return vuziri::batch::Failure;
}

int run(QStringList args, QTextStream& out, QTextStream& err)
{
    if (std::any_of(args.begin(), args.end(), isHelp))
        return printHelp(args, out);
    if (!args.isEmpty() && args.first() == QStringLiteral("--drive")) {
        if (const std::optional<QString> problem = driveProblem(args))
            return wrongUsage(err, *problem);
        vuziri::Drive::setRoot(args.at(1));
        args = args.mid(2);
    }
    if (args == QStringList{QStringLiteral("--version")}) {
        out << QStringLiteral("vuziri-batch ") << VUZIRI_VERSION << Qt::endl;
        return vuziri::batch::Success;
    }
    if (args.isEmpty())
        return wrongUsage(err, QStringLiteral("Hiányzik a parancs."));
    const auto command = commands().find(args.first());
    if (command == commands().end())
        return wrongUsage(err, QStringLiteral("Ismeretlen parancs: ") + args.first());
    if (needsInstallation(args.first()) && layOutInstallation(err) != vuziri::batch::Success)
        return vuziri::batch::Failure;
    vuziri::batch::Streams io{out, err};
    const int status = command->second(args.mid(1), io);
    if (status == vuziri::batch::WrongUsage)
        return wrongCommandUsage(err, args.first());
    return status;
}

} // namespace

// The command word: the first argument after "--drive DIR".
bool drawsPages(int argc, char* argv[])
{
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "--drive") == 0)
        i += 2;
    return i < argc && std::strcmp(argv[i], "pdf") == 0;
}

namespace {

// A Gui application without a session warns about the runtime folder it
// never uses; the tool's error stream is for the user's files.
QtMessageHandler previousHandler = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    // Pages need fonts, and fonts a Qt Gui application; it draws on no
    // screen, so that the tool runs without a display.
    std::optional<QCoreApplication> core;
    std::optional<QGuiApplication> gui;
    if (drawsPages(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        previousHandler = qInstallMessageHandler(quietMessages);
        gui.emplace(argc, argv);
    } else {
        core.emplace(argc, argv);
    }
    vuziri::batch::StandardOutput device;
    QTextStream out(&device);
    QTextStream err(stderr);
    const int status = run(arguments(argc, argv), out, err);
    return checkedStatus(status, out, device, err);
}
