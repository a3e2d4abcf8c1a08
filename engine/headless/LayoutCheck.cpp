#include "engine/headless/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Object.h"
#include "engine/render/DrawElements.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/UiHitTest.h"

namespace cs {

namespace {

bool live(const Component* c) { return c && c->alive() && c->enabled(); }

float groupAlpha(const Object& o) {
    float a = 1;
    // Several groups on one object multiply: 0.5 and 0.5 leave 0.25.
    for (const auto& c : o.components())
        if (auto* g = dynamic_cast<const FadeGroup*>(c.get()); live(g)) a *= std::clamp(g->alpha, 0.f, 1.f);
    return a;
}

bool overlaps(Rect a, Rect b, float slack) {
    // Boxes must overlap by more than slack on both axes, so with slack 0 a shared edge is no
    // overlap.
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
}

// Here slack is lenient the other way: inner may stick out by that much on each side.
bool inside(Rect inner, Rect outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

bool isAncestor(const Object* a, const Object* b) {
    // Starts at the parent, so an object is not its own ancestor.
    for (const Object* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

// Undoes the sRGB curve, because luminance has to be summed from linear light.
float linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

Color fromPixel(Color32 p) { return {p.r / 255.f, p.g / 255.f, p.b / 255.f, 1}; }
Color over(Color top, Color below) {
    float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a), top.b * a + below.b * (1 - a), 1};
}

float distance(Color a, Color b) { return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)}); }

// The contrast of a label's letters with what the frame shows right beside them, three
// quarters of the way up: an outline that is drawn reaches its own figure, one that is not
// leaves the picture behind.
float aroundLetters(const Texture& shown, const Texture& behind, Rect box, Color fill) {
    const int w = shown.width(), h = shown.height();
    auto at = [](const Texture& t, int x, int y) { return fromPixel(t.get(x, t.height() - 1 - y)); };
    auto changed = [&](int x, int y) {
        x = std::clamp(x, 0, w - 1), y = std::clamp(y, 0, h - 1);
        return distance(at(shown, x, y), at(behind, x, y)) > 0.12f;
    };
    // A letter's pixel has the label's colour and lies where the label changed the frame (its
    // letters or their outline), even where the letters match what is behind them.
    auto letter = [&](int x, int y) {
        if (distance(at(shown, x, y), fill) >= 0.12f) return false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (changed(x + dx, y + dy)) return true;
        return false;
    };
    const int x0 = std::max(0, static_cast<int>(box.x)), x1 = std::min(w, static_cast<int>(box.x + box.w));
    const int y0 = std::max(0, static_cast<int>(box.y)), y1 = std::min(h, static_cast<int>(box.y + box.h));
    std::vector<float> ratios;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!letter(x, y)) continue;
            // Only the letters' edges: inside a broad glyph (a star) there is only more letter.
            bool edge = false;
            for (auto [dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
                edge |= distance(at(shown, std::clamp(x + dx, 0, w - 1), std::clamp(y + dy, 0, h - 1)), fill) >= 0.12f;
            if (!edge) continue;
            // Two to four pixels out of the letter, past its soft edge, the pixel that stands
            // out most: on the outline if one is drawn.
            float best = 0;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                for (int k = 2; k <= 4; ++k)
                    best = std::max(best, LayoutCheck::contrast(fill, at(shown, std::clamp(x + dx * k, 0, w - 1),
                                                                             std::clamp(y + dy * k, 0, h - 1))));
            ratios.push_back(best);
        }
    if (ratios.empty()) return 0;
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 4];
}

std::string quoted(const std::string& s) {
    std::string one = s;
    // Keeps a label of several lines on one line of the report.
    std::replace(one.begin(), one.end(), '\n', ' ');
    return "\"" + one + "\"";
}

std::string px(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

}  // namespace

