#pragma once

#include <QFrame>

struct Library;
class CoverReader;
class IPodWorker;
class QLabel;
class QTreeView;
class SongListModel;

// The cover of the song under the list's cursor, in a square beside the
// list that grows with it, a faint note where a song has no cover. It stays hidden while the iPod has no cover art. The art is
// read and decoded on the worker; the square shows what comes back.
class CoverPane : public QFrame
{
    Q_OBJECT

public:
    // The smallest side of the pane in twips.
    static constexpr int kSideTwips = 2400;
    static constexpr int kGapTwips = 90;

    CoverPane(const Library& library, IPodWorker& worker, QWidget* parent = nullptr);
    ~CoverPane() override;

    // Shows the cover of each song that becomes the list's current row.
    void follow(QTreeView& list, const SongListModel& model);
    // Reads the cover art index of the iPod at `root` once (the pictures
    // themselves when a song asks for one); shows the pane when there is art.
    void load(const QString& root);
    // What an unplugged iPod leaves: no art, the pane hidden.
    void clear();
    // Shows the cover of the song table's entry `songIndex`; the placeholder
    // for a song without one.
    void showSong(qsizetype songIndex);

    // While shown, takes its room off the right of `list` (placed at its
    // full size) and sits there, its top level with the list's.
    void takeRoomFrom(QWidget& list);

    QLabel* picCover() const { return m_coverPicture; }

signals:
    // The pane was shown or hidden: the list's room changes.
    void shownChanged();
    // A song's picture (or the placeholder) is on show.
    void pictureShown();

private:
    void showPlaceholder();

    const Library& m_library;
    CoverReader* m_reader;
    QLabel* m_coverPicture = nullptr;
};
