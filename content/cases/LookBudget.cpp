/*
 * Adds up the bytes of the joined members and, past the limit, makes them drop phones by oldest
 * use stamp.
 */
#include "content/cases/LookBudget.h"

#include "engine/runtime/Engine.h"

namespace cs::content {

void LookBudget::leave(Member& m) {
    std::erase(members_, &m);
    // Both slots hold the member's address, which must not outlive its membership.
    if (current_.member == &m) current_ = {};
    if (next_.member == &m) next_ = {};
}

std::size_t LookBudget::bytes() const {
    std::size_t total = 0;
    for (const Member* m : members_) total += m->bytes();
    return total;
}

void LookBudget::trim() {
    // The total is summed afresh each round, so each dropOldest() must free bytes or bring
    // oldestUse() nearer 0.
    while (bytes() > limit_) {
        Member* oldest = nullptr;
        uint64_t when = 0;
        for (Member* m : members_) {
            const uint64_t used = m->oldestUse();
            if (used != 0 && (!oldest || used < when)) {
                oldest = m;
                when = used;
            }
        }
        if (!oldest) return;
        oldest->dropOldest();
    }
}

LookBudget& LookBudget::shared(Engine& engine) { return engine.services().get<LookBudget>(); }

}  // namespace cs::content
