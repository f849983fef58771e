#pragma once

#include "printing/printlayout.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;

namespace vuziri {

class ChoiceRecord;
class ExaminationSubject;
class Prompter;

// The protocol of one examination for paper: the protocol page's sections in
// its order, with the profile picture, on pages that carry the code and
// "n/m" at their foot. Tables break only between rows; the choice table and
// the profile picture are never cut.
//
// Reads what the protocol page reads. A literature page or the logo that
// cannot be read is named in its place; a missing "font_kon.txt" throws
// FileError before anything is painted, as it stops the protocol page.
void PaintProtocol(QPagedPaintDevice& device, const ExaminationSubject& subject,
                   const ChoiceRecord& record);

// The protocol as an A4 PDF document, fonts embedded.
[[nodiscard]] QByteArray ProtocolPdf(const ExaminationSubject& subject, const ChoiceRecord& record);

// Writes ProtocolPdf in one atomic replace, so that a failure leaves no half
// document and an earlier one stays whole. Throws FileError.
void WriteProtocolPdf(const QString& path, const ExaminationSubject& subject,
                      const ChoiceRecord& record);

// The html folder + the code with A to Z in lower case + ".pdf", beside the
// protocol page. A code that cannot be a file name throws FileError.
[[nodiscard]] QString ProtocolPdfPath(const QString& code);

// "az aktuális VSZ. jegyzőkönyve &PDF-ben": writes the PDF of the examination
// as it stands beside its protocol page and hands it to the desktop's viewer.
void ShowProtocolPdf(Prompter& prompter, const ExaminationSubject& subject,
                     const ChoiceRecord& record);

} // namespace vuziri
