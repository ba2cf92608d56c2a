#pragma once

#include <QHash>
#include <QIcon>

// ImageList1: the small pictures of the song list, drawn at start so no
// image files are needed. Indices are those the list rows refer to.
class SongIcons
{
public:
    enum Index { Note = 0, Aac = 1, Mp3 = 2, Wav = 3, Mp4 = 20, Mov = 21 };

    SongIcons();

    // The plain note for an index that has no picture of its own.
    QIcon icon(int index) const;

private:
    QHash<int, QIcon> m_icons;
};
