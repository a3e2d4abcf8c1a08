#pragma once

namespace cs {
class Object;
class Scene;
}

namespace cs::content {

// The inactive object that carries the ad service; activating it starts the service, which
// then survives scene loads. Unit identifiers come from the settings ("ads.*Id"), falling back
// to the network's sample units.
Object& addAdsObject(Scene& scene);

}  // namespace cs::content
