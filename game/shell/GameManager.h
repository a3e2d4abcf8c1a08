#pragma once
#include <cstdint>

namespace cs {

// The game state that travels from scene to scene: the chosen decorating mode and phone, and
// the way to the stored coin balance. One instance for the whole run (the running engine's),
// made on first use.
class GameManager {
public:
    static GameManager& Instance();

    int32_t selectedMode = 0;   // the row of the mode table (the mode selection's card)
    int32_t selectedPhone = 0;  // index into the main menu's phone pictures

    int32_t GetCoinsValue() const;
    void AddCoins(int32_t n);  // n may be negative: spending
    int32_t GetDaysValue() const;
    void AddDays(int32_t n);

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

private:
    friend class Services;  // makes the engine's one instance
    GameManager() = default;
};

// 32-bit two's-complement addition without signed overflow.
constexpr int32_t wrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace cs
