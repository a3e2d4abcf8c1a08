#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace cs {

// A decorating tool in the interface (glue bottle, spray can, brush, marker): once selected it
// follows the pointer inside a band of the screen, and a release puts it back at its place.
// It tells its receivers about selection by named messages.
class ToolController : public Component {
public:
    Ref<ParticleSystem> par;
    Ref<SoundSource> toolSound;
    Vec3 initialPosition{};
    bool selected = false;
    bool sendMessageToChildren = false;
    std::string methodToTriggerOnSelected;
    std::string methodToTriggerOnDeselected;
    std::vector<Ref<Object>> notifyObjectsOnInteraction;
    bool isDragStayInteractReturn = false;
    bool displaced = false;
    bool isDraggable = true;
    bool isOnLockPosition = false;
    std::string methodToTriggerOnSwap;
    float max_y = 3.8f;
    float min_y = -3.1f;
    Vec3 offset{};

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void OnSwap();
    void OnToolSelected();
    void OnToolDeselected();
    void OnLockOnPosition();

    Vec3 mouseWorldPositionForTests() const { return mouseWorldPosition; }

private:
    void notify(const std::string& message);
    bool inBand(float y) const { return y > min_y && y < max_y; }
    Vec3 mouseWorldPosition{};
};

}  // namespace cs
