/*
 * Turns SVG documents into straight RGBA pixels with librsvg and Cairo. Loading keeps the file's
 * bytes and works out the document's size; each raster then parses those bytes again, scales the
 * document to the wanted pixels and converts Cairo's output. A picture must be loaded before it is
 * rasterised, as the scale is derived from the stored size.
 */
#include "tools/bake/SvgRaster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace bake {

namespace {

// Owns one reference to the librsvg handle and drops it on every way out of the function that
// declares it, early returns included.
struct Handle {
    RsvgHandle* handle = nullptr;
    ~Handle() {
        if (handle) g_object_unref(handle);
    }
};

bool open(const std::vector<char>& bytes, Handle& h, std::string& error) {
    GError* err = nullptr;
    h.handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &err);
    if (!h.handle) {
        error = err ? err->message : "not an SVG document";
        if (err) g_error_free(err);
        return false;
    }
    return true;
}

// A see-through pixel next to a visible one takes its neighbours' colour (still see-through):
// filtering between them on the GPU then blends toward the picture's own colour, not toward
// black, so scaled pictures get no dark fringe.
void bleedEdges(Pixels& p) {
    // Neighbours are read from this untouched copy. Reading from `p` is avoided so that the result
    // depends only on the drawn picture and not on the order in which pixels are visited.
    const std::vector<uint8_t> src = p.rgba;
    auto at = [&](int x, int y) { return src.data() + (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4; };
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            if (at(x, y)[3] != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height) continue;
                    const uint8_t* q = at(nx, ny);
                    if (q[3] == 0) continue;
                    r += q[0];
                    g += q[1];
                    b += q[2];
                    ++n;
                }
            }
            // A pixel with no visible neighbour keeps its colour; this also avoids dividing by
            // zero.
            if (n == 0) continue;
            uint8_t* o = p.rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
            o[0] = static_cast<uint8_t>(r / n);
            o[1] = static_cast<uint8_t>(g / n);
            o[2] = static_cast<uint8_t>(b / n);
        }
    }
}

}  // namespace

bool SvgPicture::load(const std::string& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "not found";
        return false;
    }
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    Handle h;
    if (!open(bytes_, h, error)) return false;
    double w = 0, ht = 0;
    // This fails when the width and height cannot be turned into pixels by themselves, as with
    // percentages. The view box then supplies the size, and with it the aspect.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(h.handle, &w, &ht)) {
        gboolean hasW = false, hasH = false, hasBox = false;
        RsvgLength lw, lh;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(h.handle, &hasW, &lw, &hasH, &lh, &hasBox, &box);
        if (hasBox) {
            w = box.width;
            ht = box.height;
        }
    }
    // Written as a negated test so that NaN is refused along with zero and negative sizes. Both
    // values are divisors later, here and in raster().
    if (!(w > 0 && ht > 0)) {
        error = "no size or view box";
        return false;
    }
    docWidth_ = w;
    docHeight_ = ht;
    aspect_ = static_cast<float>(w / ht);
    return true;
}

// Opens a handle of its own on each call and changes no member, so several threads can rasterise
// the same picture at once. On failure `out` may already have its new width and height without
// matching pixels, so callers must go by the return value.
bool SvgPicture::raster(int width, int height, Pixels& out, std::string& error) const {
    Handle h;
    if (!open(bytes_, h, error)) return false;
    out.width = width;
    out.height = height;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height);
    cairo_t* cr = cairo_create(surface);
    // The document at its own size, scaled (unevenly, for a stretched picture) to the pixels.
    cairo_scale(cr, width / docWidth_, height / docHeight_);
    // The viewport is in document units, since the context is already scaled. A 100 x 50 document
    // drawn to 200 x 200 pixels is scaled by 2 across and 4 down.
    RsvgRectangle viewport{0, 0, docWidth_, docHeight_};
    GError* err = nullptr;
    const bool drawn = rsvg_handle_render_document(h.handle, cr, &viewport, &err);
    if (!drawn) {
        error = err ? err->message : "could not be drawn";
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    // Cairo must finish any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    if (drawn) {
        // Cairo keeps premultiplied 0xAARRGGBB words; the game blends straight RGBA.
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // Cairo may pad its rows, so source rows are found by stride, while the rows in `out` are
        // packed tightly at width * 4 bytes.
        const int stride = cairo_image_surface_get_stride(surface);
        out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
        for (int y = 0; y < out.height; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
            uint8_t* o = out.rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(out.width) * 4;
            for (int x = 0; x < out.width; ++x, o += 4) {
                const uint32_t p = row[x];
                const uint32_t a = p >> 24;
                // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored 64
                // gives (16320 + 64) / 128 = 128. Zero alpha is caught before the division, and
                // the cap keeps the result within a byte.
                auto un = [a](uint32_t c) { return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a)); };
                o[0] = un((p >> 16) & 0xFF);
                o[1] = un((p >> 8) & 0xFF);
                o[2] = un(p & 0xFF);
                o[3] = static_cast<uint8_t>(a);
            }
        }
    }
    cairo_surface_destroy(surface);
    // Has to come after the conversion, because it averages straight colours and tests the final
    // alpha.
    if (drawn) bleedEdges(out);
    return drawn;
}

}  // namespace bake
