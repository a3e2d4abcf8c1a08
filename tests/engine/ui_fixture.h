/*
 * Runs a complete engine inside a test and feeds it pointer input. A World loads a scene built by
 * a callback, turns canvas or world positions into viewport pixels and passes these to the
 * engine's input, and its step then runs the frames in which they are handled. The recorder
 * components sit on objects of that scene and append what they receive as strings to a vector kept
 * by the test, so a test acts, steps, and compares the journal.
 */
#pragma once
// Small helpers for the user-interface and physics tests: an engine with a fixture scene,
// canvas elements placed in canvas units, and pointer input in viewport pixels.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/PointerEvents.h"

namespace cs::uitest {

inline EngineConfig configFor(Vec2 screen) {
    EngineConfig c;
    c.screenSize = screen;
    return c;
}

struct World {
    Engine e;
    explicit World(Vec2 screen = {720, 1280}) : e(configFor(screen)) {}

    // Registers the builder under one fixed name and runs it at once, so the objects it makes
    // exist when this returns. Calling it again on the same World starts over with newly built
    // objects, and pointers to the earlier ones must be fetched anew.
    void load(std::function<void(Scene&)> build) {
        e.scenes().registerScene("Fixture", std::move(build));
        e.scenes().loadNow("Fixture");
    }
    void step(int frames = 1) {
        // The fixed time step lets tests count durations in frames: step(30) is half a second. A
        // count of zero or less runs nothing.
        for (int i = 0; i < frames; ++i) e.step(1 / 60.f);
    }
    // Canvas units from the screen centre (y up) to viewport pixels.
    Vec2 pixelsOf(Vec2 canvas) {
        Vec2 s = e.camera().screenSize;
        // The scale comes from the height alone and is used for both axes, so width only moves the
        // centre. On the default screen canvas {0, 0} becomes pixel {360, 640}.
        float k = s.y / Canvas::kReferenceHeight;
        return {s.x / 2 + canvas.x * k, s.y / 2 + canvas.y * k};
    }
    Vec2 pixelsOfWorld(Vec3 world) { return e.camera().worldToScreen(world).xy(); }
    void press(Vec2 px) { e.input().pointerDown(px); }
    void move(Vec2 px) { e.input().pointerMove(px); }
    void release(Vec2 px) { e.input().pointerUp(px); }
    void tap(Vec2 px) {
        press(px);
        // This step puts press and release in separate frames, so a tap takes two frames in all.
        step();
        release(px);
        step();
    }
};

inline Object& canvas(Scene& s, const std::string& name = "Canvas", int drawOrder = 0) {
    Object& c = s.create(name);
    c.add<Canvas>();
    c.rect();
    c.drawOrder = drawOrder;
    return c;
}

// An element with an Image, centred at `at` (canvas units from the parent's pivot).
inline Object& element(Object& parent, const std::string& name, Vec2 at, Vec2 size) {
    Object& o = parent.addChild(name);
    o.rect().sizeOffset = size;
    o.setLocalPosition({at.x, at.y, 0});
    o.add<Image>();
    return o;
}

// Writes every pointer event it gets into a journal as "<id>.<event>".
class PointerRecorder : public Component,
                        public PressHandler,
                        public ReleaseHandler,
                        public TapHandler,
                        public DragStartHandler,
                        public DragHandler,
                        public DragEndHandler {
public:
    // The journal is borrowed. Several recorders can share one vector, which then shows the order
    // of events across objects, and it must stay valid as long as events can arrive.
    PointerRecorder(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    Vec2 dragSum{};
    int drags = 0;
    void onPress(PointerEvent&) override { note("down"); }
    void onRelease(PointerEvent&) override { note("up"); }
    void onTap(PointerEvent&) override { note("click"); }
    void onDragStart(PointerEvent&) override { note("begin"); }
    void onDrag(PointerEvent& e) override {
        // The sum gives the whole path however many drag events it was split into.
        dragSum = dragSum + e.delta;
        ++drags;
        note("drag");
    }
    void onDragEnd(PointerEvent&) override { note("end"); }

private:
    void note(const char* what) { journal_->push_back(id_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Only a click handler: for tests of handlers that bubble separately.
class ClickOnly : public Component, public TapHandler {
public:
    explicit ClickOnly(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void onTap(PointerEvent&) override { journal_->push_back(id_ + ".click"); }

private:
    std::vector<std::string>* journal_;
    std::string id_;
};

// Records world pointer hooks and trigger contacts.
class WorldRecorder : public Component {
public:
    WorldRecorder(std::vector<std::string>* journal, std::string id) : journal_(journal), id_(std::move(id)) {}
    void onWorldPress() override { note("mouseDown"); }
    void onWorldDrag() override { note("mouseDrag"); }
    void onWorldRelease() override { note("mouseUp"); }
    // The other object's name follows a colon: id "A" touching "B" gives "A.enter:B".
    void onOverlapBegin(Object& other) override { note("enter:" + other.name); }
    void onOverlapStay(Object& other) override { note("stay:" + other.name); }
    void onOverlapEnd(Object& other) override { note("exit:" + other.name); }

private:
    void note(const std::string& what) { journal_->push_back(id_ + "." + what); }
    std::vector<std::string>* journal_;
    std::string id_;
};

// Counts whole-string matches, so "A.enter" does not count "A.enter:B".
inline int countOf(const std::vector<std::string>& journal, const std::string& entry) {
    int n = 0;
    for (auto& j : journal)
        if (j == entry) ++n;
    return n;
}

}  // namespace cs::uitest
