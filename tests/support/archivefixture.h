#pragma once

#include <QByteArray>
#include <QString>

namespace vuziri {

class TempDrive;

// The subject data of an examination file written for a test.
struct ExaminationFixture {
    QString code = QStringLiteral("KB01");
    QString name = QStringLiteral("Próba Éva");
    QString birthDate = QStringLiteral("1970.01.01");
    QString examinationDate = QStringLiteral("2024.03.05.");
    QString examiner = QStringLiteral("Dr. Teszt Elek");
    QString place = QStringLiteral("Rendelő");
    bool boy = false;
    // Swaps the liked and the disliked pictures of the first series of
    // profile I, so that the reactions differ from the plain fixture.
    bool swapFirstSeries = false;
};

// The bytes of a whole picture-marking examination file (tests/data/protocol/
// kb01.szo with the subject data replaced).
[[nodiscard]] QByteArray examinationBytes(const ExaminationFixture& fixture);

// Writes it as archivum/<file> on the drive.
void writeExamination(const TempDrive& drive, const QString& file,
                      const ExaminationFixture& fixture);

// Two examinations of one person a year apart (KE01, KE02, the later one
// with other choices) and one of another person (NA01).
void writePeople(const TempDrive& drive, const QString& personName = QStringLiteral("Kovács Éva"),
                 const QString& otherName = QStringLiteral("Nagy Anna"));

} // namespace vuziri
