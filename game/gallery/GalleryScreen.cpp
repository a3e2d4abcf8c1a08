/*
 * Builds a tile for each kept case and then drives the tiles from onUpdate. onStart takes the
 * gallery's cases and the shelf's names, and build gets the cases found in both. After that each
 * frame fades tiles at the view's edges, releases distant pictures and requests near ones, whose
 * answers come back through arrived or end in leaveOut. Entries stay in tiles_ even when their
 * tile is gone, so an index held by a callback keeps meaning the same case. open_ and large_ carry
 * the large view's state between Open, CloseLarge and SharePicture.
 */
#include "game/gallery/GalleryScreen.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/platform/PictureShelf.h"
#include "engine/platform/Platform.h"
#include "engine/render/ObjectPicture.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiTweens.h"
#include "game/presentation/SoundManager.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/SceneNames.h"
#include "sdk/toast/Toast.h"

namespace cs {

namespace {

// The picture made smaller by a whole factor (each pixel the mean of a k x k block, weighted by
// opacity so that edges keep their colour).
Texture shrunk(const Texture& big, int k) {
    if (k <= 1) return big;
    // Integer division leaves out the last rows and columns that do not fill a block: 640 rows
    // with k = 3 give 213, and one row goes unread.
    const int w = std::max(1, big.width() / k), h = std::max(1, big.height() / k);
    Texture out(w, h);
    std::vector<Color32>& px = out.pixelsForWrite();
    const std::vector<Color32>& src = big.pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i) {
                    const Color32 c = src[static_cast<size_t>(y * k + j) * static_cast<size_t>(big.width()) +
                                         static_cast<size_t>(x * k + i)];
                    // With k = 2, one opaque red pixel and three clear ones give r = 255 * 255 =
                    // 65025 and a = 255. The colour stays at 65025 / 255 = 255 while the opacity
                    // becomes 255 / 4 = 63; a plain mean would darken the edge.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            const uint32_t n = static_cast<uint32_t>(k * k);
            // A wholly clear block has a = 0 and takes the default colour instead of dividing by
            // it.
            px[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] =
                a == 0 ? Color32{} : Color32{static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                                             static_cast<uint8_t>(a / n)};
        }
    out.takeDirty();
    return out;
}

// The largest size of the picture's shape inside a box.
Vec2 fitted(const Texture& t, Vec2 box) {
    const float aspect = static_cast<float>(t.width()) / static_cast<float>(std::max(1, t.height()));
    // A 320 x 640 picture has aspect 0.5. In a 400 x 640 box (0.625) the height limits it, giving
    // 320 x 640; in a 100 x 400 box (0.25) the width does, giving 100 x 200.
    return box.x / box.y > aspect ? Vec2{box.y * aspect, box.y} : Vec2{box.x, box.x / aspect};
}

// The starting scale is set before the tween so that the object does not flash at full size. It
// ends at scale 1 whatever its scale was before.
void popIn(Object& o, float from = 0.7f) {
    o.setVisible(true);
    o.setLocalScale({from, from, 1});
    tween::scale(o, {1, 1, 1}, 0.3f).ease(Ease::OutBack);
}

}  // namespace

// Out of range counts are clamped: 5 gives three stars and -1 gives an empty string.
std::string starLine(int stars) {
    std::string line;
    for (int i = 0; i < std::clamp(stars, 0, 3); ++i) line += "\u2605";
    return line;
}

void GalleryScreen::onStart() {
    if (title) popIn(*title, 0.6f);
    // Newest first, and build keeps that order, so tile 0 is the newest case.
    std::vector<KeptCase> cases = CaseGallery::of(engine()).cases();
    std::weak_ptr<bool> alive = alive_;
    // A case whose picture is not on the shelf is left out before anything is shown of it.
    engine().pictures().list([this, alive, cases](std::vector<std::string> names) {
        // The pointer expires together with the screen, so a late answer does not reach a screen
        // that has been destroyed.
        if (alive.expired()) return;
        const std::set<std::string> held(names.begin(), names.end());
        std::vector<KeptCase> there;
        for (const KeptCase& c : cases) {
            if (held.count(c.pictureName())) there.push_back(c);
            else engine().log().error("Gallery picture " + c.pictureName() + " is missing; it is left out");
        }
        build(there);
    });
}

