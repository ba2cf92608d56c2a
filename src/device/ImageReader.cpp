#include "device/ImageReader.h"

ImageReader::ImageReader(std::unique_ptr<SourceFile> image, std::optional<DdrescueMap> map)
    : m_image(std::move(image))
    , m_map(std::move(map))
{}

bool ImageReader::read(qint64 offset, char* data, qint64 length)
{
    if (offset < 0 || length < 0 || offset > size() - length) {
        m_lastError = QStringLiteral("past the end of the image (%1 bytes)").arg(size());
        return false;
    }
    if (m_map) {
        if (const std::optional<ByteRange> bad = m_map->firstUnreadableIn({offset, length})) {
            m_lastError =
                QStringLiteral("not read by ddrescue (image bytes %1-%2)").arg(bad->offset).arg(bad->end() - 1);
            return false;
        }
    }
    for (int attempt = 0; attempt < kTries; ++attempt) {
        if (readOnce(offset, data, length))
            return true;
    }
    return false;
}

// A short read is read on from where it stopped; only a failure or an
// early end fails the whole read.
bool ImageReader::readOnce(qint64 offset, char* data, qint64 length)
{
    while (length > 0) {
        const qint64 got = m_image->readAt(offset, data, length);
        if (got < 0) {
            m_lastError = m_image->errorString();
            return false;
        }
        if (got == 0) {
            m_lastError = QStringLiteral("the image ends at byte %1").arg(offset);
            return false;
        }
        offset += got;
        data += got;
        length -= got;
    }
    return true;
}
