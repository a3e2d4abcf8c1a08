#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"

namespace cs {

// The layers of one phone case, for the modes that pick their case when the scene starts
// (pop-it, fill-up, marble). It holds references only.
class PhoneCase : public Component {
public:
    Ref<Object> paintLayer;
    Ref<Object> popParent;      // the pop-it bubbles, one child each; its image is the case outline
    Ref<Object> fillUpParent;   // the fill-up cells, one child each
    Ref<Object> stickerLayer;  // where stickers and key-chains go
    Ref<Image> marbleLayer;    // the chosen marble pattern; disabled until one is chosen
    Ref<Object> Pointer;       // a pointing hand over the bubbles
};

}  // namespace cs
