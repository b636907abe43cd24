// Help files: whatever a help file holds, reading it and laying out each of its topics at the
// viewer's widths is safe.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desk/help/help_file.h"
#include "desk/help/help_layout.h"
#include "desk/raster/font.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte is a page width, small ones included: the viewer can be made narrow.
    const int narrow = data[0];
    const desk::help::HelpFile file = desk::help::parseHelpFile(
        std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    desk::help::findTopic(file, 10);
    for (const desk::help::HelpTopic& topic : file.topics)
        for (int width : {narrow, 400})
            desk::help::layoutBlocks(topic.blocks, desk::systemFont(), width);
    return 0;
}
