#pragma once

#include <QString>
#include <QTemporaryDir>

// A small FAT32 or exFAT disk image made without root (mkfs.fat, mkfs.exfat)
// and mounted through FUSE (fusefat, mount.exfat-fuse): a file system with no
// hard links and no rename that refuses an existing name. Unmounted when
// destroyed. Where FUSE or a tool is missing, or the mount is refused (the
// exFAT one wants a block device when run as root), it is not mounted and
// says why.
class FuseDiskImage
{
public:
    enum class Kind { Fat32, ExFat };

    explicit FuseDiskImage(Kind kind);
    ~FuseDiskImage();
    FuseDiskImage(const FuseDiskImage&) = delete;
    FuseDiskImage& operator=(const FuseDiskImage&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNotMounted() const { return m_whyNot; }
    QString mountPoint() const;

private:
    bool makeImage(Kind kind, const QString& image);
    bool mount(Kind kind, const QString& image);
    bool run(const QString& program, const QStringList& arguments);

    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_whyNot;
};
