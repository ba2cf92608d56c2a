#pragma once

#include "device/DdrescueMap.h"
#include "transfer/SourceFile.h"

#include <QString>

#include <memory>
#include <optional>

// Reads a disk image as a failing disk is read: a read that fails is tried
// again a few times, and the stretches ddrescue could not read (its
// mapfile) are never read at all, since the image holds only zeros there.
// Whatever reads through it (the partition map, the file system, a song)
// then sees those bytes as unreadable, and the copy above salvages what is
// around them.
class ImageReader
{
public:
    static constexpr int kTries = 3;

    ImageReader(std::unique_ptr<SourceFile> image, std::optional<DdrescueMap> map);

    qint64 size() const { return m_image->size(); }
    QDateTime modified() const { return m_image->modified(); }

    // Fills `length` bytes from `offset`; false, with lastError() saying
    // why, when any of them cannot be read.
    bool read(qint64 offset, char* data, qint64 length);
    QString lastError() const { return m_lastError; }

private:
    bool readOnce(qint64 offset, char* data, qint64 length);

    std::unique_ptr<SourceFile> m_image;
    std::optional<DdrescueMap> m_map;
    QString m_lastError;
};
