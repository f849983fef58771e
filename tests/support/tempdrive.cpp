/*
 * Points the global Drive root at a QTemporaryDir while a TempDrive lives and maps c:-relative
 * paths into it. Fixtures are read from the folder named by VUZIRI_TEST_DATA.
 */
#include "support/tempdrive.h"

#include "platform/installation.h"
#include "platform/logicalpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace vuziri {

TempDrive::TempDrive()
{
    // A failed check returns from the constructor and leaves the Drive root unset.
    QVERIFY2(m_dir.isValid(), "no temporary folder");
    Drive::setRoot(m_dir.path());
}

TempDrive::~TempDrive()
{
    // The root is cleared here; m_dir, destroyed after this body, then removes the folder.
    Drive::setRoot(QString());
}

QString TempDrive::host(const QString& relative) const
{
    // For example, host("tarkon/vuziri/x") gives the temporary folder followed by
    // /tarkon/vuziri/x.
    return m_dir.path() + QLatin1Char('/') + relative;
}

void TempDrive::install() const
{
    Installation::layOutIfMissing();
}

void TempDrive::writeFile(const QString& relative, const QByteArray& bytes) const
{
    const QString path = host(relative);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // qFatal aborts the whole test run, not only the current test.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray TempDrive::readFile(const QString& relative) const
{
    QFile file(host(relative));
    // A file that cannot be opened reads as empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QString fixturePath(const QString& relative)
{
    return qEnvironmentVariable("VUZIRI_TEST_DATA") + QLatin1Char('/') + relative;
}

QByteArray fixture(const QString& relative)
{
    QFile file(fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(relative));
    return file.readAll();
}

} // namespace vuziri