std::string objectPath(const Object& object) {
    std::string path = object.name;
    for (const Object* p = object.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

// One drawn component, with just one of text, button and image set. An object that has both a
// button and a picture yields two elements with the same box.
struct LayoutCheck::Element {
    const Object* object;
    const Text* text = nullptr;
    const Button* button = nullptr;
    const Image* image = nullptr;
    Rect box{};   // viewport pixels
    float alpha = 1;  // of the groups above and its own colour
    int order = 0;    // draw order
    bool covered = false;
};

LayoutCheck::LayoutCheck(Engine& engine, Renderer& renderer) : LayoutCheck(engine, renderer, Rules{}) {}
LayoutCheck::LayoutCheck(Engine& engine, Renderer& renderer, Rules rules)
    : engine_(engine), renderer_(renderer), rules_(rules) {}

// Runs from 1 for equal colours to 21 for black on white, whichever comes first. Alpha is ignored,
// so a translucent colour must be blended with over() beforehand.
float LayoutCheck::contrast(Color a, Color b) {
    float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<LayoutCheck::Element> LayoutCheck::collect() {
    std::vector<Element> out;
    const Camera& camera = engine_.camera();
    int order = 0;
    // The lambda receives itself as self, since it can't name itself to recurse.
    auto walk = [&](auto&& self, const Object& o, float alpha) -> void {
        // Returning here leaves out the whole subtree, as does a group alpha of zero below.
        if (!o.visibleSelf() || !o.alive()) return;
        alpha *= groupAlpha(o);
        if (alpha <= 0) return;
        ScreenMapping map = ScreenMapping::of(o, camera);
        // Without a rect the box is empty, and the size test below drops buttons and pictures;
        // texts measure their own box.
        Rect box = o.hasRect() ? screenBox(map, o.localRect()) : Rect{};
        for (const auto& c : o.components()) {
            if (!live(c.get())) continue;
            Element e{&o};
            // Numbers rise through the walk and on into the next canvas, so a higher one is drawn
            // later. Skipped components leave gaps, which do no harm.
            e.order = order++;
            if (auto* t = dynamic_cast<const Text*>(c.get())) {
                if (t->text.empty()) continue;
                e.text = t, e.alpha = alpha * t->color.a;
                e.box = textScreenBox(renderer_, camera, *t);
            } else if (auto* b = dynamic_cast<const Button*>(c.get())) {
                e.button = b, e.alpha = alpha, e.box = box;
            } else if (auto* i = dynamic_cast<const Image*>(c.get())) {
                e.image = i, e.alpha = alpha * i->color.a, e.box = box;
            } else {
                continue;
            }
            if (e.box.w > 0 && e.box.h > 0) out.push_back(e);
        }
        for (const auto& child : o.children()) self(self, *child, alpha);
    };
    for (Object* canvas : canvasesInDrawOrder(engine_)) walk(walk, *canvas, 1);

    // Out of play: off screen, faded, or wholly under a later picture that takes the pointer.
    Vec2 size = renderer_.size();
    Rect screen{0, 0, size.x, size.y};
    for (Element& e : out) {
        if (!overlaps(e.box, screen, 0) || e.alpha < 0.5f) e.covered = true;
        // Only what is on screen counts.
        float x0 = std::max(e.box.x, 0.f), y0 = std::max(e.box.y, 0.f);
        float x1 = std::min(e.box.x + e.box.w, size.x), y1 = std::min(e.box.y + e.box.h, size.y);
        // Clipped before the cover test, so a picture that just fills the screen also covers an
        // element reaching past its edge. A box at x -20 with width 100 becomes x 0 with width 80.
        if (!e.covered) e.box = {x0, y0, x1 - x0, y1 - y0};
        for (const Element& top : out) {
            if (e.covered) break;
            // A picture hides what is beneath it from alpha 0.2 up, though it needs 0.5 to be kept
            // itself.
            if (top.order <= e.order || !top.image || !top.image->takesPointer || top.alpha < 0.2f) continue;
            // A button's own picture may come after it in the order and must not count as its
            // cover.
            if (top.object == e.object || isAncestor(top.object, e.object)) continue;
            if (inside(e.box, top.box, 0)) e.covered = true;
        }
    }
    // Removed only after the loop, so elements that are covered themselves can still cover others.
    std::erase_if(out, [](const Element& e) { return e.covered; });
    return out;
}

namespace {

// A button that holds the other element whole is a surface, not a neighbour: the picture an
// element sits on, or a dim that closes a panel when tapped beside it.
template <class E>
bool surfaceUnder(const E& surface, const E& onTop) {
    return inside(onTop.box, surface.box, 0);
}

}  // namespace

std::vector<std::string> LayoutCheck::run() {
    std::vector<std::string> faults;
    labels_.clear();
    float scale = renderer_.size().y / 1280.f;  // viewport pixels per reference pixel
    float slack = rules_.slack * scale;

    // The frame without its labels: what is behind each of them.
    std::vector<Element> all = collect();
    std::vector<Text*> hidden;
    for (const Element& e : all)
        if (e.text) hidden.push_back(const_cast<Text*>(e.text));
    for (Text* t : hidden) t->setEnabled(false);
    drawScene(engine_, renderer_);
    Texture behind = renderer_.readPixels();
    for (Text* t : hidden) t->setEnabled(true);
    drawScene(engine_, renderer_);
    Texture shown = renderer_.readPixels();  // and with them: what an outline really adds

    std::vector<const Element*> texts, buttons, pictures;
    for (const Element& e : all) {
        if (e.text) texts.push_back(&e);
        if (e.button && e.button->isInteractable()) buttons.push_back(&e);
        if (e.image && e.alpha >= 0.5f && (e.image->sprite || e.image->color.a > 0)) pictures.push_back(&e);
    }
    const Vec2 size = renderer_.size();
    auto name = [](const Element& e) {
        return e.text ? quoted(e.text->text) + " (" + objectPath(*e.object) + ")" : objectPath(*e.object);
    };

    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (overlaps(texts[i]->box, texts[j]->box, slack))
                faults.push_back("texts overlap: " + name(*texts[i]) + " and " + name(*texts[j]));

    for (const Element* t : texts) {
        // The button it belongs to, else the nearest picture it sits in.
        const Element* home = nullptr;
        for (const Element* b : buttons)
            if (b->object == t->object || isAncestor(b->object, t->object)) home = b;
        if (!home)
            for (const Element* p : pictures)
                if (p->object != t->object && isAncestor(p->object, t->object) &&
                    (!home || isAncestor(home->object, p->object)))
                    home = p;
        if (home && !inside(t->box, home->box, slack))
            faults.push_back("text leaves " + objectPath(*home->object) + ": " + name(*t));
        for (const Element* b : buttons)
            if (b != home && !isAncestor(b->object, t->object) && !isAncestor(t->object, b->object) &&
                !surfaceUnder(*b, *t) && overlaps(t->box, b->box, slack))
                faults.push_back("text over button " + objectPath(*b->object) + ": " + name(*t));
    }

    for (size_t i = 0; i < buttons.size(); ++i) {
        const Element& b = *buttons[i];
        float w = b.box.w / scale, h = b.box.h / scale;
        if (w + 0.5f < rules_.minTarget || h + 0.5f < rules_.minTarget)
            faults.push_back("tap target " + px(w) + " x " + px(h) + ": " + name(b));
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Element& o = *buttons[j];
            if (isAncestor(b.object, o.object) || isAncestor(o.object, b.object) || b.object == o.object) continue;
            if (surfaceUnder(b, o) || surfaceUnder(o, b)) continue;
            if (overlaps(b.box, o.box, slack)) faults.push_back("buttons overlap: " + name(b) + " and " + name(o));
        }
    }

    // Covered: a label or a button placed on the screen itself (not on a panel or a picture of
    // its own), or a picture read whole (a speech bubble), shares its place with a picture that
    // is neither its own backing or one of its own parts, nor the screen's background (marked
    // so, or one that fills the screen: a dim). Furniture under a button, a bubble over the
    // customer and a bar over an ad's button are all this. What sits on a panel is laid out
    // with it.
    auto onAPicture = [&](const Element& e) {
        for (const Element* pic : pictures)
            if (pic->object != e.object && isAncestor(pic->object, e.object)) return true;
        return false;
    };
    auto fillsScreen = [&](Rect r) {
        return r.x <= slack && r.y <= slack && r.x + r.w >= size.x - slack && r.y + r.h >= size.y - slack;
    };
    // The part of a picture that is drawn: a vertically filled figure shows only its top.
    auto drawn = [](const Element& p) {
        Rect r = p.box;
        const Image& i = *p.image;
        if (!i.filled || i.fillMethod == FillMethod::Radial360) return r;
        float f = std::clamp(i.fillAmount, 0.f, 1.f);
        if (i.fillMethod == FillMethod::Vertical) {
            float h = r.h * f;
            if (i.fillOrigin == 1) r.y += r.h - h;  // kept from the top (screen y grows upward)
            r.h = h;
        } else {
            float w = r.w * f;
            if (i.fillOrigin == 1) r.x += r.w - w;
            r.w = w;
        }
        return r;
    };
    std::vector<const Element*> kept;
    for (const Element* t : texts)
        if (!onAPicture(*t)) kept.push_back(t);
    for (const Element* b : buttons)
        if (!fillsScreen(b->box) && !onAPicture(*b)) kept.push_back(b);
    for (const Element* p : pictures)
        if (p->image->keepClear) kept.push_back(p);
    for (const Element* e : kept) {
        for (const Element* p : pictures) {
            const Object* o = p->object;
            if (o == e->object || isAncestor(o, e->object) || isAncestor(e->object, o)) continue;
            if (p->image->backdrop || fillsScreen(p->box)) continue;
            // Hidden there by a later background or by the element's own backing.
            bool behindBacking = false;
            for (const Element* b : pictures)
                if (b->order > p->order && (b->image->backdrop || isAncestor(b->object, e->object)) && inside(e->box, b->box, 0))
                    behindBacking = true;
            if (!behindBacking && overlaps(e->box, drawn(*p), slack))
                faults.push_back("covered: " + name(*e) + " shares its place with " + objectPath(*o));
        }
    }

    // Contrast: against the pixels behind, or against its own outline when that is wide enough.
    // Three quarters of the label's box must reach the figure.
    for (const Element* t : texts) {
        const Text& text = *t->text;
        Color fill = text.color;
        std::vector<float> ratios;
        int x0 = std::max(0, static_cast<int>(t->box.x)), x1 = std::min(behind.width(), static_cast<int>(t->box.x + t->box.w));
        int y0 = std::max(0, static_cast<int>(t->box.y)), y1 = std::min(behind.height(), static_cast<int>(t->box.y + t->box.h));
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2) {
                Color bg = fromPixel(behind.get(x, behind.height() - 1 - y));
                ratios.push_back(contrast(over(fill, bg), bg));
            }
        float measured = 0;
        if (!ratios.empty()) {
            std::sort(ratios.begin(), ratios.end());
            measured = ratios[ratios.size() / 4];
        }
        // An outline counts as the label's own background where it is really drawn: beside the
        // letters' pixels the frame shows the outline, not the picture behind.
        if (text.outlineColor.a >= 0.9f && text.outlineWidth >= rules_.minOutline)
            measured = std::max(measured, aroundLetters(shown, behind, t->box, fill));
        labels_.push_back({objectPath(*t->object), text.text, measured});
        if (measured < rules_.minContrast) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%.2f", measured);
            faults.push_back(std::string("contrast ") + buf + ": " + name(*t));
        }
    }
    return faults;
}

}  // namespace cs
