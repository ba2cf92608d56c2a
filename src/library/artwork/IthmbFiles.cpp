#include "library/artwork/IthmbFiles.h"

#include "core/IPodPath.h"
#include "library/RegularFile.h"

#include <QStringList>

namespace {

constexpr qsizetype kMaxParts = 4;

bool isPlainName(const QString& part)
{
    return !part.isEmpty() && part != u"." && part != u".." && !part.contains(u'/') && !part.contains(u'\\');
}

} // namespace

QString IthmbFiles::iPodPath(const QString& fileName)
{
    // A colon path relative to the Artwork folder; the leading colon is optional.
    QStringList parts = fileName.split(u':');
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    if (parts.isEmpty() || parts.size() > kMaxParts)
        return {};
    for (const QString& part : parts) {
        if (!isPlainName(part))
            return {};
    }
    return QStringLiteral("\\iPod_Control\\Artwork\\") + parts.join(u'\\');
}

bool IthmbFiles::open(const QString& fileName, QString* problem)
{
    if (m_file.isOpen() && m_openName == fileName)
        return true;
    m_file.close();
    m_openName.clear();
    const QString path = iPodPath(fileName);
    const QString resolved = path.isEmpty() ? QString() : IPodPath::resolve(m_root, path);
    if (resolved.isEmpty()) {
        *problem = QStringLiteral("file name refused: \"%1\"").arg(fileName.left(80));
        return false;
    }
    if (!RegularFile::openForReading(m_file, resolved)) {
        *problem = QStringLiteral("cannot read \"%1\"").arg(fileName.left(80));
        return false;
    }
    m_openName = fileName;
    return true;
}

QByteArray IthmbFiles::read(const ArtworkSlot& slot, QString* problem)
{
    if (slot.byteCount <= 0 || slot.byteCount > kMaxSlotBytes) {
        *problem = QStringLiteral("slot of %1 bytes").arg(slot.byteCount);
        return {};
    }
    if (!open(slot.file, problem))
        return {};
    if (slot.offset < 0 || slot.offset + slot.byteCount > m_file.size()) {
        *problem = QStringLiteral("slot at %1 past the end of \"%2\"").arg(slot.offset).arg(slot.file.left(80));
        return {};
    }
    // One buffer serves every read; it is reused as long as the caller lets
    // go of the previous slot before asking for the next.
    m_buffer.resize(slot.byteCount);
    if (!m_file.seek(slot.offset) || m_file.read(m_buffer.data(), slot.byteCount) != slot.byteCount) {
        *problem = QStringLiteral("cannot read \"%1\"").arg(slot.file.left(80));
        m_file.close();
        return {};
    }
    return m_buffer;
}