void GalleryScreen::build(const std::vector<KeptCase>& cases) {
    Ref<GalleryScreen> self(this);
    for (const KeptCase& c : cases) {
        // Taken before the push_back below, so it is the place this entry is about to get. It
        // stays valid for the button because entries are not erased.
        const int index = static_cast<int>(tiles_.size());
        Entry e{c, makeTile(*grid, c)};
        if (e.parts.picture) e.parts.picture->object().setVisible(false);
        if (Button* b = e.parts.tile ? e.parts.tile->get<Button>() : nullptr)
            b->addListener([self, index] {
                if (self) self->Open(index);
            });
        tiles_.push_back(std::move(e));
    }
    // Laid out now, because onUpdate picks the pictures to read by the tiles' positions.
    if (GridLayout* layout = grid->get<GridLayout>()) layout->layout();
    if (emptyMessage) {
        if (tiles_.empty()) popIn(*emptyMessage, 0.85f);
        else emptyMessage->setVisible(false);
    }
}

float GalleryScreen::distanceFromView(const Entry& e) const {
    const Object& view = viewport ? *viewport : object();
    // The floor keeps a view of zero height from causing a division by zero.
    const float height = std::max(1e-3f, view.localRect().h * std::fabs(view.worldScale().y));
    // Measured between the two centres: in a view 1000 high, a tile centred 1500 below the middle
    // is at 1.5.
    return std::fabs(e.parts.tile->position().y - view.position().y) / height;
}

// Tiles scrolled past the view's edges fade out, and take no taps there.
void GalleryScreen::fadeOutsideView() {
    const Object& view = viewport ? *viewport : object();
    const float half = view.localRect().h / 2 * std::fabs(view.worldScale().y);
    const float top = view.position().y + half, bottom = view.position().y - half;
    for (Entry& e : tiles_) {
        if (e.gone || !e.parts.tile) continue;
        FadeGroup* g = e.parts.tile->get<FadeGroup>();
        if (!g) continue;
        const Object& t = *e.parts.tile;
        const float h = t.localRect().h / 2 * std::fabs(t.worldScale().y), y = t.position().y;
        const float outside = std::max(0.f, (y + h) - top) + std::max(0.f, bottom - (y - h));
        // h is half the tile's height. With h = 100, a tile 36 past the edge gets 1 - 36 / 60 =
        // 0.4 and takes no taps; at 60 past it is invisible.
        g->alpha = std::clamp(1.f - outside / (0.6f * h), 0.f, 1.f);
        g->interactable = g->alpha > 0.5f;
    }
}

int GalleryScreen::picturesShown() const {
    int n = 0;
    for (const Entry& e : tiles_) n += e.shown ? 1 : 0;
    return n;
}

void GalleryScreen::onUpdate() {
    fadeOutsideView();
    // Those nearest the view first; within about a screen of it.
    std::vector<std::pair<float, size_t>> wanted;
    for (size_t i = 0; i < tiles_.size(); ++i) {
        Entry& e = tiles_[i];
        if (e.gone || !e.parts.tile) continue;
        // Pictures are requested up to a distance of 1 and released beyond 2. Between the two a
        // tile keeps what it has, so small scrolls back and forth do not read the same picture
        // again and again.
        const float d = distanceFromView(e);
        if (e.shown && d > kKeepWithin) {
            // Far off screen: its picture goes until it comes near again.
            e.shown = false;
            e.parts.picture->texture = Sprite{};
            e.parts.picture->object().setVisible(false);
            if (e.parts.waiting) e.parts.waiting->setVisible(true);
        } else if (!e.shown && !e.loading && d <= 1.f) {
            wanted.emplace_back(d, i);
        }
    }
    // Pairs sort by distance and then by index, so of two tiles equally near the newer case comes
    // first.
    std::sort(wanted.begin(), wanted.end());
    std::weak_ptr<bool> alive = alive_;
    // Tiles beyond the limit are not queued; they are measured again next frame, so the order
    // follows the scrolling.
    for (size_t n = 0; n < wanted.size() && n < static_cast<size_t>(kPicturesPerFrame); ++n) {
        const size_t i = wanted[n].second;
        // Set before the request, since arrived clears it: the other way round, an answer given
        // within the call would leave the tile marked as loading for good.
        tiles_[i].loading = true;
        CaseGallery::of(engine()).loadPicture(tiles_[i].kept, [this, alive, i](std::optional<Texture> picture) {
            if (!alive.expired()) arrived(i, std::move(picture));
        });
    }
}

