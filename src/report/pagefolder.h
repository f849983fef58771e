#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fast reading of thousands of pages for the index: the index is rebuilt
// after every save, so reading the pages must cost little more than opening
// them.
namespace vuziri {

// Reads the fifth lines of pages of one host folder, reusing its buffers.
class FifthLineReader {
public:
    explicit FifthLineReader(const QString& hostFolder);

    // The fifth line (Windows-1250) of the page, empty when it has fewer than
    // five lines. Line ends: CR LF, LF or a lone CR. Throws FileError naming
    // the page when it cannot be read.
    [[nodiscard]] QString fifthLine(const QString& pageName);

private:
    [[nodiscard]] QString readFifthLine(const QString& pageName);

    QByteArray m_path;
    qsizetype m_folderLength;
};

} // namespace vuziri
