#include "library/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace LargePages {

namespace {

// The whole pages inside [data, data + bytes): the pages at its ends may
// hold other allocations. begin == end when there are none.
std::pair<quintptr, quintptr> wholePages(const void* data, qint64 bytes)
{
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<quintptr>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto end =
        (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(std::max<qint64>(bytes, 0))) & ~(pageSize - 1);
    return {begin, std::max(begin, end)};
}

} // namespace

void prefer(const void* data, qint64 bytes)
{
#ifdef MADV_HUGEPAGE
    // Only the whole pages inside the table are advised.
    const auto [begin, end] = wholePages(data, bytes);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

void prefault(const void* data, qint64 bytes)
{
#ifdef MADV_POPULATE_WRITE
    // A kernel without it (before 5.14) refuses the advice; the pages then
    // come one fault at a time, as without this call.
    const auto [begin, end] = wholePages(data, bytes);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace LargePages
