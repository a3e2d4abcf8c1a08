#include "sdk/ads/BannerArt.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"
#include "sdk/ads/AdUi.h"
#include "sdk/ads/SampleCreatives.h"

namespace cs::ads {

namespace {
constexpr Color kInk = Color::rgb(0x3A2A4D);
constexpr float kHalfHeight = 640;  // of the reference screen, canvas units

float centreY(BannerPlace place, float height) {
    switch (place) {
        case BannerPlace::Bottom: return -kHalfHeight + height / 2;
        case BannerPlace::Top: return kHalfHeight - height / 2;
        case BannerPlace::Middle: return 0;
    }
    return 0;
}
}  // namespace

Object& buildBannerArt(Object& canvas, BannerSize size, BannerPlace place, int creative, std::function<void()> onTap) {
    const SampleCreative& c = sampleCreative(creative);
    Vec2 box{size.width * kCanvasUnitsPerDp, size.height * kCanvasUnitsPerDp};
    bool strip = size.height <= 100;
    Image& art = adButton(canvas, "Banner", strip ? "ads/ad_banner.svg" : "ads/ad_large.svg",
                          {0, centreY(place, box.y)}, box, std::move(onTap));
    Object& root = art.object();
    if (strip) {
        adImage(root, "Icon", c.icon, {-box.x / 2 + box.y / 2, 0}, {box.y * 0.8f, box.y * 0.8f});
        adText(root, "Product", c.product, {box.y / 2, 10}, {box.x - box.y * 1.6f, box.y * 0.45f}, box.y * 0.32f, kInk);
        adText(root, "Tagline", c.tagline, {box.y / 2, -22}, {box.x - box.y * 1.6f, box.y * 0.3f}, box.y * 0.2f, kInk);
        sampleAdTag(root, {box.x / 2 - 60, box.y / 2 - 14}, 0.6f);
    } else {
        adImage(root, "Icon", c.icon, {0, box.y * 0.12f}, {box.y * 0.42f, box.y * 0.42f});
        adText(root, "Product", c.product, {0, -box.y * 0.22f}, {box.x * 0.9f, 64}, 44, kInk);
        adText(root, "Tagline", c.tagline, {0, -box.y * 0.34f}, {box.x * 0.9f, 44}, 28, kInk);
        sampleAdTag(root, {-box.x / 2 + 90, box.y / 2 - 32});
    }
    return root;
}

}  // namespace cs::ads
