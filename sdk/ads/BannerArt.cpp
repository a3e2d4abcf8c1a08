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
    // Places are fractions of the picture (x from the left, y from the top), where its own
    // drawing leaves room: the strip's open button sits at the right, the large one's at the foot.
    auto at = [box](float fx, float fy) { return Vec2{(fx - 0.5f) * box.x, (0.5f - fy) * box.y}; };
    if (strip) {
        adImage(root, "Icon", c.icon, at(0.08f, 0.5f), {box.y * 0.8f, box.y * 0.8f});
        // Between the icon and the open button.
        Vec2 words{box.x * 0.53f, box.y * 0.4f};
        adText(root, "Product", c.product, at(0.43f, 0.34f), words, box.y * 0.3f, kInk);
        adText(root, "Tagline", c.tagline, at(0.43f, 0.72f), words, box.y * 0.2f, kInk);
        adText(root, "Open", "Open", at(0.815f, 0.6f), {box.x * 0.2f, box.y * 0.44f}, box.y * 0.24f, kInk);
        sampleAdTag(root, at(0.9f, 0.18f), 0.55f);
    } else {
        adImage(root, "Icon", c.icon, at(0.5f, 0.3f), {box.y * 0.36f, box.y * 0.36f});
        adText(root, "Product", c.product, at(0.5f, 0.55f), {box.x * 0.9f, 60}, 40, kInk);
        adText(root, "Tagline", c.tagline, at(0.5f, 0.708f), {box.x * 0.84f, 44}, 26, kInk);
        adText(root, "Open", "Open", at(0.5f, 0.87f), {box.x * 0.5f, 64}, 30, kInk);
        sampleAdTag(root, at(0.16f, 0.08f));
    }
    return root;
}

}  // namespace cs::ads
