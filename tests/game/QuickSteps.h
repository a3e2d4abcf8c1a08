#pragma once
// Each decorating mode with its own steps done the quickest way (the tools' work called, not
// played), for tests about what comes after: the add-on panel and the end of the case.
#include <functional>
#include <ostream>

#include "GameWorld.h"
#include "game/scenes/AcrylicScene.h"
#include "game/scenes/FillUp.h"
#include "game/scenes/Marble.h"
#include "game/scenes/PopIt.h"
#include "game/scenes/SprayScene.h"
#include "game/tools/PaintTool.h"

namespace cs::testing {

inline PaintTool& paintOf(Object& tool) { return *tool.child(0).get<PaintTool>(); }

struct QuickMode {
    const char* name;
    int mode;
    const char* scene;
    std::function<void(GameWorld&)> finishSteps;
};

inline const QuickMode kQuickModes[] = {
    {"spray", 0, "Spray", [](GameWorld& w) {
         SprayScene& s = *findFirst<SprayScene>(w.engine());
         paintOf(*s.glueTool).ToolWorkingCompleted();
         w.runFor(0.6);
         paintOf(*s.sprayTool).ToolWorkingCompleted();
         w.runFor(0.6);
         s.DryerCompleted();
     }},
    {"acrylic", 1, "Acrylic", [](GameWorld& w) {
         AcrylicScene& s = *findFirst<AcrylicScene>(w.engine());
         paintOf(*s.brushTool).ToolWorkingCompleted();
         w.runFor(0.6);
         s.GlittersDoneBtn();
     }},
    {"popit", 2, "Popit", [](GameWorld& w) {
         PopIt& s = *findFirst<PopIt>(w.engine());
         s.sprayTool->child(0).get<PaintTool>()->ToolWorkingCompleted();
         w.runFor(0.8);
         s.OnClickSkipPopButton();
     }},
    {"fillup", 3, "FillUp", [](GameWorld& w) { findFirst<FillUp>(w.engine())->OnClickSkipPopButton(); }},
    {"marble", 4, "Marble", [](GameWorld& w) {
         Marble& s = *findFirst<Marble>(w.engine());
         s.SelectMarbleColor(2);
         w.step();
         s.OnClickSkipMarbleButton();
     }},
};

inline void PrintTo(const QuickMode& m, std::ostream* os) { *os << m.name; }

}  // namespace cs::testing
