#include "cli/batch.h"
#include "cli/standardoutput.h"
#include "platform/fileerror.h"
#include "platform/filenamebytes.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <map>
#include <optional>

namespace {

const char* const usage =
    "Használat:\n"
    "  vuziri-batch [--drive MAPPA] evaluate [--json] FÁJL...\n"
    "  vuziri-batch [--drive MAPPA] protocol FÁJL [-o KIMENET | -o -]\n"
    "  vuziri-batch [--drive MAPPA] index\n"
    "  vuziri-batch [--drive MAPPA] rebuild\n"
    "  vuziri-batch [--drive MAPPA] check FÁJL...\n"
    "  vuziri-batch [--drive MAPPA] export [--with-names] [--xlsx] [-o KIMENET]\n"
    "\n"
    "--drive MAPPA: a c: meghajtót helyettesítő mappa (alapértelmezés: VUZIRI_DRIVE_C,\n"
    "vagy ~/.local/share/vuziri/drive_c).\n";

using Command = std::function<int(QStringList, vuziri::batch::Streams&)>;

const std::map<QString, Command>& commands()
{
    namespace b = vuziri::batch;
    static const std::map<QString, Command> table = {
        {QStringLiteral("evaluate"), b::evaluate}, {QStringLiteral("protocol"), b::protocol},
        {QStringLiteral("index"), b::index},       {QStringLiteral("rebuild"), b::rebuild},
        {QStringLiteral("check"), b::check},       {QStringLiteral("export"), b::exportArchive},
    };
    return table;
}

int wrongUsage(QTextStream& err, const QString& reason)
{
    err << reason << '\n' << QString::fromUtf8(usage);
    err.flush();
    return vuziri::batch::WrongUsage;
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

// check only reads, so it lays out nothing, even on a new drive.
bool needsInstallation(const QString& command)
{
    return command != QLatin1String("check");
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
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << QString::fromUtf8(usage);
        return vuziri::batch::Success;
    }
    if (!args.isEmpty() && args.first() == QStringLiteral("--drive")) {
        if (const std::optional<QString> problem = driveProblem(args))
            return wrongUsage(err, *problem);
        vuziri::Drive::setRoot(args.at(1));
        args = args.mid(2);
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
        return wrongUsage(err, QStringLiteral("Hibás paraméterek: ") + args.join(QLatin1Char(' ')));
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    vuziri::batch::StandardOutput device;
    QTextStream out(&device);
    QTextStream err(stderr);
    const int status = run(arguments(argc, argv), out, err);
    return checkedStatus(status, out, device, err);
}
