// wavelore-mkmedia FOLDER: writes the sample movie and sounds the programs open by name.
// wavelore-mkmedia --movie FILE WIDTH HEIGHT FRAMES RATE [PER]: writes a movie of another shape
// (RATE / PER frames a second), as the tests want movies of every kind.

#include <charconv>
#include <cstdio>
#include <string_view>

#include "tools/mkmedia/sample_media.h"

namespace {

bool readNumber(std::string_view text, int& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out > 0;
}

int usage()
{
    std::fprintf(stderr, "usage: wavelore-mkmedia FOLDER\n"
                         "       wavelore-mkmedia --movie FILE WIDTH HEIGHT FRAMES RATE [PER]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2) {
        const std::string folder = argv[1];
        const bool written =
            mkmedia::writeMovie(folder + "/wavelore.avi") && mkmedia::writeSounds(folder);
        return written ? 0 : 1;
    }
    if ((argc != 7 && argc != 8) || std::string_view(argv[1]) != "--movie")
        return usage();
    mkmedia::MovieShape shape;
    int* fields[] = {&shape.width, &shape.height, &shape.frames, &shape.rateNumerator,
                     &shape.rateDenominator};
    for (int i = 3; i < argc; ++i)
        if (!readNumber(argv[i], *fields[i - 3]))
            return usage();
    return mkmedia::writeMovie(argv[2], shape) ? 0 : 1;
}
