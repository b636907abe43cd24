#pragma once
// An edition's chart driver behind the editions' one face. Included by one file an edition, each
// with its own driver: the drivers name the same things alike.

#include "desk/desk.h"
#include "tests/editions/edition_chart.h"

namespace editions {

template <typename Chart>
class ChartOf : public EditionChart {
public:
    ChartOf(int year, int month, int day) : chart_(year, month, day) {}

    void key(desk::Key key, desk::Modifiers modifiers) override { chart_.key(key, modifiers); }
    void advance(int ms) override { chart_.advance(ms); }
    core::CalendarDate currentDate() override { return chart_.state().currentDate; }
    int pendingMove() override { return chart_.state().pendingMove; }
    int lastStep() override { return chart_.state().lastStep; }
    bool animating() override { return chart_.state().animating != 0; }
    void refuseTimers() override
    {
        chart_.ui([] { desk::current().timers.refuse(true); });
    }
    std::string dump() override { return chart_.driver.dump(); }

private:
    Chart chart_;
};

} // namespace editions
