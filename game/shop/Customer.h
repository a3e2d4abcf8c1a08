#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Animator.h"
#include "engine/ui/Graphics.h"

namespace cs {

// One visit of a customer at the desk: walk in, show the bubble with the wanted phone, wait
// for the player to take the order, turn sad, walk off and make room for the next one.
class Customer : public Component {
public:
    Ref<Image> phone;
    Ref<Object> bubbleDialogue;
    Vec3 startingPosition{};
    Ref<Object> customerInPos;
    Ref<Animator> CustomerAnim;
    Ref<Object> TapToStart;
    bool hasEntertained = false;
    std::vector<std::function<void()>> CallBack;

    void onStart() override;
    void ResetCustomer();

private:
    Routine Visit();
};

}  // namespace cs
