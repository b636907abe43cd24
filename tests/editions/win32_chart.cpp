// wavelore32 behind the editions' one face.

#include "tests/editions/edition_chart.h"
#include "tests/win32/chart_driver.h"

namespace editions {

namespace {

class Win32Chart : public EditionChart {
public:
    Win32Chart(int year, int month, int day) : chart_(year, month, day) {}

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
    charttest::Chart chart_;
};

} // namespace

std::unique_ptr<EditionChart> openWin32Chart(int year, int month, int day)
{
    return std::make_unique<Win32Chart>(year, month, day);
}

} // namespace editions
