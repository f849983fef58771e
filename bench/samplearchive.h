#pragma once

#include "choices/choicerecord.h"
#include "choices/marking.h"
#include "examination/examinationsubject.h"
#include "platform/filewriter.h"
#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <string>
#include <vector>

namespace vuziri {

// The drive of a benchmark: the folder given as its first argument (made when
// missing), or else the scratch folder.
inline QString UseBenchDrive(int argc, char* argv[], const QTemporaryDir& scratch)
{
    const QString drive =
        argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).absolutePath() : scratch.path();
    QDir().mkpath(drive);
    Drive::setRoot(drive);
    return drive;
}

// The examination that the save benchmarks save: five series of profile I
// chosen, so that the pages have something to say.
inline void prepareExamination(ExaminationSubject& subject, ChoiceRecord& record,
                               const QString& code)
{
    subject.setCode(code);
    subject.setNotes({QStringLiteral("Mérés.")});
    for (int series = 1; series <= 5; ++series) {
        for (int slot = 1; slot <= SlotCount; ++slot)
            record.setCode(1, series, slot, PictureCode(series, slot));
    }
}

// Two liked and two disliked codes of each series, in both profiles.
inline QStringList randomChoices(QRandomGenerator& random)
{
    QStringList lines;
    for (int profile = 0; profile < 2; ++profile) {
        for (int series = 1; series <= 6; ++series) {
            auto codes = SeriesCodes(series);
            std::shuffle(codes.begin(), codes.end(), random);
            for (int slot = 0; slot < 4; ++slot)
                lines << codes[std::size_t(slot)];
        }
    }
    return lines;
}

// Examinations "V00000.szo" ... in picture marking with random choices, the
// same on every run. Returns their host paths.
inline QStringList writeSampleArchive(int examinationCount)
{
    QRandomGenerator random(20240305);
    QStringList files;
    for (int i = 0; i < examinationCount; ++i) {
        const QString code = QStringLiteral("V%1").arg(i, 5, 10, QLatin1Char('0'));
        QStringList lines{code + QStringLiteral("=komp;"), QStringLiteral("Próba Éva %1").arg(i),
                          QStringLiteral("1970.01.01"),    QStringLiteral("2024.03.05."),
                          QStringLiteral("Rendelő"),       QStringLiteral("szűrés"),
                          QStringLiteral("F41"),           QStringLiteral("Dr. Teszt Elek"),
                          QString::number(i % 2)};
        lines << randomChoices(random) << QStringLiteral("Megjegyzés.");
        const QString file = ArchiveFolder() + code.toLower() + QStringLiteral(".szo");
        writeLines(file, lines);
        files << hostPath(file);
    }
    return files;
}

// Copies "v00000.htm" ... of a real protocol page in the html folder, each
// with its own title line, as the index lists them. Returns the host names.
inline std::vector<std::string> writePageCopies(const QByteArray& page, int count)
{
    std::vector<std::string> hostFiles;
    const QString folder = hostPath(HtmlFolder());
    const qsizetype titleStart = page.indexOf("<TITLE>\r\n") + 9;
    const qsizetype titleEnd = page.indexOf("\r\n", titleStart);
    for (int i = 0; i < count; ++i) {
        const QByteArray title = QStringLiteral("V%1, Minta Személy %1, 1970.01.01")
                                     .arg(i, 5, 10, QLatin1Char('0'))
                                     .toLatin1();
        QByteArray bytes = page;
        bytes.replace(titleStart, titleEnd - titleStart, title);
        const QString name = QStringLiteral("v%1.htm").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(name));
        hostFiles.push_back(QFile::encodeName(folder + name).toStdString());
    }
    return hostFiles;
}

} // namespace vuziri
