#include "transfer/ArtworkCovers.h"

ArtworkCovers::ArtworkCovers(QString iPodRoot) : m_root(std::move(iPodRoot)) {}

QByteArray ArtworkCovers::coverJpeg(const SongRecord& song)
{
    if (!m_loaded) {
        m_library.load(m_root);
        m_loaded = true;
    }
    return m_library.hasArt() ? m_library.jpegFor(song.ArtworkLink, song.DbId) : QByteArray();
}
