#pragma once
// A bar along the bottom of a window, divided into parts that each show one line of text,
// with an optional size grip in the corner. In its simple mode (menu help) the bar shows one
// line across its width instead, and keeps the parts' texts for when it leaves that mode.

#include <string>
#include <vector>

#include "desk/widgets/control.h"
#include "desk/widgets/look.h"

namespace desk::widgets {

class StatusBar {
public:
    explicit StatusBar(bool sizeGrip) : sizeGrip_(sizeGrip) {}
    std::intptr_t handle(Desk& desk, WindowId id, const Message& m);

    // The right edge of each part in client coordinates; -1 runs to the bar's right end.
    void setParts(Desk& desk, WindowId id, std::vector<int> rightEdges);
    // False when there is no such part.
    bool setText(Desk& desk, WindowId id, int part, std::string utf8);
    const std::vector<std::string>& texts() const { return texts_; }
    const std::vector<int>& parts() const { return edges_; }
    void setSimple(Desk& desk, WindowId id, bool simple);
    void setSimpleText(Desk& desk, WindowId id, std::string utf8);
    bool isSimple() const { return simple_; }
    const std::string& simpleText() const { return simpleText_; }
    // As high as the default font needs.
    static int height();

private:
    void paint(Desk& desk, WindowId id);

    bool sizeGrip_;
    std::vector<int> edges_{-1};
    std::vector<std::string> texts_{""};
    bool simple_ = false;
    std::string simpleText_;
};

} // namespace desk::widgets
