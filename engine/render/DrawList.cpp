#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace cs {

namespace {

// Far less than a pixel across a whole picture: the picture's edges are the viewport's axes.
constexpr float kSquare = 1e-3f;

// Where the picture's cell boundaries fall on the unit square (x right, y up; texture rows run
// down from y = 1): the texture's coverage cells, or even cells for a plain colour.
struct Grid {
    const Coverage* coverage;
    int columns, rows;

    float x(int column) const {
        if (!coverage) return static_cast<float>(column) / static_cast<float>(columns);
        return static_cast<float>(std::min(coverage->width(), column * coverage->cellSize())) / static_cast<float>(coverage->width());
    }
    float y(int row) const {  // row boundary `row`, counted from the top
        if (!coverage) return 1.f - static_cast<float>(row) / static_cast<float>(rows);
        return 1.f - static_cast<float>(std::min(coverage->height(), row * coverage->cellSize())) / static_cast<float>(coverage->height());
    }
};

const Coverage* coverageOf(const RenderTexture& texture) {
    const Coverage* c = texture.handle ? texture.coverage : nullptr;
    return c && c->columns() > 0 && c->rows() > 0 ? c : nullptr;
}

// A plain colour is cut into cells about this many pixels wide, so that what covers part of it
// leaves out that part.
constexpr float kPlainCellPixels = 48;

// Pictures smaller than this on screen (pixels) are not cut into cells.
constexpr float kSmallPicturePixels = 64 * 64;

int plainCells(float pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels / kPlainCellPixels)), 1, Coverage::kMaxCells);
}

struct Box {
    float x0, y0, x1, y1;
};

Box boxOf(const Vec2* p, int n) {
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (int i = 1; i < n; ++i) {
        b.x0 = std::min(b.x0, p[i].x), b.x1 = std::max(b.x1, p[i].x);
        b.y0 = std::min(b.y0, p[i].y), b.y1 = std::max(b.y1, p[i].y);
    }
    return b;
}

}  // namespace

void DrawList::begin(int width, int height) {
    width_ = width;
    height_ = height;
    items_.clear();
    vertices_.clear();
    kept_.clear();
    beyond_.clear();
    beyondVertices_.clear();
}

void DrawList::picture(RenderTexture texture, const ScreenMapping& map, Rect local, Color32 color) {
    Item item;
    item.texture = texture;
    item.color = color;
    item.map = map;
    item.local = local;
    item.isPicture = true;
    // A small picture is one cell: cutting it would save little shading for many more corners.
    const Coverage* c = coverageOf(texture);
    float w = map.ex.length() * std::fabs(local.w), h = map.ey.length() * std::fabs(local.h);
    using Cell = Coverage::Cell;
    if (w * h < kSmallPicturePixels) {
        item.whole = !texture.handle ? (color.a == 255 ? Cell::Opaque : Cell::Partial)
                     : !c            ? Cell::Partial
                     : c->allEmpty() ? Cell::Empty
                     : c->allOpaque() ? Cell::Opaque
                                      : Cell::Partial;
    } else if (c) {
        item.grid = c;
        item.columns = c->columns();
        item.rows = c->rows();
    } else if (!texture.handle) {
        item.whole = color.a == 255 ? Cell::Opaque : Cell::Partial;
        item.columns = plainCells(w);
        item.rows = plainCells(h);
    }
    item.flags = kept_.size();
    kept_.resize(kept_.size() + static_cast<size_t>(item.columns) * static_cast<size_t>(item.rows), 1);
    items_.push_back(item);
}

void DrawList::triangles(RenderTexture texture, const Vertex* vertices, int count) {
    count -= count % 3;
    if (count <= 0) return;
    Item item;
    item.texture = texture;
    item.flags = kept_.size();
    kept_.resize(kept_.size() + static_cast<size_t>(count / 3), 1);
    item.first = vertices_.size();
    item.count = static_cast<size_t>(count);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    items_.push_back(item);
}

void DrawList::cull() {
    counts_ = {};
    mask_.reset(width_, height_);
    maskEmpty_ = true;
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        bool first = std::next(it) == items_.rend();  // nothing under it to hide
        if (it->isPicture) cullPicture(*it, !first);
        else cullTriangles(*it);
    }
}

