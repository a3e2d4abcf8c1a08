#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace cs {

class Engine;
class Object;
class Renderer;

// Looks at the screen as a player sees it: the visible texts, buttons and pictures of every
// canvas (their rectangles on screen, in draw order) and the pixels of a frame drawn with the
// real renderer. It reports texts that touch other texts or buttons, texts that leave the
// picture or button they sit in, buttons that overlap, tap targets smaller than a finger and
// labels that do not stand out from what is behind them, and labels, buttons and speech bubbles
// that share their place with a picture that is neither their backing nor the background.
//
// Elements fully under a later picture that takes the pointer (a dialogue's dim, a panel) are
// out of play and skipped, as are elements off screen or faded below half opacity.
class LayoutCheck {
public:
    struct Rules {
        float minTarget = 88;       // reference pixels, each side
        float minContrast = 4.5f;   // WCAG contrast ratio of a label against what is behind it
        float minOutline = 2;       // reference pixels of outline that count as the label's own background
        float slack = 2;            // reference pixels two rectangles may share before it counts
    };
    // A label and the contrast measured for it.
    struct Label {
        std::string path, text;
        float contrast = 0;
    };

    LayoutCheck(Engine& engine, Renderer& renderer);
    LayoutCheck(Engine& engine, Renderer& renderer, Rules rules);

    // Draws the current frame, checks it and returns one line per fault (empty: all is well).
    std::vector<std::string> run();
    // The labels of the last run with their contrast.
    const std::vector<Label>& labels() const { return labels_; }

    // WCAG relative luminance contrast of two colours (1 to 21).
    static float contrast(Color a, Color b);

private:
    struct Element;
    std::vector<Element> collect();

    Engine& engine_;
    Renderer& renderer_;
    Rules rules_;
    std::vector<Label> labels_;
};

// "Root/Parent/Child": where an object sits, for messages.
std::string objectPath(const Object& object);

}  // namespace cs
