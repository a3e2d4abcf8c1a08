/*
 * Builds the object tree of a placed decoration and hands it out as a shared prefab. The gestures
 * all end at the one HandTextureController on the root: pressing the picture selects and dragging
 * it moves, the handle edits, and two badges delete or deselect. The editing frame starts
 * inactive.
 */
#include "content/decor/Decoration.h"

#include "content/common/Ui.h"
#include "content/decor/CornerAnchor.h"
#include "engine/ui/PointerCallbacks.h"
#include "game/tools/HandTextureController.h"

namespace cs::content {

namespace {

// The editing controls take a finger (88 reference pixels once the case's scale is applied)
// while their pictures stay the size of a badge.
constexpr float kControlTap = 104, kControlPicture = 60;

// The clear square takes the pointer because the icon ignores raycasts; the icon is still the
// button's target graphic. Without onClick no Button is added, which leaves the handle to its own
// drag callbacks.
Node control(Node frame, const std::string& name, const std::string& picture, std::function<void()> onClick = {}) {
    Node hit = frame.solid(name, Color{1, 1, 1, 0}, kControlTap, kControlTap);
    Node icon = hit.image("Icon", picture, kControlPicture, kControlPicture).noRaycast();
    if (onClick) hit->add<Button>().addListener(std::move(onClick)).targetGraphic = &icon.img();
    return hit;
}

// The callbacks keep a raw pointer to the controller, so the controls must not outlive the root's
// component.
void buildDecoration(Object& root) {
    root.rect().sizeOffset = {90, 90};
    HandTextureController& deco = root.add<HandTextureController>();
    HandTextureController* d = &deco;
    Node r(root);

    // Anchored to the root's corners, the frame follows its size plus 28: 118 around a 90 root.
    Node frame = r.image("Frame", "decor_ui/deco_frame.svg", 90, 90).noRaycast().active(false);
    frame->rect().anchorMin = {0, 0};
    frame->rect().anchorMax = {1, 1};
    frame->rect().sizeOffset = {28, 28};

    Node handle = control(frame, "Handle", "decor_ui/deco_handle.svg");
    handle->add<CornerAnchor>().corner = {-0.5f, 0.5f};
    PointerCallbacks& resize = handle->add<PointerCallbacks>();
    resize.onPressed.push_back([d](PointerEvent&) { d->StartEditing(); });
    resize.onDragged.push_back([d](PointerEvent&) { d->Edit(); });

    Node remove = control(frame, "Delete", "decor_ui/deco_delete.svg", [d] { d->DeleteDeco(); });
    remove->add<CornerAnchor>().corner = {0.5f, 0.5f};
    Node done = control(frame, "Done", "decor_ui/deco_confirm.svg", [d] { d->DeselectDeco(); });
    done->add<CornerAnchor>().corner = {0.5f, -0.5f};

    Node picture = r.image("Picture", "stickers/sticker_01.svg", 90, 90);
    picture->rect().anchorMin = {0, 0};
    picture->rect().anchorMax = {1, 1};
    picture->rect().sizeOffset = {0, 0};
    picture.img().keepAspect = true;
    PointerCallbacks& move = picture->add<PointerCallbacks>();
    move.onPressed.push_back([d](PointerEvent&) { d->SelectDeco(); });  // a placed one is taken up again
    move.onDragged.push_back([d](PointerEvent&) { d->Reposition(); });
}

}  // namespace

// Built on the first call; later callers share the same prefab.
std::shared_ptr<Prefab> decorationTemplate() {
    static std::shared_ptr<Prefab> prefab = std::make_shared<Prefab>(Prefab{"Decoration", buildDecoration});
    return prefab;
}

}  // namespace cs::content
