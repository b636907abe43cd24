#pragma once
// Every block of memory that the program may fail to get comes from here: a person's record
// and name, a hit list, a value kept during a merge, a merge's result, the search table, and
// the front ends' own blocks (a curve's points, a search launch record). Only this module
// knows how memory is obtained, so a test can make exactly one of these requests fail and
// see the program take the failure path.
//
// Blocks are plain storage for plain records: whoever holds one releases it exactly once,
// through releaseBlock (or releaseRecord / releaseArray).

#include <cstddef>
#include <new>
#include <type_traits>

namespace core {

// A block of `bytes`, aligned for any plain record, or null when memory runs out.
void* allocateBlock(std::size_t bytes);
// Gives a block back; null is allowed and does nothing.
void releaseBlock(void* block);

// A value-initialised (zero-filled) plain record, or null.
template <typename T>
T* allocateRecord()
{
    static_assert(std::is_trivially_destructible_v<T>, "blocks hold plain records only");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    void* block = allocateBlock(sizeof(T));
    return block ? new (block) T() : nullptr;
}

// A block for `count` plain records, or null (also for a count of 0).
template <typename T>
void* arrayBlock(std::size_t count)
{
    static_assert(std::is_trivially_destructible_v<T>, "blocks hold plain records only");
    static_assert(alignof(T) <= alignof(std::max_align_t));
    if (count == 0 || count > static_cast<std::size_t>(-1) / sizeof(T))
        return nullptr;
    return allocateBlock(count * sizeof(T));
}

// `count` value-initialised plain records in one block, or null (also for a count of 0).
template <typename T>
T* allocateArray(std::size_t count)
{
    void* block = arrayBlock<T>(count);
    return block ? new (block) T[count]() : nullptr;
}

// The same for records the caller writes in full before reading: not zero-filled first.
template <typename T>
T* allocateArrayForOverwrite(std::size_t count)
{
    void* block = arrayBlock<T>(count);
    return block ? new (block) T[count] : nullptr;
}

template <typename T>
void releaseRecord(T* record)
{
    releaseBlock(record);
}

template <typename T>
void releaseArray(T* records)
{
    releaseBlock(records);
}

// The test switch. Counting starts at the last reset; every request counts, failed or not.
// Arming makes the n-th request from now (1: the very next one) fail, once. Safe to use from
// a test thread while the program runs on another.
void failNthAllocation(long n);
long allocationCount();
// Blocks handed out and not yet released, whenever they were obtained.
long liveBlockCount();
// Disarms the switch and sets the count back to zero.
void resetAllocationSwitch();

} // namespace core
