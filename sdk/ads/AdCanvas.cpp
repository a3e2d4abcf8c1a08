/*
 * Ties the ad network to the engine's frame loop through one object in the persistent scene. Its
 * component holds the network weakly, so the canvas never keeps it alive and does nothing once it
 * is gone.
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
    // The locked pointer keeps the network alive through detach, which drops the engine's own
    // reference to it.
    if (auto network = network_.lock()) network->detach();
}

Object& createAdCanvas(Engine& engine, const std::shared_ptr<AdNetwork>& network) {
    Scene& persistent = engine.scenes().persistent();
    persistent.live = true;  // as when the game marks its first object to survive loads
    Object& canvas = persistent.create("AdsCanvas");
    canvas.keepAcrossLoads = true;
    canvas.drawOrder = kAdCanvasDrawOrder;
    canvas.add<Canvas>();
    canvas.add<AdCanvasHost>(network);
    return canvas;
}

}  // namespace cs::ads
