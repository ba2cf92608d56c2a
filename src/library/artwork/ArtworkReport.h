#pragma once

#include <QStringList>
#include <QtGlobal>

// What reading the cover art found besides the pictures: whether there was
// an ArtworkDB, where its walk met damage, and the pictures that could not
// be read. The list of problems keeps the first few only, so that a hostile
// database cannot grow it without end.
struct ArtworkReport
{
    static constexpr int kMaxProblems = 20;

    bool present = false;     // iPod_Control/Artwork/ArtworkDB exists
    bool readable = false;    // it was read (a regular file, not too large)
    bool isArtworkDb = false; // it began with the file header "mhfd"
    qint64 damagedAt = -1;    // the byte where the walk stopped at damage; -1 when none
    qsizetype pictureCount = 0;
    qsizetype badPictures = 0; // pictures asked for that could not be read or decoded
    QStringList problems;

    bool damaged() const { return damagedAt >= 0 || (present && (!readable || !isArtworkDb)); }
    void addProblem(const QString& line)
    {
        if (problems.size() < kMaxProblems)
            problems.append(line);
    }
};
