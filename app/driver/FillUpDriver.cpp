#include <string>

#include "app/driver/Autoplay.h"
#include "app/driver/ModeDrivers.h"
#include "engine/core/Object.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"

namespace cs::app {

namespace {

float fillOf(Object& cell) {
    Image* fill = cell.childCount() > 0 ? cell.child(0).get<Image>() : nullptr;
    return fill ? fill->fillAmount : 1;
}

// The chosen case's first cell that is not full yet.
Object* nextEmptyCell(Autoplay& a) {
    Object* phone = a.find("CompletePhone");
    Object* cells = phone ? phone->find("FillUpCells") : nullptr;
    if (!cells) return nullptr;
    for (int i = 0; i < cells->childCount(); ++i)
        if (fillOf(cells->child(i)) < 1) return &cells->child(i);
    return nullptr;
}

bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// A colour other than the one in the syringe, so that the case comes out colourful.
Routine pickColour(Autoplay& a) {
    const int first = a.engine().effectsRandom().range(0, 7);
    Object* liquid = a.find("Liquid");
    for (int k = 0; k < 7; ++k) {
        const int colour = (first + k) % 7;
        Object* swatch = a.find("FillColour" + std::to_string(colour));
        if (!swatch) continue;
        const Image* paint = swatch->get<Image>();
        const Image* inSyringe = liquid ? liquid->get<Image>() : nullptr;
        if (paint && inSyringe && a.shown("Syringe") && sameColour(paint->color, inSyringe->color)) continue;
        co_await a.Tap(*swatch);
        a.log("picks fill colour " + std::to_string(colour));
        break;
    }
    a.note("fill colour");
}

// Picks the syringe up by its barrel, brings the needle onto the cell, holds it there until the
// cell is full and lets go; every other cell gets a fresh colour first.
Routine fillCell(Autoplay& a, Ref<Object> cell) {
    if (cell && cell->siblingIndex() % 2 == 0 && cell->siblingIndex() > 0) co_await pickColour(a);
    Ref<Object> syringe = a.find("Syringe");
    Object* needle = syringe ? syringe->find("Needle") : nullptr;
    if (!cell || !needle) co_return;
    a.log("fills " + cell->name);
    Input& input = a.engine().input();
    const Vec2 grip = a.screenOf(*syringe);
    const Vec2 to = grip + (a.screenOf(*cell) - a.screenOf(*needle));
    input.pointerDown(grip);
    co_await nextFrame();
    for (int i = 1; i <= 24; ++i) {
        input.pointerMove(grip + (to - grip) * (static_cast<float>(i) / 24.f));
        co_await nextFrame();
    }
    for (int f = 0; f < 300 && cell && fillOf(*cell) < 1; ++f) co_await nextFrame();
    input.pointerUp(to);
    co_await waitRealtime(0.3);
}

}  // namespace

// A colour, then the cells one after another; the last full cell opens the add-ons.
Routine playFillUp(Autoplay& a) {
    if (!a.shown("FillColours")) return Routine();
    if (!a.noted("fill colour")) return pickColour(a);
    if (!a.shown("Syringe")) return Routine();
    if (Object* cell = nextEmptyCell(a)) return fillCell(a, cell);
    return Routine();
}

}  // namespace cs::app
