#pragma once
#include <string>

namespace cs::sdl {

// Code points of a UTF-8 string; a broken sequence becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

}  // namespace cs::sdl
