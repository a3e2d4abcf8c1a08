/*
 * Turns glitter pieces added as children into pixels of a picture. Each update starts the new
 * children: one over the case grows into place, any other falls and fades. Both wait in a queue
 * until their time is up; then a piece on the case is blended into the picture, and either kind is
 * hidden.
 */
#include "game/tools/GlitterBake.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiTweens.h"

namespace cs {

namespace {

// The factor is held to 0..1 so the result fits a byte: 200 at 0.5 gives 100, at 1.5 it stays 200.
uint8_t mul(uint8_t a, float b) { return static_cast<uint8_t>(std::lround(static_cast<float>(a) * std::clamp(b, 0.f, 1.f))); }

// Where a point of the layer (centred, y up) lies on the picture (top-left origin, y down).
Vec2 toPicture(const Texture& t, Vec3 local) {
    // On a 400 by 600 picture the layer's centre (0, 0) becomes (200, 300), and (-200, 300)
    // becomes the corner (0, 0).
    return {local.x + static_cast<float>(t.width()) / 2, static_cast<float>(t.height()) / 2 - local.y};
}

}  // namespace

void GlitterBake::onUpdate() {
    const double now = engine().time().time;
    // seen_ is a child index, so finished pieces are hidden, not removed: removing one would shift
    // later children down and a new one would be missed.
    for (; seen_ < object().childCount(); ++seen_) {
        Object& piece = object().child(seen_);
        if (piece.get<Image>() && piece.visibleSelf()) start(piece);
    }
    // Only the front is tested, so no piece is finished before those queued ahead of it.
    while (!landing_.empty() && landing_.front().done <= now) {
        Landing l = landing_.front();
        landing_.pop_front();
        if (!l.piece) continue;
        if (l.onCase) paint(*l.piece);
        tween::kill(*l.piece);
        l.piece->setVisible(false);
    }
}

void GlitterBake::start(Object& piece) {
    const double now = engine().time().time;
    bool hits = false;
    if (picture) {
        const Vec2 at = toPicture(*picture, piece.localPosition());
        // floor, not a plain cast: -0.5 must become -1, outside the picture, where a cast would
        // give column 0.
        hits = onCase && onCase(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
    }
    if (hits) {
        piece.setLocalScale({0.4f, 0.4f, 1});
        // Ends at scale 1, matching the size at which paint() draws the flake.
        tween::scale(piece, {1, 1, 1}, landSeconds).ease(Ease::OutBack);
        landing_.push_back({&piece, now + landSeconds, true});
    } else {
        tween::localMove(piece, piece.localPosition() + Vec3{0, -70, 0}, fallSeconds).ease(Ease::InQuad);
        if (Image* img = piece.get<Image>()) tween::fade(*img, 0, fallSeconds);
        landing_.push_back({&piece, now + fallSeconds, false});
    }
}

void GlitterBake::paint(Object& piece) {
    Image* img = piece.get<Image>();
    if (!img || !img->sprite.texture || !picture) return;
    const Texture& flake = *img->sprite.texture;
    const Color tint = img->color;
    const Vec2 size = piece.rectSize();
    const Vec2 centre = toPicture(*picture, piece.localPosition());
    // The flake is painted at its drawn size, one picture pixel per canvas unit.
    const int left = static_cast<int>(std::lround(centre.x - size.x / 2));
    const int top = static_cast<int>(std::lround(centre.y - size.y / 2));
    // A piece less than one unit wide or high gives 0, so the loops never reach the divisions by w
    // and h.
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int px = left + x, py = top + y;
            if (px < 0 || py < 0 || px >= picture->width() || py >= picture->height() || !onCase(px, py)) continue;
            // Nearest-pixel scaling: a 64-pixel flake drawn 16 wide reads column 20 for x = 5.
            const Color32 s = flake.get(x * flake.width() / w, y * flake.height() / h);
            if (s.a == 0) continue;
            const float a = static_cast<float>(s.a) / 255.f * tint.a;
            const Color32 d = picture->get(px, py);
            const Color32 src{mul(s.r, tint.r), mul(s.g, tint.g), mul(s.b, tint.b), 255};
            // Half-opaque glitter over an empty pixel gives outA 0.5 and keep 1, its pure colour;
            // over an opaque pixel it gives outA 1 and keep 0.5, an even mix.
            const float outA = a + static_cast<float>(d.a) / 255.f * (1 - a);
            // Straight alpha: blend the colours by how much each side shows.
            const float keep = outA > 0 ? a / outA : 1;
            auto mix = [keep](uint8_t from, uint8_t under) {
                return static_cast<uint8_t>(std::lround(static_cast<float>(from) * keep + static_cast<float>(under) * (1 - keep)));
            };
            picture->set(px, py, {mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), static_cast<uint8_t>(std::lround(outA * 255))});
        }
    ++landed_;
}

}  // namespace cs
