#pragma once
// Presentation spaces over the desk's device contexts: made for a paint or for drawing at any
// time, with GPI's current colour, line type, background colour and mix, and lines that
// include both their ends.

#include "desk/pmapi/handles.h"
#include "desk/pmapi/session.h"

namespace desk::pmapi {

HPS openSpace(Desk& desk, WindowId window, ContextId context, bool fromPaint);
// Ends a paint or releases the context, and frees the space's own objects.
bool closeSpace(Desk& desk, HPS hps);
PresentationSpace* findSpace(HPS hps);

inline Flip flipOf(const PresentationSpace& ps)
{
    return {ps.height};
}

} // namespace desk::pmapi
