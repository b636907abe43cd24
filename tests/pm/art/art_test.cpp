// The PM pointers are 32 x 32 with their hot spot on the picture, and use only the sixteen
// colours of their palette.

#include <gtest/gtest.h>

#include <cstring>

#include "pm/art/art.h"

namespace {

TEST(PmArt, PointersAre32By32WithTheHotSpotOnThePicture)
{
    const desk::PixelArt* const all[] = {&pm::art::kApplicationPointer, &pm::art::kPeoplePointer,
                                         &pm::art::kCalendarPointer, &pm::art::kSearchPointer};
    for (const desk::PixelArt* art : all) {
        EXPECT_EQ(art->palette.size(), 16u);
        ASSERT_EQ(art->rows.size(), 32u);
        for (const char* row : art->rows) {
            ASSERT_EQ(std::strlen(row), 32u) << row;
            for (const char* key = row; *key; ++key) {
                bool known = *key == '.';
                for (const desk::PaletteEntry& e : art->palette)
                    known = known || e.key == *key;
                EXPECT_TRUE(known) << "'" << *key << "' in " << row;
            }
        }
        EXPECT_EQ(art->hotSpot, (desk::Point{16, 15}));
        EXPECT_TRUE(desk::imageFromArt(*art).isOpaque(16, 15));
    }
}

} // namespace
