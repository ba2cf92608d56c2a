#pragma once

#include "library/Library.h"

#include <QSet>

// Track ids for songs added to a loaded library: ids count up from 1, each
// one that no song and no playlist entry of the library uses, so that no
// playlist comes to list a song it did not hold.
class FreeTrackIds
{
public:
    explicit FreeTrackIds(const Library& library);

    qint32 next();

private:
    QSet<qint32> m_used;
    qint32 m_last = 0;
};
