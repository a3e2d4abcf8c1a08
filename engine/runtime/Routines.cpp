#include "engine/runtime/Routines.h"

#include <algorithm>

namespace cs {

RoutineScheduler::~RoutineScheduler() { clear(); }

namespace {
Routine::Handle innermost(Routine::Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}
}  // namespace

void RoutineScheduler::clear() {
    for (auto& e : entries_)
        if (e.handle) Routine::destroyChain(e.handle);
    entries_.clear();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    uint64_t id = nextId_++;
    entries_.push_back({id, &owner, Ref<Component>(&owner), h, time_.frameCount, time_.time, time_.realTime});
    // Like a routine started in an engine, it runs at once up to its first wait.
    Entry& e = entries_.back();
    resume(e);
    sweep();
    return {id};
}

void RoutineScheduler::resume(Entry& e) {
    // e may move when the routine starts another one, so work on a copy of what we need.
    uint64_t id = e.id;
    Routine::Handle h = e.handle;
    running_.push_back(id);
    Routine::Handle inner = innermost(h);
    inner.resume();
    // A child that has ended hands back to its caller, which goes on in the same frame.
    while (inner.done() && inner.promise().parent) {
        Routine::Handle caller = inner.promise().parent;
        caller.promise().child = {};
        inner.destroy();
        inner = caller;
        inner.resume();
    }
    running_.pop_back();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end()) return;
    if (h.done()) it->cancelled = true;
    it->suspendedFrame = time_.frameCount;
    it->suspendedTime = time_.time;
    it->suspendedRealTime = time_.realTime;
}

bool RoutineScheduler::ready(const Entry& e) const {
    if (time_.frameCount <= e.suspendedFrame) return false;
    const RoutineWait& w = innermost(e.handle).promise().wait;
    constexpr double eps = 1e-9;
    switch (w.kind) {
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::Scaled: return time_.time + eps >= e.suspendedTime + w.seconds;
        case RoutineWait::Kind::Real: return time_.realTime + eps >= e.suspendedRealTime + w.seconds;
        case RoutineWait::Kind::Motion: return w.motion->state != MotionEnd::State::Running;
    }
    return true;
}

bool RoutineScheduler::lostItsTarget(const Entry& e) const {
    const RoutineWait& w = innermost(e.handle).promise().wait;
    return w.kind == RoutineWait::Kind::Motion && w.motion->state == MotionEnd::State::TargetLost;
}

void RoutineScheduler::stop(RoutineHandle h) {
    for (auto& e : entries_)
        if (e.id == h.id) e.cancelled = true;
    if (running_.empty()) sweep();
}

void RoutineScheduler::stopAll(Component& owner) {
    for (auto& e : entries_)
        if (e.owner == &owner) e.cancelled = true;
    if (running_.empty()) sweep();
}

void RoutineScheduler::tick() {
    size_t n = entries_.size();
    std::vector<uint64_t> ids;
    ids.reserve(n);
    for (size_t i = 0; i < n; ++i) ids.push_back(entries_[i].id);
    for (uint64_t id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
        if (it == entries_.end() || it->cancelled) continue;
        if (!it->ownerRef) {
            it->cancelled = true;
            continue;
        }
        if (!ready(*it)) continue;
        // A tween whose target is destroyed takes the routine waiting for it along: its next
        // steps would act on an object that is gone.
        if (lostItsTarget(*it))
            it->cancelled = true;
        else
            resume(*it);
    }
    sweep();
}

void RoutineScheduler::sweep() {
    // Never destroy the frame of a routine that is running right now (it stopped itself).
    std::vector<Routine::Handle> dead;
    auto keep = std::remove_if(entries_.begin(), entries_.end(), [&](Entry& e) {
        if (!e.cancelled || std::find(running_.begin(), running_.end(), e.id) != running_.end()) return false;
        dead.push_back(e.handle);
        return true;
    });
    entries_.erase(keep, entries_.end());
    for (auto h : dead) Routine::destroyChain(h);
}

}  // namespace cs
