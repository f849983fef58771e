#pragma once

#include "choices/marking.h"
#include "platform/filewriter.h"
#include "platform/logicalpath.h"

#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace vuziri {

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
// same on every run.
inline void writeSampleArchive(int examinationCount)
{
    QRandomGenerator random(20240305);
    for (int i = 0; i < examinationCount; ++i) {
        const QString code = QStringLiteral("V%1").arg(i, 5, 10, QLatin1Char('0'));
        QStringList lines{code + QStringLiteral("=komp;"), QStringLiteral("Próba Éva %1").arg(i),
                          QStringLiteral("1970.01.01"),    QStringLiteral("2024.03.05."),
                          QStringLiteral("Rendelő"),       QStringLiteral("szűrés"),
                          QStringLiteral("F41"),           QStringLiteral("Dr. Teszt Elek"),
                          QString::number(i % 2)};
        lines << randomChoices(random) << QStringLiteral("Megjegyzés.");
        writeLines(ArchiveFolder() + code.toLower() + QStringLiteral(".szo"), lines);
    }
}

} // namespace vuziri
