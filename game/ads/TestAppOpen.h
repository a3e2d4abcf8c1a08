#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cs {

class Text;

// A developer's label that shows the ad service's pause flag, "True" or "False", every frame.
// The scenes build it only when the debug setting kShowKey is 1.
class TestAppOpen : public Component {
public:
    static constexpr const char* kShowKey = "debug.showAdPauseFlag";
    Ref<Text> Txt;
    void onUpdate() override;
};

}  // namespace cs
