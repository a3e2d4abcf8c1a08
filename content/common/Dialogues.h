#pragma once

namespace cs {
class Object;
class UiManager;
}

namespace cs::content {

// The dialogue manager with its layer and the shared dialogues (watch a video, rate us, exit)
// under `canvas`. The win dialogue is made by the decorating scenes; until then it is empty.
UiManager& addDialogues(Object& canvas);

}  // namespace cs::content
