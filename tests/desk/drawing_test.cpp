// Pens, lines and text, pixel by pixel on small cases.

#include <gtest/gtest.h>

#include "desk/desk.h"
#include "desk/screen.h"
#include "tests/desk/test_window.h"

using desktest::Program;

namespace {

// Draws through the Windows calls on the UI thread, then reads the headless desk's screen bitmap,
// or the values those calls gave back, and compares them with exact expectations. The fixture
// opens one borderless popup at 0, 0, so client and screen coordinates agree and a test can look
// up the very x and y it drew at. The function handed to Program stores the handle in `window`,
// drawOnce lends a context of that window to a lambda, and ink and row turn screen pixels into
// booleans and strings.
HWND window;
constexpr desk::Pixel kBlack = desk::rgb(0, 0, 0);
constexpr desk::Pixel kWhite = desk::rgb(255, 255, 255);

// Draws with `draw` on a fresh black 100 x 40 window at the screen's origin.
void drawOnce(Program& p, const std::function<void(HDC)>& draw)
{
    // The lambda captures by reference and callers read the screen straight afterwards, so this
    // relies on ui returning once the task has run.
    p.ui([&] {
        HDC dc = GetDC(window);
        draw(dc);
        ReleaseDC(window, dc);
    });
}

bool ink(Program& p, int x, int y)
{
    // Any colour but pure black counts as ink, so the answer means "drawn" only where the
    // background is still black.
    return p.driver.desk().screen->pixels.at(x, y) != kBlack;
}

std::string row(Program& p, int y, int from, int to)
{
    std::string s;
    // `to` is left out: row(program, 5, 0, 10) gives ten characters, for x 0 to 9.
    for (int x = from; x < to; ++x)
        s += ink(p, x, y) ? '#' : '.';
    return s;
}

struct Drawing : ::testing::Test {
    Program program{[] { window = desktest::makeWindow(WS_POPUP | WS_VISIBLE, 0, 0, 100, 40); }};
};

} // namespace

TEST_F(Drawing, LineToLeavesOutTheLastPoint)
{
    drawOnce(program, [](HDC dc) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 2, 5, nullptr);
        LineTo(dc, 8, 5);
        // The old object goes back first, because a pen still selected into a context cannot be
        // deleted.
        SelectObject(dc, old);
        DeleteObject(pen);
    });
    // Drawn from x 2 to x 8, the line covers 2 to 7: two dots, six marks, two dots.
    EXPECT_EQ(row(program, 5, 0, 10), "..######..");
}

TEST_F(Drawing, DottedOneSpotPensSetEveryOtherPixel)
{
    drawOnce(program, [](HDC dc) {
        HPEN pen = CreatePen(PS_DOT, 0, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 0, 3, nullptr);
        LineTo(dc, 10, 3);
        SelectObject(dc, old);
        DeleteObject(pen);
    });
    // The pattern starts with ink at x 0 and goes on at 2, 4, 6 and 8.
    EXPECT_EQ(row(program, 3, 0, 10), "#.#.#.#.#.");
}

TEST_F(Drawing, WideGeometricPensAreTwoPixelsThickWithRoundEnds)
{
    drawOnce(program, [](HDC dc) {
        LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
        HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 2, &brush, 0, nullptr);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 10, 20, nullptr);
        LineTo(dc, 30, 20);
        SelectObject(dc, old);
        DeleteObject(pen);
    });
    // Column 20 is halfway between the ends at 10 and 30, so the round caps cannot add to the
    // count; each inked pixel adds one.
    int thickness = 0;
    for (int y = 15; y < 25; ++y)
        thickness += ink(program, 20, y);
    EXPECT_EQ(thickness, 2);
    // Two rows cannot be centred on y 20, so the cap may show in row 20 or row 19. A one-pixel
    // line would leave x 30 out.
    EXPECT_TRUE(ink(program, 30, 20) || ink(program, 30, 19)) << "a geometric pen reaches its end";
    EXPECT_FALSE(ink(program, 33, 20));
}

