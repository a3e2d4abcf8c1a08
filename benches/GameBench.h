#pragma once
// The whole game headless for a scene benchmark: every scene registered, a chosen mode and
// phone, and (when asked) the offscreen GL renderer attached, so frames can be drawn.
#include <cstdlib>
#include <memory>

#include "content/Scenes.h"
#include "engine/headless/TestWorld.h"
#include "engine/sdl/Offscreen.h"
#include "game/shell/GameManager.h"

namespace cs::bench {

struct GameBench {
    std::unique_ptr<TestWorld> world;
    std::unique_ptr<sdl::SdlRenderer> renderer;

    GameBench(int mode, int phone, bool drawn) {
        if (drawn) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        TestWorld::Options o;
        o.assetDir = CS_ASSET_DIR;
        o.soundDir = CS_SOUND_DIR;
        world = std::make_unique<TestWorld>(o);
        content::registerScenes(world->engine().scenes());
        GameManager::Instance(world->engine()).selectedMode = mode;
        GameManager::Instance(world->engine()).selectedPhone = phone;
        if (drawn) {
            renderer = sdl::makeOffscreenRenderer(720, 1280);
            world->engine().setRenderer(renderer.get());
        }
    }
};

}  // namespace cs::bench
