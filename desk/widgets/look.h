#pragma once
// How the controls draw: one paint session at a time, and the pieces of their look (raised and
// sunken edges, the etched line, the dotted focus frame, text with its underlined mnemonic, the
// greyed text of a disabled control, the little arrows) in the palette and the control style
// the program's dialect hands the desk.

#include <optional>
#include <string_view>

#include "desk/control_style.h"
#include "desk/raster/painter.h"
#include "desk/update.h"
#include "desk/widgets/control.h"

namespace desk::widgets {

// A paint of one window's client area: opened by the constructor, closed by the destructor.
class Canvas {
public:
    Canvas(Desk& desk, WindowId window);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Desk& desk() { return desk_; }
    // The dialect's look of controls, and its colours.
    const ControlStyle& style() const { return *style_; }
    const Palette& palette() const { return *palette_; }
    ContextId context() const { return start_.context; }
    Painter& painter() { return *painter_; }
    Size size() const { return size_; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    // Asks the parent for the colours (host.colours): the colour of the brush it gives, or
    // `fallback`, or none for a hollow brush. The text colours end up in text() and
    // background().
    std::optional<Pixel> askColours(const ControlHost& host, WindowId window, Pixel fallback);
    // The same, then fills the client area with that colour.
    void eraseWith(const ControlHost& host, WindowId window, Pixel fallback);
    Pixel text() const { return text_; }
    Pixel background() const { return background_; }

    void fill(const Rect& r, Pixel colour) { painter_->fillRect(r, colour); }
    // A painter that reaches only `r` (client coordinates) of what this paint may change.
    Painter clippedTo(const Rect& r);

private:
    Desk& desk_;
    const ControlStyle* style_;
    const Palette* palette_;
    PaintStart start_;
    Bitmap nowhere_;
    Bitmap* target_ = &nowhere_;
    Point origin_;
    Region clip_;
    std::optional<Painter> painter_;
    Size size_;
    Pixel text_;
    Pixel background_;
};

// A frame one pixel wide: top and left in one colour, bottom and right in another.
void edge(Canvas& c, const Rect& r, Pixel topLeft, Pixel bottomRight);
// The face of a button, raised or pressed; the rectangle left inside is returned.
Rect raisedBox(Canvas& c, const Rect& r, bool pressed);
// The sunken edge of an edit, a list box or a combo box; the rectangle inside is returned.
Rect sunkenBox(Canvas& c, const Rect& r);
// The etched line of a group box or a separator: a grey line with a white one beside it.
void etchedFrame(Canvas& c, const Rect& r);
// The dotted frame of the control with the keyboard focus.
void focusFrame(Canvas& c, const Rect& r);
// A small solid triangle pointing up or down (or either way sideways), centred in `r`.
enum class ArrowDirection : std::uint8_t { Up, Down, Left, Right };
void arrow(Canvas& c, const Rect& r, ArrowDirection direction, Pixel colour);
void arrow(Canvas& c, const Rect& r, bool up, Pixel colour);

enum class Align : std::uint8_t { Left, Centre, Right };

// One line of text in `r`, with the mnemonic underlined; greyed draws it engraved, as a
// disabled control shows it. Returns the text's width.
int drawLabel(Canvas& c, const Font& font, const Rect& r, std::string_view utf8, Align align,
              Pixel colour, bool greyed, char32_t marker, bool centreVertically = false);
// Text in `r`, broken into lines at spaces where it does not fit and `r` holds more than one.
void drawWrapped(Canvas& c, const Font& font, const Rect& r, std::string_view utf8, Align align,
                 Pixel colour, bool greyed, char32_t marker);

} // namespace desk::widgets