void DrawList::cullPicture(const Item& item, bool hidesEarlier) {
    Grid g{item.grid, item.columns, item.rows};
    const ScreenMapping& m = item.map;
    const Rect& r = item.local;
    using Cell = Coverage::Cell;
    auto state = [&](int c, int k) { return g.coverage ? g.coverage->at(c, k) : item.whole; };

    // Screen offsets of the column and row boundaries; a cell's corners are sums of them.
    across_.resize(static_cast<size_t>(g.columns) + 1);
    up_.resize(static_cast<size_t>(g.rows) + 1);
    for (int c = 0; c <= g.columns; ++c) across_[static_cast<size_t>(c)] = m.origin + m.ex * (r.x + g.x(c) * r.w);
    for (int k = 0; k <= g.rows; ++k) up_[static_cast<size_t>(k)] = m.ey * (r.y + g.y(k) * r.h);

    // Square to the viewport (columns across, rows up), a cell is exactly the box around it and
    // its pixels are a column's by a row's. Any other picture is cut nowhere: a turned one's
    // edges would be drawn along slightly different lines, a pixel here and there coming out
    // otherwise; it is left out whole or not at all.
    bool square = std::fabs(m.ex.y * r.w) < kSquare && std::fabs(m.ey.x * r.h) < kSquare;
    auto out = [&](int c, int k) -> bool {  // hidden: off the viewport or under solid pixels
        if (square) {
            const OpaqueMask::Span& x = columnSpans_[static_cast<size_t>(c)];
            const OpaqueMask::Span& y = rowSpans_[static_cast<size_t>(k)];
            return maskEmpty_ ? x.empty() || y.empty() : mask_.hides(x, y);
        }
        Vec2 p[4] = {across_[c] + up_[k], across_[c + 1] + up_[k], across_[c] + up_[k + 1], across_[c + 1] + up_[k + 1]};
        Box b = boxOf(p, 4);
        return mask_.hides(b.x0, b.y0, b.x1, b.y1);
    };
    // The little the other axis moves a square picture's edges, taken on both sides.
    float skewX0 = 0, skewX1 = 0, skewY0 = 0, skewY1 = 0;
    if (square) {
        auto spread = [](const std::vector<Vec2>& v, float Vec2::*axis, float& lo, float& hi) {
            lo = hi = v.front().*axis;
            for (const Vec2& p : v) lo = std::min(lo, p.*axis), hi = std::max(hi, p.*axis);
        };
        spread(up_, &Vec2::x, skewX0, skewX1);
        spread(across_, &Vec2::y, skewY0, skewY1);
        columnSpans_.resize(static_cast<size_t>(g.columns));
        rowSpans_.resize(static_cast<size_t>(g.rows));
        for (int c = 0; c < g.columns; ++c) {
            float a = across_[static_cast<size_t>(c)].x, b = across_[static_cast<size_t>(c) + 1].x;
            columnSpans_[static_cast<size_t>(c)] = OpaqueMask::touching(std::min(a, b) + skewX0, std::max(a, b) + skewX1, width_);
        }
        for (int k = 0; k < g.rows; ++k) {
            float a = up_[static_cast<size_t>(k)].y, b = up_[static_cast<size_t>(k) + 1].y;
            rowSpans_[static_cast<size_t>(k)] = OpaqueMask::touching(std::min(a, b) + skewY0, std::max(a, b) + skewY1, height_);
        }
    }

    int seeThrough = 0, hidden = 0, cells = g.columns * g.rows;
    bool anyOpaque = g.coverage ? g.coverage->anyOpaque() : item.whole == Cell::Opaque;
    const Cell* states = g.coverage ? g.coverage->cells() : nullptr;
    uint8_t* kept = kept_.data() + item.flags;
    if (!square) {
        for (int k = 0; k < g.rows; ++k)
            for (int c = 0; c < g.columns; ++c) {
                Cell s = state(c, k);
                bool gone = s == Cell::Empty || out(c, k);
                kept[static_cast<size_t>(k) * g.columns + c] = !gone;
                seeThrough += s == Cell::Empty;
                hidden += gone && s != Cell::Empty;
            }
    } else {
        // A row of cells shares its pixel rows: what is marked in all of them is found once,
        // and each cell looks at its columns of that.
        OpaqueMask::Span across{width_, -1};
        for (const OpaqueMask::Span& x : columnSpans_)
            if (!x.empty()) across = {std::min(across.lo, x.lo), std::max(across.hi, x.hi)};
        int firstWord = across.lo / 64;
        for (int k = 0; k < g.rows; ++k) {
            const OpaqueMask::Span& y = rowSpans_[static_cast<size_t>(k)];
            bool rowMarked = false;
            if (!maskEmpty_ && !across.empty() && !y.empty()) {
                mask_.markedInAllRows(across, y, marked_);
                for (uint64_t w : marked_) rowMarked = rowMarked || w != 0;
            }
            uint8_t* keptRow = kept + static_cast<size_t>(k) * g.columns;
            const Cell* stateRow = states ? states + static_cast<size_t>(k) * g.columns : nullptr;
            for (int c = 0; c < g.columns; ++c) {
                Cell s = stateRow ? stateRow[c] : item.whole;
                if (s == Cell::Empty) {
                    keptRow[c] = 0;
                    ++seeThrough;
                    continue;
                }
                const OpaqueMask::Span& x = columnSpans_[static_cast<size_t>(c)];
                bool gone = y.empty() || x.empty() || (rowMarked && OpaqueMask::allMarked(marked_, firstWord, x));
                keptRow[c] = !gone;
                hidden += gone;
            }
        }
    }
    counts_.cells += cells;
    if (square || seeThrough + hidden == cells) {
        counts_.cellsSeeThrough += seeThrough;
        counts_.cellsHidden += hidden;
    } else {
        std::fill_n(kept, cells, uint8_t{1});
    }

    // Solid cells hide what was drawn before them: a row's run of them at a time.
    if (!hidesEarlier || !anyOpaque || item.color.a != 255 || !square) return;
    for (int k = 0; k < g.rows; ++k) {
        float a = up_[static_cast<size_t>(k)].y, b = up_[static_cast<size_t>(k) + 1].y;
        OpaqueMask::Span rows = OpaqueMask::inside(std::min(a, b) + skewY1, std::max(a, b) + skewY0, height_);
        for (int c = 0; c < g.columns;) {
            if (state(c, k) != Cell::Opaque) {
                ++c;
                continue;
            }
            int c0 = c;
            while (c < g.columns && state(c, k) == Cell::Opaque) ++c;
            float x0 = across_[static_cast<size_t>(c0)].x, x1 = across_[static_cast<size_t>(c)].x;
            mask_.cover(OpaqueMask::inside(std::min(x0, x1) + skewX1, std::max(x0, x1) + skewX0, width_), rows);
            maskEmpty_ = false;
        }
    }
}

