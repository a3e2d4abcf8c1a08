// The layout check's picture rule on small screens built for it: a button, a label or a
// picture read whole shares its place only with its own backing, its own parts or the
// background.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/headless/LayoutCheck.h"
#include "engine/headless/TestWorld.h"
#include "engine/sdl/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"

using namespace cs;

namespace {

// The renderer may be null when no offscreen one can be made; the engine is then left without it,
// and each test asserts on `renderer` before using it.
struct CheckWorld : TestWorld {
    CheckWorld() : TestWorld(options()) {
        renderer = sdl::makeOffscreenRenderer(720, 1280);
        if (renderer) engine().setRenderer(renderer.get());
    }
    // The `renderer` member is destroyed before the TestWorld base, so it is taken off the engine
    // first; otherwise the engine would hold a dangling pointer during its own teardown.
    ~CheckWorld() { engine().setRenderer(nullptr); }
    static Options options() {
        // Runs while the base's argument is evaluated, so the driver is chosen before the world or
        // the renderer exists. A driver already set in the environment is kept.
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Options o;
        o.assetDir = CS_ASSET_DIR;
        return o;
    }
    std::unique_ptr<sdl::SdlRenderer> renderer;

    // A scene of one full-screen canvas that `build` fills, two seconds on.
    void showOnCanvas(const std::function<void(Object&)>& build) {
        loadFixture([build](Scene& s) {
            Object& c = s.create("Canvas");
            c.add<Canvas>();
            c.rect();
            build(c);
        });
        step(2);
    }
};

// A case's name as a test's: letters and digits, the rest '_'.
std::string testName(std::string name) {
    // The cast matters because `isalnum` is undefined for negative chars. "picture, touching"
    // becomes "picture__touching"; names that differ only in punctuation would collide, and gtest
    // needs them unique within a suite.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Returns the Image so that a case can go on to mark it `backdrop` or `keepClear`, or hang
// children on its object.
Image& picture(Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Object& o = parent.addChild(name);
    o.rect().sizeOffset = size;
    o.setLocalPosition({at.x, at.y, 0});
    Image& i = o.add<Image>();
    i.color = color;
    i.takesPointer = false;
    return i;
}

Object& button(Object& parent, const std::string& name, Vec2 at) {
    Image& i = picture(parent, name, at, {120, 120}, Color::rgb(0x7B5CFF));
    // `picture` switches the pointer off, so a button has to switch it back on.
    i.takesPointer = true;
    i.object().add<Button>();
    return i.object();
}

constexpr Color kWall = Color::rgb(0xFFF6EC), kSofa = Color::rgb(0xE8467C), kCard = Color::rgb(0xB69CFF);

struct Case {
    const char* name;
    std::function<void(Object& canvas)> build;
    bool covered;  // the check reports a shared place
};

// Boxes are centred on their positions, y grows upward, and siblings are added back to front.
const Case kCases[] = {
    {"a button in front of furniture",
     [](Object& c) {
         picture(c, "Sofa", {0, 0}, {300, 200}, kSofa);
         // The button spans x 40 to 160 and y 0 to 120, the sofa x -150 to 150 and y -100 to 100,
         // so they share 110 x 100 units.
         button(c, "Shop", {100, 60});
     },
     true},
    {"a button partly under a bar drawn after it",
     [](Object& c) {
         button(c, "Install", {0, -500});
         // The bar reaches up to y -510 and the button down to -560: 50 units of the button are
         // shared.
         picture(c, "Bar", {0, -560}, {720, 100}, kCard);
     },
     true},
    {"a label beside a picture, touching it",
     [](Object& c) {
         picture(c, "Lamp", {0, 100}, {160, 160}, kSofa);
         Object& t = c.addChild("Label");
         t.rect().sizeOffset = {200, 50};
         // The label's box ends at y 25 and the lamp starts at 20, so only 5 units overlap.
         t.setLocalPosition({0, 0, 0});
         Text& text = t.add<Text>();
         text.text = "Daily";
         text.fontSize = 40;
         text.color = Color::rgb(0x3B2E5A);
     },
     true},
    {"a speech bubble over the customer",
     [](Object& c) {
         picture(c, "Figure", {0, 0}, {300, 500}, kSofa);
         // `keepClear` is all that sets the bubble apart from a plain picture like the sofa; it
         // shares 130 x 100 units with the figure.
         picture(c, "Bubble", {120, 240}, {200, 180}, kWall).keepClear = true;
     },
     true},
    {"a button on its own backing",
     [](Object& c) {
         Image& card = picture(c, "Card", {0, 0}, {400, 400}, kCard);
         // The button is a child of the card, not its sibling, which makes the card its own
         // backing.
         button(card.object(), "Buy", {0, 0});
     },
     false},
    {"a button on the room's background",
     [](Object& c) {
         picture(c, "Wall", {0, 0}, {400, 600}, kWall).backdrop = true;
         button(c, "Shop", {0, 0});
     },
     false},
    {"furniture hidden by the top bar the buttons sit on",
     [](Object& c) {
         picture(c, "Lamp", {0, 500}, {200, 300}, kSofa);
         picture(c, "TopBar", {0, 560}, {720, 160}, kWall).backdrop = true;
         // The button (y 510 to 630) overlaps the lamp (350 to 650), but the bar (480 to 640) lies
         // between them and hides the lamp there.
         button(c, "Shop", {0, 570});
     },
     false},
    {"a bubble clear of the figure",
     [](Object& c) {
         picture(c, "Figure", {-200, 0}, {200, 300}, kSofa);
         picture(c, "Bubble", {150, 300}, {200, 180}, kWall).keepClear = true;
     },
     false},
};

class PictureRule : public ::testing::TestWithParam<Case> {};

TEST_P(PictureRule, SeesWhatSharesItsPlace) {
    CheckWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    w.showOnCanvas(GetParam().build);
    std::vector<std::string> faults = LayoutCheck(w.engine(), *w.renderer).run();
    bool covered = false;
    // `rfind` with position 0 tests for a prefix. Other kinds of fault don't decide the result,
    // but are all listed if the case fails.
    for (const std::string& f : faults) covered |= f.rfind("covered: ", 0) == 0;
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_EQ(covered, GetParam().covered) << GetParam().name << all;

}

INSTANTIATE_TEST_SUITE_P(Layout, PictureRule, ::testing::ValuesIn(kCases), [](const ::testing::TestParamInfo<Case>& p) { return testName(p.param.name); });

}  // namespace

namespace {

// A white label on a white card reads only with an ink outline that is really drawn around its
// letters; the check looks at the frame beside them.
struct ContrastCase {
    const char* name;
    Color outline;
    float width;
    bool reads;
};

class LabelContrast : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(LabelContrast, IsMeasuredAgainstWhatTheFrameShowsBesideTheLetters) {
    CheckWorld w;
    ASSERT_TRUE(w.renderer) << "no offscreen renderer";
    w.showOnCanvas([](Object& c) {
        Image& card = picture(c, "Card", {0, 0}, {600, 300}, Color{1, 1, 1, 1});
        // White on white leaves the outline as the only source of contrast.
        Object& t = card.object().addChild("Title");
        t.rect().sizeOffset = {500, 80};
        Text& text = t.add<Text>();
        text.text = "Reward in 5";
        text.fontSize = 44;
        text.color = Color{1, 1, 1, 1};
        text.outlineColor = GetParam().outline;
        text.outlineWidth = GetParam().width;
    });
    LayoutCheck check(w.engine(), *w.renderer);
    std::vector<std::string> faults = check.run();
    bool low = false;
    for (const std::string& f : faults) low |= f.rfind("contrast ", 0) == 0;
    // Guards the index below, and keeps a label that was never measured from passing as readable.
    ASSERT_EQ(check.labels().size(), 1u);
    EXPECT_EQ(!low, GetParam().reads) << GetParam().name << ": measured " << check.labels()[0].contrast;
}

// The cream and ink outlines share width 4, so colour decides between them; the hairline has the
// same ink at width 1, so there width decides.
INSTANTIATE_TEST_SUITE_P(Layout, LabelContrast,
                         ::testing::Values(ContrastCase{"no outline", Color{0, 0, 0, 0}, 0, false},
                                           ContrastCase{"a cream outline", Color::rgb(0xFFF6EC), 4, false},
                                           ContrastCase{"a hairline", Color::rgb(0x3B2E5A), 1, false},
                                           ContrastCase{"a full ink outline", Color::rgb(0x3B2E5A), 4, true}),
                         [](const ::testing::TestParamInfo<ContrastCase>& p) { return testName(p.param.name); });

}  // namespace
