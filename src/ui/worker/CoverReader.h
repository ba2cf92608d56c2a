#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ArtworkLibrary;
class IPodWorker;

// The cover pane's side of the iPod's cover art: the ArtworkDB is read, and
// each picture read and decoded, on the worker, into one ArtworkLibrary per
// loaded iPod that only the worker touches. The window gets the finished
// image. At most one picture is asked for at a time: while one is out, a
// newer wish replaces the waiting one, so a cursor run down the list over a
// slow disk asks for the last song only.
class CoverReader : public QObject
{
    Q_OBJECT

public:
    explicit CoverReader(IPodWorker& worker, QObject* parent = nullptr);
    ~CoverReader() override;

    // Reads the cover art index of the iPod at `root`, once per root until
    // `forget`; `done` says whether there is art.
    void load(const QString& root, std::function<void(bool hasArt)> done);
    // The art of the iPod that went away: forgotten, and no answer given
    // for what was asked before.
    void forget();

    // The picture of a song, scaled to fit `size`; `shown` gets a null image
    // for a song without one. Only the newest wish is answered.
    void picture(quint32 artworkId, quint64 dbid, QSize size, std::function<void(const QImage&)> shown);
    // The worker has other work in hand (a copy, a load): a picture asked for
    // now waits until that is done.
    bool behindOtherWork() const;

private:
    struct Wish
    {
        quint32 artworkId;
        quint64 dbid;
        QSize size;
        std::function<void(const QImage&)> shown;
    };
    void ask(Wish wish);

    IPodWorker& m_worker;
    std::shared_ptr<ArtworkLibrary> m_library; // read and written on the worker only
    QString m_root;
    bool m_loaded = false;
    int m_generation = 0; // raised by forget: older answers are dropped
    bool m_asking = false;
    std::optional<Wish> m_waiting;
};
