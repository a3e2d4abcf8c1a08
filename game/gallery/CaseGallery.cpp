/*
 * Pays finished cases and keeps a picture and an index line for each one that can be kept.
 * keepPaidCase draws the case, puts the picture on the shelf and, in the shelf's answer, commits
 * the payment together with the new index. The index is read again from the settings at each use
 * instead of being held in memory, so readIndex is also where damaged lines are dropped. tidy runs
 * ahead of both showing and keeping. Callbacks hold a weak pointer to alive_ and check it before
 * they touch the gallery.
 */
#include "game/gallery/CaseGallery.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <set>
#include <sstream>

#include "engine/platform/Clock.h"
#include "engine/platform/PictureShelf.h"
#include "engine/platform/Settings.h"
#include "engine/render/ObjectPicture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"

namespace cs {

namespace {

// The earliest and latest moments a case can have been paid: anything else is not a time.
constexpr int64_t kEarliest = 1577836800;  // 2020-01-01
constexpr int64_t kLatest = 4102444800;    // 2100-01-01

// One index line, every field checked; nothing for a line no build of the game writes.
std::optional<KeptCase> parseLine(const std::string& line) {
    // "7 2 60 3 1767225600" passes; the same line with a sixth field is refused, because reading
    // into rest then succeeds.
    std::istringstream in(line);
    long long id = 0, mode = 0, coins = 0, stars = 0, paidAt = 0;
    std::string rest;
    if (!(in >> id >> mode >> coins >> stars >> paidAt) || (in >> rest)) return std::nullopt;
    // The ranges are checked on the wide values, before the casts below narrow them. An id stays
    // under INT32_MAX so that the id after it still fits.
    if (id < 1 || id >= INT32_MAX || mode < 0 || mode >= CaseGallery::kModes || coins < 1 ||
        coins > CaseGallery::kMaxCoins || stars < 1 || stars > 3 || paidAt < kEarliest || paidAt > kLatest)
        return std::nullopt;
    return KeptCase{static_cast<int32_t>(id), static_cast<int32_t>(mode), static_cast<int32_t>(coins),
                    static_cast<int32_t>(stars), paidAt};
}

// The field order must match what parseLine reads, or every kept case would be dropped at the next
// read.
std::string lineOf(const KeptCase& c) {
    return std::to_string(c.id) + ' ' + std::to_string(c.mode) + ' ' + std::to_string(c.coins) + ' ' +
           std::to_string(c.stars) + ' ' + std::to_string(c.paidAt);
}

int64_t nowSeconds(Engine& engine) {
    return std::chrono::duration_cast<std::chrono::seconds>(engine.clock().now().time_since_epoch()).count();
}

}  // namespace

CaseGallery& CaseGallery::of(Engine& engine) { return engine.services().get<CaseGallery>(engine); }

CaseGallery::~CaseGallery() { *alive_ = false; }

// A missing key is simply an empty gallery. Damaged content costs only the lines concerned, and
// the repaired list is stored before it is returned, so a mere read can write to the settings.
std::vector<KeptCase> CaseGallery::readIndex() {
    SettingsStore& store = engine_.settings();
    std::optional<SettingsStore::Stored> stored = store.stored(kIndexKey);
    if (!stored) return {};
    // A value of another type cannot be split into lines; deleting it keeps the same error from
    // being logged at each read.
    if (stored->type != SettingsStore::Stored::Type::Text) {
        engine_.log().error(std::string(kIndexKey) + " is not a list of cases; the gallery starts empty");
        store.deleteKey(kIndexKey);
        return {};
    }
    std::vector<KeptCase> rows;
    int dropped = 0;
    std::istringstream in(stored->t);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::optional<KeptCase> c = parseLine(line);
        // Ids only grow: a line out of order is not one the game wrote.
        if (!c || (!rows.empty() && c->id <= rows.back().id)) {
            ++dropped;
            continue;
        }
        rows.push_back(*c);
    }
    // The rows are oldest first, so the surplus is cut from the front: with 203 rows the first 3
    // go and count as dropped.
    if (rows.size() > static_cast<size_t>(kKept)) {
        dropped += static_cast<int>(rows.size()) - kKept;
        rows.erase(rows.begin(), rows.end() - kKept);
    }
    if (dropped > 0) {
        engine_.log().error(std::string(kIndexKey) + ": " + std::to_string(dropped) +
                             " damaged line(s) left out; the other cases are kept");
        writeIndex(rows);
    }
    return rows;
}

// Only sets the value. A caller that needs the index saved together with other settings opens the
// transaction itself, as keepPaidCase does.
void CaseGallery::writeIndex(const std::vector<KeptCase>& oldestFirst) {
    std::string text;
    for (const KeptCase& c : oldestFirst) text += lineOf(c) + '\n';
    engine_.settings().setString(kIndexKey, text);
}

std::vector<KeptCase> CaseGallery::cases() {
    tidy();
    std::vector<KeptCase> rows = readIndex();
    std::reverse(rows.begin(), rows.end());
    return rows;
}

void CaseGallery::tidy() {
    if (tidied_) return;
    // Set before the work starts, so later calls return at once even while the shelf has yet to
    // answer.
    tidied_ = true;
    std::set<std::string> named;
    for (const KeptCase& c : readIndex()) named.insert(c.pictureName());
    PictureShelf& shelf = engine_.pictures();
    // Where the shelf answers later, a case kept meanwhile is in the index by then.
    shelf.list([this, alive = std::weak_ptr<bool>(alive_), &shelf, named](std::vector<std::string> names) {
        // A name found in either reading is spared. If cases 1 to 3 were named at first and case 4
        // was committed before the answer, case-4.png stays, while a case-9.png that neither
        // reading names is removed.
        std::set<std::string> now = named;
        if (alive.lock())
            for (const KeptCase& c : readIndex()) now.insert(c.pictureName());
        for (const std::string& name : names)
            if (!now.count(name)) shelf.remove(name);
    });
}

