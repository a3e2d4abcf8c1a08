#pragma once
#include <cstddef>
#include <string_view>

namespace cs {

// The software GL driver brings a shader compiler (LLVM) with about 100 MB of machine code.
// Its start-up touches half of it, a scene's first shaders a part, and drawing none; the
// pages touched are a copy of the library file that counts as the game's memory until let go.
//
// Lets go of the resident pages of the machine code of each loaded library whose file name
// starts with `libraryPrefix`: its segments that are read and run, never written (a library
// whose code is patched when loaded is left alone). The code stays mapped; a page runs again
// from the system's file cache. Returns the bytes of code let go of; 0 where nothing matches
// or the system has no such call.
std::size_t releaseResidentCode(std::string_view libraryPrefix);

// The shader compiler of the software GL driver, as above: the window calls it once the
// driver has started, the game's memory upkeep after the first frame, each load and every
// two seconds.
std::size_t releaseShaderCompilerCode();

}  // namespace cs
