#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Coverage.h"
#include "engine/render/OpaqueMask.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenMapping.h"

namespace cs {

// One frame's drawing, held until the frame is complete so that what cannot be seen is left
// out before anything is sent: the see-through cells of pictures, whatever lies off the
// viewport, and whatever a later solid part covers. What is left goes to the renderer in the
// order it was added, each picture as few rectangles as its kept cells allow.
class DrawList {
public:
    void begin(int width, int height);
    // A picture (or, with an empty texture, a plain colour) over a local rectangle; the
    // texture's coverage says where it is see-through or solid.
    void picture(RenderTexture texture, const ScreenMapping& map, Rect local, Color32 color);
    // Any triangles (particles, partly filled images): left out one by one when hidden; they
    // never hide anything themselves.
    void triangles(RenderTexture texture, const Vertex* vertices, int count);
    // Triangles on the screen around the viewport (where the screen is taller or wider than the
    // viewport, a background drawn on to its edges): nothing is left out of them and they are
    // sent first, in the order they came; nothing else is drawn there.
    void beyondViewport(RenderTexture texture, const Vertex* vertices, int count);
    // Sends the frame; with `leaveOutHidden` false every part is drawn whole, as it came.
    void send(Renderer& renderer, bool leaveOutHidden = true);

    // What the last send had and left out, for tests and benchmarks: cells of pictures (a
    // plain colour or a picture without coverage is one cell or an even grid), see-through or
    // hidden (covered or off the viewport), and triangles hidden.
    struct Counts {
        int cells = 0, cellsSeeThrough = 0, cellsHidden = 0;
        int triangles = 0, trianglesHidden = 0;
    };
    const Counts& counts() const { return counts_; }

private:
    struct Item {
        RenderTexture texture;
        Color32 color;
        ScreenMapping map;  // pictures
        Rect local;
        const Coverage* grid = nullptr;  // the texture's cells when the picture is cut into them
        Coverage::Cell whole = Coverage::Partial;  // else: every cell's state (a plain colour's grid)
        int columns = 1, rows = 1;
        size_t flags = 0;             // the first of its kept flags: one per cell or triangle
        size_t first = 0, count = 0;  // triangles: their vertices
        bool isPicture = false;
    };

    void cull();
    void cullPicture(const Item& item, bool hidesEarlier);
    void cullTriangles(const Item& item);
    void emitPicture(Renderer& renderer, const Item& item);

    int width_ = 0, height_ = 0;
    struct Beyond {
        RenderTexture texture;
        size_t first = 0, count = 0;
    };
    std::vector<Beyond> beyond_;
    std::vector<Vertex> beyondVertices_;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;   // of triangle items, then of the rectangles being sent
    std::vector<uint8_t> kept_;
    std::vector<Vertex> out_;
    OpaqueMask mask_;
    bool maskEmpty_ = true;
    // Scratch of the picture being looked at: its boundaries on screen and their pixels.
    std::vector<Vec2> across_, up_;
    std::vector<OpaqueMask::Span> columnSpans_, rowSpans_;
    std::vector<uint64_t> marked_;  // of a row of its cells
    // Runs of kept cells in a row, being sent: those open from the rows above and this row's.
    struct Run {
        int c0, c1, top;
    };
    std::vector<Run> openRuns_, nextRuns_;
    Counts counts_;
};

}  // namespace cs
