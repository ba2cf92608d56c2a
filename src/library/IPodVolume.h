#pragma once

#include "transfer/SourceFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The files of an iPod that is not a mounted folder (a disk image, or a
// disk read without mounting), read by their path below the volume's root.
// Paths have "/" or "\" between their parts, each part matched without
// regard to case as the iPod's own file systems do; a "." or ".." part is
// refused. Song files open as the copy's SourceFile.
class IPodVolume : public SourceFiles
{
public:
    struct Entry
    {
        QString name;
        bool folder = false;
    };

    // The image and the volume in it, for messages.
    virtual QString description() const = 0;
    // The entries of a folder, without "." and ".."; false, with the reason,
    // when the folder is not there or cannot be read.
    virtual bool list(const QString& folder, QList<Entry>* entries, QString* error) = 0;

    // An image is not pulled out like an iPod: its files stay where they are.
    bool reachable(const QString&) const override { return true; }
    bool exists(const QString& path) override;

    // A small file read whole; nullopt, with the reason, when it is missing,
    // larger than `maxBytes`, or a part of it cannot be read.
    std::optional<QByteArray> readWhole(const QString& path, qint64 maxBytes, QString* error);
};
