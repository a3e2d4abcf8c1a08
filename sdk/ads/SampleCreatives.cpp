/*
 * Holds the fixed table of sample ads and hands out references into it, which stay valid for the
 * whole run.
 */
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {
const SampleCreative kCreatives[] = {
    {"Bubble Tea Rush", "Match pearls, serve smiles", "ads/ad_fullscreen_1.svg", "ads/ad_icon_1.svg", Color::rgb(0xFF8FB1)},
    {"Sunny Garden", "Grow a cosy little farm", "ads/ad_fullscreen_2.svg", "ads/ad_icon_2.svg", Color::rgb(0x7ED6C4)},
    {"Boba Blast", "Pop three, sip sweet", "ads/ad_fullscreen_1.svg", "ads/ad_icon_1.svg", Color::rgb(0xFFB38A)},
    {"Bloom & Grow", "Flowers for every season", "ads/ad_fullscreen_2.svg", "ads/ad_icon_2.svg", Color::rgb(0x8FD3FF)},
};
constexpr int kCount = static_cast<int>(sizeof kCreatives / sizeof kCreatives[0]);
}  // namespace

int sampleCreativeCount() { return kCount; }

// The remainder of a negative index is negative in C++, hence the added kCount: with 4 entries, -1
// gives -1, then 3, the last one.
const SampleCreative& sampleCreative(int index) { return kCreatives[((index % kCount) + kCount) % kCount]; }

}  // namespace cs::ads
