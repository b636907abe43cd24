#pragma once
// A name for this test process, for the files it makes in the shared temporary folder: its
// process id natively. Under node every WebAssembly process has the same id (42), so there it
// is a random number, drawn once.

#include <unistd.h>

#include <random>
#include <string>

namespace test_support {

inline const std::string& processTag()
{
#ifdef __EMSCRIPTEN__
    static const std::string tag = "wasm" + std::to_string(std::random_device{}());
#else
    static const std::string tag = std::to_string(getpid());
#endif
    return tag;
}

} // namespace test_support
