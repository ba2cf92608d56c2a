#include "transfer/FileDeviceStream.h"

#include <QFile>
#include <QFileDevice>

#include <algorithm>

namespace {

constexpr qint64 kBlockBytes = qint64(1) << 20;

} // namespace

// A stream starts at the file's beginning, as a file opened by name does: the
// RIFF reader takes the position it is given for the start of the file, and
// the copy hands its file over with the position at the end.
FileDeviceStream::FileDeviceStream(QFileDevice& file)
    : m_file(file)
    , m_name(QFile::encodeName(file.fileName()))
    , m_failed(!file.seek(0))
{}

TagLib::FileName FileDeviceStream::name() const
{
    return m_name.constData();
}

TagLib::ByteVector FileDeviceStream::readBlock(unsigned long length)
{
    const qint64 wanted = std::min<qint64>(qint64(length), std::max<qint64>(0, m_file.size() - m_file.pos()));
    TagLib::ByteVector block(static_cast<unsigned int>(wanted), '\0');
    const qint64 got = wanted > 0 ? m_file.read(block.data(), wanted) : 0;
    if (got < 0) {
        m_failed = true;
        return {};
    }
    block.resize(static_cast<unsigned int>(got));
    return block;
}

void FileDeviceStream::writeBlock(const TagLib::ByteVector& data)
{
    writeAt(m_file.pos(), data.data(), data.size());
}

void FileDeviceStream::writeAt(qint64 offset, const char* data, qint64 size)
{
    if (!m_file.seek(offset)) {
        m_failed = true;
        return;
    }
    while (size > 0) {
        const qint64 written = m_file.write(data, size);
        if (written <= 0) {
            m_failed = true;
            return;
        }
        data += written;
        size -= written;
    }
}

void FileDeviceStream::insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace)
{
    const qint64 size = data.size();
    if (size != qint64(replace))
        moveTail(qint64(start) + qint64(replace), qint64(start) + size);
    writeAt(qint64(start), data.data(), size);
}

void FileDeviceStream::removeBlock(unsigned long start, unsigned long length)
{
    moveTail(qint64(start) + qint64(length), qint64(start));
}

void FileDeviceStream::moveTail(qint64 from, qint64 to)
{
    const qint64 end = m_file.size();
    from = std::min(from, end);
    QByteArray block(qsizetype(kBlockBytes), Qt::Uninitialized);
    auto move = [&](qint64 at, qint64 count) {
        if (m_failed || !m_file.seek(at) || m_file.read(block.data(), count) != count) {
            m_failed = true;
            return;
        }
        writeAt(at + (to - from), block.constData(), count);
    };
    // Growing, the last block moves first; shrinking, the first does, so
    // that no block is overwritten before it is moved.
    if (to > from) {
        for (qint64 at = end; at > from && !m_failed;) {
            const qint64 count = std::min(kBlockBytes, at - from);
            at -= count;
            move(at, count);
        }
    } else {
        for (qint64 at = from; at < end && !m_failed; at += std::min(kBlockBytes, end - at))
            move(at, std::min(kBlockBytes, end - at));
        truncate(long(end - (from - to)));
    }
}

bool FileDeviceStream::readOnly() const
{
    return !m_file.isWritable();
}

bool FileDeviceStream::isOpen() const
{
    return m_file.isOpen();
}

void FileDeviceStream::seek(long offset, Position p)
{
    const qint64 base = p == Beginning ? 0 : p == Current ? m_file.pos() : m_file.size();
    if (!m_file.seek(std::max<qint64>(0, base + offset)))
        m_failed = true;
}

long FileDeviceStream::tell() const
{
    return long(m_file.pos());
}

long FileDeviceStream::length()
{
    return long(m_file.size());
}

void FileDeviceStream::truncate(long length)
{
    if (!m_file.resize(length))
        m_failed = true;
}
