#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace cs {
class Engine;
class Object;
}  // namespace cs

namespace cs::ads {

class AdNetwork;

// Drawn above everything the game draws.
inline constexpr int kAdCanvasDrawOrder = 30000;

// The ads' own canvas, in the scene that survives loads. It ticks the network once per frame,
// and its end (with the engine) retires the network.
class AdCanvasHost : public Component {
public:
    explicit AdCanvasHost(std::weak_ptr<AdNetwork> network) : network_(std::move(network)) {}
    void onUpdate() override;
    void onDestroy() override;

private:
    std::weak_ptr<AdNetwork> network_;
};

// Makes the "AdsCanvas" object and its host.
Object& createAdCanvas(Engine& engine, const std::shared_ptr<AdNetwork>& network);

}  // namespace cs::ads
