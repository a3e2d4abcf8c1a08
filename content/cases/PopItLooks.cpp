#include "content/cases/PopItLooks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/runtime/Engine.h"

namespace cs::content {

namespace {

constexpr int kColumns = 4;
constexpr float kMargin = 12;         // from the body's edge to the grid
constexpr float kBubbleShare = 0.45f; // radius over pitch: a gap between neighbours
constexpr float kEdgeClearance = 2;   // the whole bubble lies on the case
constexpr float kCameraClearance = 6; // and keeps off the camera block

// The square grid of a phone's body: four columns across, as many rows as fit, centred.
struct Grid {
    float left, top, pitch;
    int rows;
};

Grid gridOf(const PhoneModel& m) {
    const float pitch = (static_cast<float>(m.width) - 2 * kMargin) / kColumns;
    const int rows = static_cast<int>((static_cast<float>(m.height) - 2 * kMargin) / pitch);
    const float left = static_cast<float>(bodyLeft(m)) + kMargin;
    const float top = static_cast<float>(bodyTop(m)) + (static_cast<float>(m.height) - pitch * static_cast<float>(rows)) / 2;
    return {left, top, pitch, rows};
}

int bandOfRow(int row, int rows) { return std::clamp(row * static_cast<int>(kPopItBands.size()) / rows, 0, 5); }

// The pixel centres of a run of pixels, first and last.
struct Span {
    float first, last;
};

// Every point of the square misses the rectangle's bounds: insideRoundedRect says no to each.
bool clearOf(Span x, Span y, float left, float top, float width, float height) {
    return x.last < left || x.first > left + width || y.last < top || y.first > top + height;
}

// Every point of the square lies where the corners' rounding does not reach, in the band across
// the rectangle between the corners or in the band down it: insideRoundedRect says yes to each.
bool inStraightPart(Span x, Span y, float left, float top, float width, float height, float radius) {
    const float r = std::min(radius, std::min(width, height) / 2);
    const bool across = x.first >= left && x.last <= left + width && y.first >= top + r && y.last <= top + height - r;
    const bool down = x.first >= left + r && x.last <= left + width - r && y.first >= top && y.last <= top + height;
    return across || down;
}

bool fits(const PhoneModel& m, float cx, float cy, float r) {
    const float hx = static_cast<float>(bodyLeft(m) + m.cameraX), hy = static_cast<float>(bodyTop(m) + m.cameraY);
    const float reach = r + std::max(kEdgeClearance, kCameraClearance);
    const int x0 = static_cast<int>(cx - reach), x1 = static_cast<int>(cx + reach);
    const int y0 = static_cast<int>(cy - reach), y1 = static_cast<int>(cy + reach);
    // Most bubbles sit in the straight middle of the body, away from the camera: every pixel of
    // theirs passes the tests below, so they are not looked at one by one.
    const Span xs{static_cast<float>(x0) + 0.5f, static_cast<float>(x1) + 0.5f};
    const Span ys{static_cast<float>(y0) + 0.5f, static_cast<float>(y1) + 0.5f};
    const float left = static_cast<float>(bodyLeft(m)), top = static_cast<float>(bodyTop(m));
    if (x0 >= 0 && y0 >= 0 && x1 < kCanvasWidth && y1 < kCanvasHeight &&
        inStraightPart(xs, ys, left, top, static_cast<float>(m.width), static_cast<float>(m.height),
                       static_cast<float>(m.cornerRadius)) &&
        clearOf(xs, ys, left + static_cast<float>(m.cameraX), top + static_cast<float>(m.cameraY),
                static_cast<float>(m.cameraW), static_cast<float>(m.cameraH)) &&
        clearOf(xs, ys, hx - 1, hy - 1, static_cast<float>(m.cameraW + 2), static_cast<float>(m.cameraH + 2)))
        return true;
    const CaseOutline outline(m);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const bool offBody = !outline.covers(x, y) &&
                                 !insideRoundedRect(px, py, hx, hy, static_cast<float>(m.cameraW), static_cast<float>(m.cameraH),
                                                    static_cast<float>(m.cameraRadius));
            const bool onCamera = insideRoundedRect(px, py, hx - 1, hy - 1, static_cast<float>(m.cameraW + 2),
                                                    static_cast<float>(m.cameraH + 2), static_cast<float>(m.cameraRadius + 1));
            if (!offBody && !onCamera) continue;  // most pixels: no distance needed
            const float d = std::hypot(px - cx, py - cy);
            if (offBody && d <= r + kEdgeClearance) return false;     // off the body
            if (onCamera && d <= r + kCameraClearance) return false;  // on the camera block
        }
    return true;
}

Color32 toColor32(Color c) {
    const auto b = unitToBytes(c);
    Color32 out;
    std::memcpy(&out, b.data(), sizeof out);  // the four bytes in one go
    return out;
}
float bump(float d, float centre, float width) {
    const float u = (d - centre) / width;
    return expOrZero(-u * u);
}

// The bubbles moulded into the silicone, so the case reads as a pop-it before they are shown:
// per pixel, how much lighter (> 0) or darker (< 0) it is. Each bubble is lit from the top left.
std::vector<float> bubbleRelief(const PhoneModel& m) {
    std::vector<float> relief(static_cast<size_t>(kCanvasWidth) * kCanvasHeight, 0);
    for (const Bubble& b : popItBubbles(m)) {
        const float r = b.radius * 0.875f;  // the dome's size in its picture
        for (int y = static_cast<int>(b.y - r) - 1; y <= static_cast<int>(b.y + r) + 1; ++y)
            for (int x = static_cast<int>(b.x - r) - 1; x <= static_cast<int>(b.x + r) + 1; ++x) {
                const float dx = (static_cast<float>(x) + 0.5f - b.x) / r, dy = (static_cast<float>(y) + 0.5f - b.y) / r;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d > 1 || x < 0 || y < 0 || x >= kCanvasWidth || y >= kCanvasHeight) continue;
                const float light = -0.16f * (dx + dy) * 0.7071f;  // top left up, bottom right down
                const float rim = d > 0.86f ? -0.14f : 0.f;
                relief[static_cast<size_t>(y) * kCanvasWidth + static_cast<size_t>(x)] = light + rim;
            }
    }
    return relief;
}

