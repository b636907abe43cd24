// The sounds of the Windows programs: the dialogs greeting the user, and the shutdown chord.

#include <gtest/gtest.h>

#include "tests/movie/program.h"
#include "win32/resource_ids.h"

namespace {

using desk::media::Heard;
using movietest::Program;
using movietest::WorkingFolder;

const std::vector<desk::media::SoundRequest>& asked(Program& program)
{
    return program.driver.desk().soundRequests;
}

TEST(Sounds, ShuttingDownPlaysTheChordWithoutWaiting)
{
    WorkingFolder folder({"chord.wav"});
    Program program;
    program.type("s");
    ASSERT_TRUE(program.driver.quit());
    ASSERT_FALSE(asked(program).empty());
    const desk::media::SoundRequest& request = asked(program).back();
    EXPECT_EQ(request.file, "chord.wav");
    EXPECT_EQ(request.heard, Heard::File);
    EXPECT_TRUE(request.flags.noWait);
    EXPECT_FALSE(request.flags.wait);
}

} // namespace
