/*
 * Places pictures on atlas pages and then copies their pixels there. pack works on sizes alone:
 * each round fills one page through packPage, which wraps stb_rect_pack, and carries what didn't
 * fit to the next round. compose takes the finished Packing and the pictures, which must be in the
 * order of the sizes given to pack and have those same sizes. Rectangles are packed with their
 * gutters included, while a Placement points at the picture itself, inside its gutter.
 */
#include "tools/bake/AtlasPack.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {

namespace {

bool powerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
// One more is enough, as a power of two from 2 up plus one is odd: 1024 becomes 1025. It can't
// push a page over kMaxSide, because the largest power of two below 4000 is 2048.
int notPowerOfTwo(int v) { return powerOfTwo(v) ? v + 1 : v; }

// Packs what is left of `todo` into one page of width x height; returns the indices placed.
std::vector<size_t> packPage(const std::vector<Size>& sizes, const std::vector<size_t>& todo, Size page,
                             std::vector<Placement>& placed, int pageIndex, Size& used,
                             int heuristic = STBRP_HEURISTIC_Skyline_BL_sortHeight) {
    std::vector<stbrp_rect> rects(todo.size());
    for (size_t i = 0; i < todo.size(); ++i) {
        rects[i].id = static_cast<int>(todo[i]);
        rects[i].w = sizes[todo[i]].width + 2 * kGutter;
        rects[i].h = sizes[todo[i]].height + 2 * kGutter;
    }
    stbrp_context ctx;
    // One node for each column of the page; with fewer, the library rounds widths up to make do.
    // ctx points into this vector, so it must live until the packing is done.
    std::vector<stbrp_node> nodes(static_cast<size_t>(page.width));
    stbrp_init_target(&ctx, page.width, page.height, nodes.data(), page.width);
    // Must follow stbrp_init_target, which sets the default heuristic.
    stbrp_setup_heuristic(&ctx, heuristic);
    stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size()));
    std::vector<size_t> done;
    used = {};
    for (const stbrp_rect& r : rects) {
        if (!r.was_packed) continue;
        const auto index = static_cast<size_t>(r.id);
        placed[index] = {pageIndex, r.x + kGutter, r.y + kGutter};
        used.width = std::max(used.width, r.x + r.w);
        used.height = std::max(used.height, r.y + r.h);
        done.push_back(index);
    }
    return done;
}

}  // namespace

