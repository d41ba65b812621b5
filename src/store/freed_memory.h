#pragma once

#include <cstddef>

namespace tarvel {

/// Hands back to the system the memory that the heap keeps after large blocks have been freed, such as the ids of
/// a long list that another has replaced: the allocator keeps freed memory for later, so a list read anew at each
/// order or search would otherwise leave the process as large as its largest moment. It takes a few milliseconds.
void giveBackFreedMemory();

/// Ids fewer than this are not worth a trim when they go.
constexpr std::size_t fewestIdsGivenBack = 100'000;

} // namespace tarvel
