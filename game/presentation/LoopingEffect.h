#pragma once
#include "engine/core/Component.h"

namespace cs {

// A motion loop that lives as long as its object. Its routine stops when the object is
// switched off (a hidden button, a closed panel); its motion is stopped with it and the loop
// begins again from where the object stands when it is switched on.
class LoopingEffect : public Component {
public:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;

protected:
    virtual void begin() = 0;

private:
    bool started_ = false;
    bool interrupted_ = false;
};

}  // namespace cs
