#include "device/DiskImageVolume.h"

#include "device/ImageFile.h"
#include "device/TskImage.h"

#include <QDir>
#include <QRegularExpression>
#include <QtEndian>

#include <tsk/libtsk.h>

#include <cstring>

struct DiskImageVolume::Handles
{
    std::unique_ptr<TskImage> image;
    TSK_VS_INFO* volumes = nullptr;
    TSK_FS_INFO* fs = nullptr;

    ~Handles()
    {
        if (fs)
            tsk_fs_close(fs);
        if (volumes)
            tsk_vs_close(volumes);
    }
};

namespace {

constexpr qint64 kSmallestImage = 512;
constexpr TSK_FS_TYPE_ENUM kVolumeTypes[] = {TSK_FS_TYPE_HFS_DETECT, TSK_FS_TYPE_FAT_DETECT, TSK_FS_TYPE_EXFAT};

// An Apple Partition Map says its block size in its first block ("ER", then
// the size); every other map counts in 512-byte sectors.
unsigned sectorSizeOf(ImageReader& reader)
{
    char head[4] = {};
    if (!reader.read(0, head, sizeof head) || head[0] != 'E' || head[1] != 'R')
        return 512;
    const unsigned size = qFromBigEndian<quint16>(head + 2);
    return size == 512 || size == 1024 || size == 2048 || size == 4096 ? size : 512;
}

TSK_FS_INFO* openVolume(TSK_IMG_INFO* image, const TSK_VS_PART_INFO* part)
{
    for (const TSK_FS_TYPE_ENUM type : kVolumeTypes) {
        TSK_FS_INFO* fs = part ? tsk_fs_open_vol(part, type) : tsk_fs_open_img(image, 0, type);
        if (fs)
            return fs;
        tsk_error_reset();
    }
    return nullptr;
}

// A name that could lead out of a folder or means nothing on its own.
bool isPlainName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\')
           && !name.contains(QChar(0));
}

QStringList partsOf(const QString& path)
{
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    return path.split(separators, Qt::SkipEmptyParts);
}

const char* volumeTypeName(TSK_FS_TYPE_ENUM type)
{
    if (TSK_FS_TYPE_ISHFS(type))
        return "HFS+";
    if (TSK_FS_TYPE_ISFAT(type))
        return type == TSK_FS_TYPE_EXFAT ? "exFAT" : "FAT";
    return "volume";
}

// A song's file in the image, its bytes read from where the file system's
// map of its blocks puts them, through the image's own reader: a block that
// cannot be read fails the read (the library itself would give zeros for
// it), and the copy then salvages around it.
class ImageSongFile : public SourceFile
{
public:
    // A stretch of the file: where it lies in the image, or -1 for one the
    // file system keeps as zeros.
    struct Run
    {
        qint64 fileOffset = 0;
        qint64 imageOffset = -1;
        qint64 length = 0;
    };

    ImageSongFile(std::shared_ptr<DiskImageVolume::Handles> handles, TSK_FS_FILE* file)
        : m_handles(std::move(handles))
        , m_file(file)
        , m_size(file->meta ? qint64(file->meta->size) : 0)
    {
        mapRuns();
    }
    ~ImageSongFile() override { tsk_fs_file_close(m_file); }

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        if (offset >= m_size || maxSize <= 0)
            return 0;
        const qint64 length = std::min(maxSize, m_size - offset);
        if (!m_mapped)
            return readThroughLibrary(offset, data, length);
        qint64 done = 0;
        for (const Run& run : m_runs) {
            if (done == length)
                break;
            const qint64 at = offset + done;
            if (at < run.fileOffset || at >= run.fileOffset + run.length)
                continue;
            const qint64 count = std::min(length - done, run.fileOffset + run.length - at);
            if (run.imageOffset < 0) {
                std::memset(data + done, 0, size_t(count));
            } else if (!m_handles->image->reader().read(run.imageOffset + (at - run.fileOffset), data + done, count)) {
                m_error = m_handles->image->reader().lastError();
                return -1;
            }
            done += count;
        }
        if (done < length) {
            m_error = QStringLiteral("the file's blocks end at byte %1 of %2").arg(offset + done).arg(m_size);
            return -1;
        }
        return done;
    }
    qint64 size() const override { return m_size; }
    QDateTime modified() const override
    {
        return m_file->meta ? QDateTime::fromSecsSinceEpoch(m_file->meta->mtime) : QDateTime();
    }
    QString errorString() const override { return m_error; }

