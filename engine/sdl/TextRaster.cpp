/*
 * Turns a styled label into a picture. The text is decoded to code points, broken into lines, and
 * each line is split into runs that one font can draw. All runs are measured first, because the
 * picture's size and the alignment depend on the widest line; then each run is stamped at its pen
 * position, outline below fill. Measuring and drawing use the same run split, so the widths found
 * while wrapping match what is drawn.
 */
#include "engine/sdl/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/sdl/Utf8.h"

namespace cs::sdl {

namespace {

struct Run {
    TTF_Font* font;
    std::string utf8;
};

struct Faces {
    TTF_Font* primary;
    TTF_Font* fallback;  // may be null
};

// Splits a line into runs of one font each: the fallback takes what the primary lacks.
std::vector<Run> splitRuns(const std::u32string& line, const Faces& f) {
    std::vector<Run> runs;
    std::u32string current;
    TTF_Font* currentFont = f.primary;
    for (char32_t cp : line) {
        TTF_Font* font = f.primary;
        // Spaces and control characters stay with the primary font, and so does a character that
        // neither font has.
        if (f.fallback && cp > 0x20 && !TTF_GlyphIsProvided32(f.primary, cp) && TTF_GlyphIsProvided32(f.fallback, cp))
            font = f.fallback;
        // The check for an empty run matters when a line opens with a fallback character: the font
        // changes before anything was collected.
        if (font != currentFont && !current.empty()) {
            runs.push_back({currentFont, encodeUtf8(current)});
            current.clear();
        }
        currentFont = font;
        current.push_back(cp);
    }
    if (!current.empty()) runs.push_back({currentFont, encodeUtf8(current)});
    return runs;
}

int runWidth(const Run& run) {
    int w = 0, h = 0;
    // A run that can't be measured counts as zero wide, so the rest of the line is still laid out.
    if (run.utf8.empty() || TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

int lineWidth(const std::u32string& line, const Faces& f) {
    int w = 0;
    for (const Run& r : splitRuns(line, f)) w += runWidth(r);
    return w;
}

std::vector<std::u32string> splitOn(const std::u32string& s, char32_t sep) {
    // Starts with one empty part, so an empty string gives one part and "a||b" split at '|' gives
    // "a", "" and "b". Blank lines and repeated spaces survive the split this way.
    std::vector<std::u32string> parts{{}};
    for (char32_t c : s) {
        if (c == sep) parts.emplace_back();
        else parts.back().push_back(c);
    }
    return parts;
}

// Greedy: as many words on a line as fit; a word longer than the width gets a line of its own.
std::vector<std::u32string> layoutLines(const std::u32string& text, int wrapWidth, const Faces& f) {
    std::vector<std::u32string> lines;
    for (const std::u32string& paragraph : splitOn(text, U'\n')) {
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        std::u32string line;
        bool first = true;
        for (const std::u32string& word : splitOn(paragraph, U' ')) {
            std::u32string candidate = first ? word : line + U' ' + word;
            // The whole candidate is measured again, not just the new word, as the space and the
            // joined run count too. The first word is taken whatever its width, which avoids an
            // empty line ahead of an overlong word.
            if (first || lineWidth(candidate, f) <= wrapWidth) {
                line = std::move(candidate);
            } else {
                // The space at the break is dropped: it belongs to neither line.
                lines.push_back(std::move(line));
                line = word;
            }
            first = false;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Source-over for straight (not premultiplied) alpha.
void blendOver(Color32& dst, Color32 src) {
    if (src.a == 0) return;
    float sa = src.a / 255.f, da = dst.a / 255.f;
    // With src.a at least 1, oa is above zero and the division in mix is sound. Over a fully
    // transparent pixel da is 0, so the result is the source colour itself and the ink stored
    // there does not tint it.
    float oa = sa + da * (1 - sa);
    auto mix = [&](uint8_t s, uint8_t d) {
        return static_cast<uint8_t>(std::clamp((s * sa + d * da * (1 - sa)) / oa + 0.5f, 0.f, 255.f));
    };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), static_cast<uint8_t>(oa * 255 + 0.5f)};
}

// Renders a run in white and lays its coverage, in `color`, onto the picture at (x, y).
void stamp(Texture& into, TTF_Font* font, const std::string& utf8, int x, int y, Color32 color) {
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(glyphs);
    if (!rgba) return;
    auto& px = into.pixelsForWrite();
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int sy = 0; sy < rgba->h; ++sy) {
        int ty = y + sy;
        // Pixels that fall outside the picture are clipped one by one, as a glyph may reach past
        // its measured box.
        if (ty < 0 || ty >= into.height()) continue;
        for (int sx = 0; sx < rgba->w; ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= into.width()) continue;
            uint8_t coverage = src[sy * rgba->pitch + sx * 4 + 3];
            if (coverage == 0) continue;
            Color32 c = color;
            // Scales the coverage by the colour's own alpha, rounded to nearest: alpha 128 at
            // coverage 128 gives (16384 + 127) / 255 = 64.
            c.a = static_cast<uint8_t>((color.a * coverage + 127) / 255);
            blendOver(px[static_cast<size_t>(ty) * into.width() + tx], c);
        }
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

std::unique_ptr<Texture> TextRaster::render(const TextStyle& style) {
    if (style.text.empty()) return nullptr;
    int px = std::max(1, style.pixelSize);
    Faces f{fonts_.primary(style.bold, px), fonts_.fallback(style.bold, px)};
    // When only the fallback font opens it becomes the primary, so the code below can rely on
    // primary being set.
    if (!f.primary) std::swap(f.primary, f.fallback);
    if (!f.primary) return nullptr;

    int outline = std::max(0, style.outlinePixels);
    // The outline takes room on both sides: a wrap width of 100 with an outline of 2 leaves 96 for
    // text. The floor of 1 matters because 0 means no wrapping.
    int wrap = style.wrapWidth > 0 ? std::max(1, style.wrapWidth - 2 * outline) : 0;
    std::vector<std::u32string> lines = layoutLines(decodeUtf8(style.text), wrap, f);

    // One baseline for both faces so mixed runs sit on the same line.
    int ascent = TTF_FontAscent(f.primary), descent = -TTF_FontDescent(f.primary);
    int skip = TTF_FontLineSkip(f.primary);
    if (f.fallback) {
        ascent = std::max(ascent, TTF_FontAscent(f.fallback));
        descent = std::max(descent, -TTF_FontDescent(f.fallback));
    }
    int lineHeight = std::max(skip, ascent + descent);

    std::vector<std::vector<Run>> runs;
    std::vector<int> widths;
    int widest = 1;
    for (const auto& line : lines) {
        runs.push_back(splitRuns(line, f));
        int w = 0;
        for (const Run& r : runs.back()) w += runWidth(r);
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    int width = widest + 2 * outline;
    // The last line adds its ascent and descent, not a full line height. Two lines of height 20,
    // with ascent 15, descent 4 and outline 1, make 20 + 19 + 2 = 41.
    int height = static_cast<int>(lines.size() - 1) * lineHeight + ascent + descent + 2 * outline;
    Color32 clearInk = style.color;
    clearInk.a = 0;
    auto out = std::make_unique<Texture>(width, height, clearInk);

    for (size_t i = 0; i < lines.size(); ++i) {
        int x = style.align == TextAlign::Left    ? 0
                : style.align == TextAlign::Right ? widest - widths[i]
                                                  : (widest - widths[i]) / 2;
        int top = static_cast<int>(i) * lineHeight;
        for (const Run& r : runs[i]) {
            // Lowers a run whose font has the smaller ascent so that its baseline meets the shared
            // one: with ascents 15 and 12 it starts 3 pixels further down.
            int y = top + ascent - TTF_FontAscent(r.font);
            if (outline > 0 && style.outlineColor.a > 0) {
                TTF_SetFontOutline(r.font, outline);
                stamp(*out, r.font, r.utf8, x, y, style.outlineColor);
                // The outline is a setting kept on the font, so it is cleared before the fill is
                // drawn and before runWidth measures with the same font.
                TTF_SetFontOutline(r.font, 0);
            }
            // An outlined glyph is larger by the outline on each side, so the fill is shifted by
            // that much to sit in its middle.
            stamp(*out, r.font, r.utf8, x + outline, y + outline, style.color);
            x += runWidth(r);
        }
    }
    return out;
}

}  // namespace cs::sdl