TEST_F(Drawing, SelectedObjectsCannotBeDeletedAndStockObjectsSurviveDeletion)
{
    // Each starts as the opposite of what is expected, so a lambda that never ran fails the test.
    BOOL whileSelected = TRUE, afterwards = FALSE, stock = FALSE;
    drawOnce(program, [&](HDC dc) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        HGDIOBJ old = SelectObject(dc, pen);
        whileSelected = DeleteObject(pen);
        // SelectObject returns the object it replaces; getting `pen` back shows that the refused
        // deletion left it selected.
        EXPECT_EQ(SelectObject(dc, old), pen);
        afterwards = DeleteObject(pen);
        stock = DeleteObject(GetStockObject(BLACK_PEN));
        EXPECT_NE(SelectObject(dc, GetStockObject(BLACK_PEN)), nullptr);
    });
    EXPECT_FALSE(whileSelected);
    EXPECT_TRUE(afterwards);
    EXPECT_TRUE(stock);
}

TEST_F(Drawing, TheDefaultFontMeasuresSevenBySixteen)
{
    TEXTMETRIC tm{};
    drawOnce(program, [&](HDC dc) { GetTextMetrics(dc, &tm); });
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmHeight, 16);
}

TEST_F(Drawing, RightAlignedTextEndsAtItsPointOnItsOpaqueBackground)
{
    SIZE extent{};
    drawOnce(program, [&](HDC dc) {
        SetTextColor(dc, RGB(255, 255, 255));
        SetBkColor(dc, RGB(0, 0, 255));
        SetBkMode(dc, OPAQUE);
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        // The text is two bytes, a plus sign and 0xBD, the one-half sign in the Windows Latin code
        // page. With TA_RIGHT it fills x 60 - extent.cx to 59.
        TextOut(dc, 60, 10, "+\xBD", 2);
        GetTextExtentPoint32(dc, "+\xBD", 2, &extent);
    });
    ASSERT_GT(extent.cx, 0);
    const desk::Bitmap& s = program.driver.desk().screen->pixels;
    EXPECT_EQ(s.at(60, 12), kBlack) << "nothing at or right of the point";
    EXPECT_EQ(s.at(60 - extent.cx - 1, 12), kBlack);
    int inked = 0;
    for (int y = 10; y < 10 + extent.cy; ++y) {
        for (int x = 60 - extent.cx; x < 60; ++x) {
            desk::Pixel p = s.at(x, y);
            // Inside the text's box only the two pure colours may appear, so blended edges would
            // fail here as well.
            EXPECT_TRUE(p == desk::rgb(0, 0, 255) || p == kWhite) << x << "," << y;
            inked += p == kWhite;
        }
    }
    EXPECT_GT(inked, 4) << "the plus sign and the one-half sign were drawn";
}

TEST_F(Drawing, AContextHeldAcrossAResizeDrawsOnlyIntoTheWindowAsItIsNow)
{
    // The context's clip was taken at the old size; drawing afterwards may reach no further
    // than the smaller window, and the desktop beside it stays as it was.
    const desk::Pixel desktop = program.driver.desk().screen->pixels.at(500, 500);
    program.ui([] {
        HDC dc = GetDC(window);
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        RECT all{0, 0, 100, 40};
        // Whitening the whole window first makes the test stricter: what the smaller window
        // uncovers has to turn back into desktop.
        FillRect(dc, &all, white);
        MoveWindow(window, 0, 0, 30, 20, TRUE);
        FillRect(dc, &all, white);
        LOGBRUSH brush{BS_SOLID, RGB(255, 255, 255), 0};
        HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID, 3, &brush, 0, nullptr);
        HGDIOBJ old = SelectObject(dc, pen);
        MoveToEx(dc, 5, 0, nullptr);
        // The line runs to y 39, far below the new bottom edge at 20, so pen drawing is put to the
        // clip as well as FillRect.
        LineTo(dc, 5, 39);
        SelectObject(dc, old);
        DeleteObject(pen);
        DeleteObject(white);
        ReleaseDC(window, dc);
    });
    EXPECT_TRUE(ink(program, 5, 10));
    EXPECT_EQ(program.driver.desk().screen->pixels.at(60, 30), desktop);
    // This point lies on the line's path but below the window; the one before it lies outside to
    // the right and below.
    EXPECT_EQ(program.driver.desk().screen->pixels.at(5, 30), desktop);
}
