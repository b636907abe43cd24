// The scroll bar's arithmetic: where the thumb stands and where a dragged thumb leads, for
// any number of rows an int holds.

#include <gtest/gtest.h>

#include <climits>

#include "desk/widgets/scroll_bar.h"

namespace {

using desk::Rect;
using desk::widgets::firstForThumb;
using desk::widgets::Orientation;
using desk::widgets::ScrollState;
using desk::widgets::thumbRect;

// 600 high: a track of 568 between the arrows.
constexpr Rect kBar{0, 0, 16, 600};
constexpr int kTrackTop = 16, kTrackBottom = 584;

TEST(ScrollBar, TheThumbSpansTheTrackInProportionAtAnyRowCount)
{
    struct Case {
        int count;
        int visible;
        int thumb; // its height
    };
    const Case cases[] = {
        {1000, 500, 284},
        {4'800'000, 569, 8}, // a help topic of 300,000 lines, in pixels
        {INT_MAX / 2, 1'000'000, 8},
        {INT_MAX, INT_MAX / 2, 283},
        {INT_MAX, 600, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        const int last = ScrollState{0, c.visible, c.count}.lastFirst();
        const Rect top = thumbRect(kBar, {0, c.visible, c.count});
        const Rect bottom = thumbRect(kBar, {last, c.visible, c.count});
        const Rect middle = thumbRect(kBar, {last / 2, c.visible, c.count});
        EXPECT_EQ(top.height(), c.thumb);
        EXPECT_EQ(top.top, kTrackTop);
        EXPECT_EQ(bottom.bottom, kTrackBottom);
        EXPECT_NEAR(middle.top - kTrackTop, (kTrackBottom - c.thumb - kTrackTop) / 2, 1);

        // A thumb dragged to either end of the track, or past it, leads to that end.
        for (int at : {INT_MIN, kTrackTop - 50, kTrackTop})
            EXPECT_EQ(firstForThumb(kBar, {0, c.visible, c.count}, at), 0) << at;
        for (int at : {kTrackBottom - c.thumb, kTrackBottom, INT_MAX})
            EXPECT_EQ(firstForThumb(kBar, {0, c.visible, c.count}, at), last) << at;
        // Half way down leads half way through.
        const int half = kTrackTop + (kTrackBottom - c.thumb - kTrackTop) / 2;
        EXPECT_NEAR(double(firstForThumb(kBar, {0, c.visible, c.count}, half)), last / 2.0,
                    double(last) / (kTrackBottom - c.thumb - kTrackTop) + 1);
    }
}

TEST(ScrollBar, ACrosswiseBarIsWorkedOutAsTheUprightOne)
{
    const Rect across{0, 0, 600, 16};
    const ScrollState s{INT_MAX - 600, 600, INT_MAX};
    const Rect thumb = thumbRect(across, s, Orientation::Horizontal);
    EXPECT_EQ(thumb.right, kTrackBottom);
    EXPECT_EQ(thumb.width(), 8);
    EXPECT_EQ(firstForThumb(across, s, kTrackBottom, Orientation::Horizontal), s.first);
}

} // namespace
