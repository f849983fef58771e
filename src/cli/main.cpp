#include "fileerror.h"
#include "installation.h"
#include "logicalpath.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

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

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty() || args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        (args.isEmpty() ? err : out) << QString::fromUtf8(usage);
        return args.isEmpty() ? 2 : 0;
    }
    if (args.size() >= 2 && args.at(0) == QStringLiteral("--drive")) {
        vuziri::Drive::setRoot(args.at(1));
        args = args.mid(2);
    }
    try {
        vuziri::Installation::layOutIfMissing();
    } catch (const vuziri::FileError& error) {
        err << error.message() << Qt::endl;
        return 1;
    }
    err << "Ismeretlen parancs: " << args.value(0) << "\n" << QString::fromUtf8(usage);
    return 2;
}
