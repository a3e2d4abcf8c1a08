/*
 * Runs the drag-based tools through simulated pointer input and time: a plain draggable, a
 * painting tool, a dryer, a sticker entry and the decorations it places. Each group has a fixture
 * that builds a small scene in a GameWorld, wires its pointers by hand and steps before the test
 * body. Dragging goes through w, while the painting and editing tests call the tool's methods
 * directly. A sticker drop copies a decoration onto a layer, and the parameterised test checks
 * that this layer belongs to the case the scene chose. Many waits end just past a delay, so
 * changing a tool's timing can break them.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "content/common/Ui.h"
#include "engine/physics/Physics.h"
#include "game/scenes/FillUp.h"
#include "game/scenes/Marble.h"
#include "game/scenes/PhoneCase.h"
#include "game/scenes/PopIt.h"
#include "game/scenes/SprayScene.h"
#include "game/tools/CanvasDrag.h"
#include "game/tools/Drag.h"
#include "game/tools/DryerDrag.h"
#include "game/tools/HandTextureController.h"
#include "game/tools/PaintTool.h"
#include "game/tools/ToolController.h"
#include "sdk/paint/PaintCanvas.h"

using namespace cs;
using cs::testing::GameWorld;

namespace {

// A draggable box in the world.
struct DragFixture : ::testing::Test {
    GameWorld w;
    Drag* drag = nullptr;
    int downs = 0, moves = 0, ups = 0;
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            Object& o = s.create("Box");
            o.setPosition({1, 1, 0});
            // Centred on (1, 1) with a size of 1, the box covers 0.5 to 1.5 on both axes, and a
            // press has to land there to start a drag.
            o.add<SolidBox>().size = {1, 1, 1};
            drag = &o.add<Drag>();
            drag->AddActionDownEvent([this] { ++downs; });
            drag->AddActionMoveEvent([this] { ++moves; });
            drag->AddActionUpEvent([this] { ++ups; });
        });
        w.step();
    }
    Vec2 at(float x, float y) { return w.screenOfWorld({x, y, 0}); }
};

}  // namespace

TEST_F(DragFixture, FollowsThePointerKeepingTheGrabPointAndJumpsBack) {
    // The grab is 0.2 right of the centre and 0.1 above it. The drag keeps that offset, so a
    // pointer at (2.2, -0.9) puts the centre at (2, -1), not under the pointer.
    w.press(at(1.2f, 1.1f));
    w.step();
    EXPECT_EQ(downs, 1);
    w.moveTo(at(2.2f, -0.9f));
    w.step();
    EXPECT_NEAR(drag->object().position().x, 2, 1e-3);
    EXPECT_NEAR(drag->object().position().y, -1, 1e-3);
    EXPECT_GE(moves, 1);
    w.release(at(2.2f, -0.9f));
    w.step();
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(drag->object().get<SolidBox>()->enabled()) << "no press while it jumps back";
    // This point is halfway between the drop at (2, -1) and home at (1, 1). With the collider off,
    // a press in the box's way adds no down event and cannot catch it on its return.
    w.press(at(1.5f, 0));
    w.step();
    EXPECT_EQ(downs, 1);
    w.release(at(1.5f, 0));
    w.runFor(0.55);
    EXPECT_NEAR(drag->object().position().x, 1, 1e-4);
    EXPECT_NEAR(drag->object().position().y, 1, 1e-4);
    EXPECT_TRUE(drag->object().get<SolidBox>()->enabled());
    EXPECT_FLOAT_EQ(drag->old_position.x, 1);
}

TEST_F(DragFixture, TheGatesStopMovesEventsAndTheReturn) {
    drag->is_allowed_to_return = false;
    w.drag(at(1, 1), at(-1, 0), 0.2);
    EXPECT_EQ(ups, 1) << "the up event is still raised";
    EXPECT_NEAR(drag->object().position().x, -1, 1e-3) << "stays where it was dropped";
    drag->is_draggable = false;
    downs = moves = ups = 0;
    w.drag(at(-1, 0), at(1, 2), 0.2);
    // The counters only go up from zero, so a zero sum proves that none of the three events was
    // raised.
    EXPECT_EQ(downs + moves + ups, 0);
    EXPECT_NEAR(drag->object().position().x, -1, 1e-3);
}

TEST_F(DragFixture, RemovedEventsAreNotRaised) {
    int extra = 0;
    int id = drag->AddActionUpEvent([&] { ++extra; });
    // The id takes out this one handler; the fixture's own up handler stays registered and still
    // counts the tap.
    drag->RemoveActionUpEvent(id);
    w.tapScreen(at(1, 1));
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(ups, 1);
}

namespace {

// A paint layer and a glue tool that paints its target onto it.
struct PaintFixture : ::testing::Test {
    GameWorld w;
    paint::PaintCanvas* canvas = nullptr;
    PaintTool* tool = nullptr;
    PaintScene* scene = nullptr;
    // One flat colour over 320 by 640, or 204,800 pixels. Copying whole rows of 320 therefore
    // gives a test an exact number of matching pixels.
    std::shared_ptr<Texture> target = std::make_shared<Texture>(320, 640, Color32{200, 100, 50, 255});
    std::vector<PaintTool::toolType> done;

    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            content::Node root = content::canvas(s, "Canvas");
            content::Node layer = root.group("Layer", 320, 640);
            layer->add<TextureImage>();
            canvas = &layer->add<paint::PaintCanvas>(320, 640);
            layer->add<SolidBox>().size = {320, 640, 4};
            content::Node bottle = root.group("Bottle", 100, 100).at(250, -400);
            // The controller sits on the bottle and the paint tool on its child, so completion has
            // to reach up to the parent to stop the dragging and to move and hide the whole
            // bottle.
            bottle->add<ToolController>();
            content::Node brush = bottle.group("Brush", 10, 10);
            tool = &brush->add<PaintTool>();
            tool->targetObject = &layer.object();
            tool->targetDrawTexture = target;
            tool->ToolTip = &bottle.group("Tip", 4, 4).active(false).object();
            scene = &root->add<PaintScene>();
            scene->progressBar = &root.image("Bar", "", 10, 10).img();
            tool->_paintScript = scene;
        });
        // Heard for as long as this world lives: the event is the world engine's own.
        PaintTool::toolWorkDoneEvent.add(w.engine(), [this](PaintTool::toolType t) { done.push_back(t); });
        w.step();
    }
};

}  // namespace

TEST_F(PaintFixture, TheFirstComparisonComesHalfASecondAfterSelection) {
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < 640; ++y) canvas->canvas()->set(x, y, target->get(x, y));
    tool->OnSelected();
    // Ends 0.05 s before the first comparison is due. The canvas already matches, so a comparison
    // would complete the tool; the list still being empty a second later shows that deselecting
    // cancels the pending one.
    w.runFor(0.45);
    tool->OnDeselected();
    w.runFor(1);
    EXPECT_TRUE(done.empty()) << "deselected before the first comparison";
    tool->OnSelected();
    // Selecting again starts a new half second, and this wait ends just past it. Time from the
    // first selection does not carry over.
    w.runFor(0.52);
    EXPECT_EQ(done, (std::vector<PaintTool::toolType>{PaintTool::toolType::glue}));
}

TEST_F(PaintFixture, CompletionShowsTheWholeTargetSlidesTheToolAwayAndAnnouncesOnce) {
    // Paint just over the threshold by hand: the top 250 rows (80,000 px) and then some.
    for (int y = 0; y < 501; ++y)
        for (int x = 0; x < 320; ++x) canvas->canvas()->set(x, y, target->get(x, y));
    // 501 rows of 320 are 160,320 matching pixels, just over the 160,000 that complete the tool,
    // with 44,480 still unpainted.
    tool->OnSelected();
    w.runFor(0.52);
    ASSERT_EQ(done.size(), 1u);
    // All 204,800 pixels match although fewer were painted, so completion itself has to draw the
    // rest of the target.
    EXPECT_EQ(canvas->countMatchingFullScan(*target), 320 * 640) << "the canvas shows the whole target";
    tool->ToolWorkingCompleted();
    // Gives the bottle time to reach x 10 and be hidden, and a repeated announcement time to show
    // up.
    w.runFor(1);
    EXPECT_EQ(done.size(), 1u) << "a second completion does nothing";
    Object* bottle = tool->object().parent();
    EXPECT_FALSE(bottle->visibleSelf());
    EXPECT_NEAR(bottle->position().x, 10, 1e-3);
    EXPECT_FALSE(bottle->get<ToolController>()->isDraggable);
}

TEST_F(PaintFixture, BelowTheThresholdNothingCompletesAndTheBarShowsTheShare) {
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 320; ++x) canvas->canvas()->set(x, y, target->get(x, y));
    paint::PaintCanvas& c = *canvas;
    // Called directly, the comparison measures the matching pixels against the 160,000 needed and
    // not against the full 204,800: 400 rows are 128,000, which gives 0.8.
    float progress = CompareCompletion(c, tool->object(), *target);
    EXPECT_FLOAT_EQ(progress, 128000.f / 160000.f);
    EXPECT_TRUE(done.empty());
}

TEST_F(PaintFixture, TheBarStartsEmptyForTheStepAndIsFullExactlyWhenTheToolCompletes) {
    // 64,000 pixels (the top 200 rows) already look like the target before any painting.
    auto paintRows = [&](int from, int to) {
        for (int y = from; y < to; ++y)
            for (int x = 0; x < 320; ++x) canvas->canvas()->set(x, y, target->get(x, y));
    };
    paintRows(0, 200);
    Image& bar = *scene->progressBar;
    bar.fillAmount = 1;  // the previous step's full bar
    tool->OnSelected();
    // The first comparison takes the 64,000 pixels that already match as its starting point, so
    // from here the bar shows (matching - 64,000) / 96,000.
    w.runFor(0.52);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0) << "nothing painted yet in this step";
    paintRows(200, 350);  // half of the 96,000 the player has to paint
    // 350 rows are 112,000 matching pixels, 48,000 past the start, so the bar reads 48,000 /
    // 96,000 = 0.5. Each wait of 0.5 s takes in a further comparison.
    w.runFor(0.5);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);
    paintRows(350, 499);  // one row short of 160,000
    // 499 rows are 159,680 pixels and put the bar at 95,680 / 96,000, about 0.997, which must not
    // be rounded up to full. The next row makes exactly 160,000, and that is enough: the limit
    // itself counts as complete.
    w.runFor(0.5);
    EXPECT_LT(bar.fillAmount, 1.f);
    EXPECT_TRUE(done.empty());
    paintRows(499, 500);
    w.runFor(0.5);
    EXPECT_FLOAT_EQ(bar.fillAmount, 1.f);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(PaintFixture, ThePaintingStopsWhenTheToolIsPutAwayOrCompletes) {
    Object& bottle = *tool->object().parent();
    auto disarmed = [&](const char* when) {
        EXPECT_FALSE(canvas->drawing()) << when;
        EXPECT_FALSE(canvas->tipRay()) << when;
        EXPECT_FALSE(tool->isSelected) << when;
        EXPECT_FALSE(tool->ToolTip->visibleSelf()) << when;
    };
    tool->OnSelected();
    // If selecting had not turned the painting on, the checks after hiding would pass without
    // proving anything.
    ASSERT_TRUE(canvas->drawing());
    bottle.setVisible(false);
    // Checked with no frame in between, so hiding the parent has to switch the child tool off
    // within the setVisible call.
    disarmed("put away");

    bottle.setVisible(true);
    tool->OnSelected();
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 320; ++x) canvas->canvas()->set(x, y, target->get(x, y));
    w.runFor(0.52);
    ASSERT_EQ(done.size(), 1u);
    disarmed("completed, with the finger still down");
}

namespace {

// The hair dryer over a drying area from x -1 to 1 and y -1 to 1.
struct DryerFixture : ::testing::Test {
    GameWorld w;
    DryerDrag* dryer = nullptr;
    SprayScene* scene = nullptr;
    int completions = 0;
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            content::Node root = content::canvas(s, "Canvas");
            scene = &root->add<SprayScene>();
            scene->progressBar = &root.image("Bar", "", 10, 10).img();
            scene->allAddOns = &root.group("AddOns").object();
            // This is world (2, -2), outside the drying area, so picking the dryer up does not
            // start the drying.
            content::Node d = root.group("Dryer", 128, 128).at(256, -256);
            d->add<SolidBox>().size = {128, 128, 4};
            dryer = &d->add<DryerDrag>();
            dryer->_script = scene;
            dryer->min_x = &root.group("MinX").at(-128, 0).object();
            dryer->max_x = &root.group("MaxX").at(128, 0).object();
            dryer->min_y = &root.group("MinY").at(0, -128).object();
            dryer->max_y = &root.group("MaxY").at(0, 128).object();
        });
        scene->setEnabled(false);  // only its progress bar is needed here
        w.step();
    }
    Vec2 at(float x, float y) { return w.screenOfWorld({x, y, 0}); }
};

}  // namespace

TEST_F(DryerFixture, HeldStillInsideTheAreaItDriesOnThe101stFrame) {
    w.press(at(2, -2));
    w.step();
    w.moveTo(at(0, 0));
    w.step();  // the first drying frame
    int frames = 1;
    // is_draggable turns false when the drying completes, which ends the loop. The limit of 200
    // keeps a dryer that never finishes from hanging the test.
    while (dryer->is_draggable && frames < 200) {
        w.step();
        ++frames;
    }
    // The next test shows about 0.01 added per frame, so 100 frames are nominally 1, yet the
    // expected count is 101. Changing how the float timer is summed or compared can move this by a
    // frame.
    EXPECT_EQ(frames, 101);
    EXPECT_GE(dryer->timer, 1.f);
    EXPECT_FALSE(dryer->object().get<SolidBox>()->enabled());
    w.release(at(0, 0));
    w.runFor(1.1);
    EXPECT_NEAR(dryer->object().position().x, 10, 1e-3) << "flies off and does not jump back";
    EXPECT_TRUE(scene->allAddOns->visibleSelf());
}

TEST_F(DryerFixture, OutsideTheAreaOrOnItsEdgeNothingDries) {
    w.press(at(2, -2));
    w.step();
    // The dryer was grabbed at its centre, so its centre is now at x 1 too. The bounds are
    // exclusive: five frames here add nothing to the timer.
    w.moveTo(at(1, 0));  // exactly on the right edge
    w.step(5);
    w.moveTo(at(3, 0));
    w.step(5);
    EXPECT_FLOAT_EQ(dryer->timer, 0);
    w.moveTo(at(0.5f, 0.5f));
    w.step(10);
    float dried = dryer->timer;
    EXPECT_NEAR(dried, 0.1f, 1e-4);
    w.release(at(0.5f, 0.5f));
    w.runFor(0.6);
    EXPECT_NEAR(dryer->object().position().x, 2, 1e-3) << "back where it was picked up";
    EXPECT_FLOAT_EQ(dryer->timer, dried) << "progress is kept for the next hold";
}

namespace {

// A sticker grid entry, a decoration template and a drop area from x -1 to 1, y -1 to 1.
struct StickerFixture : ::testing::Test {
    GameWorld w;
    CanvasDrag* entry = nullptr;
    Object* layer = nullptr;
    Object* slot = nullptr;
    Object* grid = nullptr;
    std::function<void(content::Node root)> alsoBuild;  // more of the scene, built first
    bool gridStartsHidden = false;  // as the add-on grids are in the game
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            content::Node root = content::canvas(s, "Canvas");
            // Runs before the layer, the grid and the entry are made, so a scene component added
            // here exists ahead of the entry that depends on it.
            if (alsoBuild) alsoBuild(root);
            layer = &root.group("StickersLayer", 256, 256).object();
            content::Node carry = root.group("Carry");
            content::Node gridNode = root.group("Grid", 720, 200).at(0, -400);
            grid = &gridNode.object();
            if (gridStartsHidden) gridNode.active(false);
            slot = &gridNode.group("Slot", 100, 100).object();
            content::Node e = content::Node(*slot).image("Heart", "stickers/sticker_01.svg", 90, 90);
            e->add<FadeGroup>();
            entry = &e->add<CanvasDrag>();
            entry->is_draggable = true;
            entry->is_allowed_to_return = true;
            entry->canvas = root->get<Canvas>();
            // An entry in the hand leaves its slot for another parent, which is why the tests look
            // at parent() to tell whether it went home.
            entry->temp_Parent = &carry.object();
            entry->stickersLayer = layer;
            entry->min_x = &root.group("MinX").at(-128, 0).object();
            entry->max_x = &root.group("MaxX").at(128, 0).object();
            entry->min_y = &root.group("MinY").at(0, -128).object();
            entry->max_y = &root.group("MaxY").at(0, 128).object();
            auto prefab = std::make_shared<Prefab>(Prefab{"Deco", [](Object& r) {
                r.rect().sizeOffset = {80, 80};
                r.add<HandTextureController>();
                // The order of the children matters: the tests read child 0 as the frame and child
                // 1 as the picture. The picture starts without a sprite and gets the one of the
                // dragged entry when it is placed.
                r.addChild("Frame").setVisible(false);
                r.addChild("Picture").add<Image>();
            }});
            Object& templ = clone(prefab, root.object());
            templ.setVisible(false);
            entry->CloneTarget = &templ;
        });
        w.step();
    }
    void dropAt(Vec2 canvasPoint) {
        // The start is read from where the entry is now, so drops can follow one another. The end
        // is in canvas units, where the area runs from -128 to 128.
        w.drag(w.screenOf(entry->object()), w.screenOfCanvas(canvasPoint), 0.3);
    }
};

}  // namespace

TEST_F(StickerFixture, DropsInsideTheAreaPlaceDecorationsAndTheEntryGoesHome) {
    dropAt({20, 30});
    dropAt({-60, 10});
    ASSERT_EQ(layer->childCount(), 2);
    EXPECT_EQ(w.log().count("CLONE CREATED"), 2);
    EXPECT_EQ(layer->child(0).child(1).get<Image>()->sprite, Sprite("stickers/sticker_01.svg"));
    // 20 canvas units are 20 / 128 = 0.156 in the world, so the decoration lands where the pointer
    // let go and not at the centre of the layer.
    EXPECT_NEAR(layer->child(0).position().x, 20.f / 128, 0.02);
    EXPECT_EQ(entry->object().parent(), slot);
    EXPECT_FLOAT_EQ(entry->object().localPosition().x, 0);
    w.runFor(0.15);
    EXPECT_EQ(HandTextureController::currentDeco.in(w.engine()).get(), layer->child(1).get<HandTextureController>())
        << "the newest decoration selects itself";
    EXPECT_FALSE(layer->child(0).child(0).visibleSelf()) << "the first is put down: one frame at a time";
    EXPECT_TRUE(layer->child(1).child(0).visibleSelf());
}

TEST_F(StickerFixture, DropsOutsideOrOnAnEdgePlaceNothing) {
    // The area's edges count as outside: (128, 0) lies on the right bound and (0, -128) on the
    // lower one, and both are refused just as 300 is.
    for (Vec2 p : {Vec2{300, 0}, Vec2{128, 0}, Vec2{0, -128}}) dropAt(p);
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_EQ(entry->object().parent(), slot);
}

TEST_F(StickerFixture, WithoutReturnTheEntryStaysWhereItWasLeft) {
    entry->is_allowed_to_return = false;
    // The middle of the area would be a good drop, so the cleared flag alone is what stops the
    // placing here: without the return no decoration is made.
    dropAt({0, 0});
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_NE(entry->object().parent(), slot);
}

TEST_F(StickerFixture, AnAreaWithABoundMissingTakesNoDropAndSaysSo) {
    // A missing bound is not taken as an open side. Even a drop in the middle is refused, and the
    // log line names the entry by its object name.
    entry->max_y = nullptr;
    dropAt({0, 0});
    EXPECT_EQ(layer->childCount(), 0);
    EXPECT_EQ(entry->object().parent(), slot) << "the entry still goes home";
    EXPECT_GE(w.log().count("Heart has no area to work in: a bound is missing"), 1);
}

namespace {

// A scene that chooses its case when it starts, and with it the layer its decorations go on.
struct ChosenLayerCase {
    const char* mode;
    std::function<void(Object& sceneObject, Object& caseHolder)> addScene;
};

// Each mode gets its case at index 0 alone, so the test relies on a fresh world choosing that
// index.
const ChosenLayerCase kChosenLayerScenes[] = {
    {"popit", [](Object& o, Object& c) { o.add<PopIt>().phoneCases[0] = &c; }},
    {"fillup", [](Object& o, Object& c) { o.add<FillUp>().phoneCases[0] = &c; }},
    {"marble", [](Object& o, Object& c) { o.add<Marble>().phoneCases[0] = &c; }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to share a namespace with the
// type. Without it a failure would print the parameter as raw bytes, since the struct has no
// stream operator.
void PrintTo(const ChosenLayerCase& c, std::ostream* os) { *os << c.mode; }

// The entries were built with one layer; the scene's chosen case has another.
struct ChosenLayer : StickerFixture, ::testing::WithParamInterface<ChosenLayerCase> {
    Object* caseLayer = nullptr;
    void SetUp() override {
        // This and gridStartsHidden must be set before the base SetUp, which reads both while it
        // builds the scene; set afterwards they would change nothing.
        alsoBuild = [this](content::Node root) {
            content::Node holder = root.group("ChosenCase", 256, 256);
            caseLayer = &holder.group("CaseStickers", 256, 256).object();
            holder->add<PhoneCase>().stickerLayer = caseLayer;
            holder.active(false);  // the scene's start shows it
            GetParam().addScene(root.group("Mode").object(), holder.object());
        };
        gridStartsHidden = true;  // its entries start after the scene has chosen its case
        StickerFixture::SetUp();
        // The base SetUp has already stepped with the grid hidden, which let the scene choose its
        // case. Showing the grid now lets the entry start after that and take up the chosen layer;
        // started earlier, it could keep the one it was built with.
        grid->setVisible(true);
        w.step();
    }
};

}  // namespace

TEST_P(ChosenLayer, DecorationsGoOnTheLayerOfTheCaseTheSceneChose) {
    dropAt({20, 30});
    EXPECT_EQ(caseLayer->childCount(), 1) << GetParam().mode;
    EXPECT_EQ(layer->childCount(), 0) << GetParam().mode << ": not on the layer the entry was built with";
}

// The mode becomes the last part of each test's name, so it has to be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Modes, ChosenLayer, ::testing::ValuesIn(kChosenLayerScenes),
                         [](const ::testing::TestParamInfo<ChosenLayerCase>& p) { return std::string(p.param.mode); });

namespace {
struct DecorationFixture : ::testing::Test {
    GameWorld w;
    HandTextureController* deco = nullptr;
    void SetUp() override {
        w.loadFixture([this](Scene& s) {
            content::Node root = content::canvas(s, "Canvas");
            content::Node d = root.group("Deco", 80, 80);
            deco = &d->add<HandTextureController>();
            // The handle is chained onto the frame and not onto the decoration, so it is
            // child(0).child(0) and is hidden along with the frame. The picture comes second, as
            // child(1).
            d.image("Frame", "", 80, 80).active(false).image("Handle", "", 20, 20);
            d.image("Picture", "", 80, 80);
        });
        w.step();
    }
    void pointerAt(Vec2 pixels) {
        w.moveTo(pixels);
        w.step();
    }
};
}  // namespace

TEST_F(DecorationFixture, ResizeFollowsTheDistanceWithTheRatioFixedAtTheStart) {
    Vec2 centre = w.screenOf(deco->object());
    pointerAt(centre + Vec2{80, 0});
    deco->StartEditing();
    // The gesture starts 80 pixels out on a size of 80, which fixes the ratio at 1. The size is
    // then the distance cut to a whole number and held between 50 and 100: 120 gives 100, 30 gives
    // 50 and 64.9 gives 64, not 65. Since the ratio stays fixed, no case depends on the one before
    // it.
    const std::pair<float, float> cases[] = {{120, 100}, {30, 50}, {64.9f, 64}, {80, 80}};
    for (auto [distance, size] : cases) {
        pointerAt(centre + Vec2{distance, 0});
        deco->Edit();
        EXPECT_FLOAT_EQ(deco->object().rectSize().x, size) << distance;
        EXPECT_FLOAT_EQ(deco->object().rectSize().y, size) << distance;
    }
}

TEST_F(DecorationFixture, TurningPointsTheTopLeftCornerAtThePointer) {
    Vec2 centre = w.screenOf(deco->object());
    // Up and to the left is 135 degrees, the direction of the unturned top left corner, so the
    // rotation is 0. The later pointer at (60, 60) is at 45 degrees, and 45 - 135 = -90, a
    // clockwise quarter turn.
    pointerAt(centre + Vec2{-60, 60});
    deco->StartEditing();
    deco->Edit();
    EXPECT_NEAR(deco->object().rotation(), 0, 1e-3);
    pointerAt(centre + Vec2{60, 60});
    deco->Edit();
    EXPECT_NEAR(deco->object().rotation(), -90, 1e-3);
}

TEST_F(DecorationFixture, AGestureFromTheCentreKeepsTheSize) {
    pointerAt(w.screenOf(deco->object()));
    // The starting distance is 0 here, so there is no usable ratio of size to distance. The
    // gesture must then leave the size at 80, however far the pointer goes.
    deco->StartEditing();
    pointerAt(w.screenOf(deco->object()) + Vec2{200, 0});
    deco->Edit();
    EXPECT_FLOAT_EQ(deco->object().rectSize().x, 80);
}

TEST_F(DecorationFixture, DonePutsItDownAndOnlyTheFinishedCaseFixesItForGood) {
    // Nobody selects the decoration here: it makes itself current shortly after it starts, and
    // this wait covers that delay.
    w.runFor(0.12);
    EXPECT_EQ(HandTextureController::currentDeco.in(w.engine()).get(), deco);
    EXPECT_TRUE(deco->object().child(0).visibleSelf());
    deco->DeselectDeco();
    EXPECT_FALSE(HandTextureController::currentDeco.in(w.engine()));
    EXPECT_FALSE(deco->object().child(0).visibleSelf());
    EXPECT_TRUE(deco->object().child(1).get<Image>()->takesPointer) << "it can be taken up again";
    deco->SelectDeco();
    EXPECT_TRUE(deco->object().child(0).visibleSelf());

    deco->Fix();  // the case is finished
    EXPECT_FALSE(HandTextureController::currentDeco.in(w.engine()));
    EXPECT_FALSE(deco->object().child(0).visibleSelf());
    // Unlike DeselectDeco, fixing also stops the picture and the nested handle from taking the
    // pointer, so neither can start a new edit, and a direct SelectDeco no longer brings the frame
    // back.
    EXPECT_FALSE(deco->object().child(1).get<Image>()->takesPointer);
    EXPECT_FALSE(deco->object().child(0).child(0).get<Image>()->takesPointer);
    deco->SelectDeco();
    EXPECT_FALSE(deco->object().child(0).visibleSelf()) << "a fixed decoration stays as it is";
}
