// What the page's test script may ask of the running game, as `window.caseStudio` (page.js):
// where an object is on screen, whether it is shown, the active scene and a label's text. It
// reads what a player sees; it never presses anything itself.
#include <emscripten/emscripten.h>

#include <sstream>
#include <string>

#include "app/web/PageHook.h"

#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "game/tools/ToolController.h"
#include "sdk/ads/AdNetwork.h"

namespace {

cs::Engine* g_page = nullptr;  // handed over by main once the engine is made

// "Name" or "Name/Descendant/...": the first object of that name in the active scene (then the
// objects kept across scenes), then descendants by name.
cs::Object* findPath(const std::string& path) {
    cs::Engine& e = *g_page;
    std::stringstream parts(path);
    std::string part;
    std::getline(parts, part, '/');
    cs::Object* o = e.scenes().active().find(part);
    if (!o) o = e.scenes().kept().find(part);
    while (o && std::getline(parts, part, '/')) o = o->findDeep(part);
    return o;
}

}  // namespace

void cs::app::answerPageFor(Engine& engine) { g_page = &engine; }

extern "C" {

// out: the centre in viewport pixels (x, y up from the bottom), shown, draggable (a tool that
// takes the finger now), half width and half height in viewport pixels.
EMSCRIPTEN_KEEPALIVE int cs_page_find(const char* path, float* out) {
    if (!g_page) return 0;
    cs::Object* o = findPath(path);
    if (!o) return 0;
    cs::Camera& cam = g_page->camera();
    cs::Vec3 centre = o->position();
    cs::Vec2 at = cam.worldToScreen(centre).xy();
    cs::Vec2 half = o->rectSize() * 0.5f;
    cs::Vec2 scale = o->worldScale();
    cs::Vec2 corner = cam.worldToScreen({centre.x + half.x * scale.x, centre.y + half.y * scale.y, 0}).xy();
    auto* tool = o->get<cs::ToolController>();
    out[0] = at.x;
    out[1] = at.y;
    out[2] = o->visibleInTree() ? 1.f : 0.f;
    out[3] = tool && tool->isDraggable ? 1.f : 0.f;
    out[4] = corner.x - at.x;
    out[5] = corner.y - at.y;
    return 1;
}

// Whether a full-screen ad covers the game.
EMSCRIPTEN_KEEPALIVE int cs_page_ad_showing() {
    return g_page && cs::ads::AdNetwork::of(*g_page).showing() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int cs_page_paused() { return g_page && g_page->paused() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* cs_page_scene() {
    static std::string name;
    name = g_page ? g_page->scenes().activeName() : "";
    return name.c_str();
}

// The text of the label on the object, or of the first label below it.
EMSCRIPTEN_KEEPALIVE const char* cs_page_text(const char* path) {
    static std::string text;
    text.clear();
    if (!g_page) return text.c_str();
    if (cs::Object* o = findPath(path)) {
        std::vector<cs::Component*> found;
        o->collectActive(found);
        for (cs::Component* c : found)
            if (auto* t = dynamic_cast<cs::Text*>(c)) {
                text = t->text;
                break;
            }
    }
    return text.c_str();
}
}
