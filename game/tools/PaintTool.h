#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/runtime/PerEngine.h"

namespace cs {

class PaintScene;
namespace paint {
class PaintCanvas;
}

// A list of handlers shared by every instance of a tool class (one list per engine).
template <class Kind>
class ToolDoneEvent {
public:
    using toolWorkDoneDelegate = std::function<void(Kind)>;
    int add(Engine& engine, toolWorkDoneDelegate fn) {
        Handlers& h = handlers_.in(engine);
        h.list.emplace_back(++h.last, std::move(fn));
        return h.last;
    }
    void remove(Engine& engine, int id) {
        auto& list = handlers_.in(engine).list;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->first == id) {
                list.erase(it);
                return;
            }
    }
    void raise(Engine& engine, Kind k) const {
        auto copy = handlers_.in(engine).list;
        for (auto& h : copy) h.second(k);
    }
    size_t size(Engine& engine) const { return handlers_.in(engine).list.size(); }

private:
    struct Handlers {
        std::vector<std::pair<int, toolWorkDoneDelegate>> list;
        int last = 0;
    };
    PerEngine<Handlers> handlers_;
};

// The glue bottle's, spray can's and brush's painting: while selected it paints its target
// image under the tool's tip, and every half second it compares the case with the target.
// When enough matches, the case shows the whole target and the tool leaves.
class PaintTool : public Component {
public:
    enum class toolType : int32_t { glue = 0, spray = 1, dryer = 2, brush = 3 };
    static ToolDoneEvent<toolType> toolWorkDoneEvent;

    Ref<PaintScene> _paintScript;
    Ref<Object> targetObject;  // the paint layer
    bool isSelected = false;
    std::shared_ptr<Texture> targetDrawTexture;
    Ref<Object> ToolTip;
    toolType tool = toolType::glue;
    int32_t brushSize = 30;

    void onCreate() override;
    void onDisable() override;  // a tool put away stops painting
    void OnSelected();
    void OnDeselected();
    void ToolWorkingCompleted();

    bool completed() const { return hasCalledCompletion; }
    // The share of this step's painting done, 0 when its target was first armed and 1 exactly
    // when the tool completes: pixels that already matched then are not the player's work.
    static float stepProgress(int matching, int matchingAtStart);

private:
    Routine CompletionCheck();
    paint::PaintCanvas* canvas() const;
    RoutineHandle checkHandle;
    bool hasCalledCompletion = false;
    bool isAllowedToCheckCompletion = true;
    std::shared_ptr<Texture> startTarget_;  // the target the start count below belongs to
    int matchingAtStart_ = 0;
};

// The painted pixels needed to complete a tool.
inline constexpr int kCompletePixels = 160000;

// Compares the paint layer's canvas with a target; at 160,000 equal pixels it shows the whole
// target and finishes the tool. Returns the count of equal pixels.
int CountCompletion(paint::PaintCanvas& canvas, Object& tool, const Texture& target);
// The same, as the count over 160,000.
float CompareCompletion(paint::PaintCanvas& canvas, Object& tool, const Texture& target);

}  // namespace cs
