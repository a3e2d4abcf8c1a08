#pragma once
#include <string>
#include <vector>

namespace cs::content::shop {

// Prices of the upgrade from level i to i + 1. A case pays 25 to 99 coins (about 62 on
// average): the first upgrades come after two or three cases, the last levels take a while.
// The tenth price is never charged (level 9 is the last).
inline const std::vector<int> kFloorPrices{120, 180, 260, 360, 480, 640, 820, 1050, 1300, 1600};
inline const std::vector<int> kWallPrices{140, 200, 280, 380, 500, 660, 850, 1080, 1350, 1650};
inline const std::vector<int> kItemPrices{100, 160, 240, 340, 460, 600, 780, 1000, 1250, 1550};

inline constexpr int kLevels = 10;
inline constexpr int kPhones = 10;
inline constexpr int kCustomers = 4;

inline std::string wallPiece(int level, int piece) {
    return "shop/wall_" + std::to_string(level) + "_" + std::to_string(piece) + ".svg";
}
inline std::string floorPiece(int level, int piece) {
    return "shop/floor_" + std::to_string(level) + "_" + std::to_string(piece) + ".svg";
}
inline std::string phonePicture(int phone) { return "phones/phone_" + std::to_string(phone) + ".svg"; }

// Furniture in the order the items level reveals it: picture, size, and its centre on the
// 720 x 1280 screen in canvas units (origin at the centre, y up). Each piece keeps out of the
// button rail on the left wall (x below -205), the top bar (y above 490) and the customer's speech
// bubble over the head at the desk (x 20 to 260, y 220 to 440 as it wobbles).
struct Furniture {
    const char* picture;
    float w, h, x, y;
};
inline const Furniture kFurniture[9] = {
    {"shop/furniture_1.svg", 150, 250, -125, -170},  // potted plant
    {"shop/furniture_2.svg", 190, 160, -105, 140},   // shelf of cases
    {"shop/furniture_3.svg", 96, 166, 314, 466},     // hanging lamp, from under the top bar
    {"shop/furniture_4.svg", 130, 156, 230, 110},    // heart poster
    {"shop/furniture_5.svg", 420, 120, 20, -230},    // round rug
    {"shop/furniture_6.svg", 90, 90, 310, 250},      // wall clock
    {"shop/furniture_7.svg", 300, 200, 0, -150},     // sofa
    {"shop/furniture_8.svg", 140, 224, 290, -160},   // display stand
    {"shop/furniture_9.svg", 200, 160, -100, 372},   // neon heart
};

}  // namespace cs::content::shop
