#pragma once
#include <string>

namespace cs {

// The folder a desktop keeps the player's own pictures in, with the game's folder in it:
// `xdgPictures` (the XDG_PICTURES_DIR of the environment) when it names a folder that exists
// by an absolute path of plain characters, else `home`/Pictures (the same checks for `home`);
// then "Case Studio" inside. Empty when neither can be used.
std::string gamePicturesFolder(const char* xdgPictures, const char* home);

// Stores `png` in `folder` (made when missing) under `fileName`, or "name-2.png", "name-3.png"
// ... when that is taken: never over a file that is there. Written under a temporary name and
// renamed, so that a half-written picture never carries the name. Returns the path, or empty
// (the reason in `error`).
std::string saveNewPicture(const std::string& folder, const std::string& fileName, const std::string& png,
                           std::string& error);

// "~/Pictures/Case Studio/x.png" for a path under `home`: the way a player reads it.
std::string shownPath(const std::string& path, const char* home);

}  // namespace cs
