/*
 * Creates the object that drives the ad network from the engine's component callbacks; the host
 * holds the network weakly, so both callbacks do nothing once it is freed.
 */
#include "sdk/ads/AdCanvas.h"

#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "sdk/ads/AdNetwork.h"

namespace cs::ads {

void AdCanvasHost::onUpdate() {
    if (auto network = network_.lock()) network->tick();
}

void AdCanvasHost::onDestroy() {
    // The locked pointer keeps the network alive while detach() drops the engine's own reference.
    if (auto network = network_.lock()) network->detach();
}

Object& createAdCanvas(Engine& engine, const std::shared_ptr<AdNetwork>& network) {
    Scene& kept = engine.scenes().kept();
    kept.live = true;  // as when the game marks its first object to survive loads
    Object& canvas = kept.create("AdsCanvas");
    canvas.drawOrder = kAdCanvasDrawOrder;
    canvas.add<Canvas>();
    canvas.add<AdCanvasHost>(network);
    return canvas;
}

}  // namespace cs::ads
