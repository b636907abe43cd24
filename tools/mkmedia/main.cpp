// wavelore-mkmedia FOLDER: writes the sample movie and sounds the programs open by name.

#include <cstdio>

#include "tools/mkmedia/sample_media.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavelore-mkmedia FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool written =
        mkmedia::writeMovie(folder + "/wavelore.avi") && mkmedia::writeSounds(folder);
    return written ? 0 : 1;
}
