#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace cs {

// Runs the engine's tweens and sequences, once a frame after the routines.
class TweenManager {
public:
    template <class M>
    M& add(std::shared_ptr<M> motion) {
        M& m = *motion;
        motions_.push_back(std::move(motion));
        return m;
    }
    // Motions added while this runs (by a callback) start in the next frame.
    void update(float scaledDt, float realDt);
    // Kills every tween of this target and every sequence with a step on it (optionally putting
    // what they move at its end values first). Returns how many it killed.
    int kill(const void* target, bool complete = false);
    int countFor(const void* target) const;
    size_t running() const { return motions_.size(); }
    // Hands one of the motions run here over to a sequence, which runs it from then on; null
    // when it is not run here (it has ended, or is a step already).
    std::shared_ptr<Motion> take(Motion& motion);

private:
    std::vector<std::shared_ptr<Motion>> motions_;
};

}  // namespace cs
