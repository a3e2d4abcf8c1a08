#include "game/shell/GameManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {
constexpr const char* kCoinsKey = "totalCoinsValue";
constexpr const char* kDaysKey = "daysValue";
SettingsStore& store() { return engine().settings(); }
}  // namespace

GameManager& GameManager::Instance() { return engine().services().get<GameManager>(); }

int32_t GameManager::GetCoinsValue() const { return store().getIntWithin(kCoinsKey, 0, 0, kMaxCoins); }

void GameManager::AddCoins(int32_t n) { store().setInt(kCoinsKey, clampedAdd(GetCoinsValue(), n, 0, kMaxCoins)); }

int32_t GameManager::GetDaysValue() const { return store().getIntWithin(kDaysKey, 0, INT32_MIN, INT32_MAX); }

void GameManager::AddDays(int32_t n) { store().setInt(kDaysKey, clampedAdd(GetDaysValue(), n, INT32_MIN, INT32_MAX)); }

}  // namespace cs
