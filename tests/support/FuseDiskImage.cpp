#include "FuseDiskImage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {

// The mkfs tools live in sbin, which a user's PATH may lack.
QString tool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty())
        return found;
    return QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

} // namespace

FuseDiskImage::FuseDiskImage(Kind kind)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse"))) {
        m_whyNot = QStringLiteral("no /dev/fuse");
        return;
    }
    const QString image = m_dir.filePath(QStringLiteral("disk.img"));
    if (!QDir(m_dir.path()).mkdir(QStringLiteral("mnt")))
        m_whyNot = QStringLiteral("no mount point");
    else if (makeImage(kind, image))
        m_mounted = mount(kind, image);
}

FuseDiskImage::~FuseDiskImage()
{
    if (!m_mounted)
        return;
    for (const char* name : {"fusermount3", "fusermount"}) {
        if (!tool(QLatin1String(name)).isEmpty()
            && QProcess::execute(tool(QLatin1String(name)), {QStringLiteral("-u"), mountPoint()}) == 0)
            return;
    }
}

QString FuseDiskImage::mountPoint() const
{
    return m_dir.filePath(QStringLiteral("mnt"));
}

bool FuseDiskImage::makeImage(Kind kind, const QString& image)
{
    if (kind == Kind::Fat32)
        return run(QStringLiteral("mkfs.fat"),
                   {QStringLiteral("-F"), QStringLiteral("32"), QStringLiteral("-C"), image, QStringLiteral("40960")});
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(32) << 20)) {
        m_whyNot = file.errorString();
        return false;
    }
    file.close();
    return run(QStringLiteral("mkfs.exfat"), {image});
}

bool FuseDiskImage::mount(Kind kind, const QString& image)
{
    const bool started = kind == Kind::Fat32 ? run(QStringLiteral("fusefat"),
                                                   {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint()})
                                             : run(QStringLiteral("mount.exfat-fuse"), {image, mountPoint()});
    if (!started)
        return false;
    if (QStorageInfo(mountPoint()).rootPath() != QDir(mountPoint()).canonicalPath()) {
        m_whyNot = QStringLiteral("the image did not show at its mount point");
        return false;
    }
    return true;
}

bool FuseDiskImage::run(const QString& program, const QStringList& arguments)
{
    const QString path = tool(program);
    if (path.isEmpty()) {
        m_whyNot = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    m_whyNot = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll()).trimmed();
    return false;
}
