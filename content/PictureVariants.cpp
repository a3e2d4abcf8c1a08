/*
 * Maps a scene's name to the table of state values its pictures depend on, and reads those values
 * from the running game. Both main menu scenes share the shop table, and mode scenes that have a
 * builder share the phone table. Values are read afresh from the game manager or the settings on
 * each call.
 */
#include "content/PictureVariants.h"

#include <algorithm>
#include <vector>

#include "content/cases/PhoneModels.h"
#include "content/decor/CaseHolder.h"
#include "content/modes/ModeTable.h"
#include "content/shop/ShopData.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/SceneNames.h"
#include "game/shop/UpgradeShop.h"

namespace cs::content {

namespace {

constexpr int kPhones = static_cast<int>(kPhoneModels.size());

// An out-of-range selection reads as the nearest end: with 10 phones, 12 would give 9 and -1 would
// give 0.
int phone(Engine& e) { return std::clamp(GameManager::Instance(e).selectedPhone, 0, kPhones - 1); }
void choosePhone(Engine& e, int value) { GameManager::Instance(e).selectedPhone = value; }
// Compares whole paths with each phone's three picture names, so any other suffix gives -1.
int phoneOf(const std::string& path) {
    for (int p = 0; p < kPhones; ++p)
        for (const char* part : {"", "_gloss", "_shadow"})
            if (path == casePicture(p, part)) return p;
    return -1;
}

// A shop track's level, read as the shop reads it.
int level(Engine& e, const char* key) { return e.settings().getIntWithin(key, 0, 0, shop::kLevels - 1); }

const PictureVariant kPhoneVariants[] = {{"phone", kPhones, phone, choosePhone, phoneOf}};
// These lambdas must capture nothing, or they could not convert to the struct's plain function
// pointers.
const PictureVariant kShopVariants[] = {
    {"floor", shop::kLevels, [](Engine& e) { return level(e, UpgradeShop::floorPlayerPref); },
     [](Engine& e, int v) { e.settings().setInt(UpgradeShop::floorPlayerPref, v); }, nullptr},
    {"wall", shop::kLevels, [](Engine& e) { return level(e, UpgradeShop::wallPlayerPref); },
     [](Engine& e, int v) { e.settings().setInt(UpgradeShop::wallPlayerPref, v); }, nullptr},
    {"items", shop::kLevels, [](Engine& e) { return level(e, UpgradeShop::itemsPlayerPref); },
     [](Engine& e, int v) { e.settings().setInt(UpgradeShop::itemsPlayerPref, v); }, nullptr},
};

}  // namespace

// The spans view static tables, so they stay valid after the call.
std::span<const PictureVariant> pictureVariants(const std::string& scene) {
    if (scene == scenes::kMainMenu || scene == scenes::kMainMenuHome) return kShopVariants;
    const ModeRow* mode = modeByScene(scene);
    if (mode && mode->build) return kPhoneVariants;
    return {};
}

PictureVariants currentPictureVariants(Engine& engine, const std::string& scene) {
    PictureVariants now;
    for (const PictureVariant& v : pictureVariants(scene)) now[v.name] = v.current(engine);
    return now;
}

}  // namespace cs::content
