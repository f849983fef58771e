// The examination file as the batch tool reads it: check with its findings,
// then the reading, the rebuilt tables and the evaluation.
#include "cli/batch.h"
#include "commands/loadedexamination.h"
#include "platform/fileerror.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdint>

namespace {

QString scratchFile()
{
    static const QTemporaryDir folder;
    return folder.path() + QStringLiteral("/vizsgalat.szo");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString file = scratchFile();
    QFile scratch(file); // not the atomic replace: its flush to disk would slow every run
    if (!scratch.open(QIODevice::WriteOnly) ||
        scratch.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        qFatal("cannot write %s", qPrintable(file));
    scratch.close();
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QTextStream out(&sink);
    QTextStream err(&sink);
    vuziri::batch::Streams io{out, err};
    std::ignore = vuziri::batch::check({file}, io);
    try {
        const vuziri::LoadedExamination loaded(file);
    } catch (const vuziri::FileError&) {
        // A file the program refuses to read is a finding of check, not a fault.
    }
    return 0;
}
