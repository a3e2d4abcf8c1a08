#pragma once
#include <array>

namespace cs::content {

// The ten phone models a customer can bring (phone numbers 0 to 9). Every case picture, gloss
// overlay and paint mask is drawn from these numbers, so they line up pixel for pixel.
//
// Geometry is in case-canvas pixels: the paint canvas is kCanvasWidth x kCanvasHeight with
// y growing downwards (as in the SVG files), the case body is centred on it.
inline constexpr int kCanvasWidth = 320;
inline constexpr int kCanvasHeight = 640;

enum class CameraShape {
    SingleLens,    // one round lens
    TwinStacked,   // two lenses in a vertical pill
    TrioSquare,    // three lenses in a rounded square
    Quad,          // four lenses in a rounded square
    Pill,          // a horizontal pill across the top
    RoundIsland,   // one large round island
    FlashStrip,    // a narrow vertical strip with lens and flash
    LensAndFlash,  // a small lens with a flash dot beside it
    TwinSide,      // two lenses side by side in a horizontal pill
    Triangle,      // three lenses in a triangle inside a rounded square
};

struct PhoneModel {
    const char* name;
    int width, height;  // case body
    int cornerRadius;
    CameraShape camera;
    // The camera cut-out: a rounded rectangle relative to the body's top-left corner.
    // A circle is a rounded rectangle whose radius is half its side.
    int cameraX, cameraY, cameraW, cameraH, cameraRadius;
};

// The cut-out is a hole in the case: the paint never covers it.
inline constexpr std::array<PhoneModel, 10> kPhoneModels{{
    {"Bubble", 250, 540, 48, CameraShape::SingleLens, 24, 24, 56, 56, 28},
    {"Twin", 256, 532, 40, CameraShape::TwinStacked, 22, 22, 54, 104, 27},
    {"Trio", 262, 524, 36, CameraShape::TrioSquare, 20, 20, 100, 100, 28},
    {"Quad", 248, 548, 56, CameraShape::Quad, 24, 24, 96, 96, 30},
    {"Pill", 244, 556, 60, CameraShape::Pill, 36, 26, 172, 52, 26},
    {"Island", 258, 530, 44, CameraShape::RoundIsland, 79, 28, 100, 100, 50},
    {"Strip", 252, 540, 30, CameraShape::FlashStrip, 24, 24, 40, 120, 20},
    {"Slim", 236, 576, 50, CameraShape::LensAndFlash, 26, 26, 84, 44, 22},
    {"Compact", 270, 506, 34, CameraShape::TwinSide, 22, 22, 110, 54, 27},
    {"Max", 264, 522, 64, CameraShape::Triangle, 26, 26, 104, 104, 34},
}};

// The body's top-left corner on the canvas.
inline constexpr int bodyLeft(const PhoneModel& m) { return (kCanvasWidth - m.width) / 2; }
inline constexpr int bodyTop(const PhoneModel& m) { return (kCanvasHeight - m.height) / 2; }

}  // namespace cs::content
