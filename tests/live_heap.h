#pragma once
// The bytes the program holds on the heap right now, from the allocator's own books: what a
// test of "memory stays flat" compares, rather than the pages the process happens to keep.
// Under AddressSanitizer its allocator keeps the books, to the byte; otherwise glibc's malloc
// does, and counts the blocks each thread keeps cached for reuse as in use, a few kilobytes that
// come and go: compare with some slack.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define WAVELORE_LIVE_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WAVELORE_LIVE_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef WAVELORE_LIVE_HEAP_FROM_SANITIZER
// The sanitizer runtime's own entry; g++ ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace testsupport {

inline std::size_t liveHeapBytes()
{
#ifdef WAVELORE_LIVE_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace testsupport
