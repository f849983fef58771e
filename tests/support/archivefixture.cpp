/*
 * Builds test examination files from the kb01.szo fixture. The fixture is decoded from
 * Windows-1250 and split into lines, its subject lines are overwritten from an ExaminationFixture,
 * and the lines are encoded back. writeExamination stores the bytes in a TempDrive's archive
 * folder, and writePeople writes three such files.
 */
#include "support/archivefixture.h"

#include "platform/textlines.h"
#include "platform/windows1250.h"
#include "support/tempdrive.h"

namespace vuziri {

QByteArray examinationBytes(const ExaminationFixture& fixture)
{
    QStringList lines = splitLines(decodeWindows1250(vuziri::fixture("protocol/kb01.szo")));
    lines[0] = fixture.code + QStringLiteral("=komp;");
    lines[1] = fixture.name;
    lines[2] = fixture.birthDate;
    lines[3] = fixture.examinationDate;
    lines[4] = fixture.place;
    lines[7] = fixture.examiner;
    // The sex line holds 1 for a boy and 0 otherwise.
    lines[8] = fixture.boy ? QStringLiteral("1") : QStringLiteral("0");
    if (fixture.swapFirstSeries) {
        lines.swapItemsAt(9, 11);
        lines.swapItemsAt(10, 12);
    }
    return encodeLines(lines);
}

void writeExamination(const TempDrive& drive, const QString& file,
                      const ExaminationFixture& fixture)
{
    drive.writeFile(QStringLiteral("tarkon/vuziri/archivum/") + file, examinationBytes(fixture));
}

void writePeople(const TempDrive& drive, const QString& personName, const QString& otherName)
{
    ExaminationFixture first;
    first.code = QStringLiteral("KE01");
    first.name = personName;
    first.birthDate = QStringLiteral("2003.7.9.");
    first.examinationDate = QStringLiteral("2020.01.10.");
    writeExamination(drive, QStringLiteral("ke01.szo"), first);
    // Copying first keeps the name and birth date, so both files describe one person; other starts
    // from the struct defaults.
    ExaminationFixture second = first;
    second.code = QStringLiteral("KE02");
    second.examinationDate = QStringLiteral("2021.02.11.");
    second.swapFirstSeries = true;
    writeExamination(drive, QStringLiteral("ke02.szo"), second);
    ExaminationFixture other;
    other.code = QStringLiteral("NA01");
    other.name = otherName;
    writeExamination(drive, QStringLiteral("na01.szo"), other);
}

} // namespace vuziri
