#pragma once

#include "library/artwork/ArtworkLibrary.h"

#include <QFrame>

struct Library;
class QLabel;
class QTreeView;
class SongListModel;

// The cover of the song under the list's cursor, in a small square beside
// the list. It stays hidden while the iPod has no cover art.
class CoverPane : public QFrame
{
    Q_OBJECT

public:
    // The side of the pane in twips.
    static constexpr int kSideTwips = 2400;
    static constexpr int kGapTwips = 90;

    CoverPane(const Library& library, QWidget* parent = nullptr);
    ~CoverPane() override;

    // Shows the cover of each song that becomes the list's current row.
    void follow(QTreeView& list, const SongListModel& model);
    // Reads the cover art index of the iPod at `root` (the pictures
    // themselves when a song asks for one); shows the pane when there is art.
    void load(const QString& root);
    // What an unplugged iPod leaves: no art, the pane hidden.
    void clear();
    // Shows the cover of the song table's entry `songIndex`; an empty square
    // for a song without one.
    void showSong(qsizetype songIndex);

    // While shown, takes its room off the right of `list` (placed at its
    // full size) and sits there, its top level with the list's.
    void takeRoomFrom(QWidget& list);

    const ArtworkLibrary& artwork() const { return m_artwork; }
    QLabel* picCover() const { return m_picCover; }

private:
    const Library& m_library;
    ArtworkLibrary m_artwork;
    QLabel* m_picCover = nullptr;
};
