#pragma once

#include <QString>

#include <tfilestream.h>

// A file opened read-only for TagLib whose reads are checked. TagLib takes a
// read that fails for the end of the file and reads the tags that are left,
// so a disk that fails there would pass unseen: a read that gives fewer
// bytes than the file holds from where it starts is noted as failed.
class CheckedTagStream : public TagLib::FileStream
{
public:
    // The name in the form this platform's file system takes.
    explicit CheckedTagStream(const QString& path);

    TagLib::ByteVector readBlock(unsigned long size) override;

    bool readFailed() const { return m_readFailed; }

private:
    bool m_readFailed = false;
};
