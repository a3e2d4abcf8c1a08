#include "content/decor/Decoration.h"

#include "content/common/Ui.h"
#include "content/decor/CornerAnchor.h"
#include "engine/ui/EventTrigger.h"
#include "game/tools/HandTextureController.h"

namespace cs::content {

namespace {

void buildDecoration(Object& root) {
    root.rect().sizeDelta = {90, 90};
    HandTextureController& deco = root.add<HandTextureController>();
    HandTextureController* d = &deco;
    Node r(root);

    Node frame = r.image("Frame", "decor_ui/deco_frame.svg", 90, 90).noRaycast().active(false);
    frame->rect().anchorMin = {0, 0};
    frame->rect().anchorMax = {1, 1};
    frame->rect().sizeDelta = {28, 28};

    Node handle = frame.image("Handle", "decor_ui/deco_handle.svg", 56, 56);
    handle->add<CornerAnchor>().corner = {-0.5f, 0.5f};
    EventTrigger& resize = handle->add<EventTrigger>();
    resize.onPointerDown.push_back([d](PointerEventData&) { d->StartEditing(); });
    resize.onDrag.push_back([d](PointerEventData&) { d->Edit(); });

    Node remove = frame.button("Delete", "decor_ui/deco_delete.svg", 56, 56, [d] { d->DelelteDeco(); });
    remove->add<CornerAnchor>().corner = {0.5f, 0.5f};
    Node done = frame.button("Done", "decor_ui/deco_confirm.svg", 56, 56, [d] { d->DeselectDeco(); });
    done->add<CornerAnchor>().corner = {0.5f, -0.5f};

    Node picture = r.image("Picture", "stickers/sticker_01.svg", 90, 90);
    picture->rect().anchorMin = {0, 0};
    picture->rect().anchorMax = {1, 1};
    picture->rect().sizeDelta = {0, 0};
    picture.img().preserveAspect = true;
    EventTrigger& move = picture->add<EventTrigger>();
    move.onDrag.push_back([d](PointerEventData&) { d->Reposition(); });
}

}  // namespace

std::shared_ptr<Prefab> decorationTemplate() {
    static std::shared_ptr<Prefab> prefab = std::make_shared<Prefab>(Prefab{"Decoration", buildDecoration});
    return prefab;
}

}  // namespace cs::content
