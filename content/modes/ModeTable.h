#pragma once
#include <span>
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Object.h"

namespace cs {
class Engine;
class Scene;
class SoundManager;
}  // namespace cs

namespace cs::content {

// The decorating modes, in the order the mode selection shows their cards. A mode's number is
// its row; the row's scene name is what its card loads.
//
// Adding a mode:
//   1. write its scene component in game/scenes/ (derived from PaintScene) and its builder in
//      content/decor/ (a small file that calls buildDecorScene from DecorScene.h and adds the
//      mode's own tools);
//   2. add its row at the end of kModeRows in ModeTable.cpp; a row without a builder loads a
//      placeholder scene that names the mode and leads back to the shop;
//   3. for autoplay, add a driver file in app/driver/ and its row in ModeDrivers.cpp.
struct ModeRow;
using ModeBuilder = void (*)(Scene& scene, const ModeRow& row);
// Starts making the mode's generated looks for the customer's phone, while the loading overlay
// covers the way to the mode.
using ModePreparer = void (*)(Engine& engine, int phone);

struct ModeRow {
    const char* id;           // short name on the command line ("spray")
    const char* scene;        // scene name loaded for the mode; its card is "Mode" + scene
    const char* label;        // the card's caption and the placeholder's title
    const char* cardPicture;  // the picture on the mode selection card
    std::vector<const char*> checklist;  // the step icons, one box each, in the order they are ticked
    Ref<SoundSource> SoundManager::*music;  // the music while decorating
    ModeBuilder build;        // nullptr: not built yet, a placeholder stands in
    ModePreparer prepare;     // nullptr: nothing to make ahead
};

std::span<const ModeRow> modeRows();
// The row with this id, or nullptr.
const ModeRow* modeById(const std::string& id);
// The row whose scene has this name, or nullptr.
const ModeRow* modeByScene(const std::string& scene);
// Starts making the looks of mode `number` for `phone` ahead of its scene (nothing for a
// number without a mode).
void prepareMode(Engine& engine, int number, int phone);
// The card object of a row in the mode selection.
std::string modeCardName(const ModeRow& row);
// The mode's number (its row).
int modeNumber(const ModeRow& row);

}  // namespace cs::content
