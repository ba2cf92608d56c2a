#include "library/CheckedTagStream.h"

#include <algorithm>

TagLib::ByteVector CheckedTagStream::readBlock(unsigned long size)
{
    const long at = tell();
    TagLib::ByteVector block = FileStream::readBlock(size);
    const unsigned long held = static_cast<unsigned long>(std::max(0L, length() - at));
    if (block.size() < std::min(size, held))
        m_readFailed = true;
    return block;
}
