#pragma once
// Handles are the desk's numbers in the platform's pointer types. Drawing objects are offset so
// that a system colour index plus one (the old way to name a class background) is never
// mistaken for an object.

#include "desk/device_context.h"
#include "desk/winapi/windows.h"
#include "desk/window.h"

namespace desk {
struct Desk;
}

namespace desk::winapi {

constexpr std::uintptr_t kObjectBase = 0x10000;

inline HWND toHWND(WindowId id)
{
    return reinterpret_cast<HWND>(std::uintptr_t(id));
}
inline WindowId toWindow(HWND h)
{
    return WindowId(reinterpret_cast<std::uintptr_t>(h));
}
inline HDC toHDC(ContextId id)
{
    return reinterpret_cast<HDC>(std::uintptr_t(id));
}
inline ContextId toContext(HDC h)
{
    return ContextId(reinterpret_cast<std::uintptr_t>(h));
}
inline HGDIOBJ toObjectHandle(ObjectId id)
{
    return id == 0 ? nullptr : reinterpret_cast<HGDIOBJ>(kObjectBase + id);
}
inline ObjectId toObject(const void* h)
{
    auto v = reinterpret_cast<std::uintptr_t>(h);
    return v > kObjectBase ? ObjectId(v - kObjectBase) : 0;
}
inline HINSTANCE toHINSTANCE(ModuleId id)
{
    return reinterpret_cast<HINSTANCE>(std::uintptr_t(id));
}
inline ModuleId toModule(HINSTANCE h)
{
    return ModuleId(reinterpret_cast<std::uintptr_t>(h));
}
// Pointer shapes: 0 is the system arrow; a handle is never null.
inline HCURSOR toCursor(PointerShape s)
{
    return reinterpret_cast<HCURSOR>(std::uintptr_t(s) + 1);
}
inline PointerShape toShape(HCURSOR h)
{
    return h == nullptr ? -1 : PointerShape(reinterpret_cast<std::uintptr_t>(h) - 1);
}

inline RECT toRECT(const Rect& r)
{
    return {r.left, r.top, r.right, r.bottom};
}
inline Rect toRect(const RECT& r)
{
    return {r.left, r.top, r.right, r.bottom};
}

inline Pixel toPixel(COLORREF c)
{
    return rgb(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline COLORREF toColorRef(Pixel p)
{
    return RGB(redOf(p), greenOf(p), blueOf(p));
}

} // namespace desk::winapi
