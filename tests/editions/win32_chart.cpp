// wavelore32 behind the editions' one face.

#include "tests/editions/chart_of.h"
#include "tests/win32/chart_driver.h"

namespace editions {

std::unique_ptr<EditionChart> openWin32Chart(int year, int month, int day)
{
    return std::make_unique<ChartOf<charttest::Chart>>(year, month, day);
}

} // namespace editions
