#include "core/heap.h"

#include <malloc.h>

namespace tarvel {

void keepHeapNearItsUse()
{
    // Fixed, unlike the default, which rises to the size of each mapped block freed, up to 32 MiB.
    constexpr int mappedFrom = 128 << 10;
    constexpr int heaps = 2; // the window's thread, and the workers'
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    mallopt(M_ARENA_MAX, heaps);
}

void giveBackFreedMemory()
{
    malloc_trim(0);
}

} // namespace tarvel
