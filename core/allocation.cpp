/*
 * Numbers each request before trying it, so the armed failure can be matched by number, while live
 * blocks are counted apart and outlast a reset.
 */
#include "core/allocation.h"

#include <atomic>
#include <cstdlib>

namespace core {

namespace {

std::atomic<long> requests{0};
std::atomic<long> failingRequest{0}; // 0: disarmed
std::atomic<long> liveBlocks{0};

} // namespace

void* allocateBlock(std::size_t bytes)
{
    long request = requests.fetch_add(1) + 1;
    long failing = request;
    // Matching and disarming are one atomic step, so a single request fails even when several
    // threads allocate at once.
    if (failingRequest.compare_exchange_strong(failing, 0))
        return nullptr;
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block)
        liveBlocks.fetch_add(1);
    return block;
}

void releaseBlock(void* block)
{
    if (!block)
        return;
    liveBlocks.fetch_sub(1);
    std::free(block);
}

void failNthAllocation(long n)
{
    // After 5 requests, n = 2 stores 7.
    failingRequest.store(n > 0 ? requests.load() + n : 0);
}

long allocationCount()
{
    return requests.load();
}

long liveBlockCount()
{
    return liveBlocks.load();
}

void resetAllocationSwitch()
{
    failingRequest.store(0);
    requests.store(0);
}

} // namespace core
