#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/cases/CaseSilhouette.h"
#include "content/cases/SharedWork.h"
#include "engine/render/Texture.h"

namespace cs::content {

// Paints one colour of a look over the case's silhouette, from the work its colours share.
template <class Work>
using PaintLook = void (*)(const CaseSilhouette&, const Work&, Color, std::vector<Color32>&);

// A picture of `look` in `color`, painted when first drawn or read.
template <class Work>
std::shared_ptr<Texture> paintedLater(const CaseSilhouette& s, const char* look, std::shared_ptr<SharedWork<Work>> work,
                                      Color color, PaintLook<Work> paint) {
    return Texture::later(s.width(), s.height(), std::string(look) + " " + s.model().name,
                          [s, work = std::move(work), color, paint](std::vector<Color32>& px, int, int) {
                              paint(s, work->get(), color, px);
                          });
}

// One picture per entry of a colour table (each with a `color`), all sharing one `work`.
template <class Work, class Colours>
std::vector<std::shared_ptr<Texture>> paintedLater(const CaseSilhouette& s, const char* look,
                                                   std::shared_ptr<SharedWork<Work>> work, const Colours& colours,
                                                   PaintLook<Work> paint) {
    std::vector<std::shared_ptr<Texture>> out;
    for (const auto& c : colours) out.push_back(paintedLater(s, look, work, c.color, paint));
    return out;
}

}  // namespace cs::content
