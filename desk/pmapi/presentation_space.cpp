/*
 * Dresses a device context in GPI's starting state and keeps the result in the session under a
 * handle. openSpace stores the record, findSpace looks it up for the drawing calls, and closeSpace
 * removes it and gives the context back. Without a session there are no spaces, and all three then
 * return null or false.
 */
#include "desk/pmapi/presentation_space.h"

#include "desk/desk.h"
#include "desk/drawing.h"
#include "desk/pmapi/palette.h"
#include "desk/update.h"

namespace desk::pmapi {

HPS openSpace(Desk& desk, WindowId window, ContextId context, bool fromPaint)
{
    DeviceContext* dc = desk.contexts.find(context);
    if (dc == nullptr || !hasSession())
        return NULLHANDLE;
    PresentationSpace ps;
    ps.context = context;
    ps.window = window;
    ps.height = flipOf(desk, window).height;
    ps.fromPaint = fromPaint;
    Pen pen;
    pen.colour = pmColour(ps.colour);
    pen.lastPoint = true;
    ps.pen = desk.gdi.createPen(pen);
    selectObject(desk, context, ps.pen);
    // Text sits on its baseline and leaves the background alone unless told to overpaint.
    dc->textColour = pmColour(ps.colour);
    dc->backgroundColour = pmColour(ps.backColour);
    dc->opaqueBackground = false;
    dc->vertical = VerticalAlign::Baseline;
    Session& s = session();
    // Handles count up from 1, so the first space already differs from NULLHANDLE and a closed
    // handle is not given straight to the next space.
    HPS hps = s.nextSpace++;
    s.spaces.emplace(hps, ps);
    return hps;
}

bool closeSpace(Desk& desk, HPS hps)
{
    if (!hasSession())
        return false;
    Session& s = session();
    auto it = s.spaces.find(hps);
    if (it == s.spaces.end())
        return false;
    // Copied because the erase below destroys the record while its context, pen and brush are
    // still needed.
    PresentationSpace ps = it->second;
    // The remembered record must be forgotten before the erase, or findSpace would return a
    // pointer to a destroyed element.
    if (s.lastSpace == hps)
        s.lastSpace = NULLHANDLE;
    s.spaces.erase(it);
    // Stock objects take the place of the space's pen and brush first, so neither is still
    // selected in the context when it is destroyed below.
    selectObject(desk, ps.context, desk.gdi.stock(StockObject::BlackPen));
    selectObject(desk, ps.context, desk.gdi.stock(StockObject::WhiteBrush));
    if (ps.fromPaint)
        endPaint(desk, ps.context);
    else
        closeContext(desk, ps.context);
    desk.gdi.destroy(ps.pen);
    if (ps.brush != 0)
        desk.gdi.destroy(ps.brush);
    return true;
}

PresentationSpace* findSpace(HPS hps)
{
    if (!hasSession())
        return nullptr;
    Session& s = session();
    if (hps == s.lastSpace && hps != NULLHANDLE)
        return s.lastSpaceRecord;
    auto it = s.spaces.find(hps);
    if (it == s.spaces.end())
        return nullptr;
    // Elements of an unordered map stay where they are until erased.
    s.lastSpace = hps;
    s.lastSpaceRecord = &it->second;
    return s.lastSpaceRecord;
}

} // namespace desk::pmapi