void GalleryScreen::arrived(size_t index, std::optional<Texture> picture) {
    Entry& e = tiles_[index];
    e.loading = false;
    if (!picture) {
        leaveOut(index);
        return;
    }
    if (!e.parts.picture) return;
    Object& shown = e.parts.picture->object();
    // The box the picture sits in is the tile's picture element as built.
    const Vec2 box = shown.rectSize();
    const float screenScale = engine().camera().screenSize.y / 1280.f;
    // Rounded down so that the picture is not made smaller than its box on screen. A 640 high
    // picture in a box 300 high gives k = 2 on a 1280 high screen (640 / 300 = 2.1) and k = 1 on a
    // 1920 high one (640 / 450 = 1.4).
    const int k = std::max(1, static_cast<int>(static_cast<float>(picture->height()) / (box.y * screenScale)));
    auto small = std::make_shared<Texture>(shrunk(*picture, k));
    small->debugName = "gallery " + e.kept.pictureName();
    e.parts.picture->texture = Sprite(small);
    shown.setSize(fitted(*small, box));
    e.shown = true;
    if (e.parts.waiting) e.parts.waiting->setVisible(false);
    popIn(shown, 0.85f);
    // Starts clear, so the picture fades in while popIn scales it.
    e.parts.picture->color.a = 0;
    tween::fade(*e.parts.picture, 1, 0.2f);
}

// A damaged picture: its tile goes, the others close up.
void GalleryScreen::leaveOut(size_t index) {
    Entry& e = tiles_[index];
    // Set at once, while the tile is still shrinking, so that onUpdate and Open already pass over
    // it.
    e.gone = true;
    if (open_ == static_cast<int>(index)) CloseLarge();
    if (!e.parts.tile) return;
    Object& tile = *e.parts.tile;
    Ref<Object> g = grid;
    tween::scale(tile, {0.01f, 0.01f, 1}, 0.25f).ease(Ease::InBack).onComplete([&tile, g] {
        tile.setVisible(false);
        destroy(tile);
        // Marked only after the tile is destroyed, so the next layout closes the gap it leaves.
        if (GridLayout* layout = g ? g->get<GridLayout>() : nullptr) layout->setDirty();
    });
    // The flags are checked rather than tiles_.empty(), because entries of removed tiles remain.
    if (emptyMessage && std::all_of(tiles_.begin(), tiles_.end(), [](const Entry& t) { return t.gone; }))
        popIn(*emptyMessage, 0.85f);
}

// A number without a name gives empty text, so the labels show nothing rather than a wrong mode.
std::string GalleryScreen::modeName(int mode) const {
    return mode >= 0 && mode < static_cast<int>(modeNames.size()) ? modeNames[static_cast<size_t>(mode)] : "";
}

std::string GalleryScreen::caption(const KeptCase& c) const {
    return modeName(c.mode) + "  " + starLine(c.stars) + "  " + galleryDate(c.paidAt);
}

