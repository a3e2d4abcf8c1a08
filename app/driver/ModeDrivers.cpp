/*
 * Joins two tables by id text: kDrivers, which holds the function that plays a mode, and the
 * content mode rows, which decide what names the command line accepts, so a mode can be accepted
 * there and still get nullptr from driverFor.
 */
#include "app/driver/ModeDrivers.h"

#include <string>

#include "content/modes/ModeTable.h"

namespace cs::app {

Routine playSpray(Autoplay& player);    // SprayDriver.cpp
Routine playAcrylic(Autoplay& player);  // AcrylicDriver.cpp
Routine playMarble(Autoplay& player);   // MarbleDriver.cpp
Routine playPopIt(Autoplay& player);    // PopItDriver.cpp
Routine playFillUp(Autoplay& player);   // FillUpDriver.cpp

namespace {
const ModeDriverRow kDrivers[] = {
    {"spray", playSpray},
    {"acrylic", playAcrylic},
    {"marble", playMarble},
    {"popit", playPopIt},
    {"fillup", playFillUp},
};
}  // namespace

std::span<const ModeDriverRow> modeDrivers() { return kDrivers; }

ModeDriver driverFor(const content::ModeRow& row) {
    // Compares the text, as two equal ids may be arrays at different addresses.
    for (const ModeDriverRow& d : kDrivers)
        if (std::string(d.mode) == row.id) return d.play;
    return nullptr;
}

std::string modeIdList() {
    std::string list;
    // The separator is empty for the first id, so nothing leads the list.
    for (const content::ModeRow& r : content::modeRows()) list += (list.empty() ? "" : ", ") + std::string(r.id);
    return list;
}

const content::ModeRow* parseAutoplayMode(const std::string& name, std::string& error) {
    if (const content::ModeRow* row = content::modeById(name)) return row;
    error = "--autoplay-mode: unknown mode \"" + name + "\" (known: " + modeIdList() + ")";
    return nullptr;
}

}  // namespace cs::app
