#pragma once

#include <QByteArray>

#include <tiostream.h>

class QFileDevice;

// Lets TagLib read and write an open file, which may have no name yet (the
// temporary copy). Remembers when a read or write of the file failed, since
// TagLib does not ask.
class FileDeviceStream : public TagLib::IOStream
{
public:
    explicit FileDeviceStream(QFileDevice& file);

    bool failed() const { return m_failed; }

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0, unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override;
    bool isOpen() const override;
    void seek(long offset, Position p = Beginning) override;
    void clear() override {}
    long tell() const override;
    long length() override;
    void truncate(long length) override;

private:
    // Moves the bytes from `from` to the end so that they start at `to`,
    // a block at a time, and cuts the file after them.
    void moveTail(qint64 from, qint64 to);
    void writeAt(qint64 offset, const char* data, qint64 size);

    QFileDevice& m_file;
    QByteArray m_name;
    bool m_failed = false;
};
