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

} // namespace vuziri
