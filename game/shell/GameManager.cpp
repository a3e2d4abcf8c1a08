#include "game/shell/GameManager.h"

#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {
constexpr const char* kCoinsKey = "totalCoinsValue";
constexpr const char* kDaysKey = "daysValue";
SettingsStore& store() { return Engine::current().settings(); }
}  // namespace

GameManager* GameManager::instance = nullptr;

GameManager& GameManager::Instance() {
    if (!instance) {
        static GameManager made;  // kept for the whole run, like the app itself
        instance = &made;
    }
    return *instance;
}

int32_t GameManager::GetCoinsValue() const { return store().getInt(kCoinsKey, 0); }

void GameManager::AddCoins(int32_t n) { store().setInt(kCoinsKey, wrappingAdd(GetCoinsValue(), n)); }

int32_t GameManager::GetDaysValue() const { return store().getInt(kDaysKey, 0); }

void GameManager::AddDays(int32_t n) { store().setInt(kDaysKey, wrappingAdd(GetDaysValue(), n)); }

}  // namespace cs
