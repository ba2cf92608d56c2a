#include "transfer/ArtworkCovers.h"

ArtworkCovers::ArtworkCovers(QString iPodRoot) : m_root(std::move(iPodRoot)) {}

ArtworkCovers::ArtworkCovers(std::shared_ptr<IPodVolume> volume) : m_volume(std::move(volume)) {}

QByteArray ArtworkCovers::coverJpeg(const SongRecord& song)
{
    if (!m_loaded) {
        if (m_volume)
            m_library.load(m_volume);
        else
            m_library.load(m_root);
        m_loaded = true;
    }
    return m_library.hasArt() ? m_library.jpegFor(song.ArtworkLink, song.DbId) : QByteArray();
}
