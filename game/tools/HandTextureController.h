#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/runtime/PerEngine.h"

namespace cs {

// Editing a sticker or charm placed on the case: it selects itself shortly after it is placed
// and shows its frame; the player moves it, resizes and turns it with the corner handle, or
// deletes it. Only the decoration being edited shows its frame: selecting one puts the last
// one down, and a tap on a placed decoration takes it up again. Done puts it down; for a charm,
// Done or Delete also finishes the case, which fixes every decoration for good.
class HandTextureController : public Component {
public:
    static PerEngine<Ref<HandTextureController>> currentDeco;
    bool isKeyChain = false;

    static constexpr float kMinSize = 50, kMaxSize = 100;
    float maxSize = kMaxSize;  // a charm hangs larger than a sticker is drawn

    void onStart() override;
    void InitializeDeco();
    void SelectDeco();
    bool selected() const { return currentDeco.in(engine()).get() == this; }
    // Its frame hidden and no longer the one edited; a tap takes it up again.
    void putDown();
    void StartEditing();
    void Edit();
    void Reposition();
    void DeleteDeco();
    void DeselectDeco();
    // Fixes it where it is without a sound or the end of the case: frame hidden, untouchable.
    void Fix();
    void AddDeleteStep() {}

private:
    float measureDistance();
    float distance = 0;
    float ratio = 0;
    Vec3 preClampedPosition{};
    bool fixed_ = false;
};

}  // namespace cs
