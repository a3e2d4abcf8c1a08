#include "content/cases/FillUpCells.h"

#include <array>

namespace cs::content {

namespace {

// A cell of a pattern, placed on the case body: u across (0 left, 1 right), v down (0 top,
// 1 bottom), its width a share of the body's width.
struct Placed {
    CellShape shape;
    float u, v, width, angle;
};

using S = CellShape;

// Five patterns; the phones take them in turn. Everything stays below v = 0.3, where no camera
// reaches.
const std::array<std::vector<Placed>, 5> kPatterns = {{
    // hearts with dots between
    {{S::Heart, 0.19f, 0.37f, 0.27f, 6}, {S::Heart, 0.5f, 0.37f, 0.27f, 0}, {S::Heart, 0.81f, 0.37f, 0.27f, -6},
     {S::Circle, 0.35f, 0.51f, 0.19f, 0}, {S::Circle, 0.65f, 0.51f, 0.19f, 0},
     {S::Heart, 0.19f, 0.65f, 0.27f, 6}, {S::Heart, 0.5f, 0.65f, 0.27f, 0}, {S::Heart, 0.81f, 0.65f, 0.27f, -6},
     {S::Circle, 0.35f, 0.79f, 0.19f, 0}, {S::Circle, 0.65f, 0.79f, 0.19f, 0},
     {S::Heart, 0.5f, 0.915f, 0.29f, 0}},
    // stars and drops in rows
    {{S::Star, 0.19f, 0.37f, 0.26f, -6}, {S::Star, 0.5f, 0.37f, 0.26f, 0}, {S::Star, 0.81f, 0.37f, 0.26f, 6},
     {S::Drop, 0.19f, 0.53f, 0.2f, 0}, {S::Drop, 0.5f, 0.53f, 0.2f, 0}, {S::Drop, 0.81f, 0.53f, 0.2f, 0},
     {S::Star, 0.19f, 0.69f, 0.26f, 6}, {S::Star, 0.5f, 0.69f, 0.26f, 0}, {S::Star, 0.81f, 0.69f, 0.26f, -6},
     {S::Drop, 0.35f, 0.85f, 0.2f, 0}, {S::Drop, 0.65f, 0.85f, 0.2f, 0}},
    // stripes with rows of dots between
    {{S::Stripe, 0.5f, 0.35f, 0.76f, 0}, {S::Circle, 0.22f, 0.47f, 0.19f, 0}, {S::Circle, 0.5f, 0.47f, 0.19f, 0},
     {S::Circle, 0.78f, 0.47f, 0.19f, 0}, {S::Stripe, 0.5f, 0.59f, 0.76f, 0}, {S::Circle, 0.22f, 0.71f, 0.19f, 0},
     {S::Circle, 0.5f, 0.71f, 0.19f, 0}, {S::Circle, 0.78f, 0.71f, 0.19f, 0}, {S::Stripe, 0.5f, 0.83f, 0.76f, 0}},
    // a big flower in a ring
    {{S::Flower, 0.5f, 0.62f, 0.44f, 0}, {S::Star, 0.5f, 0.4f, 0.22f, 0},
     {S::Drop, 0.15f, 0.5f, 0.2f, 0}, {S::Drop, 0.85f, 0.5f, 0.2f, 0},
     {S::Circle, 0.15f, 0.72f, 0.2f, 0}, {S::Circle, 0.85f, 0.72f, 0.2f, 0},
     {S::Heart, 0.27f, 0.88f, 0.22f, 6}, {S::Star, 0.5f, 0.87f, 0.18f, 0}, {S::Heart, 0.73f, 0.88f, 0.22f, -6}},
    // a sweet mix
    {{S::Flower, 0.26f, 0.37f, 0.3f, 0}, {S::Heart, 0.74f, 0.37f, 0.3f, -6},
     {S::Star, 0.5f, 0.52f, 0.24f, 0}, {S::Drop, 0.17f, 0.56f, 0.2f, 0}, {S::Drop, 0.83f, 0.56f, 0.2f, 0},
     {S::Heart, 0.26f, 0.71f, 0.3f, 6}, {S::Flower, 0.74f, 0.71f, 0.3f, 0},
     {S::Circle, 0.5f, 0.86f, 0.2f, 0}, {S::Star, 0.27f, 0.9f, 0.2f, 8}, {S::Star, 0.73f, 0.9f, 0.2f, -8}},
}};

const char* shapeName(CellShape s) {
    switch (s) {
        case S::Heart: return "heart";
        case S::Star: return "star";
        case S::Drop: return "drop";
        case S::Circle: return "circle";
        case S::Flower: return "flower";
        case S::Stripe: return "stripe";
    }
    return "circle";
}

// The shape boxes of the pictures (tools/artgen/fillup.py): 100 x 100, the stripe 200 x 56, each
// with a 6 px margin.
constexpr float kBoxW = 100, kStripeW = 200, kStripeH = 56, kMargin = 6;

// A star in the corner beside the camera, when the camera leaves room for it.
bool roomBesideCamera(const PhoneModel& m, float x, float half) {
    return static_cast<float>(m.cameraX + m.cameraW) + 14 < x - half;
}

}  // namespace

float cellHeight(CellShape shape, float width) { return shape == S::Stripe ? width * kStripeH / kStripeW : width; }

std::string cellPicture(CellShape shape, const char* layer) {
    return std::string("fillup/cell_") + shapeName(shape) + "_" + layer + ".svg";
}

float cellPictureWidth(CellShape shape, float width) {
    const float box = shape == S::Stripe ? kStripeW : kBoxW;
    return width * (box + 2 * kMargin) / box;
}

float cellPictureHeight(CellShape shape, float width) {
    const float box = shape == S::Stripe ? kStripeW : kBoxW;
    return cellHeight(shape, width) + width * 2 * kMargin / box;
}

std::vector<FillCell> fillUpCells(int phone) {
    const size_t index = phone >= 0 && phone < static_cast<int>(kPhoneModels.size()) ? static_cast<size_t>(phone) : 0;
    const PhoneModel& m = kPhoneModels[index];
    const std::vector<Placed>& pattern = kPatterns[index % kPatterns.size()];
    const float left = static_cast<float>(bodyLeft(m)), top = static_cast<float>(bodyTop(m));
    const float w = static_cast<float>(m.width), h = static_cast<float>(m.height);
    std::vector<FillCell> cells;
    for (const Placed& p : pattern) cells.push_back({p.shape, left + p.u * w, top + p.v * h, p.width * w, p.angle});
    const float starW = 0.2f * w, starX = left + 0.78f * w;
    if (roomBesideCamera(m, starX - left, starW / 2)) cells.push_back({S::Star, starX, top + 0.13f * h, starW, -12});
    return cells;
}

}  // namespace cs::content
