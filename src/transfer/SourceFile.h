#pragma once

#include "core/IPodPath.h"

#include <QDateTime>
#include <QString>

#include <memory>

// One song's file on the iPod, read block by block. The copy reads the iPod
// only through this, so that a disk that fails or stalls can be scripted.
class SourceFile
{
public:
    virtual ~SourceFile() = default;

    // Reads up to maxSize bytes at offset with one read of the disk: the
    // count read (a short count is not the end), 0 at the end of the file,
    // -1 on a read error (errorString says why). May block as long as the
    // disk does.
    virtual qint64 readAt(qint64 offset, char* data, qint64 maxSize) = 0;
    virtual qint64 size() const = 0;
    virtual QDateTime modified() const = 0;
    virtual QString errorString() const = 0;
};

// Opens the song files of the iPod.
class SourceFiles
{
public:
    virtual ~SourceFiles() = default;

    // Null, with *error set to the platform's reason, when the file cannot
    // be opened. Paths are file-system paths.
    virtual std::unique_ptr<SourceFile> open(const QString& path, QString* error) = 0;

    // True while the iPod at `iPodRoot` can still be read: what tells, after
    // a read failed, a pulled iPod from a bad file.
    virtual bool reachable(const QString& iPodRoot) const { return IPodPath::controlFolderListable(iPodRoot); }
    // True when a song file is at `path`.
    virtual bool exists(const QString& path) { return IPodPath::fileExists(path); }
};
