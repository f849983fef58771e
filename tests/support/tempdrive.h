#pragma once

#include <QString>
#include <QTemporaryDir>

namespace vuziri {

// A drive c: of its own for one test, in a temporary folder that is removed
// afterwards; a test never touches a user's installation.
class TempDrive {
public:
    TempDrive();
    ~TempDrive();
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    // The host folder standing for c:.
    [[nodiscard]] QString root() const { return m_dir.path(); }
    // The host path of a path under c:, written with "/" ("tarkon/vuziri/x").
    [[nodiscard]] QString host(const QString& relative) const;
    // Lays out the default installation.
    void install() const;
    // Writes bytes to a file under c:, creating its folders.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    [[nodiscard]] QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir m_dir;
};

// The bytes of a fixture under tests/data.
[[nodiscard]] QByteArray fixture(const QString& relative);
[[nodiscard]] QString fixturePath(const QString& relative);

} // namespace vuziri
