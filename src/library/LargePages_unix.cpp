#include "library/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

namespace LargePages {

void prefer(const void* data, qint64 bytes)
{
#ifdef MADV_HUGEPAGE
    // Only the whole pages inside the table are advised: the pages at its
    // ends may hold other allocations.
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = (reinterpret_cast<quintptr>(data) + pageSize - 1) & ~(pageSize - 1);
    const auto end = (reinterpret_cast<quintptr>(data) + static_cast<quintptr>(bytes)) & ~(pageSize - 1);
    if (bytes > 0 && end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace LargePages
