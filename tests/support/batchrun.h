#pragma once

#include "support/tempdrive.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the built vuziri-batch (VUZIRI_BATCH_PATH) as a user would.
namespace vuziri::testing {

struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline Run finish(QProcess& process)
{
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, QStringLiteral("vuziri-batch did not finish")};
    }
    return {process.exitCode(), process.readAllStandardOutput(),
            QString::fromUtf8(process.readAllStandardError())};
}

// The tool on the drive with the given arguments; the standard output into
// outputFile when one is named.
inline Run runBatch(const TempDrive& drive, const QStringList& args, const QString& outputFile = {})
{
    QProcess process;
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(VUZIRI_BATCH_PATH), QStringList{"--drive", drive.root()} + args);
    return finish(process);
}

} // namespace vuziri::testing
