#pragma once

namespace cs {
class Object;
class UiManager;
}

namespace cs::content {

// The shop's settings dialogue in the dialogue manager's layer: switches for sound effects and
// music, the privacy policy and the game's version. Returns the dialogue to open.
Object& addSettingsDialogue(UiManager& dialogues);

}  // namespace cs::content
