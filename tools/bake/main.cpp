// Bakes the game's pictures: every SVG at the widths the scenes draw it (from the list the game's
// picture lister writes), at 1x and 2x of the 720 x 1280 reference, packed into atlas pages, one
// set per scene and a shared one, with a manifest per scale. See README beside this file.
//
// Usage: bakepictures LIST ASSET_DIR OUT_DIR
#include <lz4hc.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/bake/AtlasPack.h"
#include "tools/bake/Manifest.h"
#include "tools/bake/Plan.h"
#include "tools/bake/Reduce.h"
#include "tools/bake/SvgRaster.h"
#include "tools/bake/UseList.h"

namespace fs = std::filesystem;
using namespace bake;

namespace {

constexpr int kScales[] = {1, 2};

// Runs job(i) for i in [0, count) on a few threads.
template <class Job>
void inParallel(size_t count, Job job) {
    // hardware_concurrency() may return 0 when the count is unknown; the lower bound still gives
    // one thread, without which no job would run. A machine reporting 16 gets 6.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            // The atomic increment hands each index to exactly one thread, and a thread stuck on a
            // slow job does not hold up the others.
            for (size_t i = next++; i < count; i = next++) job(i);
        });
    // The threads refer to `next`, `count` and `job` in this call, so they must end before it
    // returns. Callers also rely on all results being there.
    for (auto& th : pool) th.join();
}

// An empty file gives empty text with `ok` true; `ok` is false when the file does not open.
std::string readFile(const fs::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings out errors in bytes that were still buffered.
    return static_cast<bool>(out.flush());
}

// A page as the desktop game reads it, quicker than a PNG: "CSRGBA1" and a zero byte, then
// width, height and the size of the block (little-endian 32-bit words), then the page's RGBA
// rows as one LZ4 block.
bool writeRawPage(const fs::path& file, const Pixels& page) {
    const int rawSize = static_cast<int>(page.rgba.size());
    // The bound is LZ4's worst case, so even a page that does not compress fits the block.
    std::vector<char> block(static_cast<size_t>(LZ4_compressBound(rawSize)));
    const int packed = LZ4_compress_HC(reinterpret_cast<const char*>(page.rgba.data()), block.data(), rawSize,
                                       static_cast<int>(block.size()), 4);
    if (packed <= 0) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    auto word = [&](uint32_t v) {
        // Shifting the bytes out fixes their order whatever the machine: 720 is written as D0 02
        // 00 00.
        const char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
        out.write(b, 4);
    };
    // The length of 8 takes in the literal's own terminating zero.
    out.write("CSRGBA1", 8);
    word(static_cast<uint32_t>(page.width));
    word(static_cast<uint32_t>(page.height));
    word(static_cast<uint32_t>(packed));
    out.write(block.data(), packed);
    return static_cast<bool>(out.flush());
}

// One picture at one drawn size. `box` stays the size it is drawn at, while `pixels` may end up
// smaller after smallestAlike(); the entries in BakedSet carry both.
struct Raster {
    std::string path;
    Box box;  // at this scale
    Pixels pixels;
    bool ok = false;
};

