#pragma once
#include <span>
#include <string>

#include "engine/core/Routine.h"

namespace cs::content {
struct ModeRow;
}

namespace cs::app {

class Autoplay;

// Plays a decorating mode's own steps through the pointer. It looks at the screen and returns
// the routine for the step that is ready, or an empty routine when none of its steps is; the
// add-on panel and the win dialogue, which every mode shares, are the autoplay's own.
using ModeDriver = Routine (*)(Autoplay& player);

// A mode's driver, by the mode's id in the mode table. Adding one: a file in app/driver/ with
// the driver function, and its declaration and row in ModeDrivers.cpp.
struct ModeDriverRow {
    const char* mode;
    ModeDriver play;
};

std::span<const ModeDriverRow> modeDrivers();
// The driver of a mode, or nullptr while it has none.
ModeDriver driverFor(const content::ModeRow& row);

// The mode named on the command line, or nullptr with `error` filled.
const content::ModeRow* parseAutoplayMode(const std::string& name, std::string& error);
// The mode ids as a list for the help text ("spray, acrylic, ...").
std::string modeIdList();

}  // namespace cs::app