// An empty result covers both a missing renderer and a drawing that failed; keepPaidCase takes it
// as having no picture.
std::string CaseGallery::pictureOf(const Object& phoneCase) {
    Renderer* renderer = engine_.renderer();
    if (!renderer) return {};
    // Both happen within a frame of the game; --stats says what each took.
    FrameNotes& notes = engine_.frameNotes();
    std::optional<Texture> picture;
    {
        // The inner block ends this timing before the one for the PNG begins, which is why the
        // picture is declared outside it.
        NoteTime drawn(notes, "case picture drawn aside");
        picture = drawObjectPicture(*renderer, phoneCase, kPictureHeight, kPictureMaxWidth);
    }
    NoteTime packed(notes, "case picture made a PNG");
    return picture ? renderer->pngOf(*picture) : std::string{};
}

// The case is drawn before this returns, so the object may change or go while the shelf is still
// storing the bytes.
void CaseGallery::keepPaidCase(const Object& phoneCase, int mode, int coins, int stars, std::function<void()> pay) {
    keepPaidCase(pictureOf(phoneCase), mode, coins, stars, std::move(pay));
}

void CaseGallery::keepPaidCase(std::string png, int mode, int coins, int stars, std::function<void()> pay) {
    tidy();
    // Clamped to the ranges parseLine accepts, so the line written now is not dropped later: 250
    // coins are recorded as 198 and 0 stars as 1. This touches only the record; what the player
    // receives is decided by pay.
    KeptCase kept{0, mode, std::clamp(coins, 1, kMaxCoins), std::clamp(stars, 1, 3),
                  std::clamp(nowSeconds(engine_), kEarliest, kLatest)};
    // A mode out of range is not clamped, since that would file the case under a wrong mode; it is
    // paid without being kept.
    const bool keepable = !png.empty() && mode >= 0 && mode < kModes;
    if (!keepable) {
        if (!toldNoPicture_) engine_.log().info("The gallery keeps no case without a picture of it");
        toldNoPicture_ = true;
        auto paid = engine_.settings().transaction();
        pay();
        paid.commit();
        return;
    }
    std::vector<KeptCase> rows = readIndex();
    const int32_t after = rows.empty() ? 0 : rows.back().id;
    // The larger of the two wins: with a stored next id of 5 and a last row of 7 the case gets 8.
    // Ids must grow, because readIndex drops a line whose id is not above the one before, and the
    // id also names the picture.
    kept.id = std::max(engine_.settings().getIntWithin(kNextIdKey, 1, 1, INT32_MAX - 1), after + 1);
    // The picture first: a game killed before the index is committed leaves a picture no line
    // names, which the next run removes; never a line without its picture.
    engine_.pictures().put(kept.pictureName(), png, [this, alive = std::weak_ptr<bool>(alive_), kept, pay = std::move(pay)](bool stored) {
        if (!alive.lock()) return;
        // Read anew, because the rows seen before the put may be out of date by the time the shelf
        // answers.
        std::vector<KeptCase> now = readIndex();
        std::vector<KeptCase> gone;
        auto paid = engine_.settings().transaction();
        pay();
        // A refused picture skips the index and the id, but pay has already run and is still
        // committed.
        if (stored) {
            now.push_back(kept);
            // With 200 rows kept, the new one makes 201 and the oldest moves to gone.
            while (now.size() > static_cast<size_t>(kKept)) {
                gone.push_back(now.front());
                now.erase(now.begin());
            }
            writeIndex(now);
            engine_.settings().setInt(kNextIdKey, kept.id + 1);
        }
        // Old pictures go only after the commit succeeds. After a failed one the saved index may
        // still name them, and removing them would leave lines without pictures.
        if (!paid.commit() || !stored) return;
        for (const KeptCase& c : gone) engine_.pictures().remove(c.pictureName());
    });
}

void CaseGallery::loadPicture(const KeptCase& c, std::function<void(std::optional<Texture>)> done) {
    // Copied, because the caller's case may be gone when the answer comes.
    const std::string name = c.pictureName();
    std::weak_ptr<bool> alive = alive_;
    // The lambda is mutable so that done can be moved on into the second callback. While the
    // gallery lives, done is called on each path, with nothing on failure; once it is gone, done
    // is not called.
    engine_.pictures().get(name, [this, alive, name, done = std::move(done)](std::optional<std::string> bytes) mutable {
        if (!alive.lock()) return;
        Renderer* renderer = engine_.renderer();
        if (!bytes || !renderer) {
            engine_.log().error("Gallery picture " + name +
                                        (!bytes ? " is missing" : " cannot be read without a renderer") + "; it is left out");
            done(std::nullopt);
            return;
        }
        renderer->readPng(*bytes, [this, alive, name, done = std::move(done)](std::optional<Texture> picture) {
            if (!alive.lock()) return;
            if (!picture) engine_.log().error("Gallery picture " + name + " is damaged; it is left out");
            done(std::move(picture));
        });
    });
}

std::string galleryDate(int64_t paidAt) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::time_t t = static_cast<std::time_t>(paidAt);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "";
    // tm_year counts from 1900, so 127 prints as 2027, and tm_mon counts from 0, which fits the
    // table directly.
    return std::to_string(local.tm_mday) + ' ' + kMonths[local.tm_mon % 12] + ' ' + std::to_string(local.tm_year + 1900);
}

}  // namespace cs
