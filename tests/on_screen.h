#pragma once
// The small screens a program's windows are tried on, and what standing on one means.

#include <gtest/gtest.h>

#include "desk/raster/geometry.h"

namespace testscreen {

inline constexpr desk::Size kSmallScreens[] = {{800, 600}, {640, 480}};

// Wholly on the screen, or from its top left where the window is larger.
inline void expectOnScreen(const desk::Rect& r, desk::Size screen)
{
    if (r.width() > screen.width) {
        EXPECT_EQ(r.left, 0);
    } else {
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, screen.width);
    }
    if (r.height() > screen.height) {
        EXPECT_EQ(r.top, 0);
    } else {
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.bottom, screen.height);
    }
}

} // namespace testscreen
