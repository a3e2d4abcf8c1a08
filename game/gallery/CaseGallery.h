#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace cs {

class Engine;
class Object;

// One finished case in the gallery: what the player was paid for it and when.
struct KeptCase {
    int32_t id = 0;       // 1, 2, 3 ... in the order the cases were paid
    int32_t mode = 0;     // the decorating mode's number
    int32_t coins = 0;    // what the case paid (doubled by a video or not)
    int32_t stars = 0;    // 1 to 3
    int64_t paidAt = 0;   // seconds since 1970-01-01 UTC, by the device clock
    // The picture's name on the shelf, made from the id: never read from the save.
    std::string pictureName() const { return "case-" + std::to_string(id) + ".png"; }
    bool operator==(const KeptCase&) const = default;
};

// The player's finished cases, kept for good: a picture of each paid case on the engine's
// picture shelf (a `gallery` folder beside the saves on the desktop) and an index of them in
// the saves. A case is in the gallery exactly when it was paid: its picture is stored first,
// then its index line is committed in the same transaction as its coins. The newest kKept are
// kept; older ones go, oldest first.
class CaseGallery {
public:
    static CaseGallery& of(Engine& engine);  // the engine's own, made on first use

    static constexpr int kKept = 200;
    // The kept picture's height in pixels: sharp on a phone's screen, shown large.
    static constexpr int kPictureHeight = 640;
    static constexpr int kPictureMaxWidth = 640;
    // One line per case, oldest first: "id mode coins stars paidAt".
    static constexpr const char* kIndexKey = "CaseGallery";
    static constexpr const char* kNextIdKey = "CaseGalleryNextId";
    static constexpr int kModes = 5;
    static constexpr int32_t kMaxCoins = 198;  // twice the largest reward

    // The kept cases, newest first. Every line of the index is checked as it is read: a line
    // no build of the game writes is dropped, the index written back without it, with one log
    // line.
    std::vector<KeptCase> cases();

    // Pays a finished case and keeps it: draws `phoneCase` (the case's object tree, as the
    // player left it), stores its picture, then runs `pay` (the writes of the payment) and the
    // gallery's index in one transaction. Without a picture (no renderer, a shelf that refuses
    // it) the case is paid all the same and not kept, with one log line. `pay` may run after
    // this returns, where the shelf answers later.
    void keepPaidCase(const Object& phoneCase, int mode, int coins, int stars, std::function<void()> pay);
    // The same with a picture already made (PNG bytes; empty: none).
    void keepPaidCase(std::string png, int mode, int coins, int stars, std::function<void()> pay);

    // The picture of a kept case as the renderer draws it; nothing, with one log line, when it is
    // missing or damaged or there is no renderer to read it.
    void loadPicture(const KeptCase& c, std::function<void(std::optional<Texture>)> done);

    // Pictures on the shelf that no index line names (a game killed between storing a picture
    // and committing its line, a line dropped as damaged) are removed; once per run, before the
    // first case is kept or shown.
    void tidy();

    // The case's picture, as keepPaidCase stores it; empty without a renderer.
    std::string pictureOf(const Object& phoneCase);

private:
    friend class Services;
    explicit CaseGallery(Engine& engine) : engine_(engine) {}
    ~CaseGallery();
    Engine& engine_;
    // Cleared when the gallery goes: a shelf's late answer then leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<KeptCase> readIndex();  // oldest first
    void writeIndex(const std::vector<KeptCase>& oldestFirst);
    bool tidied_ = false;
    bool toldNoPicture_ = false;
};

// "4 Jan 2027": the day a case was paid, in UTC.
std::string galleryDate(int64_t paidAt);

}  // namespace cs
