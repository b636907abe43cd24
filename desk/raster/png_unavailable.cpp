// Where no PNG library is to be had (the web edition), no picture is ever written; whoever
// asks is told so, as for a file that cannot be written.

#include "desk/raster/png.h"

namespace desk {

namespace {
constexpr const char* kNoPng = "this build writes no PNG files";
}

bool writePng(const Bitmap&, const std::string&, std::string& why)
{
    why = kNoPng;
    return false;
}

bool writePng(const Image&, const std::string&, std::string& why)
{
    why = kNoPng;
    return false;
}

std::vector<unsigned char> encodePng(const Bitmap&)
{
    return {};
}

} // namespace desk
