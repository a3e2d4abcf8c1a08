#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphics.h"
#include "game/scenes/PaintScene.h"
#include "game/tools/PaintTool.h"

namespace cs {

// The acrylic mode: the player picks a paint, the brush dips into its pot and comes over the
// case, the player paints the case; then glitter from the bottle in colours of the player's
// choice, closed with a done button; after that the add-on panel opens.
class AcrylicScene : public PaintScene {
public:
    using Textures = std::vector<std::shared_ptr<Texture>>;

    Ref<Object> brushTool;
    Ref<Object> acrylicColorsGrid;
    Ref<Object> selectedColorDip;
    Textures* phoneCaseColors = nullptr;  // the selected phone's list (shared, not copied)
    std::vector<Sprite> colorDipSprites;
    Ref<Object> brushToolDipPos;
    Ref<Object> brushToolPhonePos;
    Ref<Object> glitterGrid;
    Ref<Object> glitterTool;
    std::vector<Sprite> glitterBottleSprites;
    Ref<Object> mobileLayer, paintLayer, phoneCase, stickersLayer, GlitterLayer;
    std::vector<Sprite> phoneSprites;
    Textures phoneTextures;
    std::array<Textures, 10> phone_CaseColors;  // phone_1_CaseColors .. phone_10_CaseColors
    Color glitterColor{1, 1, 1, 1};
    Color lightColor{1, 1, 1, 1};
    Color darkColor{1, 1, 1, 1};
    std::vector<Color> glitterColors_1;  // main colour per glitter colour number
    std::vector<Color> glitterColors_2;  // light colour
    std::vector<Color> glitterColors_3;  // dark colour

    // Presentation beyond the steps themselves: the paint on the brush's bristles and the
    // colour of each paint.
    Ref<Image> brushPaint;
    std::vector<Color> acrylicColorList;

    void onStart() override;

    void OnClickSelectAcrylicColor(int n);
    void OnClickGlitterColor(int n);
    void GlittersDoneBtn();

private:
    void InitializeItems();
    void IntroduceBrushTool();
    Routine BrushIntroduction();
    Routine DipSequence();  // the chosen pot grows, the brush dips into it and comes over the case
    void ToolCompleted(PaintTool::toolType t) override;
    PaintTool* brushPaintTool() const;
    bool dipping_ = false;  // from an acrylic colour's press to the brush over the case
};

}  // namespace cs
