#pragma once
#include <string>

namespace cs {
class Engine;
}

namespace cs::events {

// What the game tells the usage recorder. Each is dropped unless the player has accepted the
// privacy policy and collection is on.
void caseStarted(Engine& engine, int mode);
void caseFinished(Engine& engine, int mode, int coins, bool doubled);
void adShown(Engine& engine, const std::string& format);
void purchased(Engine& engine, const std::string& item, int price);
void dailyClaimed(Engine& engine, int day, int coins);

// "spray", "acrylic", "popit", "fillup", "marble"; "mode-N" for a number outside the five.
std::string modeName(int mode);

}  // namespace cs::events
