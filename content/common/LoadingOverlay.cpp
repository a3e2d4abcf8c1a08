#include "content/common/LoadingOverlay.h"

#include "content/common/Palette.h"
#include "content/common/Ui.h"
#include "game/shell/BigBanner.h"
#include "engine/ui/BackKey.h"
#include "game/shell/LoadingBar.h"

namespace cs::content {

LoadingBar& addLoadingOverlay(Scene& scene, bool withLargeBanner) {
    Node root = canvas(scene, "LoadingCanvas", 100);
    Node overlay = root.group("LoadingOverlay");
    FadeGroup& group = overlay->add<FadeGroup>();
    // The cover takes every press while it is shown; the group switches that on and off.
    overlay.image("Cover", "ads/loading_bg.svg", 720, 1280).toScreenEdges();
    overlay.text("Title", "Loading...", 52, palette::ink).at(0, 420);
    overlay.text("Hint", "One moment, please!", 30, palette::ink).at(0, 360);
    Node frame = overlay.image("BarFrame", "ui/progress_frame.svg", 480, 52).at(0, -420);
    Node bar = frame.image("Fill", "ui/progress_fill.svg", 468, 40).fill(FillMethod::Horizontal, 0);

    LoadingBar& loading = overlay->add<LoadingBar>();
    // While it covers a scene change the back key does nothing.
    LoadingBar* shownBar = &loading;
    overlay->add<BackKeyCallback>().answer = [shownBar] { return shownBar->shown(); };
    loading._CanvasGroup = &group;
    loading.filling_Bar = &bar.img();
    if (withLargeBanner) overlay->add<BigBanner>();
    return loading;
}

}  // namespace cs::content
