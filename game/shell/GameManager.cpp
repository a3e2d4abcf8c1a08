/*
 * Reads and writes the coin and day counters straight through the engine's settings; no copy is
 * held here, so an addition is a read, a clamped sum and a write.
 */
#include "game/shell/GameManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {
constexpr const char* kCoinsKey = "totalCoinsValue";
constexpr const char* kDaysKey = "daysValue";
}  // namespace

GameManager& GameManager::Instance(Engine& engine) { return engine.services().get<GameManager>(engine); }

int32_t GameManager::GetCoinsValue() const { return engine_.settings().getIntWithin(kCoinsKey, 0, 0, kMaxCoins); }

// With 30 coins, n = -50 stores 0: an overspend is clamped, not refused.
void GameManager::AddCoins(int32_t n) { engine_.settings().setInt(kCoinsKey, clampedAdd(GetCoinsValue(), n, 0, kMaxCoins)); }

int32_t GameManager::GetDaysValue() const { return engine_.settings().getIntWithin(kDaysKey, 0, INT32_MIN, INT32_MAX); }

void GameManager::AddDays(int32_t n) { engine_.settings().setInt(kDaysKey, clampedAdd(GetDaysValue(), n, INT32_MIN, INT32_MAX)); }

}  // namespace cs
