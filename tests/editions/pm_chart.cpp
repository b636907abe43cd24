// wavelore behind the editions' one face.

#include "tests/editions/chart_of.h"
#include "tests/pm/chart_driver.h"

namespace editions {

std::unique_ptr<EditionChart> openPmChart(int year, int month, int day)
{
    return std::make_unique<ChartOf<pmtest::Chart>>(year, month, day);
}

} // namespace editions
