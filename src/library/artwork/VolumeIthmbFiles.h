#pragma once

#include "library/artwork/ArtworkIndex.h"

#include <QByteArray>
#include <QString>

#include <memory>

class IPodVolume;
class SourceFile;

// IthmbFiles for an iPod read as a volume (a disk image): the same names
// are refused, the same slot bounds kept.
class VolumeIthmbFiles
{
public:
    explicit VolumeIthmbFiles(std::shared_ptr<IPodVolume> volume);
    ~VolumeIthmbFiles();

    QByteArray read(const ArtworkSlot& slot, QString* problem);

private:
    std::shared_ptr<IPodVolume> m_volume;
    QString m_openName;
    std::unique_ptr<SourceFile> m_file;
};
