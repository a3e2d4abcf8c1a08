#pragma once
#include <cstdint>

namespace cs {

class Engine;

// The game state that travels from scene to scene: the chosen decorating mode and phone, and
// the way to the stored coin balance. One instance per engine, made on first use, reading and
// writing that engine's settings.
class GameManager {
public:
    static GameManager& Instance(Engine& engine);

    int32_t selectedMode = 0;   // the row of the mode table (the mode selection's card)
    int32_t selectedPhone = 0;  // index into the main menu's phone pictures

    // The balance runs from 0 to kMaxCoins: an addition stops at either end instead of wrapping.
    static constexpr int32_t kMaxCoins = INT32_MAX;
    int32_t GetCoinsValue() const;
    void AddCoins(int32_t n);  // n may be negative: spending
    int32_t GetDaysValue() const;
    void AddDays(int32_t n);

    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

private:
    friend class Services;  // makes the engine's one instance
    explicit GameManager(Engine& engine) : engine_(engine) {}
    Engine& engine_;  // the engine whose services hold this one
};

// a + b held within [lo, hi].
constexpr int32_t clampedAdd(int32_t a, int32_t b, int32_t lo, int32_t hi) {
    int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(sum < lo ? lo : sum > hi ? hi : sum);
}

}  // namespace cs
