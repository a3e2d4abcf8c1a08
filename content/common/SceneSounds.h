#pragma once

namespace cs {
class Object;
class SoundManager;
}

namespace cs::content {

// Gives a scene its sound manager: every named source and list filled with the generated
// clips, and the celebration particles (two confetti bursts, fireworks, a coin shower) drawn
// above the interface under `canvas`.
SoundManager& addSceneSounds(Object& canvas);

}  // namespace cs::content
