# The layers of the tree, lowest first. A file may include from its own folder and from any
# folder of a row below its own; the folders of one row stand side by side and see nothing of
# each other. A file belongs to the longest folder of the table its path starts with, so a
# folder not named here is part of the nearest one above it.
set(WAVELORE_LAYERS
    "core"
    "desk/raster"
    "desk/media desk/menu"
    "desk"
    "desk/theme"
    "desk/tracking"
    "desk/nonclient"
    "desk/widgets"
    "desk/dialog"
    "desk/help desk/multimedia"
    "desk/inspect"
    "desk/winapi desk/pmapi desk/present"
    "win32/art pm/art"
    "win32 pm tools/deskdrive/demo"
    "win32/programs pm/programs tools/query tools/mkmedia tools/deskdrive packaging"
    "tests"
    "bench fuzz"
)
