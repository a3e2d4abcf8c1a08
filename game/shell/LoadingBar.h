#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphics.h"

namespace cs {

class BigBanner;

// The overlay that covers a scene change: it shows at once, fills its bar for a while and then
// runs the caller's step, 3 s after the call (3.3 s when it rolls back, fading out first).
class LoadingBar : public Component {
public:
    Ref<FadeGroup> _CanvasGroup;
    Ref<Image> filling_Bar;

    void onStart() override;
    void StartLoading(std::function<void()> callback, bool rollback);
    // The overlay, then the load of scene `name`; the load is announced as soon as the overlay
    // covers the screen, so that the leaving scene's pictures can go and the next one's be made
    // while the overlay is up.
    void LoadScene(const std::string& name);

    bool shown() const;  // covering the scene and swallowing taps

private:
    Routine Progress(std::function<void()> callback, bool rollback);
    Routine AnnounceOnceCovering(std::string name);
    void hide();
    Ref<BigBanner> bigBanner;
};

}  // namespace cs
