#include "web/SelfCopy.h"

#include "core/WholeFileWriter.h"
#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

#ifdef Q_OS_WIN
const QString kProgramFileName = QStringLiteral("Zopra.exe");
#else
const QString kProgramFileName = QStringLiteral("zopra");
#endif

} // namespace

QString SelfCopy::programFileName()
{
    return kProgramFileName;
}

SelfCopy::SelfCopy(QString sourceFolder, QString fileName)
    : m_sourceFolder(std::move(sourceFolder))
    , m_fileName(std::move(fileName))
{}

QString SelfCopy::copyTo(const QString& iPodRoot) const
{
    const QString sourcePath = QDir(m_sourceFolder).filePath(m_fileName);
    // The iPod's root has no trailing separator ("" is the file system root).
    const QString targetPath = iPodRoot + u'/' + m_fileName;

    QFile source(sourcePath);
    if (!QFileInfo(sourcePath).isFile())
        return QStringLiteral("The program file %1 was not found.").arg(QDir::toNativeSeparators(sourcePath));
    // Run from the iPod itself, the program is already where it would go.
    const QFileInfo target(targetPath);
    if (target.exists() && target.canonicalFilePath() == QFileInfo(sourcePath).canonicalFilePath())
        return QString();
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sourcePath), source.errorString());

    // Read whole (tens of megabytes at most), the program goes through the
    // writer that checks every write and the final flush.
    const QByteArray program = source.readAll();
    if (source.error() != QFileDevice::NoError)
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sourcePath), source.errorString());
    const WholeFileWriter::Outcome written = WholeFileWriter::write(targetPath, program);
    if (!written.ok())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(targetPath), written.reason);
    QFile::setPermissions(targetPath, source.permissions());
    return QString();
}

QString SelfCopy::failureMessage(const UiText& uiText, const QString& reason)
{
    return uiText[Text::ErrorsOccurred] + QStringLiteral("\n\n") + reason;
}
