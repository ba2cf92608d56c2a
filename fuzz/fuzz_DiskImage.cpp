#include "device/DdrescueMap.h"
#include "device/DiskImageVolume.h"
#include "library/VolumeDatabaseLoad.h"
#include "settings/UiText.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

const UiText& english()
{
    static const UiText uiText = [] {
        UiText text;
        text.SetLanguage(QStringLiteral("english"));
        return text;
    }();
    return uiText;
}

// The fuzzer's bytes as an image file.
class BytesImage : public SourceFile
{
public:
    explicit BytesImage(QByteArrayView bytes) : m_bytes(bytes) {}

    qint64 readAt(qint64 offset, char* data, qint64 maxSize) override
    {
        if (offset < 0 || offset > m_bytes.size())
            return -1;
        const qint64 count = std::min(maxSize, m_bytes.size() - offset);
        std::memcpy(data, m_bytes.data() + offset, size_t(count));
        return count;
    }
    qint64 size() const override { return m_bytes.size(); }
    QDateTime modified() const override { return {}; }
    QString errorString() const override { return QStringLiteral("Input/output error"); }

private:
    QByteArrayView m_bytes;
};

// Every folder below `folder`, each file read whole, within a few levels.
void walk(IPodVolume& volume, const QString& folder, int depth)
{
    QList<IPodVolume::Entry> entries;
    QString error;
    if (depth > 4 || !volume.list(folder, &entries, &error))
        return;
    for (const IPodVolume::Entry& entry : std::as_const(entries)) {
        const QString path = folder + u'/' + entry.name;
        if (entry.folder)
            walk(volume, path, depth + 1);
        else
            volume.readWhole(path, 1 << 20, &error);
    }
}

} // namespace

// Any bytes as a disk image: the partition map and the file system are read
// through the library, which must end on every loop and never read outside
// the image; the map parser takes the same bytes as text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    DdrescueMap::parse(bytes, &error);
    bool notAnImage = false;
    std::unique_ptr<DiskImageVolume> volume =
        DiskImageVolume::open(std::make_unique<BytesImage>(bytes), QStringLiteral("fuzz"), {}, &error, &notAnImage);
    if (!volume)
        return 0;
    walk(*volume, QString(), 0);
    const QString database = VolumeDatabaseLoad::databasePath(*volume);
    if (!database.isEmpty()) {
        Library library;
        VolumeDatabaseLoad::load(*volume, database, library, english(), &error);
    }
    return 0;
}
