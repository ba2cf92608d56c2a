#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The files that one run may write below its output folder, songs and
// playlists alike, so that no file of the run replaces another. Names are
// compared without regard to letter case. A name that is taken is told apart
// by " (2)", " (3)", ... before its extension; the numbers of each name are
// counted on from the last one given, so that numbering many files of one
// name costs a step per file.
class NameReservations
{
public:
    // Holds `relative` + `extension` when nobody holds it yet; false when
    // it is taken.
    bool claim(const QString& relative, const QString& extension);

    // The first numbered form of `relative` whose name with `extension` is
    // free, now held: without the extension. The file name is cut so that
    // it still fits the file system's limit with the number.
    QString claimNumbered(const QString& relative, const QString& extension);

    // `relative` when it is free, else its first free numbered form; held
    // either way.
    QString claimFree(const QString& relative, const QString& extension);

private:
    static QString keyOf(const QString& relative, const QString& extension);

    QSet<QString> m_taken;
    QHash<QString, int> m_lastNumber; // per name that clashed
};