// Bakes one scale into `dir`; false after saying why.
bool bakeScale(int scale, const Plan& plan, const std::map<std::string, SvgPicture>& svgs,
               const std::map<std::string, float>& aspects, const fs::path& dir) {
    // Each raster once, however many sets hold it.
    std::map<std::pair<std::string, Box>, size_t> index;
    // Filled completely before any thread starts. Later code holds references and pointers into
    // it, which a growing vector would invalidate.
    std::vector<Raster> rasters;
    for (const auto& [set, pictures] : plan.sets)
        for (const auto& [path, boxes] : pictures)
            for (Box b : boxes) {
                auto key = std::make_pair(path, Box{b.width * scale, b.height * scale});
                // emplace() succeeds only for a new key, and the size stored is the index the
                // following push_back fills. Two sets that both draw a picture at 100 x 50 share
                // one raster, of 200 x 100 at scale 2.
                if (index.emplace(key, rasters.size()).second) rasters.push_back({path, key.second, {}, false});
            }
    std::mutex said;
    inParallel(rasters.size(), [&](size_t i) {
        // Each job writes only to its own element, so the lock is needed just to keep messages
        // whole.
        Raster& r = rasters[i];
        std::string error;
        const SvgPicture& svg = svgs.at(r.path);
        r.ok = svg.raster(r.box.width, r.box.height, r.pixels, error);
        if (r.ok) {
            r.pixels = smallestAlike(svg, std::move(r.pixels));
        } else {
            std::lock_guard<std::mutex> lock(said);
            std::fprintf(stderr, "bakepictures: %s at %d x %d could not be drawn: %s\n", r.path.c_str(), r.box.width,
                         r.box.height, error.c_str());
        }
    });
    // Checked only after every raster has been tried, so one run names all failing pictures.
    // Nothing has been written to `dir` yet.
    if (std::any_of(rasters.begin(), rasters.end(), [](const Raster& r) { return !r.ok; })) return false;

    std::vector<std::string> names;
    for (const auto& [set, pictures] : plan.sets) names.push_back(set);
    // One slot per set, made in advance, lets the threads fill their results without a lock.
    std::vector<BakedSet> baked(names.size());
    std::atomic<bool> failed{false};
    inParallel(names.size(), [&](size_t s) {
        BakedSet& out = baked[s];
        // May be end() for a set with no first pictures; all its pictures then go through the
        // second pass.
        const auto firstOfSet = plan.first.find(names[s]);
        std::vector<Pixels> pages;
        // Each group on pages of its own, the base first: a scene loads its base and the groups
        // of the game's state. In each, the pictures the scene's first frames draw on the first
        // pages, then the rest.
        std::set<std::string> groups;
        for (const auto& [path, boxes] : plan.sets.at(names[s])) groups.insert(plan.groupOf(names[s], path));
        // The base is listed even if no picture belongs to it; its passes then find no sizes and
        // add no pages.
        std::vector<std::string> groupOrder{kBaseGroup};
        for (const std::string& g : groups)
            if (g != kBaseGroup) groupOrder.push_back(g);
        for (const std::string& group : groupOrder)
        for (const bool firstGroup : {true, false}) {
            std::vector<Size> sizes;
            std::vector<const Pixels*> pixels;
            // `sizes`, `pixels` and the new entries grow together, so item i of this pass is entry
            // from + i. Entries of earlier passes lie before it.
            const size_t from = out.entries.size();
            for (const auto& [path, boxes] : plan.sets.at(names[s])) {
                const bool drawnFirst = firstOfSet != plan.first.end() && firstOfSet->second.count(path) > 0;
                if (drawnFirst != firstGroup || plan.groupOf(names[s], path) != group) continue;
                for (Box b : boxes) {
                    const Raster& r = rasters[index.at({path, Box{b.width * scale, b.height * scale}})];
                    sizes.push_back({r.pixels.width, r.pixels.height});
                    pixels.push_back(&r.pixels);
                    // Page, x and y are placeholders until the packing is known.
                    out.entries.push_back({path, 0, 0, 0, r.pixels.width, r.pixels.height, r.box.width, r.box.height});
                }
            }
            if (sizes.empty()) continue;
            Packing packing = pack(sizes);
            if (packing.pages.empty()) {
                std::fprintf(stderr, "bakepictures: a picture of %s is larger than a page\n", names[s].c_str());
                failed = true;
                // Leaves this set's job only. The other sets carry on, and `failed` stops the
                // scale once they are done.
                return;
            }
            // Each packing numbers its pages from 0, while entries need the page within the whole
            // set. With 3 pages already there, a picture on page 1 of this packing gets page 4.
            const int firstPage = static_cast<int>(pages.size());
            for (size_t i = 0; i < sizes.size(); ++i) {
                out.entries[from + i].page = firstPage + packing.placed[i].page;
                out.entries[from + i].x = packing.placed[i].x;
                out.entries[from + i].y = packing.placed[i].y;
            }
            // pageFirst, pageGroups and pageSizes run parallel to `pages`, one element for each
            // page in the same order. A change to one must be made to all, pageFiles included.
            for (size_t p = 0; p < packing.pages.size(); ++p) {
                out.pageFirst.push_back(firstGroup);
                out.pageGroups.push_back(group);
            }
            for (Pixels& page : compose(packing, pixels)) pages.push_back(std::move(page));
            for (const Size& size : packing.pages) out.pageSizes.push_back(size);
        }
        for (size_t p = 0; p < pages.size(); ++p) {
            // The number in the file name is the page number the entries use, so the pages must be
            // written in this order.
            const std::string file = names[s] + "-" + std::to_string(p) + ".png";
            const std::string raw = names[s] + "-" + std::to_string(p) + ".rgba.lz4";
            // The raw page is tried only once the PNG is written. The last argument is the row
            // length in bytes, as rows are packed without padding.
            if (!stbi_write_png((dir / file).c_str(), pages[p].width, pages[p].height, 4, pages[p].rgba.data(), pages[p].width * 4) ||
                !writeRawPage(dir / raw, pages[p])) {
                std::fprintf(stderr, "bakepictures: cannot write %s\n", (dir / file).c_str());
                failed = true;
            }
            out.pageFiles.push_back(file);
        }
    });
    // Returning here keeps the clean-up and the new manifest from running after a failed write.
    if (failed) return false;

    std::map<std::string, BakedSet> sets;
    for (size_t s = 0; s < names.size(); ++s) sets[names[s]] = std::move(baked[s]);
    // Pages a scene no longer has go.
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        const bool raw = name.size() > 9 && name.ends_with(".rgba.lz4");
        if (e.path().extension() != ".png" && !raw) continue;
        // pageFiles holds only PNG names, so a raw page is looked up by its PNG twin:
        // "shop-2.rgba.lz4" stays if "shop-2.png" is listed. The 9 is the length of ".rgba.lz4".
        const std::string png = raw ? name.substr(0, name.size() - 9) + ".png" : name;
        bool current = false;
        for (const auto& [setName, set] : sets)
            current = current || std::find(set.pageFiles.begin(), set.pageFiles.end(), png) != set.pageFiles.end();
        if (!current) fs::remove(e.path());
    }
    // Written last, so that it describes pages already on disk.
    if (!writeFile(dir / "manifest.json", manifestJson(scale, aspects, sets))) {
        std::fprintf(stderr, "bakepictures: cannot write %s\n", (dir / "manifest.json").c_str());
        return false;
    }
    return true;
}

}  // namespace

