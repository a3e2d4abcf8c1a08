#pragma once
#include <functional>
#include <string>

#include "engine/render/Renderer.h"

namespace cs {

class Camera;
class Scene;

// A picture file as a scene draws it: the box it is drawn in, in viewport pixels, and the fit.
struct PictureUse {
    const std::string& path;
    float width, height;
    SpriteFit fit;
};

// Every picture file the scene's tree may draw, at the size it would be drawn at now: the whole
// tree, hidden dialogues and disabled components included, and the pictures an image may be
// switched to (PictureChoices). The sizes are worked out as the
// draw pass works them out for each kind of element. Pictures made at run time are left out.
void forEachPictureUse(const Scene& scene, const Camera& camera, const std::function<void(const PictureUse&)>& use);

}  // namespace cs