// Fills in the labels and shows the view right away; the picture follows when it has been read.
// Taps on removed tiles, or after Close has begun, are ignored.
void GalleryScreen::Open(int index) {
    if (index < 0 || index >= tileCount() || tiles_[static_cast<size_t>(index)].gone || leaving_) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    open_ = index;
    const KeptCase kept = tiles_[static_cast<size_t>(index)].kept;
    if (largeMode) largeMode->text = modeName(kept.mode);
    if (largeStars) largeStars->text = starLine(kept.stars);
    if (largeCoins) largeCoins->text = std::string(1, '+').append(std::to_string(kept.coins));
    if (largeDate) largeDate->text = galleryDate(kept.paidAt);
    if (shareLabel) shareLabel->text = engine().platform().shareWord();
    // Dropping the previous picture also makes SharePicture do nothing until the new one is here.
    large_.reset();
    largePicture->texture = Sprite{};
    largePicture->object().setVisible(false);
    popIn(*largeView, 0.6f);
    std::weak_ptr<bool> alive = alive_;
    CaseGallery::of(engine()).loadPicture(kept, [this, alive, index](std::optional<Texture> picture) {
        // If another case was opened or the view closed in the meantime, this answer is for the
        // wrong case and is dropped.
        if (alive.expired() || open_ != index) return;
        if (!picture) {
            leaveOut(static_cast<size_t>(index));
            return;
        }
        large_ = std::make_shared<Texture>(std::move(*picture));
        large_->debugName = "gallery large";
        largePicture->texture = Sprite(large_);
        largePicture->object().setSize(fitted(*large_, largeBox));
        popIn(largePicture->object(), 0.9f);
    });
}

void GalleryScreen::CloseLarge() {
    if (open_ < 0) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    open_ = -1;
    Object& view = *largeView;
    // Stops a popIn still running from Open, which would pull the scale the other way.
    tween::kill(view);
    Ref<GalleryScreen> self(this);
    tween::scale(view, {0.6f, 0.6f, 1}, 0.2f).ease(Ease::InQuad).onComplete([self] {
        // A case may be opened again within the 0.2 seconds of the closing tween; hiding the view
        // then would take away the new one.
        if (!self || self->open_ >= 0) return;
        self->largeView->setVisible(false);
        self->largePicture->texture = Sprite{};
        self->large_.reset();
    });
}

void GalleryScreen::Close() {
    if (leaving_) return;
    // Stays set, so a second tap cannot start loading the menu twice and no case opens while the
    // scene is leaving.
    leaving_ = true;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    loadingBar->LoadScene(scenes::kMainMenu);
}

// With a case open the first press only closes it, and the next one leaves the gallery.
bool GalleryScreen::onBack() {
    if (open_ >= 0) CloseLarge();
    else Close();
    return true;
}

void GalleryScreen::SharePicture() {
    // Both are needed: open_ gives the case and large_ the pixels, which arrive later than the
    // view opens.
    if (open_ < 0 || !large_) return;
    SoundManager::call(engine(), &SoundManager::PlayClickSound);
    const KeptCase kept = tiles_[static_cast<size_t>(open_)].kept;
    Renderer* renderer = engine().renderer();
    std::optional<Texture> picture;
    if (renderer) {
        // The case on the game's backdrop with its name, drawn aside at a phone's full size.
        posterPicture->texture = Sprite(large_);
        posterPicture->object().setSize(fitted(*large_, posterBox));
        if (posterCaption) posterCaption->text = caption(kept);
        // The poster is visible only for the drawing and hidden again before this function
        // returns. Its texture is cleared too, so the sprite does not hold on to the large
        // picture.
        poster->setVisible(true);
        picture = drawObjectPicture(*renderer, *poster, 1920, 1080);
        poster->setVisible(false);
        posterPicture->texture = Sprite{};
    }
    // A missing renderer, a failed drawing and a failed PNG all end up as empty bytes and share
    // the message below.
    const std::string png = picture ? renderer->pngOf(*picture) : std::string{};
    if (png.empty()) {
        engine().log().error("The picture of case " + std::to_string(kept.id) + " could not be made");
        toast::show(engine(), "Sorry, the picture could not be made");
        return;
    }
    // The text that sharePicture returns is shown to the player as it is, so the platform words
    // the outcome.
    toast::show(engine(), engine().platform().sharePicture("case-studio-" + std::to_string(kept.id) + ".png", png),
                toast::Duration::Long);
}

}  // namespace cs
