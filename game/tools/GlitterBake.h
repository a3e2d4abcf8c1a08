#pragma once
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace cs {

// The glitter layer of a case: each piece poured onto it lands with a little pop and is then
// painted into the layer's picture, under the pieces still landing, and hidden; a piece that
// misses the case falls off and fades. A case holds a minute's pour (1,200 pieces) and more,
// and the pieces that have landed cost one picture to draw. The piece objects stay on the
// layer. Layer coordinates: the picture's size in canvas units, centred on the layer.
class GlitterBake : public Component {
public:
    std::shared_ptr<Texture> picture;        // what has landed, drawn by the layer's first child
    std::function<bool(int x, int y)> onCase;  // a pixel of the picture lies on the case
    float landSeconds = 0.15f;
    float fallSeconds = 0.35f;

    void onUpdate() override;
    int landed() const { return landed_; }  // pieces painted into the picture

private:
    struct Landing {
        Ref<Object> piece;
        double done;
        bool onCase;
    };
    void start(Object& piece);
    void paint(Object& piece);
    std::deque<Landing> landing_;
    int seen_ = 0;  // children looked at so far
    int landed_ = 0;
};

}  // namespace cs
