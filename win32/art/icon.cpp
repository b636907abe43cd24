// Icon 103: the program's emblem, the three cycles as waves over a night-blue disc.

#include "win32/art/art.h"
#include "win32/art/palette.h"

namespace win32::art {
namespace {

// clang-format off
constexpr const char* kRows[] = {
    "............ssssssss............",
    ".........sssddddddddsss.........",
    ".......ssdddnnnnnnnndddss.......",
    "......ssddnnnnnnnnnnnnddss......",
    ".....sddnnnnnnnnnnnnnnnndds.....",
    "....sddnnnnnnnnnnnGGGGnnnddd....",
    "...sddnnnnnnnnnnnGGGGGGnnnddd...",
    "..ssdnGGnnnnnnnnGGnnnnGGnnnddd..",
    "..sdnnnGGnnnnnnGGnnnnnnGGnnndd..",
    ".sddnnnGGGnnnnGGGnnnnnnGGGnnddd.",
    ".sdnnnnnGGGnnGGGnnnnnnnnGGGnndd.",
    ".sdnnnnnnGGGGGGnnnnnnnnnnGGGndd.",
    "sdnnnMMMnnnGGnnnnnnnnMMMnnnGGndd",
    "sdnnMMMMMMnnnnnnnnnnMMMMMMnnnndd",
    "sdnMMMnnMMMnnnnnnnnMMMnnMMMnnndd",
    "sdnMnnnnnMMMnnnnnnMMnnnnnMMMnndd",
    "sdnMnnnnnnMMnnnnnMMMnnnnnnMMnndd",
    "sdnnnnnnnnnMMMnnMMMnnnnnnnnMMndd",
    "sdnnnnnnnnnnMMMMMMnnnnnnnnnnMndd",
    "sdnnnnnnLLLnnMMMnnnnnnnnLLLnnndd",
    ".sdnnnnLLLLLnnnnnnnnnnnLLLLLndd.",
    ".sdnnnLLLnLLLnnnnnnnnnLLLnLLndd.",
    ".sddnLLnnnnLLLnnnnnnnLLnnnnnddd.",
    "..sdnLLnnnnnLLLnnnnnLLLnnnnndd..",
    "..ssdnnnnnnnnLLLnnnLLLnnnnnddd..",
    "...sddnnnnnnnnLLLLLLLnnnnnddd...",
    "....sddnnnnnnnnLLLLLnnnnnddd....",
    ".....dddnnnnnnnnnnnnnnnnddd.....",
    "......ddddnnnnnnnnnnnndddd......",
    ".......dddddnnnnnnnnddddd.......",
    ".........dddddddddddddd.........",
    "............dddddddd............",
};
// clang-format on

} // namespace

// Being const, this would stay local to the file had art.h not declared it extern first, so that
// include has to remain. The rows are keyed to kRichColours because the disc's 'n' and the lowest
// wave's 'L' are not among the classic sixteen. The point {16, 16} is the middle of the 32 x 32
// picture. kRows takes its length from its initialisers, so the array itself does not notice a row
// added or dropped.
const desk::PixelArt kWaveloreIcon{kRows, kRichColours, {16, 16}};

} // namespace win32::art
