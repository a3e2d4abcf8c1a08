#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {
const SampleCreative kCreatives[] = {
    {"Bubble Tea Rush", "Shake, pour, serve!", "ads/ad_fullscreen_1.svg", "ads/ad_icon_1.svg", Color::rgb(0xFF8FB1)},
    {"Puppy Spa Salon", "Bubbles for every pup", "ads/ad_fullscreen_2.svg", "ads/ad_icon_2.svg", Color::rgb(0x7ED6C4)},
    {"Sunny Farm Tiles", "Match three, grow a farm", "ads/ad_fullscreen_1.svg", "ads/ad_icon_2.svg",
     Color::rgb(0xFFC857)},
    {"Neon Nails Studio", "Paint, polish, sparkle", "ads/ad_fullscreen_2.svg", "ads/ad_icon_1.svg",
     Color::rgb(0xB28DFF)},
};
constexpr int kCount = static_cast<int>(sizeof kCreatives / sizeof kCreatives[0]);
}  // namespace

int sampleCreativeCount() { return kCount; }

const SampleCreative& sampleCreative(int index) { return kCreatives[((index % kCount) + kCount) % kCount]; }

}  // namespace cs::ads
