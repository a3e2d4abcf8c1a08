/*
 * Keeps the decorating modes in one constant table and looks rows up by id, scene name or number.
 * The lookups hand out pointers into the table, which stay valid because it does not change once
 * built. A row's position is its mode number, so prepareMode indexes with it and modeNumber
 * recovers it from the row's address.
 */
#include "content/modes/ModeTable.h"

#include "content/cases/AcrylicTextures.h"
#include "content/cases/CaseTextures.h"
#include "content/cases/MarbleLooks.h"
#include "content/cases/PopItLooks.h"
#include "content/decor/AcrylicScene.h"
#include "content/decor/FillUpScene.h"
#include "content/decor/MarbleScene.h"
#include "content/decor/PopItScene.h"
#include "content/decor/SprayScene.h"
#include "game/presentation/SoundManager.h"

namespace cs::content {

namespace {

// Inserting a row renumbers those after it: one put before "marble" would move that mode from 4 to
// 5.
const std::vector<ModeRow> kModeRows = {
    {"spray", "Spray", "Spray", "modes/mode_spray.svg",
     {"tools/glue_bottle.svg", "tools/spray_can_0.svg", "tools/hair_dryer.svg", "decor_ui/icon_stickers.svg"},
     &SoundManager::bg_1, buildSprayScene, [](Engine& engine, int phone) { CaseTextures::shared(engine).prepare(phone); }},
    {"acrylic", "Acrylic", "Acrylic", "modes/mode_acrylic.svg",
     {"tools/icon_brush.svg", "tools/icon_glitter.svg", "decor_ui/icon_stickers.svg"},
     &SoundManager::bg_2, buildAcrylicScene, [](Engine& engine, int phone) { AcrylicTextures::shared(engine).prepare(phone); }},
    {"popit", "Popit", "Pop-it", "modes/mode_popit.svg",
     {"popit/spray_can_rainbow.svg", "popit/icon_pop.svg", "decor_ui/icon_stickers.svg"},
     &SoundManager::bg_1, buildPopItScene, [](Engine& engine, int phone) { PopItLooks::shared(engine).prepare(phone); }},
    {"fillup", "FillUp", "Fill-up", "modes/mode_fillup.svg",
     {"fillup/syringe_icon.svg", "decor_ui/icon_stickers.svg"},
     &SoundManager::bg_1, buildFillUpScene, nullptr},
    {"marble", "Marble", "Marble", "modes/mode_marble.svg",
     {"modes/mode_marble.svg", "decor_ui/icon_stickers.svg"},
     &SoundManager::bg_1, buildMarbleScene, [](Engine& engine, int phone) { MarbleLooks::shared(engine).prepare(phone); }},
};

}  // namespace

std::span<const ModeRow> modeRows() { return kModeRows; }

const ModeRow* modeById(const std::string& id) {
    for (const ModeRow& r : kModeRows)
        if (id == r.id) return &r;
    return nullptr;
}

// The match is exact and case-sensitive: "Popit" finds its row, while the label "Pop-it" or the id
// "popit" gives nullptr.
const ModeRow* modeByScene(const std::string& scene) {
    for (const ModeRow& r : kModeRows)
        if (scene == r.scene) return &r;
    return nullptr;
}

void prepareMode(Engine& engine, int number, int phone) {
    if (number < 0 || number >= static_cast<int>(kModeRows.size())) return;
    // A row may have no preparer: for number 3, "fillup", the pointer is null and nothing is
    // called.
    if (ModePreparer prepare = kModeRows[static_cast<size_t>(number)].prepare) prepare(engine, phone);
}

std::string modeCardName(const ModeRow& row) { return std::string("Mode") + row.scene; }

// The row must be the table's own element, as from modeRows or a lookup; for a copy the pointer
// subtraction has no meaning.
int modeNumber(const ModeRow& row) { return static_cast<int>(&row - kModeRows.data()); }

}  // namespace cs::content
