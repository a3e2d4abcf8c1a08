#pragma once

namespace cs::app {

// SIGTERM, SIGINT and SIGHUP ask the game to stop as its window's close button does: the frame
// at hand is finished, the settings are written and the game exits. Installed once at start.
void catchStopSignals();
// The signal that asked to stop, or 0.
int stopSignal();

}  // namespace cs::app
