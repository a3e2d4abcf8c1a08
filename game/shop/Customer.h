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
    // True while a screen covers the shop (the calendar, a dialogue): the visit's clock waits.
    std::function<bool()> shopCovered;

    void onStart() override;
    void ResetCustomer();

private:
    Routine Visit();
    // Seconds of the shop's clock, and a walk timed by it: neither goes on while it is covered.
    Routine waitShop(double seconds);
    Routine walkTo(Vec3 to, double seconds);
    bool covered() const { return shopCovered && shopCovered(); }
};

}  // namespace cs
