#include "ui/worker/CoverReader.h"

#include "library/artwork/ArtworkLibrary.h"
#include "ui/CoverImage.h"
#include "application/IPodWorker.h"

CoverReader::CoverReader(IPodWorker& worker, QObject* parent)
    : QObject(parent)
    , m_worker(worker)
    , m_library(std::make_shared<ArtworkLibrary>())
{}

CoverReader::~CoverReader() = default;

void CoverReader::load(const QString& root, std::function<void(bool)> done)
{
    const bool fresh = !m_loaded || root != m_root;
    if (fresh) {
        forget();
        m_root = root;
        m_loaded = true;
    }
    m_worker.post([this, library = m_library, generation = m_generation, root, fresh, done = std::move(done)] {
        if (fresh)
            library->load(root);
        const bool hasArt = library->hasArt();
        QMetaObject::invokeMethod(
            this,
            [this, generation, hasArt, done] {
                if (generation == m_generation)
                    done(hasArt);
            },
            Qt::QueuedConnection);
    });
}

void CoverReader::forget()
{
    // A job still out keeps the old library alive until it is done with it.
    m_library = std::make_shared<ArtworkLibrary>();
    m_root.clear();
    m_loaded = false;
    ++m_generation;
    m_asking = false;
    m_waiting.reset();
}

void CoverReader::picture(quint32 artworkId, quint64 dbid, QSize size, std::function<void(const QImage&)> shown)
{
    Wish wish{artworkId, dbid, size, std::move(shown)};
    if (m_asking)
        m_waiting = std::move(wish);
    else
        ask(std::move(wish));
}

bool CoverReader::behindOtherWork() const
{
    return m_worker.pending() > (m_asking ? 1 : 0);
}

void CoverReader::ask(Wish wish)
{
    m_asking = true;
    m_worker.post([this, library = m_library, generation = m_generation, wish = std::move(wish)] {
        const auto pixels = library->pictureFor(wish.artworkId, wish.dbid);
        QImage image;
        if (pixels)
            image = CoverImage::fromPixels(*pixels).scaled(wish.size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QMetaObject::invokeMethod(
            this,
            [this, generation, image, shown = wish.shown] {
                if (generation != m_generation)
                    return;
                m_asking = false;
                if (m_waiting) {
                    // A newer wish came meanwhile: this picture is already out of date.
                    Wish next = std::move(*m_waiting);
                    m_waiting.reset();
                    ask(std::move(next));
                    return;
                }
                shown(image);
            },
            Qt::QueuedConnection);
    });
}
