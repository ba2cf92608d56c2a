#include "library/IPodVolume.h"

bool IPodVolume::exists(const QString& path)
{
    QString error;
    return open(path, &error) != nullptr;
}

std::optional<QByteArray> IPodVolume::readWhole(const QString& path, qint64 maxBytes, QString* error)
{
    const std::unique_ptr<SourceFile> file = open(path, error);
    if (!file)
        return std::nullopt;
    const qint64 size = file->size();
    if (size > maxBytes) {
        *error = QStringLiteral("%1 bytes, more than a file of its kind can be").arg(size);
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 got = file->readAt(done, bytes.data() + done, size - done);
        if (got <= 0) {
            *error = got < 0 ? file->errorString() : QStringLiteral("ends at byte %1 of %2").arg(done).arg(size);
            return std::nullopt;
        }
        done += got;
    }
    return bytes;
}
