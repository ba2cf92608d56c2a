#include "web/SelfCopy.h"

#include "settings/TextId.h"
#include "settings/UiText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

#ifdef Q_OS_WIN
const QString kProgramFileName = QStringLiteral("Zopra.exe");
#else
const QString kProgramFileName = QStringLiteral("zopra");
#endif

constexpr qint64 kChunkBytes = 1 << 20;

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

    QSaveFile copy(targetPath);
    if (!copy.open(QIODevice::WriteOnly))
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(targetPath), copy.errorString());
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(kChunkBytes);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            copy.cancelWriting();
            return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(sourcePath), source.errorString());
        }
        if (copy.write(chunk) != chunk.size())
            break;
    }
    if (!copy.commit())
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(targetPath), copy.errorString());
    QFile::setPermissions(targetPath, source.permissions());
    return QString();
}

QString SelfCopy::failureMessage(const UiText& uiText, const QString& reason)
{
    return uiText[Text::ErrorsOccurred] + QStringLiteral("\n\n") + reason;
}
