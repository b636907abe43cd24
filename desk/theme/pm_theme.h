#pragma once
// The Presentation Manager look of frames and menus: the pale grey frame with its notched
// corners, the title bar with the window-menu button on the left, the title in the middle and
// the minimise and maximise buttons on the right, the menu bar whose chosen title stands out
// raised, and the pop-ups with their key column; a minimised window is its icon over its
// title; message boxes carry PM's icons. And the controls: push buttons in a black outline with
// rounded corners, fields and lists in a thin sunken edge, disabled text plainly grey. The PM
// facade hands both to the engine in its dialect, with the look's palette
// (desk/theme/pm_look.h).

#include "desk/control_style.h"
#include "desk/frame_theme.h"

namespace desk {

// The metrics of the look.
constexpr int kPmSizingBorder = 4;
constexpr int kPmDialogBorder = 3;
constexpr int kPmTitleHeight = 20; // the title bar, its buttons square with it
constexpr int kPmMenuBarHeight = 20;
// How far from a corner the border sizes both ways; the frame marks the place with a notch.
constexpr int kPmCornerReach = 20;

constexpr FrameMetrics kPmFrameMetrics{
    .sizingBorder = kPmSizingBorder,
    .dialogBorder = kPmDialogBorder,
    .titleHeight = kPmTitleHeight,
    .menuBarHeight = kPmMenuBarHeight,
    .cornerReach = kPmCornerReach,
    .minimizedSize = {88, 52}, // the icon over a line of the title
};

constexpr MenuMetrics kPmMenuMetrics{
    .itemHeight = 18,
    .separatorHeight = 6,
    .popupEdge = 2, // a dark line, then a raised bevel
    .minimumPopupWidth = 64,
    .titlePadding = 6,
    .barInset = {2, 1},
    .checkColumn = 16,
    .keyGap = 14,
    .arrowColumn = 18, // the arrow and a little air after it
};

class PmTheme : public FrameTheme {
public:
    PmTheme() : FrameTheme(kPmFrameMetrics, kPmMenuMetrics) {}

    FrameParts parts(const Window& window) const override;
    void paintFrame(const Window& window, Bitmap& store, Point origin, const Region& clip,
                    const FrameLook& how) const override;

    Size smallestTrack(const Window& window) const override;

    void paintMenuBar(Painter& painter, const Menu& menu, const Rect& bar,
                      char32_t marker) const override;
    void paintPopup(Painter& painter, const Menu& menu, char32_t marker) const override;

    const Image* messageBoxIcon(BoxIcon icon) const override;
};

class PmControlStyle : public ControlStyle {
public:
    Rect paintButton(Painter& painter, const Rect& r, const Palette& palette,
                     bool pressed) const override;
    Rect paintSunkenBox(Painter& painter, const Rect& r, const Palette& palette) const override;
    void paintGreyedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                          const Font& font, const Palette& palette) const override;
};

const FrameTheme& pmTheme();
const ControlStyle& pmControlStyle();

} // namespace desk
