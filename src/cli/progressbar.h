#pragma once

#include <QString>
#include <QTextStream>

namespace vuziri::batch {

// A one-line progress bar on the error stream, drawn only when that stream is
// a terminal, so that logs and pipes get no control characters.
class ProgressBar {
public:
    ProgressBar(QTextStream& stream, qsizetype total);
    void show(qsizetype done);
    // Clears the bar so that a message can take the line.
    void clear();
    [[nodiscard]] bool enabled() const { return m_enabled; }

private:
    QTextStream& m_stream;
    qsizetype m_total;
    bool m_enabled;
};

} // namespace vuziri::batch
