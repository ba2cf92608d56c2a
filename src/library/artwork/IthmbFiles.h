#pragma once

#include "library/artwork/ArtworkIndex.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

// Reads the bytes of one slot from the .ithmb files below an iPod's Artwork
// folder. A file name that would lead anywhere else (a ".." part, a
// separator inside a part, a link out of the iPod) is refused, and so is a
// slot that is not wholly inside its file or larger than any slot can be.
class IthmbFiles
{
public:
    // Larger than the largest slot of any format (720 x 480 x 2 bytes).
    static constexpr qint64 kMaxSlotBytes = 4 * 1024 * 1024;

    explicit IthmbFiles(QString root) : m_root(std::move(root)) {}

    // The slot's bytes; empty, with the reason in `problem`, when they
    // cannot be read.
    QByteArray read(const ArtworkSlot& slot, QString* problem);

    // The iPod path of a database file name such as ":F1029_1.ithmb", below
    // the Artwork folder; empty when the name is refused.
    static QString iPodPath(const QString& fileName);

private:
    bool open(const QString& fileName, QString* problem);

    QString m_root;
    QString m_openName; // the file of the last read, kept open for the next
    QFile m_file;
    QByteArray m_buffer;
};
