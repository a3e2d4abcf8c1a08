#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace cs {

// The live components of the loaded scenes: enabled, not destroyed, on an object that is active
// in its tree. In tree order: the active scene's roots, then those of the objects that survive
// loads; each tree depth first, an object's own components (in the order they were added) before
// its children's. This is the order in which the frame starts and updates components and in
// which the physics pairs colliders.
//
// The list is made from the trees when it is asked for after they changed (Scene::noteChange:
// a component added, switched on or off or destroyed, an object shown, hidden, moved or
// destroyed, a scene loaded) and kept as it is otherwise, so a frame in which nothing changed
// walks no tree. The lists of one kind (the colliders, the canvases) are kept with it.
class LiveComponents {
public:
    // What the list was made from: the two scenes, and how often each had changed.
    struct Stamp {
        uint64_t activeSerial = 0, activeChanges = 0;
        uint64_t keptSerial = 0, keptChanges = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const Scene& active, const Scene& kept) {
        return {active.serial(), active.changes(), kept.serial(), kept.changes()};
    }

    const std::vector<Component*>& all(Scene& active, Scene& kept);
    const std::vector<Component*>& ofKind(Scene& active, Scene& kept, ComponentKind kind);

    // How often the list has been made (for tests and benchmarks).
    uint64_t rebuilds() const { return rebuilds_; }

private:
    void refresh(Scene& active, Scene& kept);

    bool made_ = false;
    Stamp stamp_;
    uint64_t rebuilds_ = 0;
    std::vector<Component*> all_;
    std::array<std::vector<Component*>, static_cast<size_t>(ComponentKind::Count)> byKind_;
};

}  // namespace cs
