#include "game/shell/GameManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {
constexpr const char* kCoinsKey = "totalCoinsValue";
constexpr const char* kDaysKey = "daysValue";
SettingsStore& store() { return Engine::current().settings(); }
}  // namespace

GameManager& GameManager::Instance() { return Engine::current().services().get<GameManager>(); }

int32_t GameManager::GetCoinsValue() const { return store().getInt(kCoinsKey, 0); }

void GameManager::AddCoins(int32_t n) { store().setInt(kCoinsKey, wrappingAdd(GetCoinsValue(), n)); }

int32_t GameManager::GetDaysValue() const { return store().getInt(kDaysKey, 0); }

void GameManager::AddDays(int32_t n) { store().setInt(kDaysKey, wrappingAdd(GetDaysValue(), n)); }

}  // namespace cs
