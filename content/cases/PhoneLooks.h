#pragma once
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/cases/LookBudget.h"
#include "content/cases/PhoneModels.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

namespace cs::content {

// The memory of a generated picture's pixels, painted or still to be painted.
inline std::size_t pictureBytes(const std::shared_ptr<Texture>& t) {
    return t ? static_cast<std::size_t>(t->width()) * static_cast<std::size_t>(t->height()) * sizeof(Color32) : 0;
}

// One generated look of the customers' cases (`Images`, with its `bytes()`), made per phone:
// ahead of the decorating scene on the platform's worker when the game knows the next phone
// (prepare: every picture painted there), or at once when a scene asks before that (phone: its
// pictures are painted when something first draws or reads them). The phones share a LookBudget,
// kept to wherever a phone's looks come in, made ahead or at once (a run without a window
// makes them only at once); a phone dropped from it is made again when asked for.
//
// A reference from phone() holds until the next prepare (which may drop phones): the scenes
// copy the pictures they keep, and the game prepares only between decorating scenes.
template <class Images>
class PhoneLooks final : public LookBudget::Member {
public:
    // Makes a phone's images. It may run on a worker thread: it touches nothing shared.
    using Make = std::function<std::shared_ptr<Images>(int phone)>;

    // `what` names the look in the frame notes ("spray" gives "spray images Twin").
    PhoneLooks(std::string what, Make make) : what_(std::move(what)), make_(std::move(make)) { budget_->join(*this); }
    ~PhoneLooks() override { budget_->leave(*this); }
    PhoneLooks(const PhoneLooks&) = delete;
    PhoneLooks& operator=(const PhoneLooks&) = delete;

    // Shares `budget` (which outlives this set) instead of a budget of its own.
    void useBudget(LookBudget& budget) {
        if (budget_ == &budget) return;
        budget_->leave(*this);
        budget_ = &budget;
        budget_->join(*this);
    }

    // Makes ahead on `engine`'s worker and notes the looks made on the frame in its frame notes
    // (the engine outlives this set). Without one, prepare makes them at once, unnoted.
    void runIn(Engine& engine) { engine_ = &engine; }

    // The phone's images, made now when they are not ready. Numbers outside 0 to 9 take phone 0.
    const Images& phone(int number) {
        const std::size_t i = index(number);
        Slot& s = (*slots_)[i];
        if (!s.images) {
            std::optional<NoteTime> timed;  // made on the frame the player watches: worth a note
            if (engine_) timed.emplace(engine_->frameNotes(), what_ + " images " + kPhoneModels[i].name);
            install(s, make_(static_cast<int>(i)));
        }
        s.used = budget_->stamp();
        budget_->asked(*this, static_cast<int>(i));
        budget_->trim();  // the phone just asked for stays
        return *s.images;
    }

    // Starts making the phone's images away from the frames (at once where the platform has
    // no worker); drops the oldest phones once they are in.
    void prepare(int number) {
        const std::size_t i = index(number);
        budget_->preparing(*this, static_cast<int>(i));
        Slot& s = (*slots_)[i];
        s.used = budget_->stamp();
        if (s.images || s.preparing) return;
        s.preparing = true;
        struct Made {
            std::shared_ptr<Images> images;
            double seconds = 0;
            bool onThisThread = true;  // the platform ran the work at once, in prepare
        };
        auto made = std::make_shared<Made>();
        std::weak_ptr<Slots> slots = slots_;
        auto work = [make = make_, made, i] {
            const auto start = std::chrono::steady_clock::now();
            const Texture::PaintAtOnce ahead;  // painted here, not on the frame that first draws them
            made->images = make(static_cast<int>(i));
            made->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        };
        auto done = [this, slots, made, i] {
            auto alive = slots.lock();
            if (!alive) return;  // this set went while the worker made them
            // Made on the main thread after all: the frame paid for it.
            if (made->onThisThread && engine_)
                engine_->frameNotes().add(what_ + " images " + kPhoneModels[i].name, made->seconds);
            Slot& slot = (*alive)[i];
            slot.preparing = false;
            if (slot.images) return;  // asked for meanwhile and made then
            install(slot, std::move(made->images));
            budget_->trim();
        };
        if (engine_) engine_->platform().startOnWorker(std::move(work), std::move(done));
        else {
            work();
            done();
        }
        made->onThisThread = false;
    }

    bool loaded(int number) const { return inRange(number) && (*slots_)[static_cast<std::size_t>(number)].images != nullptr; }
    bool preparing(int number) const { return inRange(number) && (*slots_)[static_cast<std::size_t>(number)].preparing; }

    // LookBudget::Member
    std::size_t bytes() const override {
        std::size_t total = 0;
        for (const Slot& s : *slots_) total += s.bytes;
        return total;
    }
    uint64_t oldestUse() const override {
        const int i = oldest();
        return i < 0 ? 0 : (*slots_)[static_cast<std::size_t>(i)].used;
    }
    void dropOldest() override {
        const int i = oldest();
        if (i < 0) return;
        Slot& s = (*slots_)[static_cast<std::size_t>(i)];
        s.images.reset();
        s.bytes = 0;
    }

private:
    struct Slot {
        std::shared_ptr<Images> images;
        std::size_t bytes = 0;
        uint64_t used = 0;
        bool preparing = false;
    };
    using Slots = std::array<Slot, kPhoneModels.size()>;

    static bool inRange(int number) { return number >= 0 && static_cast<std::size_t>(number) < kPhoneModels.size(); }
    static std::size_t index(int number) { return inRange(number) ? static_cast<std::size_t>(number) : 0; }

    static void install(Slot& s, std::shared_ptr<Images> images) {
        s.images = std::move(images);
        s.bytes = s.images ? s.images->bytes() : 0;
    }

    // The least recently used phone that may go: made, and neither the budget's current nor next.
    int oldest() const {
        int found = -1;
        for (int i = 0; i < static_cast<int>(kPhoneModels.size()); ++i) {
            const Slot& s = (*slots_)[static_cast<std::size_t>(i)];
            if (!s.images || budget_->keeps(*this, i)) continue;
            if (found < 0 || s.used < (*slots_)[static_cast<std::size_t>(found)].used) found = i;
        }
        return found;
    }

    std::string what_;
    Make make_;
    LookBudget own_;
    LookBudget* budget_ = &own_;
    Engine* engine_ = nullptr;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace cs::content
