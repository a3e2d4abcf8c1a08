#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cs {
class Engine;
}

namespace cs::content {

// The byte budget that the generated case looks share (spray, acrylic and pop-it images): when
// a phone's looks come in and the total is over, the phones asked for longest ago go first,
// whichever look they belong to. The phone asked for last (the case being decorated) and the
// one prepared last (the next customer's) stay, even over the budget.
class LookBudget {
public:
    class Member {
    public:
        virtual ~Member() = default;
        virtual std::size_t bytes() const = 0;
        // When the least recently used phone that may go was last used (0: none may go).
        virtual uint64_t oldestUse() const = 0;
        virtual void dropOldest() = 0;
    };

    // About two phones' spray images: the case on the table and the next customer's.
    static constexpr std::size_t kDefaultBytes = std::size_t{12} << 20;

    explicit LookBudget(std::size_t limit = kDefaultBytes) : limit_(limit) {}
    LookBudget(const LookBudget&) = delete;
    LookBudget& operator=(const LookBudget&) = delete;

    void join(Member& m) { members_.push_back(&m); }
    void leave(Member& m);
    // The phone of a member's look that a scene asked for last, and the one prepared last.
    void asked(const Member& m, int phone) { current_ = {&m, phone}; }
    void preparing(const Member& m, int phone) { next_ = {&m, phone}; }
    bool keeps(const Member& m, int phone) const { return current_ == Use{&m, phone} || next_ == Use{&m, phone}; }
    // A stamp for a use, later than every stamp before.
    uint64_t stamp() { return ++clock_; }
    // Drops the oldest phones until the total fits or nothing more may go.
    void trim();

    std::size_t bytes() const;
    std::size_t limit() const { return limit_; }
    void setLimit(std::size_t limit) { limit_ = limit; }

    // The budget of the engine's looks.
    static LookBudget& shared(Engine& engine);

private:
    std::size_t limit_;
    uint64_t clock_ = 0;
    std::vector<Member*> members_;
    struct Use {
        const Member* member = nullptr;
        int phone = -1;
        bool operator==(const Use&) const = default;
    };
    Use current_, next_;
};

}  // namespace cs::content
