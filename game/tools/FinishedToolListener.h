#pragma once
#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "game/tools/PaintTool.h"

namespace cs {

// A scene's ear on the painting tools' done event: it hears every finished tool from the
// moment it is added until its object goes with the scene, so no scene unsubscribes by hand.
class FinishedToolListener : public Component {
public:
    explicit FinishedToolListener(std::function<void(PaintTool::toolType)> heard) : heard_(std::move(heard)) {}

    void onCreate() override {
        id_ = PaintTool::toolWorkDoneEvent.add(engine(), [this](PaintTool::toolType t) {
            if (heard_) heard_(t);
        });
    }
    void onDestroy() override {
        if (id_) PaintTool::toolWorkDoneEvent.remove(engine(), id_);
        id_ = 0;
    }

private:
    std::function<void(PaintTool::toolType)> heard_;
    int id_ = 0;
};

}  // namespace cs
