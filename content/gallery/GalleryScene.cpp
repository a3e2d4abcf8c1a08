#include "content/gallery/GalleryScene.h"

#include "content/common/LoadingOverlay.h"
#include "content/common/Palette.h"
#include "content/common/SceneSounds.h"
#include "content/common/Ui.h"
#include "content/modes/ModeTable.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/gallery/GalleryScreen.h"
#include "game/shell/LoadingBar.h"
#include "game/presentation/My_IdleBreath.h"

namespace cs::content {

namespace {

// The grid: three tiles a row under the title, scrolling in the rest of the screen.
constexpr float kTileW = 210, kTileH = 330, kGap = 20;
// The background's bunting hangs down to 118 px from the top in its middle; the title is under it.
constexpr float kTitleY = 478;
constexpr float kViewTop = 432, kViewBottom = -640;
constexpr Vec2 kTilePicture{170, 246};

GalleryTile makeTile(Object& grid, const KeptCase& kept) {
    Node g(grid);
    Node tile = g.button("Case" + std::to_string(kept.id), "gallery/tile.svg", kTileW, kTileH, [] {});
    tile->add<FadeGroup>();
    // Where the case will stand: a sparkle breathes until its picture has arrived.
    Node waiting = tile.image("Waiting", "ui/sparkle.svg", 70, 70).at(0, 22).noRaycast();
    waiting->add<My_IdleBreath>().is_level_1 = true;
    Node picture(tile->addChild("Picture"));
    picture->add<TextureImage>().takesPointer = false;
    picture.at(0, 22).size(kTilePicture.x, kTilePicture.y);
    // Gold stars in the ink outline, as the game draws its stars.
    Node stars = tile.text("Stars", starLine(kept.stars), 36, palette::gold).at(0, -133).size(170, 46);
    stars.txt().outlineColor = palette::ink;
    stars.txt().outlineWidth = 4;
    return {&tile.object(), picture->get<TextureImage>(), &waiting.object()};
}

void buildEmptyMessage(Node root, GalleryScreen& screen) {
    Node empty = root.group("EmptyMessage", 560, 520).at(0, 0).active(false);
    empty.image("Frame", "ui/badge_gallery.svg", 200, 200).at(0, 150).noRaycast()->add<My_IdleBreath>().is_level_2 = true;
    Node title = empty.text("EmptyTitle", "No cases here yet!", 44, palette::ink).at(0, -10).size(560, 60);
    title.txt().outlineColor = palette::white;
    title.txt().outlineWidth = 4;
    Node body = empty.text("EmptyBody", "Every case you finish for a customer is kept here, to look at and share.", 32,
                           palette::ink)
                    .at(0, -130)
                    .size(520, 140);
    body.txt().bold = false;
    body.txt().outlineColor = palette::white;
    body.txt().outlineWidth = 3;
    screen.emptyMessage = &empty.object();
}

void buildLargeView(Node root, GalleryScreen& screen) {
    GalleryScreen* s = &screen;
    Node view = root.group("LargeView").active(false);
    view.button("LargeDim", "ui/dim.svg", 720, 1280, [] {}).toScreenEdges().img().color = palette::ink.withAlpha(0.5f);
    Node stage = view.image("Stage", "gallery/stage.svg", 460, 760).at(0, 170);
    Node picture(stage->addChild("LargePicture"));
    picture->add<TextureImage>().takesPointer = false;
    picture.at(0, 10).size(400, 640);
    screen.largePicture = picture->get<TextureImage>();
    screen.largeBox = {400, 640};
    // Where the gallery's own close button is, which it covers: one close button on screen.
    view.button("CloseLarge", "ui/badge_close.svg", 100, 100, [s] { s->CloseLarge(); }).at(290, kTitleY);

    Node facts = view.image("Facts", "gallery/facts.svg", 540, 170).at(0, -320).noRaycast();
    Node mode = facts.text("Mode", "", 38, palette::ink).at(-110, 32).size(260, 52);
    Node stars = facts.text("LargeStars", "", 40, palette::gold).at(-110, -30).size(260, 54);
    stars.txt().outlineColor = palette::ink;
    stars.txt().outlineWidth = 4;
    facts.image("Coin", "ui/coin.svg", 48, 48).at(66, 32).noRaycast();
    Node coins = facts.text("Coins", "", 38, palette::ink).at(170, 32).size(150, 52);
    coins.txt().align = TextAlign::Left;
    Node date = facts.text("Date", "", 30, palette::ink).at(130, -30).size(230, 46);
    date.txt().bold = false;
    screen.largeMode = &mode.txt();
    screen.largeStars = &stars.txt();
    screen.largeCoins = &coins.txt();
    screen.largeDate = &date.txt();

    Node share = view.pill("SharePicture", "gold", "Save picture", 380, 116, [s] { s->SharePicture(); }).at(0, -500);
    screen.shareLabel = share->find("Label")->get<Text>();
    screen.largeView = &view.object();
}

// What a shared picture shows: the case on the game's backdrop, with the game's name.
void buildPoster(Node root, GalleryScreen& screen) {
    Node poster = root.group("Poster").active(false);
    poster.image("Backdrop", "gallery/poster.svg", 720, 1280).noRaycast();
    poster.text("GameName", "Case Studio", 66, palette::white).at(0, 505).size(520, 90).outlined();
    Node picture(poster->addChild("PosterPicture"));
    picture->add<TextureImage>().takesPointer = false;
    // Standing on the backdrop's stage, whatever its height.
    picture->rect().pivot = {0.5f, 0};
    picture.at(0, -444).size(520, 800);
    Node caption = poster.text("Caption", "", 36, palette::white).at(0, -560).size(640, 60).outlined();
    screen.poster = &poster.object();
    screen.posterPicture = picture->get<TextureImage>();
    screen.posterBox = {520, 800};
    screen.posterCaption = &caption.txt();
}

}  // namespace

void buildGallery(Scene& scene) {
    Node root = canvas(scene, "GalleryCanvas");
    root.image("Background", "modes/selection_bg.svg", 720, 1280).noRaycast().toScreenEdges();
    GalleryScreen& screen = root->add<GalleryScreen>();
    GalleryScreen* s = &screen;
    for (const ModeRow& m : modeRows()) screen.modeNames.emplace_back(m.label);

    const float viewH = kViewTop - kViewBottom;
    Node view = root.group("GalleryView", 720, viewH).at(0, (kViewTop + kViewBottom) / 2);
    ScrollView& scroll = view->add<ScrollView>();
    scroll.horizontal = false;
    Node grid = view.group("GalleryGrid", 720, viewH);
    grid->rect().anchorMin = {0.5f, 1};
    grid->rect().anchorMax = {0.5f, 1};
    grid->rect().pivot = {0.5f, 1};
    grid->setAnchorOffset({0, 0});
    GridLayout& layout = grid->add<GridLayout>();
    layout.cellSize = {kTileW, kTileH};
    layout.spacing = {kGap, kGap};
    layout.padding.top = 10;
    layout.padding.bottom = 40;
    layout.columnCount = 3;
    layout.alignment = {0.5f, 1};
    layout.fitHeight = true;
    scroll.content = &grid.object();
    // The whole view takes drags, between the tiles too.
    view->add<Image>().color = palette::white.withAlpha(0);
    screen.grid = &grid.object();
    screen.viewport = &view.object();
    screen.makeTile = makeTile;
    // A tile's look, hidden, in the scene's tree: the build bakes the pictures a scene holds.
    Node looks = root.group("TileLooks").active(false);
    makeTile(looks, KeptCase{});

    // The header: the title hangs under the bunting's dip, the close badge beside it.
    Node title = root.text("Title", "My Cases", 56, palette::ink).at(-20, kTitleY).size(480, 76);
    title.txt().outlineColor = palette::white;
    title.txt().outlineWidth = 5;
    screen.title = &title.object();
    root.button("CloseGallery", "ui/badge_close.svg", 100, 100, [s] { s->Close(); }).at(290, kTitleY);
    buildEmptyMessage(root, screen);
    buildLargeView(root, screen);
    buildPoster(root, screen);
    screen.loadingBar = &addLoadingOverlay(scene);
    addSceneSounds(root);
}

}  // namespace cs::content
