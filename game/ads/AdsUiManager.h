#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace cs {

class Object;

// Numbers a scene's video offers: each gets the common prefix and its index as its name, which
// the offers use as their storage keys. It must be created before the offers are.
class AdsUiManager : public Component {
public:
    std::vector<Ref<Object>> RewardedObjects;
    std::string FirstNameOfRew;
    void onCreate() override;
};

}  // namespace cs
