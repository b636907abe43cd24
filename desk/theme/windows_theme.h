#pragma once
// The Windows look of frames and menus: the grey 3-D frame with its dark blue title bar, the
// three boxes and the window-menu icon, and the menus that drop from its bar; and of the
// controls: raised buttons, sunken fields and lists, disabled text engraved in grey over white.
// A facade that speaks Win32 hands both to the engine in its dialect, with the look's palette
// (desk/theme/windows_look.h).

#include "desk/control_style.h"
#include "desk/frame_theme.h"

namespace desk {

// The metrics of the look, as Win32's system metrics report them.
constexpr int kSizingBorder = 4;
constexpr int kDialogBorder = 3;
constexpr int kCaptionHeight = 19; // the title bar and the line under it
constexpr int kMenuBarHeight = 19;

constexpr FrameMetrics kWindowsFrameMetrics{
    .sizingBorder = kSizingBorder,
    .dialogBorder = kDialogBorder,
    .titleHeight = kCaptionHeight,
    .menuBarHeight = kMenuBarHeight,
    .cornerReach = kSizingBorder, // a corner sizes both ways on its square alone
    .minimizedSize = {160, 24},
};

constexpr MenuMetrics kWindowsMenuMetrics{
    .itemHeight = 20,
    .separatorHeight = 8,
    .popupEdge = 3, // the raised border and a pixel of air inside it
    .minimumPopupWidth = 80,
    .titlePadding = 7,
    .barInset = {0, 0},
    .checkColumn = 18,
    .keyGap = 16,
    .arrowColumn = 18, // the key texts end where it begins
};

class WindowsTheme : public FrameTheme {
public:
    WindowsTheme() : FrameTheme(kWindowsFrameMetrics, kWindowsMenuMetrics) {}

    FrameParts parts(const Window& window) const override;
    void paintFrame(const Window& window, Bitmap& store, Point origin, const Region& clip,
                    const FrameLook& how) const override;

    Size smallestTrack(const Window& window) const override;

    void paintMenuBar(Painter& painter, const Menu& menu, const Rect& bar,
                      char32_t marker) const override;
    void paintPopup(Painter& painter, const Menu& menu, char32_t marker) const override;

    const Image* messageBoxIcon(BoxIcon icon) const override;
};

class WindowsControlStyle : public ControlStyle {
public:
    Rect paintButton(Painter& painter, const Rect& r, const Palette& palette,
                     bool pressed) const override;
    Rect paintSunkenBox(Painter& painter, const Rect& r, const Palette& palette) const override;
    void paintGreyedLabel(Painter& painter, Point at, std::u32string_view text, int underline,
                          const Font& font, const Palette& palette) const override;
};

const FrameTheme& windowsTheme();
const ControlStyle& windowsControlStyle();

} // namespace desk
