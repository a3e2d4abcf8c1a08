#pragma once
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/scenes/PaintScene.h"
#include "game/tools/PaintTool.h"

namespace cs {

// The pop-it mode: the customer's pop-it case starts unpainted; the spray can uncovers its
// colours, then the player pops the bubbles one by one. Once at most four are left a skip
// button shows; the skip (or the last pop) opens the add-on panel.
class PopIt : public PaintScene {
public:
    static constexpr int kPhones = 10;
    static constexpr int kSkipWhenLeft = 4;  // the skip button shows once this few are left

    std::array<Ref<Object>, kPhones> phoneCases;  // one pop-it case per phone, each with a PhoneCase holder
    Ref<Object> skipPopButton;
    int32_t popCounter = 0;
    Ref<Object> stickersLayer;  // the chosen case's sticker layer, set when the scene starts
    Ref<Object> sprayTool;      // the spray can; its first child carries the spray's painting
    std::array<std::shared_ptr<Texture>, kPhones> allTextures;       // the sprayed look per phone
    std::array<std::shared_ptr<Texture>, kPhones> allBlackTextures;  // the unpainted look per phone
    float popCaseScale = 0;  // the case grows to this while its bubbles are popped; 0: it stays
    float popCaseLower = 0;  // and comes down this far (canvas units), clear of the prompt line

    void onStart() override;

    void PopCall();
    void OnClickSkipPopButton();

    bool poppingDone() const { return poppingDone_; }

private:
    void InitializeItems();
    void ToolCompleted(PaintTool::toolType t) override;
    void endPopping();
    Object* bubbles() const;
    Object* pointer() const;
    PaintTool* sprayPaint() const;
    bool sprayDone_ = false;
    bool poppingDone_ = false;
    Vec3 caseScale_{1, 1, 1};  // the case's size before the popping
    Vec3 casePlace_{};         // and its place
};

}  // namespace cs
