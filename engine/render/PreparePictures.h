#pragma once

namespace cs {

class Engine;
class Renderer;

// Tells the renderer every picture file the loaded scenes may draw, at the size it is drawn
// at now: the whole tree, hidden dialogues and disabled components included, so that a renderer
// that makes pictures in the background has them ready before they show.
void preparePictures(Engine& engine, Renderer& renderer);

}  // namespace cs
