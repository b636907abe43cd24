#pragma once
// The look of frames and menus in one place: how much of a window its frame takes, where the
// title bar, its boxes and the menu bar lie, where a point falls on them, and how they are
// drawn; how a menu bar and a pop-up are laid out and drawn; a message box's icons. The engine
// asks the theme its facade handed it in the dialect (desk/dialect.h) and keeps no look of its
// own: a second look is a second theme, not a second frame (the controls' look is the
// dialect's control style and palette, desk/control_style.h). What every look does alike (the
// insets, the border, the menu bar's place, the hit test, the layout of menus) is written here once
// from the numbers a look fills in; a look brings those numbers, the pieces of its title bar and
// its painting.

#include <vector>

#include "desk/menu/menu.h"
#include "desk/raster/painter.h"
#include "desk/window.h"

namespace desk {

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the pieces of a frame lie, in window coordinates; a piece the window lacks is empty.
struct FrameParts {
    int border = 0;
    Rect titleBar; // what counts as the title bar for the pointer
    Rect caption;  // the coloured title bar as it is drawn
    Rect icon;     // opens the window menu
    Rect minimize;
    Rect maximize; // restores a maximised window
    Rect close;
    Rect menuBar;
};

// The picture beside a message box's text.
enum class BoxIcon : std::uint8_t { None, Error, Warning, Information, Question };

// The numbers a look lays out its frames by. With them the engine works out what every look
// does alike: the insets, the border, the menu bar's place, a maximised window and the hit test.
struct FrameMetrics {
    int sizingBorder = 0;
    int dialogBorder = 0;
    int titleHeight = 0; // the title bar, as much as it adds to the top inset
    int menuBarHeight = 0;
    // How far from a corner a sizing border sizes both ways; the border's width where the
    // corner is just its square.
    int cornerReach = 0;
    Size minimizedSize;
};

// The numbers a look lays out its menus by: a bar's titles and a pop-up's items, its columns
// and its size. Menus are written in the system font.
struct MenuMetrics {
    int itemHeight = 0;
    int separatorHeight = 0;
    int popupEdge = 0; // a pop-up's border, and how far a sub-menu overlaps its parent
    int minimumPopupWidth = 0;
    int titlePadding = 0; // each side of a bar title's text
    Point barInset;       // the first title's corner from the bar's top left
    int checkColumn = 0;  // left of a pop-up's texts: the check mark
    int keyGap = 0;       // between the widest text and the widest key text
    int arrowColumn = 0;  // right of everything: the sub-menu arrow
};

// The widest text and the widest key text of a pop-up's items.
struct MenuColumns {
    int text = 0;
    int keys = 0;
};
MenuColumns popupColumns(const Menu& menu, char32_t marker);

// A top-level window that is minimised, which is all frame.
bool minimizedFrame(const Window& window);
// A top-level window with a menu: child windows show none.
bool hasMenuBar(const Window& window);

// The part of a frame's bars at a point in window coordinates: the window-menu icon, a box, the
// title bar or the menu bar, in that order; Nowhere when it is none of them.
HitCode partAt(const FrameParts& parts, Point at);

// What a frame shows besides its window's own state.
struct FrameLook {
    bool active = false;
    HitCode pressed = HitCode::Nowhere; // a box held down
    const Image* icon = nullptr;        // the class icon, if it has one
    const Menu* menuBar = nullptr;
    char32_t marker = U'&';
};

// A look: its metrics, and what it draws and places in its own way.
class FrameTheme {
    FrameMetrics frame_;
    MenuMetrics menus_;

public:
    FrameTheme(const FrameMetrics& frame, const MenuMetrics& menus) : frame_(frame), menus_(menus)
    {}
    virtual ~FrameTheme() = default;

    const FrameMetrics& frameMetrics() const { return frame_; }
    const MenuMetrics& menuMetrics() const { return menus_; }

    Insets insets(const Window& window) const;
    // The client rectangle in window coordinates: inside the insets; none for a minimised
    // top-level window, which is all frame.
    Rect clientArea(const Window& window) const;
    // Where the title bar's pieces lie is the look's own; the border and the menu bar are
    // where the metrics put them:
    virtual FrameParts parts(const Window& window) const = 0;
    // the width of a window's border, a sizing frame's, a dialog frame's, a line or none;
    int frameBorder(const Window& window) const;
    // the menu bar under the title bar, inside the border; empty for a window without one.
    Rect menuBarPart(const Window& window) const;
    // Where a point in window coordinates lies, the client area included.
    HitCode hitTest(const Window& window, Point at) const;
    // Draws the frame into `store`, the window's own (0, 0) at `origin`, changing only `clip`.
    virtual void paintFrame(const Window& window, Bitmap& store, Point origin, const Region& clip,
                            const FrameLook& how) const = 0;

    // A maximised top-level window's rectangle on the screen: its sizing border lies off the
    // screen, so what is inside reaches the edges.
    Rect maximized(const Window& window, const Rect& screen) const;
    // A minimised top-level window's size, and the smallest a window is sized to by the mouse.
    Size minimizedSize() const { return frame_.minimizedSize; }
    virtual Size smallestTrack(const Window& window) const = 0;

    // The titles of a bar laid out from the left of `bar`, in item order, in the coordinates
    // of `bar`; a title that does not fit is an empty rectangle.
    std::vector<Rect> menuBarLayout(const Menu& menu, const Rect& bar, char32_t marker) const;
    virtual void paintMenuBar(Painter& painter, const Menu& menu, const Rect& bar,
                              char32_t marker) const = 0;
    // A pop-up's size and its items' rectangles in its own coordinates.
    Size popupSize(const Menu& menu, char32_t marker) const;
    std::vector<Rect> popupLayout(const Menu& menu, char32_t marker) const;
    virtual void paintPopup(Painter& painter, const Menu& menu, char32_t marker) const = 0;
    // How far a sub-menu overlaps the pop-up it opens from.
    int popupOverlap() const { return menus_.popupEdge; }

    // A message box's icon, 32 pixels square; null for BoxIcon::None.
    virtual const Image* messageBoxIcon(BoxIcon icon) const = 0;
};

} // namespace desk
