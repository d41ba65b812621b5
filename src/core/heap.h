#pragma once

// How the process's heap holds what it is given back.

namespace tarvel {

/// Has a large block freed go back to the system at once, and the threads share a heap for the window's thread and
/// one for each worker (`Work`), which it starts. Glibc otherwise keeps in its heaps blocks as large as the largest
/// given back so far, and gives each thread that reads a list a heap of its own: a million ids read again on threads
/// of their own would stay as memory freed but held, several times over. Called first, before any thread starts.
void keepHeapNearItsUse();

/// Hands back to the system the pages of the heaps that hold nothing, such as those of a page cache just let go.
void giveBackFreedMemory();

} // namespace tarvel
