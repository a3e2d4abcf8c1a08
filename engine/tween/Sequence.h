#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace cs {

class Engine;

// Steps that run one after another, written in a line instead of nested completion callbacks:
//   tween::sequence(engine()).then(tween::scale(dialog, {1.2f, 1.2f, 1}, 0.5f))
//                          .then(tween::scale(dialog, {0.3f, 0.3f, 1}, 0.5f))
//                          .call([] { ... });
// A step's tween starts in the frame after the step before it ended, as a tween started from
// that one's onComplete would; calls run in the frame their step ended. The sequence is killed
// with the target of any step it has still to run, and ends with its step's target when that is
// destroyed. It can be awaited as a whole (see Motion).
class Sequence : public Motion {
public:
    explicit Sequence(Engine& engine) : engine_(&engine) {}

    // A tween (or sequence) that has not run yet; from here it waits for the steps before it.
    Sequence& then(Motion& step);
    Sequence& call(std::function<void()> fn);
    Sequence& wait(float seconds);  // a pause of scaled game time

    // Kills the steps still to run with it.
    void kill() override;

private:
    bool advance(float scaledDt, float realDt) override;
    bool involves(const void* target) const override;
    void jumpToEnd() override;
    void runCalls();  // the calls at the front, up to the next motion
    void killSteps();
    bool end(State how);  // always false, for advance()

    struct Step {
        std::shared_ptr<Motion> motion;  // or
        std::function<void()> call;
    };
    Engine* engine_;  // whose tweens the steps are taken from
    std::vector<Step> steps_;
    size_t next_ = 0;
};

namespace tween {
Sequence& sequence(Engine& engine);  // run by that engine
}  // namespace tween

}  // namespace cs
