#include "library/VolumeWalk.h"

#include "core/IPodPath.h"
#include "library/AudioFileNames.h"
#include "library/LongPathFolder.h"
#include "library/PathLimit.h"
#include "library/UndecodableNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

struct Folder
{
    QString path;
    int depth = 0;
};

class Walk
{
public:
    Walk(const QString& root, const QString& musicFolder, const VolumeWalk::Limits& limits)
        : m_rootDir(root)
        , m_rootPrefix(root.endsWith(u'/') ? root : root + u'/')
        , m_musicPrefix(musicFolder.isEmpty() ? QString() : musicFolder + u'/')
        , m_limits(limits)
    {}

    // Lists one folder, its folders put on `pending`.
    void list(const Folder& folder, std::vector<Folder>& pending)
    {
        for (const QString& path : UndecodableNames::in(folder.path)) {
            if (counts(path))
                m_files.push_back({relative(path), path, true});
        }
        QDirIterator it(folder.path,
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System | QDir::NoSymLinks);
        while (it.hasNext()) {
            QString path = it.next();
            const bool isFolder = it.fileInfo().isDir();
            if (isFolder && VolumeWalk::isSystemFolder(QString::fromUtf8(relative(path))))
                continue;
            if (PathLimit::exceeded(path)) {
                addTooLong(path, isFolder);
                continue;
            }
            if (!isFolder) {
                if (counts(path))
                    m_files.push_back({relative(path), std::move(path)});
                continue;
            }
            if (folder.depth + 1 > m_limits.depth) {
                addNotWalked(path,
                             QStringLiteral("a folder deeper than %1 folders, not looked into").arg(m_limits.depth));
                continue;
            }
            // Past the limit no folder is looked into; the first one left
            // says so for all.
            if (m_folders == m_limits.folders) {
                if (!m_limitMet)
                    addNotWalked(
                        path,
                        QStringLiteral("more than %1 folders: the search for songs ended here").arg(m_limits.folders));
                m_limitMet = true;
                continue;
            }
            ++m_folders;
            pending.push_back({std::move(path), folder.depth + 1});
        }
    }

    std::vector<FoundFile> take() { return std::move(m_files); }

private:
    // Every path found starts with the root's: cut, it is the relative one.
    QByteArray relative(const QString& path) const
    {
        return path.startsWith(m_rootPrefix) ? QStringView(path).mid(m_rootPrefix.size()).toUtf8()
                                             : m_rootDir.relativeFilePath(path).toUtf8();
    }

    // Every file of the music folder is tried as a song; elsewhere only what
    // is named as audio.
    bool counts(const QString& path) const
    {
        return (!m_musicPrefix.isEmpty() && path.startsWith(m_musicPrefix))
               || AudioFileNames::isAudio(path.mid(path.lastIndexOf(u'/') + 1));
    }

    void addTooLong(QString path, bool isFolder)
    {
        const std::optional<QStringList> inside =
            isFolder ? LongPathFolder::filesUnder(path) : std::optional<QStringList>();
        for (const QString& file : inside.value_or(QStringList())) {
            if (counts(file))
                m_files.push_back({relative(file), file, false, true});
        }
        if (!inside && (isFolder || counts(path)))
            m_files.push_back({relative(path), std::move(path), false, true, isFolder});
    }

    void addNotWalked(QString path, const QString& why)
    {
        FoundFile folder{relative(path), std::move(path)};
        folder.notWalkedBecause = why;
        m_files.push_back(std::move(folder));
    }

    QDir m_rootDir;
    QString m_rootPrefix;
    QString m_musicPrefix;
    VolumeWalk::Limits m_limits;
    int m_folders = 0;
    bool m_limitMet = false;
    std::vector<FoundFile> m_files;
};

} // namespace

std::vector<FoundFile> VolumeWalk::files(const QString& root, Scope scope, const Limits& limits,
                                         const StopFn& stopRequested)
{
    const QString musicFolder = IPodPath::musicFolder(root);
    const QString start = scope == Scope::MusicFolder ? musicFolder : root;
    if (start.isEmpty())
        return {};
    Walk walk(root, musicFolder, limits);
    // Depth counts from the root, whichever folder the walk starts in.
    const int startDepth = start == root ? 0 : static_cast<int>(QDir(root).relativeFilePath(start).count(u'/')) + 1;
    std::vector<Folder> pending{{start, startDepth}};
    while (!pending.empty()) {
        if (stopRequested && stopRequested())
            break;
        const Folder folder = std::move(pending.back());
        pending.pop_back();
        walk.list(folder, pending);
    }
    std::vector<FoundFile> files = walk.take();
    std::sort(files.begin(), files.end(),
              [](const FoundFile& a, const FoundFile& b) { return a.relative < b.relative; });
    return files;
}

std::vector<FoundFile> VolumeWalk::files(const QString& root, Scope scope, const StopFn& stopRequested)
{
    return files(root, scope, Limits(), stopRequested);
}

bool VolumeWalk::isSystemFolder(const QString& relative)
{
    static const QStringList systemFolders{
        QStringLiteral(".Trashes"),
        QStringLiteral(".Spotlight-V100"),
        QStringLiteral(".fseventsd"),
        QStringLiteral(".TemporaryItems"),
        QStringLiteral(".DocumentRevisions-V100"),
        QStringLiteral("System Volume Information"),
        QStringLiteral("$RECYCLE.BIN"),
        QStringLiteral("RECYCLER"),
        QStringLiteral("iPod_Control/Device"),
        QStringLiteral("iPod_Control/iTunes"),
    };
    // The desktop's trash on a removable volume: ".Trash-1000".
    if (relative.startsWith(QStringLiteral(".Trash-"), Qt::CaseInsensitive))
        return true;
    return std::any_of(systemFolders.cbegin(), systemFolders.cend(), [&relative](const QString& folder) {
        return relative.compare(folder, Qt::CaseInsensitive) == 0;
    });
}
