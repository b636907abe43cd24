// wavelore-mkicons FOLDER: the programs' icons for the desktop's menus, drawn from the same
// 32 x 32 pixel art as the icons the programs show, as FOLDER/hicolor/NxN/apps/NAME.png and,
// for any size, FOLDER/hicolor/scalable/apps/NAME.svg: wavelore32 for the Windows-style
// programs, wavelore for the OS/2-style one.

#include <cstdio>
#include <filesystem>
#include <string>

#include "desk/raster/png.h"
#include "desk/raster/replace_file.h"
#include "pm/art/art.h"
#include "win32/art/art.h"

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The art resampled to size x size, each pixel from the part of the art it covers: a whole
// multiple repeats every pixel, 48 blends neighbours. A pixel is opaque where at least half
// of what it covers is, with the colour of the opaque part.
desk::Image scaled(const desk::Image& art, int size)
{
    const int from = art.pixels.width();
    desk::Image out{desk::Bitmap(size, size), std::vector<bool>(std::size_t(size) * size), {}};
    // Art pixel i spans [i * size, (i + 1) * size) and output pixel o spans [o * from,
    // (o + 1) * from), both in units of 1 / (from * size) of the picture's side.
    auto overlap = [&](int i, int o) {
        return std::max(0, std::min((i + 1) * size, (o + 1) * from) - std::max(i * size, o * from));
    };
    for (int oy = 0; oy < size; ++oy) {
        for (int ox = 0; ox < size; ++ox) {
            long covered = 0, red = 0, green = 0, blue = 0;
            for (int y = oy * from / size; y < from && y * size < (oy + 1) * from; ++y) {
                for (int x = ox * from / size; x < from && x * size < (ox + 1) * from; ++x) {
                    const long area = long(overlap(x, ox)) * overlap(y, oy);
                    if (area == 0 || !art.isOpaque(x, y))
                        continue;
                    const desk::Pixel p = art.pixels.at(x, y);
                    covered += area;
                    red += area * desk::redOf(p);
                    green += area * desk::greenOf(p);
                    blue += area * desk::blueOf(p);
                }
            }
            if (2 * covered < long(from) * from)
                continue;
            out.opaque[std::size_t(oy) * size + ox] = true;
            out.pixels.set(ox, oy,
                           desk::rgb(std::uint8_t((red + covered / 2) / covered),
                                     std::uint8_t((green + covered / 2) / covered),
                                     std::uint8_t((blue + covered / 2) / covered)));
        }
    }
    return out;
}

// The art as squares of its pixels, a row's run of one colour in one rectangle, drawn with
// crisp edges so that it stays pixel art at any size.
std::string svgOf(const desk::Image& art)
{
    const int width = art.pixels.width(), height = art.pixels.height();
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(width) + " " + std::to_string(height) +
                      "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            if (!art.isOpaque(x, y)) {
                ++x;
                continue;
            }
            const desk::Pixel colour = art.pixels.at(x, y);
            int end = x + 1;
            while (end < width && art.isOpaque(end, y) && art.pixels.at(end, y) == colour)
                ++end;
            char rect[128];
            std::snprintf(rect, sizeof rect,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" "
                          "fill=\"#%02x%02x%02x\"/>\n",
                          x, y, end - x, desk::redOf(colour), desk::greenOf(colour),
                          desk::blueOf(colour));
            svg += rect;
            x = end;
        }
    }
    return svg + "</svg>\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavelore-mkicons FOLDER\n");
        return 2;
    }
    struct Icon {
        const char* name;
        const desk::PixelArt& art;
    };
    const Icon icons[] = {
        {"wavelore32", win32::art::kWaveloreIcon},
        {"wavelore", pm::art::kApplicationPointer},
    };
    const std::filesystem::path folder = argv[1];
    for (const Icon& icon : icons) {
        const desk::Image art = desk::imageFromArt(icon.art);
        for (int size : kSizes) {
            const std::string side = std::to_string(size);
            const std::filesystem::path apps = folder / "hicolor" / (side + "x" + side) / "apps";
            std::error_code error;
            std::filesystem::create_directories(apps, error);
            const std::string path = (apps / (std::string(icon.name) + ".png")).string();
            std::string why;
            if (!desk::writePng(scaled(art, size), path, why)) {
                std::fprintf(stderr, "wavelore-mkicons: cannot write %s: %s\n", path.c_str(),
                             why.c_str());
                return 1;
            }
        }
        const std::filesystem::path scalable = folder / "hicolor" / "scalable" / "apps";
        std::error_code error;
        std::filesystem::create_directories(scalable, error);
        const std::string path = (scalable / (std::string(icon.name) + ".svg")).string();
        std::string why;
        if (!desk::replaceFile(path, svgOf(art), why)) {
            std::fprintf(stderr, "wavelore-mkicons: cannot write %s: %s\n", path.c_str(),
                         why.c_str());
            return 1;
        }
    }
    return 0;
}
