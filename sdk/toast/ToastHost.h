#pragma once
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/toast/Toast.h"

namespace cs {
class FadeGroup;
class Text;
}  // namespace cs

namespace cs::toast {

// Drawn above the ads' canvas.
inline constexpr int kToastSortingOrder = 31000;

// The toasts' own canvas, in the part of the world that survives scene loads. It holds the
// waiting messages and shows them one after another.
class ToastHost : public Component {
public:
    Ref<Object> pill;
    Ref<FadeGroup> fade;
    Ref<Text> label;

    void enqueue(std::string text, Duration duration);
    std::string showing() const;
    void onDisable() override;

private:
    struct Message {
        std::string text;
        Duration duration;
    };
    Routine Present();
    std::deque<Message> waiting_;
    bool presenting_ = false;
};

}  // namespace cs::toast
