#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/runtime/PerEngine.h"

namespace cs {

// Editing a sticker or charm placed on the case: it selects itself shortly after it is placed
// and shows its frame; the player moves it, resizes and turns it with the corner handle, or
// deletes it. Deselecting fixes it for good; for a charm it also finishes the decoration.
class HandTextureController : public Component {
public:
    static PerEngine<Ref<HandTextureController>> currentDeco;
    bool isKeyChain = false;

    static constexpr float kMinSize = 50, kMaxSize = 100;

    void onStart() override;
    void InitializeDeco();
    void SelectDeco();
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
};

}  // namespace cs
