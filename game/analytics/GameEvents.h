#pragma once
#include <string>

namespace cs::events {

// What the game tells the usage recorder. Each is dropped unless the player has accepted the
// privacy policy and collection is on.
void caseStarted(int mode);
void caseFinished(int mode, int coins, bool doubled);
void adShown(const std::string& format);
void purchased(const std::string& item, int price);
void dailyClaimed(int day, int coins);

// "spray", "acrylic", "popit", "fillup", "marble"; "mode-N" for a number outside the five.
std::string modeName(int mode);

}  // namespace cs::events
