#pragma once

#include "library/SongRecord.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;

// Writes what the device's database knows of a song into a copy of its file,
// through TagLib: the texts and numbers the database has a value for (an
// empty one keeps the file's own), the rating and play count in the forms
// players read, and the device's cover when the file has no picture of its
// own. Only tags change; the audio stays byte for byte as it was.
class SongTagWriter
{
public:
    struct Outcome
    {
        enum class End { Written, Skipped, Failed };
        End end = End::Written;
        QString reason; // why it was skipped or failed
    };

    // Asked only for a file that has no picture of its own.
    using CoverFn = std::function<QByteArray()>;

    // `extension` (lower case, no dot) is the file's name's. The tags are
    // of the kind the content shows (AudioContainer); a file whose content
    // is not what its name says, whose chunk sizes do not match its length,
    // of a format TagLib cannot write, or which TagLib cannot read, is
    // Skipped untouched. Failed means the file could not be read or written
    // part-way.
    static Outcome write(QFileDevice& file, const QString& extension, const SongRecord& song, const CoverFn& cover);

    // Stars on the scale players share for the popularimeter: 0 (unrated),
    // 1, 64, 128, 196, 255.
    static int popularimeterRating(qint32 rating);
};