void DrawList::cullTriangles(const Item& item) {
    for (size_t i = 0; i < item.count; i += 3) {
        Vec2 p[3] = {vertices_[item.first + i].position, vertices_[item.first + i + 1].position,
                     vertices_[item.first + i + 2].position};
        Box b = boxOf(p, 3);
        bool hidden = mask_.hides(b.x0, b.y0, b.x1, b.y1);
        kept_[item.flags + i / 3] = !hidden;
        counts_.triangles += 1;
        counts_.trianglesHidden += hidden ? 1 : 0;
    }
}

void DrawList::beyondViewport(RenderTexture texture, const Vertex* vertices, int count) {
    count -= count % 3;
    if (count <= 0) return;
    beyond_.push_back({texture, beyondVertices_.size(), static_cast<size_t>(count)});
    beyondVertices_.insert(beyondVertices_.end(), vertices, vertices + count);
}

void DrawList::send(Renderer& renderer, bool leaveOutHidden) {
    for (const Beyond& b : beyond_)
        renderer.drawAroundViewport(b.texture, beyondVertices_.data() + b.first, static_cast<int>(b.count));
    if (leaveOutHidden) {
        cull();
    } else {
        counts_ = {};
        std::fill(kept_.begin(), kept_.end(), uint8_t{1});
    }
    for (const Item& item : items_) {
        if (item.isPicture) {
            emitPicture(renderer, item);
            continue;
        }
        out_.clear();
        for (size_t i = 0; i < item.count; i += 3)
            if (kept_[item.flags + i / 3])
                out_.insert(out_.end(), vertices_.begin() + static_cast<std::ptrdiff_t>(item.first + i),
                            vertices_.begin() + static_cast<std::ptrdiff_t>(item.first + i + 3));
        if (!out_.empty()) renderer.drawTriangles(item.texture, out_.data(), static_cast<int>(out_.size()));
    }
}

void DrawList::emitPicture(Renderer& renderer, const Item& item) {
    Grid g{item.grid, item.columns, item.rows};
    out_.clear();
    // A rectangle of the unit square, as two triangles in the order a whole picture always had.
    auto rect = [&](float x0, float y0, float x1, float y1) {
        for (Vec2 u : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y0}, Vec2{x1, y1}, Vec2{x0, y1}})
            out_.push_back({item.map.apply({item.local.x + u.x * item.local.w, item.local.y + u.y * item.local.h}),
                            item.color, {u.x, 1 - u.y}});
    };
    // Runs of kept cells along each row; a run repeated in the rows below grows down instead
    // of starting a new rectangle.
    std::vector<Run>& open = openRuns_;
    std::vector<Run>& next = nextRuns_;
    open.clear();
    auto kept = [&](int c, int k) { return kept_[item.flags + static_cast<size_t>(k) * g.columns + c] != 0; };
    for (int k = 0; k <= g.rows; ++k) {
        next.clear();
        if (k < g.rows)
            for (int c = 0; c < g.columns;) {
                if (!kept(c, k)) {
                    ++c;
                    continue;
                }
                int c0 = c;
                while (c < g.columns && kept(c, k)) ++c;
                next.push_back({c0, c, k});
            }
        // A run open from above carries on when this row has the same one.
        for (const Run& o : open) {
            auto same = std::find_if(next.begin(), next.end(), [&](const Run& n) { return n.c0 == o.c0 && n.c1 == o.c1; });
            if (same != next.end()) same->top = o.top;
            else rect(g.x(o.c0), g.y(k), g.x(o.c1), g.y(o.top));
        }
        std::swap(open, next);
    }
    if (!out_.empty()) renderer.drawTriangles(item.texture, out_.data(), static_cast<int>(out_.size()));
}

}  // namespace cs
