#pragma once

#include <QIODevice>

namespace vuziri::batch {

// The standard output as a device that remembers its first failed write: a
// full disk or a closed pipe must end the command with an error, never with
// success over a truncated file.
class StandardOutput : public QIODevice {
public:
    StandardOutput();

    // errno of the first failed write, or 0.
    [[nodiscard]] int failure() const { return m_failure; }
    [[nodiscard]] bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    int m_failure = 0;
};

} // namespace vuziri::batch
