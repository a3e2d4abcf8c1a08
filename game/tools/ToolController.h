#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"

namespace cs {

// A decorating tool in the interface (glue bottle, spray can, brush, marker): the player picks it
// up with a press on it or on the case it works on, it then follows the pointer inside a band
// of the screen, and a release puts it back at its place. It tells its receivers about
// selection by named messages.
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
    // A press here picks the tool up as well as a press on the tool itself (the case it paints).
    Ref<Object> pressArea;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;  // a tool put away lets go

    void OnSwap();
    void OnToolSelected();
    void OnToolDeselected();
    void OnLockOnPosition();

    Vec3 mouseWorldPositionForTests() const { return mouseWorldPosition; }

private:
    void notify(const std::string& message);
    bool inBand(float y) const { return y > min_y && y < max_y; }
    bool pickedUpBy(Vec2 screen) const;
    void select();
    void letGo();
    Vec3 mouseWorldPosition{};
};

}  // namespace cs
