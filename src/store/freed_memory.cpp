/*
 * Asks glibc to return free heap memory; elsewhere the call does nothing.
 */
#include "store/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tarvel {

void giveBackFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tarvel