private:
    // Blocks stored plainly are read directly; a compressed or resident
    // file is left to the library.
    void mapRuns()
    {
        const TSK_FS_ATTR* attr = tsk_fs_file_attr_get(m_file);
        tsk_error_reset();
        if (!attr || !(attr->flags & TSK_FS_ATTR_NONRES) || (attr->flags & TSK_FS_ATTR_COMP))
            return;
        const TSK_FS_INFO* fs = m_file->fs_info;
        const qint64 blockSize = fs->block_size;
        const qint64 initialized = std::min<qint64>(attr->nrd.initsize, m_size);
        const qint64 skip = attr->nrd.skiplen;
        // A run list longer than the file's blocks (a looped chain) ends there.
        for (const TSK_FS_ATTR_RUN* run = attr->nrd.run; run && runsEnd() < m_size; run = run->next) {
            if (run->len == 0 || (run->flags & (TSK_FS_ATTR_RUN_FLAG_FILLER | TSK_FS_ATTR_RUN_FLAG_ENCRYPTED)))
                break;
            const qint64 start = qint64(run->offset) * blockSize - (run->offset ? skip : 0);
            if (start != runsEnd())
                break;
            const qint64 length = std::min(qint64(run->len) * blockSize - (run->offset ? 0 : skip), m_size - start);
            const bool zeros = (run->flags & TSK_FS_ATTR_RUN_FLAG_SPARSE) || start >= initialized;
            const qint64 at = fs->offset + qint64(run->addr) * blockSize + (run->offset ? 0 : skip);
            m_runs.append({start, zeros ? -1 : at, length});
        }
        m_mapped = true;
    }
    qint64 runsEnd() const { return m_runs.isEmpty() ? 0 : m_runs.last().fileOffset + m_runs.last().length; }

    qint64 readThroughLibrary(qint64 offset, char* data, qint64 length)
    {
        const ssize_t got = tsk_fs_file_read(m_file, offset, data, size_t(length), TSK_FS_FILE_READ_FLAG_NONE);
        if (got == length)
            return got;
        m_error = TskImage::lastLibraryError();
        if (m_error.isEmpty())
            m_error = QStringLiteral("the file's blocks end at byte %1").arg(offset + std::max<qint64>(got, 0));
        return -1;
    }

    std::shared_ptr<DiskImageVolume::Handles> m_handles;
    TSK_FS_FILE* m_file;
    qint64 m_size;
    bool m_mapped = false;
    QList<Run> m_runs;
    QString m_error;
};

} // namespace

std::unique_ptr<DiskImageVolume> DiskImageVolume::open(const QString& imagePath, std::optional<DdrescueMap> map,
                                                       QString* error, bool* notAnImage)
{
    *notAnImage = false;
    std::unique_ptr<SourceFile> file = ImageFile::open(imagePath, error);
    if (!file)
        return nullptr;
    return open(std::move(file), QDir::toNativeSeparators(imagePath), std::move(map), error, notAnImage);
}

