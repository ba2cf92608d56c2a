#include "library/DatabaseBytes.h"

#include <QFile>

#include <algorithm>

DatabaseBytes::DatabaseBytes(QByteArrayView bytes)
    : m_size(bytes.size())
    , m_window(reinterpret_cast<const uchar*>(bytes.data()))
    , m_windowEnd(bytes.size())
{}

DatabaseBytes::DatabaseBytes(QFile& file, qint64 size) : m_file(&file), m_size(size) {}

DatabaseBytes::~DatabaseBytes()
{
    releaseWindow();
}

const uchar* DatabaseBytes::moveWindow(qint64 pos, qint64 count)
{
    if (!m_file || m_failed || pos < 0 || count < 0 || pos > m_size || count > m_size - pos)
        return nullptr;
    releaseWindow();
    const qint64 length = std::min(m_size - pos, std::max(count, kWindowSize));
    // Read, not mapped: a mapped file whose iPod is pulled mid-load kills the
    // program on the next access, while a read simply fails and the load
    // keeps what it has. The buffer is reused, so a window costs one copy.
    if (!m_file->seek(pos)) {
        m_failed = true;
        return nullptr;
    }
    m_readBuffer.resize(length);
    if (m_file->read(m_readBuffer.data(), length) != length) {
        m_failed = true;
        return nullptr;
    }
    m_window = reinterpret_cast<const uchar*>(m_readBuffer.constData());
    m_windowStart = pos;
    m_windowEnd = pos + length;
    return m_window;
}

void DatabaseBytes::releaseWindow()
{
    m_window = nullptr;
    m_windowStart = 0;
    m_windowEnd = 0;
}
