#pragma once

#include "library/artwork/ArtworkLibrary.h"
#include "transfer/CoverSource.h"

#include <QString>

#include <memory>

// The covers of an iPod's ArtworkDB, given to the copy. The index is read
// when the run first asks for a cover, so on the thread that runs the copy.
class ArtworkCovers : public CoverSource
{
public:
    explicit ArtworkCovers(QString iPodRoot);
    // The covers of an iPod read as a volume (a disk image).
    explicit ArtworkCovers(std::shared_ptr<IPodVolume> volume);

    QByteArray coverJpeg(const SongRecord& song) override;

private:
    QString m_root;
    std::shared_ptr<IPodVolume> m_volume;
    bool m_loaded = false;
    ArtworkLibrary m_library;
};