std::unique_ptr<DiskImageVolume> DiskImageVolume::open(std::unique_ptr<SourceFile> file, const QString& imageName,
                                                       std::optional<DdrescueMap> map, QString* error, bool* notAnImage)
{
    *notAnImage = false;
    if (file->size() < kSmallestImage) {
        *error = QStringLiteral("not a disk image (%1 bytes)").arg(file->size());
        *notAnImage = true;
        return nullptr;
    }
    auto reader = std::make_unique<ImageReader>(std::move(file), std::move(map));
    const unsigned sectorSize = sectorSizeOf(*reader);
    std::unique_ptr<DiskImageVolume> volume(new DiskImageVolume);
    volume->m_handles = std::make_shared<Handles>();
    volume->m_handles->image = std::make_unique<TskImage>(std::move(reader), sectorSize);
    if (!volume->m_handles->image->info()) {
        *error = TskImage::lastLibraryError();
        return nullptr;
    }
    QString reason;
    if (!volume->chooseVolume(&reason)) {
        // A read that failed on the way is the likelier cause than the format.
        const QString readError = volume->m_handles->image->reader().lastError();
        *error = readError.isEmpty() ? QStringLiteral("not a disk image that Zopra reads (%1)").arg(reason) : readError;
        *notAnImage = readError.isEmpty();
        return nullptr;
    }
    volume->m_description = imageName + QStringLiteral(", ") + volume->m_description;
    return volume;
}

DiskImageVolume::~DiskImageVolume() = default;

// Of the volumes that open, the first with an iPod_Control folder, else the
// largest one.
bool DiskImageVolume::chooseVolume(QString* error)
{
    Handles& handles = *m_handles;
    TSK_IMG_INFO* image = handles.image->info();
    handles.volumes = tsk_vs_open(image, 0, TSK_VS_TYPE_DETECT);
    tsk_error_reset();
    QList<std::pair<TSK_FS_INFO*, QString>> opened;
    if (handles.volumes) {
        for (TSK_PNUM_T i = 0; i < handles.volumes->part_count; ++i) {
            const TSK_VS_PART_INFO* part = tsk_vs_part_get(handles.volumes, i);
            if (!part || !(part->flags & TSK_VS_PART_FLAG_ALLOC))
                continue;
            if (TSK_FS_INFO* fs = openVolume(image, part))
                opened.append({fs, QStringLiteral("partition %1").arg(i)});
        }
    }
    if (opened.isEmpty()) {
        if (TSK_FS_INFO* fs = openVolume(image, nullptr))
            opened.append({fs, QStringLiteral("no partition map")});
    }
    if (opened.isEmpty()) {
        *error = handles.volumes ? QStringLiteral("no FAT or HFS+ volume in its partitions")
                                 : QStringLiteral("no partition map, FAT or HFS+ volume found");
        return false;
    }
    qsizetype chosen = -1;
    for (qsizetype i = 0; i < opened.size() && chosen < 0; ++i) {
        handles.fs = opened[i].first;
        m_folders.clear();
        m_unreadableFolders.clear();
        QString ignored;
        const std::optional<Child> control = find(QStringLiteral("iPod_Control"), &ignored);
        if (control && control->folder)
            chosen = i;
    }
    m_hasIPodControl = chosen >= 0;
    if (chosen < 0) {
        chosen = 0;
        for (qsizetype i = 1; i < opened.size(); ++i) {
            if (opened[i].first->block_count * opened[i].first->block_size
                > opened[chosen].first->block_count * opened[chosen].first->block_size)
                chosen = i;
        }
    }
    for (qsizetype i = 0; i < opened.size(); ++i) {
        if (i != chosen)
            tsk_fs_close(opened[i].first);
    }
    handles.fs = opened[chosen].first;
    m_folders.clear();
    m_unreadableFolders.clear();
    m_description =
        QStringLiteral("%1, %2").arg(opened[chosen].second, QLatin1String(volumeTypeName(handles.fs->ftype)));
    return true;
}