Color withRelief(Color c, float relief) {
    return relief >= 0 ? lerp(c, Color{1, 1, 1, 1}, relief) : lerp(c, Color::rgb(0x3B2E5A), -relief);
}

template <class ColourAt>
std::shared_ptr<Texture> fillCase(const CaseSilhouette& s, const char* what, ColourAt colourAt) {
    auto t = std::make_shared<Texture>(s.width(), s.height());
    t->debugName = std::string(what) + " " + s.model().name;
    auto& px = t->pixelsForWrite();
    const PhoneModel& m = s.model();
    const std::vector<float> relief = bubbleRelief(m);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            if (!s.contains(x, y)) continue;
            const float bx = static_cast<float>(x - bodyLeft(m)) + 0.5f, by = static_cast<float>(y - bodyTop(m)) + 0.5f;
            // Along the diagonal from the top-left corner, where the sheen lies.
            const float diagonal = (bx + 0.45f * by) / (static_cast<float>(m.width) + 0.45f * static_cast<float>(m.height));
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(s.width()) + static_cast<size_t>(x);
            Color c = withRelief(colourAt(static_cast<float>(y) + 0.5f, by / static_cast<float>(m.height), diagonal), relief[i]);
            c.a = 1;
            px[i] = toColor32(c);
        }
    return t;
}

}  // namespace

int popItBand(const PhoneModel& model, float y) {
    const Grid g = gridOf(model);
    const int row = std::clamp(static_cast<int>(std::floor((y - g.top) / g.pitch)), 0, g.rows - 1);
    return bandOfRow(row, g.rows);
}

std::vector<Bubble> popItBubbles(const PhoneModel& model) {
    const Grid g = gridOf(model);
    const float r = g.pitch * kBubbleShare;
    std::vector<Bubble> bubbles;
    for (int row = 0; row < g.rows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            const float cx = g.left + g.pitch * (static_cast<float>(col) + 0.5f);
            const float cy = g.top + g.pitch * (static_cast<float>(row) + 0.5f);
            if (fits(model, cx, cy, r)) bubbles.push_back({cx, cy, r, bandOfRow(row, g.rows)});
        }
    return bubbles;
}

std::shared_ptr<Texture> makePopItUnpaintedImage(const CaseSilhouette& s) {
    // Ink softened towards lilac: dark enough that every sprayed stroke shows.
    const Color top = lerp(Color::rgb(0x3B2E5A), Color::rgb(0xB69CFF), 0.42f);
    const Color bottom = lerp(Color::rgb(0x3B2E5A), Color::rgb(0xB69CFF), 0.26f);
    return fillCase(s, "pop-it unpainted", [=](float, float down, float diagonal) {
        return lerp(lerp(top, bottom, down), Color{1, 1, 1, 1}, 0.12f * bump(diagonal, 0.32f, 0.09f));
    });
}

std::shared_ptr<Texture> makePopItColouredImage(const CaseSilhouette& s) {
    const PhoneModel& m = s.model();
    return fillCase(s, "pop-it coloured", [&m](float y, float down, float diagonal) {
        const Color band = kPopItBands[static_cast<size_t>(popItBand(m, y))];
        // A little deeper towards the bottom of the case, and a soft sheen across it.
        Color c = lerp(band, Color::rgb(0x3B2E5A), 0.08f * down);
        return lerp(c, Color{1, 1, 1, 1}, 0.22f * bump(diagonal, 0.32f, 0.09f));
    });
}

std::size_t PopItImages::bytes() const {
    return static_cast<std::size_t>(silhouette.width()) * static_cast<std::size_t>(silhouette.height()) +
           pictureBytes(unpainted) + pictureBytes(coloured);
}

PopItLooks::PopItLooks()
    : phones_("pop-it", [](int phone) {
          auto images = std::make_shared<PopItImages>(kPhoneModels[static_cast<size_t>(phone)]);
          images->unpainted = makePopItUnpaintedImage(images->silhouette);
          images->coloured = makePopItColouredImage(images->silhouette);
          return images;
      }) {}

PopItLooks& PopItLooks::shared(Engine& engine) {
    LookBudget& budget = LookBudget::shared(engine);  // made first, so that it goes after the sets
    PopItLooks& looks = engine.services().get<PopItLooks>();
    looks.phones_.useBudget(budget);
    looks.phones_.runIn(engine);
    return looks;
}

}  // namespace cs::content
