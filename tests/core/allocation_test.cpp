/*
 * Tests the allocator's planned failures and its count of live blocks, with the shared switch
 * reset around each test.
 */
#include "core/allocation.h"

#include <gtest/gtest.h>

using namespace core;

class AllocationSwitch : public ::testing::Test {
protected:
    void SetUp() override { resetAllocationSwitch(); }
    void TearDown() override { resetAllocationSwitch(); }
};

TEST_F(AllocationSwitch, FailsExactlyTheNthRequestFromNow)
{
    void* first = allocateBlock(8);
    // Counting starts here: second is request 1, third is request 2 and fails, fourth succeeds
    // again.
    failNthAllocation(2);
    void* second = allocateBlock(8);
    void* third = allocateBlock(8);
    void* fourth = allocateBlock(8);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, nullptr);
    EXPECT_EQ(third, nullptr);
    EXPECT_NE(fourth, nullptr);
    // The total includes the refused request and the one made before the failure was planned.
    EXPECT_EQ(allocationCount(), 4);
    for (void* block : {first, second, fourth})
        releaseBlock(block);
}

TEST_F(AllocationSwitch, CountsLiveBlocksAndResets)
{
    // A baseline, so blocks already alive elsewhere do not matter.
    const long live = liveBlockCount();
    int* numbers = allocateArray<int>(4);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ(numbers[3], 0);
    EXPECT_EQ(liveBlockCount(), live + 1);
    releaseArray(numbers);
    releaseBlock(nullptr);
    EXPECT_EQ(liveBlockCount(), live);

    // Without the reset, the next request would fail.
    failNthAllocation(1);
    resetAllocationSwitch();
    EXPECT_EQ(allocationCount(), 0);
    void* block = allocateBlock(1);
    EXPECT_NE(block, nullptr);
    releaseBlock(block);
}