// Reads and checks the list, loads each SVG once, makes one plan and bakes it at each scale.
// Returns 2 for wrong arguments and 1 when the list or a scale fails; a picture that cannot be
// loaded is merely reported and left out.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: bakepictures LIST ASSET_DIR OUT_DIR\n");
        return 2;
    }
    const fs::path listFile = argv[1], assets = argv[2], out = argv[3];
    bool read = false;
    const std::string text = readFile(listFile, read);
    if (!read) {
        std::fprintf(stderr, "bakepictures: cannot read %s\n", listFile.c_str());
        return 1;
    }
    std::string firstBad;
    UseList uses = readUseList(text, firstBad);
    // A single bad line stops the run before any output folder is made.
    if (uses.badLines > 0) {
        std::fprintf(stderr, "bakepictures: %d lines of %s do not read, the first: %s\n", uses.badLines, listFile.c_str(),
                     firstBad.c_str());
        return 1;
    }
    std::map<std::string, SvgPicture> svgs;
    std::map<std::string, float> aspects;
    // byPath holds one item per use, so upper_bound() jumps to the next distinct path; a picture
    // with three uses is loaded once.
    for (auto it = uses.byPath.begin(); it != uses.byPath.end(); it = uses.byPath.upper_bound(it->first)) {
        const std::string& path = it->first;
        if (fs::path(path).extension() != ".svg") {
            std::fprintf(stderr, "bakepictures: %s is no SVG; left to the game\n", path.c_str());
            continue;
        }
        SvgPicture svg;
        std::string error;
        if (!svg.load((assets / path).string(), error)) {
            // The game logs the picture as missing when it draws it; the rest is baked.
            std::fprintf(stderr, "bakepictures: %s: %s\n", path.c_str(), error.c_str());
            continue;
        }
        // Both maps get the same paths. bakeScale() fetches each planned picture with svgs.at(),
        // which throws for a path that was not loaded.
        aspects[path] = svg.aspect();
        svgs.emplace(path, std::move(svg));
    }
    // The plan is in reference sizes and serves both scales; bakeScale() does the multiplying.
    const Plan plan = makePlan(uses, aspects);
    for (int scale : kScales) {
        const fs::path dir = out / (std::to_string(scale) + "x");
        std::error_code made;
        fs::create_directories(dir, made);
        if (!bakeScale(scale, plan, svgs, aspects, dir)) return 1;
    }
    return 0;
}
