/*
 * Each routine is an entry found by id. start runs it to its first wait, tick resumes those whose
 * wait is over, and stopping only marks the entry, which sweep removes and destroys once it is not
 * running.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/runtime/Time.h"

namespace cs {

// Runs the routines of all components, once per frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : time_(time) {}
    ~RoutineScheduler();

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle h);
    void stopAll(Component& owner);
    void tick();
    size_t running() const { return entries_.size(); }
    void clear();

private:
    struct Entry {
        uint64_t id;
        Component* owner;
        Ref<Component> ownerRef;
        Routine::Handle handle;
        // Set at each suspension: waits count from these, and tick resumes no routine again in
        // that same frame.
        int64_t suspendedFrame;
        double suspendedTime;
        double suspendedRealTime;
        bool cancelled = false;
    };
    bool ready(const Entry& e) const;
    bool lostItsTarget(const Entry& e) const;
    void resume(Entry& e);
    void sweep();

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    std::vector<uint64_t> running_;  // routines inside resume(), innermost last
};

}  // namespace cs
