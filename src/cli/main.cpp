#include "batch.h"
#include "fileerror.h"
#include "installation.h"
#include "logicalpath.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

const char* const usage =
    "Használat:\n"
    "  vuziri-batch [--drive MAPPA] evaluate [--json] FÁJL...\n"
    "  vuziri-batch [--drive MAPPA] protocol FÁJL [-o KIMENET | -o -]\n"
    "  vuziri-batch [--drive MAPPA] index\n"
    "  vuziri-batch [--drive MAPPA] rebuild\n"
    "  vuziri-batch [--drive MAPPA] check FÁJL...\n"
    "  vuziri-batch [--drive MAPPA] export [--with-names] [-o KIMENET]\n"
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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        out << QString::fromUtf8(usage);
        return vuziri::batch::Success;
    }
    if (!args.isEmpty() && args.first() == QStringLiteral("--drive")) {
        if (args.size() < 2)
            return wrongUsage(err, QStringLiteral("A --drive után meg kell adni a mappát."));
        vuziri::Drive::setRoot(args.at(1));
        args = args.mid(2);
    }
    if (args.isEmpty())
        return wrongUsage(err, QStringLiteral("Hiányzik a parancs."));
    const auto command = commands().find(args.first());
    if (command == commands().end())
        return wrongUsage(err, QStringLiteral("Ismeretlen parancs: ") + args.first());
    try {
        vuziri::Installation::layOutIfMissing();
    } catch (const vuziri::FileError& error) {
        err << QStringLiteral("A telepítés nem hozható létre: ") << error.message() << Qt::endl;
        return vuziri::batch::Failure;
    }
    vuziri::batch::Streams io{out, err};
    const int status = command->second(args.mid(1), io);
    out.flush();
    if (status == vuziri::batch::WrongUsage)
        return wrongUsage(err, QStringLiteral("Hibás paraméterek: ") + args.join(QLatin1Char(' ')));
    return status;
}
