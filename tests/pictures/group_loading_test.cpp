// The window's loading of the build's baked pictures by group, on the real bake and the real
// (offscreen) renderer: a scene's base and its state's groups, and a group the state did not ask
// for read when one of its pictures is drawn.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "engine/sdl/AtlasManifest.h"
#include "engine/sdl/Offscreen.h"

namespace cs::sdl {
namespace {

std::optional<AtlasManifest> bakedManifest(std::string& error) {
    std::ifstream in(std::string(CS_PICTURE_DIR) + "/1x/manifest.json", std::ios::binary);
    return AtlasManifest::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), error);
}

size_t bytesOf(const AtlasManifest::Set& set, const PictureVariants& state) {
    size_t bytes = 0;
    for (const AtlasManifest::Page& page : set.pages)
        if (set.wanted(page, state)) bytes += static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
    return bytes;
}

// The shared set's pages that every scene holds: its later ones come when first drawn.
size_t sharedHeld(const AtlasManifest::Set& shared) {
    size_t bytes = 0;
    for (const AtlasManifest::Page& page : shared.pages)
        if (page.first) bytes += static_cast<size_t>(page.width) * static_cast<size_t>(page.height) * 4;
    return bytes;
}

// Sends the pages read on the loader's thread until the sets are all in.
bool allIn(SdlRenderer& renderer, const std::string& scene) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!renderer.atlases().ready(scene) || !renderer.atlases().ready("shared")) {
        if (std::chrono::steady_clock::now() > until) return false;
        if (!renderer.takeInPictures()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(BakedGroups, AModeLoadsItsBaseAndThePhonesGroupAndAnotherPhoneWhenItIsDrawn) {
    std::string error;
    const auto manifest = bakedManifest(error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_TRUE(manifest->sets.count("Spray") && manifest->sets.count("shared"));
    auto renderer = makeOffscreenRenderer(720, 1280, CS_PICTURE_DIR);
    ASSERT_TRUE(renderer);

    const PictureVariants phone3{{"phone", 3}};
    renderer->nextScene("Spray", phone3);
    ASSERT_TRUE(allIn(*renderer, "Spray"));
    const size_t expected = sharedHeld(manifest->sets.at("shared")) + bytesOf(manifest->sets.at("Spray"), phone3);
    EXPECT_EQ(renderer->stats().pictureBytes, expected);
    EXPECT_LT(expected, sharedHeld(manifest->sets.at("shared")) + bytesOf(manifest->sets.at("Spray"), {}))
        << "the other phones' pictures stay out";

    // The phone changed while the scene is on show: its case comes from the bake at once.
    EXPECT_TRUE(renderer->spriteTexture("cases/case_5.svg", 288, 576, SpriteFit::Cover));
    EXPECT_TRUE(renderer->spriteTexture("cases/case_3.svg", 288, 576, SpriteFit::Cover));
    EXPECT_EQ(renderer->stats().pictureRasters, 0) << "nothing drawn from its file";
    EXPECT_GT(renderer->stats().pictureBytes, expected);
}

TEST(BakedGroups, AStateNamingNoVariantLoadsTheWholeSet) {
    std::string error;
    const auto manifest = bakedManifest(error);
    ASSERT_TRUE(manifest) << error;
    auto renderer = makeOffscreenRenderer(720, 1280, CS_PICTURE_DIR);
    ASSERT_TRUE(renderer);
    renderer->nextScene("MainMenu");
    ASSERT_TRUE(allIn(*renderer, "MainMenu"));
    EXPECT_EQ(renderer->stats().pictureBytes,
              sharedHeld(manifest->sets.at("shared")) + bytesOf(manifest->sets.at("MainMenu"), {}));
}

}  // namespace
}  // namespace cs::sdl
