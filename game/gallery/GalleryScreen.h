#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/ScrollView.h"
#include "game/gallery/CaseGallery.h"

namespace cs {

class LoadingBar;

// What the scene builder makes for one tile of the grid.
struct GalleryTile {
    Ref<Object> tile;            // the tile; a tap on it shows the case large
    Ref<TextureImage> picture;   // the case, hidden until its picture has arrived
    Ref<Object> waiting;         // shown until then: the case's place, breathing
};

// The gallery: the player's finished cases in a scrolling grid, newest first (a message when
// there are none yet); a tap shows one large with its mode, stars, reward and date, and from
// there the player keeps or shares a picture of it. Pictures are read a few per frame, those on
// screen first, so that the screen opens at once whatever the number of cases; those far off
// screen are let go again.
class GalleryScreen : public Component, public BackHandler {
public:
    // Set by the scene builder.
    Ref<Object> grid;                 // the scroll view's content, laid out by its GridLayout
    Ref<Object> viewport;             // the part of the screen the grid scrolls in
    Ref<Object> title;                // the header's title, popped in as the screen opens
    Ref<Object> emptyMessage;         // the first visit's message
    Ref<Object> largeView;            // the large view, hidden until a tile is tapped
    Ref<TextureImage> largePicture;
    Vec2 largeBox{400, 640};          // the largest the case is shown there (canvas units)
    Ref<Text> largeMode, largeStars, largeCoins, largeDate;
    Ref<Text> shareLabel;             // the share button's label: the platform's word for it
    Ref<Object> poster;               // what a shared picture shows, hidden
    Ref<TextureImage> posterPicture;
    Vec2 posterBox{520, 800};
    Ref<Text> posterCaption;
    Ref<::cs::LoadingBar> loadingBar;
    std::vector<std::string> modeNames;  // by mode number
    std::function<GalleryTile(Object& grid, const KeptCase& kept)> makeTile;

    static constexpr int kPicturesPerFrame = 2;  // read and sized for their tiles
    // A tile this many viewport heights away from the view lets its picture go.
    static constexpr float kKeepWithin = 2.f;

    void onStart() override;
    void onUpdate() override;
    bool onBack() override;

    void Open(int index);   // the index-th tile, newest first
    void CloseLarge();
    void Close();           // back to the shop
    void SharePicture();

    int tileCount() const { return static_cast<int>(tiles_.size()); }
    int picturesShown() const;
    const KeptCase* openCase() const { return open_ >= 0 ? &tiles_[static_cast<size_t>(open_)].kept : nullptr; }
    // The case's picture shown large (empty while none is open).
    std::shared_ptr<Texture> largeTexture() const { return large_; }

private:
    struct Entry {
        KeptCase kept;
        GalleryTile parts;
        bool loading = false, shown = false, gone = false;
    };
    void build(const std::vector<KeptCase>& cases);
    // How far a tile is from the middle of the view, in viewport heights.
    float distanceFromView(const Entry& e) const;
    void fadeOutsideView();
    void arrived(size_t index, std::optional<Texture> picture);
    void leaveOut(size_t index);
    std::string caption(const KeptCase& c) const;
    std::string modeName(int mode) const;

    std::vector<Entry> tiles_;
    int open_ = -1;
    std::shared_ptr<Texture> large_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool leaving_ = false;
};

// "★★": a case's stars, one to three.
std::string starLine(int stars);

}  // namespace cs
