// Where no PNG library is to be had (the web edition), no picture is ever written; whoever
// asks is told so, as for a file that cannot be written.

#include "desk/raster/png.h"

namespace desk {

bool writePng(const Bitmap&, const std::string&)
{
    return false;
}

bool writePng(const Image&, const std::string&)
{
    return false;
}

} // namespace desk
