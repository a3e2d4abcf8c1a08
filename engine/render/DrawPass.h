#pragma once

namespace cs {

class Engine;
class Renderer;

// Draws the loaded scenes: canvases and world sprites by sorting order, canvas elements in
// hierarchy order.
void drawScene(Engine& engine, Renderer& renderer);

}  // namespace cs
