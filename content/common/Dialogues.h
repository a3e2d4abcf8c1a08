#pragma once

namespace cs {
class Object;
class UiManager;
}

namespace cs::content {

// The dialogue manager with its layer and the shared dialogues (watch a video, rate us, exit,
// leave the case) under `canvas`. The win dialogue is made by the decorating scenes; until then
// it is empty. While a dialogue shows, the back key closes it.
UiManager& addDialogues(Object& canvas);

// In a decorating scene the back key asks whether to leave the case (bound on its main canvas,
// below the dialogues, so an open dialogue takes the key first).
void addLeaveCaseBackKey(Object& sceneCanvas, UiManager& dialogues);

}  // namespace cs::content
