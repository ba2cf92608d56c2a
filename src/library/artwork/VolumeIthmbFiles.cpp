#include "library/artwork/VolumeIthmbFiles.h"

#include "library/IPodVolume.h"
#include "library/artwork/IthmbFiles.h"

VolumeIthmbFiles::VolumeIthmbFiles(std::shared_ptr<IPodVolume> volume) : m_volume(std::move(volume)) {}

VolumeIthmbFiles::~VolumeIthmbFiles() = default;

QByteArray VolumeIthmbFiles::read(const ArtworkSlot& slot, QString* problem)
{
    if (slot.byteCount <= 0 || slot.byteCount > IthmbFiles::kMaxSlotBytes) {
        *problem = QStringLiteral("slot of %1 bytes").arg(slot.byteCount);
        return {};
    }
    if (!m_file || m_openName != slot.file) {
        m_file.reset();
        const QString path = IthmbFiles::iPodPath(slot.file);
        QString reason;
        if (path.isEmpty() || !(m_file = m_volume->open(path, &reason))) {
            *problem = path.isEmpty() ? QStringLiteral("file name refused: \"%1\"").arg(slot.file.left(80))
                                      : QStringLiteral("cannot read \"%1\"").arg(slot.file.left(80));
            return {};
        }
        m_openName = slot.file;
    }
    if (slot.offset < 0 || slot.offset + slot.byteCount > m_file->size()) {
        *problem = QStringLiteral("slot at %1 past the end of \"%2\"").arg(slot.offset).arg(slot.file.left(80));
        return {};
    }
    QByteArray bytes(slot.byteCount, Qt::Uninitialized);
    qint64 done = 0;
    while (done < slot.byteCount) {
        const qint64 got = m_file->readAt(slot.offset + done, bytes.data() + done, slot.byteCount - done);
        if (got <= 0) {
            *problem = QStringLiteral("cannot read \"%1\"").arg(slot.file.left(80));
            m_file.reset();
            return {};
        }
        done += got;
    }
    return bytes;
}
