/*
 * Runs one window whose picture moves on a timer and which prints the keys, characters and clicks
 * it gets. demoMain registers the class, makes the window and pumps the messages to demoProc. A
 * timer tick advances the shared offset and invalidates the window, and the WM_PAINT that follows
 * draws the whole picture from that offset. WM_DESTROY posts the quit message that ends the loop.
 */
#include "tools/deskdrive/demo/demo.h"

#include <cstdio>

namespace {

constexpr UINT_PTR kTick = 1;
int offset = 0;

void onPaint(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HPEN green = CreatePen(PS_SOLID, 2, RGB(0, 255, 0));
    HPEN grey = CreatePen(PS_DOT, 0, RGB(200, 200, 200));
    // Keeps the pen the context came with, to be put back below: a pen must not be deleted while
    // it is selected.
    HGDIOBJ old = SelectObject(dc, grey);
    for (int x = offset % 40; x < client.right; x += 40) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, client.bottom);
    }
    SelectObject(dc, green);
    POINT wave[] = {{0, 150}, {60, 90}, {120, 150}, {180, 210}, {240, 150}, {300, 90}, {360, 150}};
    // The shift runs from -60 up to -4: offset 64 gives -56, so the wave spans -56 to 304.
    for (POINT& p : wave)
        p.x += offset % 60 - 60;
    Polyline(dc, wave, 7);
    SetTextColor(dc, RGB(255, 255, 0));
    SetBkColor(dc, RGB(0, 0, 0));
    TextOut(dc, 10 + offset % 100, 20, "Desk demo \xBD", 11);
    SelectObject(dc, old);
    DeleteObject(green);
    DeleteObject(grey);
    EndPaint(window, &ps);
}

LRESULT CALLBACK demoProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: SetTimer(window, kTick, 100, nullptr); return 0;
    case WM_TIMER:
        offset += 4;
        // FALSE leaves the background unerased, since onPaint fills the whole client area itself.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_PAINT: onPaint(window); return 0;
    case WM_KEYDOWN:
        std::printf("demo: key %u\n", unsigned(wParam));
        // Stdout into a pipe is buffered in blocks, so a reader waiting for this line needs the
        // flush.
        std::fflush(stdout);
        if (wParam == VK_ESCAPE)
            DestroyWindow(window);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        std::printf("demo: %s %d %d\n",
                    message == WM_LBUTTONDOWN     ? "click"
                    : message == WM_LBUTTONDBLCLK ? "double click"
                                                  : "right click",
                    GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        std::fflush(stdout);
        return 0;
    case WM_CHAR:
        std::printf("demo: char %u\n", unsigned(static_cast<unsigned char>(wParam)));
        std::fflush(stdout);
        return 0;
    case WM_DESTROY:
        KillTimer(window, kTick);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int demoMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The offset outlives a run, so a second run in the same process would otherwise start with a
    // shifted picture.
    offset = 0;
    WNDCLASS wc{};
    // Without CS_DBLCLKS the second press would come as another WM_LBUTTONDOWN.
    wc.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = demoProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "DeskDemo";
    if (!RegisterClass(&wc))
        return 0;
    HWND window = CreateWindowEx(0, "DeskDemo", "Desk demo", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                 100, 400, 300, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 0;
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return int(msg.wParam);
}
