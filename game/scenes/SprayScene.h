#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/scenes/PaintScene.h"
#include "game/tools/PaintTool.h"

namespace cs {

// The spray mode: glue over the case, a spray colour over the glue, then the hair dryer; after
// that the add-on panel opens.
class SprayScene : public PaintScene {
public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    Ref<Object> glueTool;
    Ref<Object> sprayTool;
    Ref<ParticleSystem> sprayPar;
    Ref<Object> dryerTool;
    Ref<Object> sprayColorsGrid;
    std::vector<Sprite> sprayBottles;
    Textures* phoneCaseColors = nullptr;  // the selected phone's list (shared, not copied)
    std::vector<Color> sprayColorlist;
    Ref<Object> mobileLayer, paintLayer, phoneCase, shineLayer, stickersLayer;
    std::vector<Sprite> phoneSprites;
    std::vector<Sprite> shineLayers;
    Textures phoneTextures;
    Textures glueTextures;
    std::array<Textures, 10> phone_CaseColors;  // phone_1_CaseColors .. phone_10_CaseColors

    void onStart() override;
    void onUpdate() override;

    void OnClickSelectSprayColor(int n);
    void IntroduceDryerTool();
    void DryerCompleted();

private:
    void InitializeItems();
    void IntroduceGlueTool();
    void IntroduceSprayTool();
    void ToolCompleted(PaintTool::toolType t) override;
    void introduce(Object& tool);
    PaintTool* paintToolOf(const Ref<Object>& tool) const;
};

}  // namespace cs
