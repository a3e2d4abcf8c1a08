#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"

namespace cs {

// A background on a screen taller or wider than the viewport: the parts of it that lie beyond
// the viewport once each of its sides that meets the viewport's edge (within half a pixel) is
// taken on to the screen's edge. Where the picture itself does not reach, its outermost row or
// column of pixels is drawn on. Triangles in viewport pixels, none inside the viewport; none
// when the picture is turned (only upright or mirrored ones) or the screen has nothing around
// the viewport.
std::vector<Vertex> screenEdgeTriangles(const ScreenMapping& map, Rect local, Vec2 viewport, const Camera::Around& around,
                                        const RenderTexture& texture, Color32 color);

}  // namespace cs
