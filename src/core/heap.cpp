#include "core/heap.h"

#include "core/workers.h"

#include <malloc.h>

namespace tarvel {

void keepHeapNearItsUse()
{
    // Fixed, unlike the default, which rises to the size of each mapped block freed, up to 32 MiB.
    constexpr int mappedFrom = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, mappedFrom);
    // Glibc gives a thread at its first allocation a heap that no living thread holds, a new one while they are
    // fewer than the cap, and it stays the thread's for its life. Past the cap it hands out the next heap in turn,
    // the window thread's among them, whose screens then wait on its lock. So the workers, started here before any
    // other thread, take a heap each, and the window's is never theirs; a thread started later may share any.
    mallopt(M_ARENA_MAX, 1 + workerThreads);
    startWorkers();
}

void giveBackFreedMemory()
{
    malloc_trim(0);
}

} // namespace tarvel
