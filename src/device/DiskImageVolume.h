#pragma once

#include "device/DdrescueMap.h"
#include "library/IPodVolume.h"

#include <QHash>

#include <memory>
#include <optional>

// The iPod's volume inside a disk image or a disk, read through The Sleuth
// Kit without mounting and never written: the partition map (MBR, Apple
// Partition Map in its own block size, GPT, or none) is read, and of the
// volumes it opens (FAT, HFS+, HFSX, exFAT) the one holding iPod_Control is
// the iPod's. Damage in the file system's own structures costs the files
// behind it: a folder that cannot be read is named when its files are asked
// for. Not for use from two threads at once.
class DiskImageVolume : public IPodVolume
{
public:
    // More entries than any iPod folder holds; a damaged folder that claims
    // more is cut there.
    static constexpr qsizetype kMaxFolderEntries = 1'000'000;
    // More parts than any iPod path has.
    static constexpr qsizetype kMaxPathParts = 32;

    // Null, with the reason in `error`, when the file cannot be opened or
    // read, or (`notAnImage` set) holds no volume that can be read.
    static std::unique_ptr<DiskImageVolume> open(const QString& imagePath, std::optional<DdrescueMap> map,
                                                 QString* error, bool* notAnImage);
    // The same over an image already open, named `imageName` in messages.
    static std::unique_ptr<DiskImageVolume> open(std::unique_ptr<SourceFile> image, const QString& imageName,
                                                 std::optional<DdrescueMap> map, QString* error, bool* notAnImage);
    ~DiskImageVolume() override;

    // The library's handles, shared with the files open from the volume so
    // that a file outlives nothing it reads through.
    struct Handles;

    // False when no volume of the image has an iPod_Control folder (the
    // largest volume is read then).
    bool hasIPodControl() const { return m_hasIPodControl; }

    QString description() const override { return m_description; }
    bool list(const QString& folder, QList<Entry>* entries, QString* error) override;
    std::unique_ptr<SourceFile> open(const QString& path, QString* error) override;

private:
    struct Child
    {
        QString name;
        quint64 inode = 0;
        bool folder = false;
    };
    using Folder = QList<Child>;

    DiskImageVolume() = default;
    bool chooseVolume(QString* error);
    // The inode the path leads to; nullopt, with the reason, when it leads nowhere.
    std::optional<Child> find(const QString& path, QString* error);
    const Folder* folder(quint64 inode, QString* error);

    QString m_description;
    std::shared_ptr<Handles> m_handles;
    bool m_hasIPodControl = false;
    // Folders read so far by inode, with why one could not be read.
    QHash<quint64, Folder> m_folders;
    QHash<quint64, QString> m_unreadableFolders;
};