Packing pack(const std::vector<Size>& sizes) {
    Packing out;
    out.placed.resize(sizes.size());
    std::vector<size_t> todo;
    for (size_t i = 0; i < sizes.size(); ++i) {
        // One picture too large empties the whole result. Past this check each picture fits a page
        // by itself, so every round below places at least one and the loop ends.
        if (sizes[i].width + 2 * kGutter > kMaxSide || sizes[i].height + 2 * kGutter > kMaxSide) return {};
        todo.push_back(i);
    }
    while (!todo.empty()) {
        double area = 0;
        int widest = 0;
        for (size_t i : todo) {
            area += static_cast<double>(sizes[i].width + 2 * kGutter) * (sizes[i].height + 2 * kGutter);
            // Takes heights as well as widths, so a page with both sides at least this long can
            // hold any picture left.
            widest = std::max({widest, sizes[i].width + 2 * kGutter, sizes[i].height + 2 * kGutter});
        }
        const int largest = std::max(widest, kPageSide);
        const int page = static_cast<int>(out.pages.size());
        std::vector<Placement> placed(sizes.size());
        std::vector<size_t> done;
        Size used;
        // What is left on one page if it fits: of several widths, the one that leaves the
        // smallest page (every pixel of a page is sent to the GPU and held there).
        const int around = static_cast<int>(std::sqrt(area));
        // Stays 0 while no single page has held everything, and that is also what lets the second
        // search run.
        int64_t bestArea = 0;
        const int widthTo = std::max(widest, std::min(largest, around * 2));
        // For an area of 1,000,000 around is 1000, and widths from 600 to 1360 are tried in steps
        // of 25. When the area is far too large for one page, the start is already past widthTo
        // and nothing is tried.
        for (int width = std::max(widest, around * 6 / 10); width <= widthTo; width += std::max(8, around / 40)) {
            std::vector<Placement> tried(sizes.size());
            Size triedUsed;
            std::vector<size_t> fit = packPage(sizes, todo, {width, largest}, tried, page, triedUsed);
            const int64_t pixels = int64_t{notPowerOfTwo(triedUsed.width)} * notPowerOfTwo(triedUsed.height);
            if (fit.size() != todo.size() || (bestArea != 0 && pixels >= bestArea)) continue;
            bestArea = pixels;
            placed.swap(tried);
            done.swap(fit);
            used = triedUsed;
        }
        // Else a full page, and the rest on the next: of a few shapes and ways to pack, the one
        // that leaves the least of the page empty.
        double bestFill = 0;
        // With largest at 1360 the widths are 1360, 1224, 1088 and 952, none below widest. Fill is
        // measured on the trimmed page, so a small page well used beats a large one with gaps.
        for (int heuristic : {STBRP_HEURISTIC_Skyline_BL_sortHeight, STBRP_HEURISTIC_Skyline_BF_sortHeight})
            for (int tenths = 10; tenths >= 7 && bestArea == 0; --tenths) {
                std::vector<Placement> tried(sizes.size());
                Size triedUsed;
                std::vector<size_t> fit =
                    packPage(sizes, todo, {std::max(widest, largest * tenths / 10), largest}, tried, page, triedUsed, heuristic);
                double filled = 0;
                for (size_t i : fit) filled += static_cast<double>(sizes[i].width + 2 * kGutter) * (sizes[i].height + 2 * kGutter);
                const double fill = filled / (static_cast<double>(notPowerOfTwo(triedUsed.width)) * notPowerOfTwo(triedUsed.height));
                if (fit.empty() || fill <= bestFill) continue;
                bestFill = fill;
                placed.swap(tried);
                done.swap(fit);
                used = triedUsed;
            }
        for (size_t i : done) out.placed[i] = placed[i];
        out.pages.push_back({notPowerOfTwo(used.width), notPowerOfTwo(used.height)});
        std::vector<size_t> left;
        // packPage returns indices in no promised order, and binary_search needs them sorted.
        std::sort(done.begin(), done.end());
        for (size_t i : todo)
            if (!std::binary_search(done.begin(), done.end(), i)) left.push_back(i);
        todo.swap(left);
    }
    return out;
}

std::vector<Pixels> compose(const Packing& packing, const std::vector<const Pixels*>& pictures) {
    std::vector<Pixels> pages(packing.pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        pages[p].width = packing.pages[p].width;
        pages[p].height = packing.pages[p].height;
        // Pixels no picture or gutter covers stay transparent black.
        pages[p].rgba.assign(static_cast<size_t>(pages[p].width) * static_cast<size_t>(pages[p].height) * 4, 0);
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Pixels& pic = *pictures[i];
        const Placement& at = packing.placed[i];
        Pixels& page = pages[static_cast<size_t>(at.page)];
        // Each row of the picture and its gutter; the rows above and below repeat the edge rows.
        for (int y = -kGutter; y < pic.height + kGutter; ++y) {
            // Clamping turns gutter rows into copies of the nearest edge row: a picture of height
            // 1 uses row 0 for y from -2 to 2. It needs at least one row to clamp to.
            const int sy = std::clamp(y, 0, pic.height - 1);
            const uint8_t* src = pic.rgba.data() + static_cast<size_t>(sy) * static_cast<size_t>(pic.width) * 4;
            uint8_t* dst = page.rgba.data() + (static_cast<size_t>(at.y + y) * static_cast<size_t>(page.width) + static_cast<size_t>(at.x)) * 4;
            std::memcpy(dst, src, static_cast<size_t>(pic.width) * 4);
            // Runs for the gutter rows too, so the corners are filled with the corner pixels.
            for (int g = 1; g <= kGutter; ++g) {
                std::memcpy(dst - g * 4, src, 4);
                std::memcpy(dst + (pic.width - 1 + g) * 4, src + (pic.width - 1) * 4, 4);
            }
        }
    }
    return pages;
}

}  // namespace bake
