// SANE's drivers read the scanner on threads of their own, which they may let be cancelled at any instruction, and
// SANE cancels each at the end of each page. One stopped inside the C library keeps the lock that it held there (of
// the heap, of the threads' stacks), and whatever takes that lock next waits for good: the next page's reader never
// starts, or the helper's own work stops while its signs of life go on. The helper defines the call that asks for
// that, in place of the library's, so that a driver's thread is only ever cancelled where it waits (a read or a
// write), holding none of those locks.

#include <dlfcn.h>
#include <pthread.h>

extern "C" int pthread_setcanceltype(int, int* oldType)
{
    using SetType = int (*)(int, int*);
    static const auto library = reinterpret_cast<SetType>(dlsym(RTLD_NEXT, "pthread_setcanceltype"));
    return library(PTHREAD_CANCEL_DEFERRED, oldType);
}