const DiskImageVolume::Folder* DiskImageVolume::folder(quint64 inode, QString* error)
{
    if (const auto it = m_folders.constFind(inode); it != m_folders.cend())
        return &*it;
    if (const auto it = m_unreadableFolders.constFind(inode); it != m_unreadableFolders.cend()) {
        *error = *it;
        return nullptr;
    }
    TSK_FS_DIR* dir = tsk_fs_dir_open_meta(m_handles->fs, inode);
    if (!dir) {
        const QString reason = TskImage::lastLibraryError();
        *error = reason.isEmpty() ? QStringLiteral("the folder cannot be read") : reason;
        m_unreadableFolders.insert(inode, *error);
        return nullptr;
    }
    Folder children;
    const size_t count = std::min<size_t>(tsk_fs_dir_getsize(dir), kMaxFolderEntries);
    for (size_t i = 0; i < count; ++i) {
        TSK_FS_FILE* entry = tsk_fs_dir_get(dir, i);
        if (!entry)
            continue;
        const TSK_FS_NAME* name = entry->name;
        if (name && (name->flags & TSK_FS_NAME_FLAG_ALLOC) && name->type != TSK_FS_NAME_TYPE_VIRT
            && name->type != TSK_FS_NAME_TYPE_VIRT_DIR) {
            const QString text = QString::fromUtf8(name->name);
            if (isPlainName(text))
                children.append({text, quint64(name->meta_addr), name->type == TSK_FS_NAME_TYPE_DIR});
        }
        tsk_fs_file_close(entry);
    }
    tsk_fs_dir_close(dir);
    tsk_error_reset();
    return &*m_folders.insert(inode, children);
}

std::optional<DiskImageVolume::Child> DiskImageVolume::find(const QString& path, QString* error)
{
    const QStringList parts = partsOf(path);
    if (parts.size() > kMaxPathParts) {
        *error = QStringLiteral("path of more than %1 parts").arg(kMaxPathParts);
        return std::nullopt;
    }
    Child at{QString(), quint64(m_handles->fs->root_inum), true};
    QString walked;
    for (const QString& part : parts) {
        if (!isPlainName(part)) {
            *error = QStringLiteral("path refused: \"%1\"").arg(part);
            return std::nullopt;
        }
        if (!at.folder) {
            *error = QStringLiteral("%1 is not a folder").arg(walked);
            return std::nullopt;
        }
        QString reason;
        const Folder* children = folder(at.inode, &reason);
        if (!children) {
            *error = QStringLiteral("folder /%1 cannot be read from the image: %2").arg(walked, reason);
            return std::nullopt;
        }
        const Child* match = nullptr;
        for (const Child& child : *children) {
            if (child.name == part) {
                match = &child;
                break;
            }
            if (!match && child.name.compare(part, Qt::CaseInsensitive) == 0)
                match = &child;
        }
        if (!match) {
            *error = QStringLiteral("No such file or directory");
            return std::nullopt;
        }
        at = *match;
        walked += (walked.isEmpty() ? QString() : QStringLiteral("/")) + match->name;
    }
    return at;
}

bool DiskImageVolume::list(const QString& folderPath, QList<Entry>* entries, QString* error)
{
    const std::optional<Child> at = find(folderPath, error);
    if (!at)
        return false;
    if (!at->folder) {
        *error = QStringLiteral("Not a directory");
        return false;
    }
    const Folder* children = folder(at->inode, error);
    if (!children)
        return false;
    entries->clear();
    for (const Child& child : *children)
        entries->append({child.name, child.folder});
    return true;
}

std::unique_ptr<SourceFile> DiskImageVolume::open(const QString& path, QString* error)
{
    const std::optional<Child> at = find(path, error);
    if (!at)
        return nullptr;
    if (at->folder) {
        *error = QStringLiteral("Is a directory");
        return nullptr;
    }
    TSK_FS_FILE* file = tsk_fs_file_open_meta(m_handles->fs, nullptr, at->inode);
    if (!file || !file->meta || file->meta->type != TSK_FS_META_TYPE_REG) {
        const QString reason = TskImage::lastLibraryError();
        if (file)
            tsk_fs_file_close(file);
        *error = reason.isEmpty() ? QStringLiteral("not a regular file") : reason;
        return nullptr;
    }
    return std::make_unique<ImageSongFile>(m_handles, file);
}
