#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/tools/PaintTool.h"

namespace cs {

namespace paint {
class PaintCanvas;
}

// The marker of the add-on panel: while selected it draws solid lines in the chosen colour.
class Marker : public Component {
public:
    enum class toolType : int32_t { glue = 0, spray = 1, dryer = 2, marker = 3 };
    static ToolDoneEvent<toolType> toolWorkDoneEvent;

    std::vector<Color> markerColors;
    int32_t colorNumber = 0;
    Ref<Object> targetObject;
    bool isSelected = false;
    std::shared_ptr<Texture> targetDrawTexture;
    Ref<Object> ToolTip;
    toolType tool = toolType::glue;

    void onCreate() override;
    void onDisable() override;  // a marker put away stops drawing
    void OnSelected();
    void OnDeselected();
    void ToolWorkingCompleted();
};

// The eraser: while selected it wipes its layer (the marker's ink) back to transparent.
class RemovePaintTool : public Component {
public:
    Ref<Object> targetObject;
    bool isSelected = false;
    Ref<Object> ToolTip;

    void onCreate() override;
    void onDisable() override;  // an eraser put away stops erasing
    void OnSelected();
    void OnDeselected();
};

// Puts a scene's base image on the paint layer that the tools paint.
class SpaSalonController : public Component {
public:
    Ref<Object> soapTarget;
    std::shared_ptr<Texture> dirtTexture;

    void onStart() override;
    void SetTexture(std::shared_ptr<Texture> tex);
    void ChangeTexture(std::shared_ptr<Texture> tex);
    void OnSetActiveToolController(int index);
    void OnPreSwapContainers(int) {}

private:
    void load();
};

}  // namespace cs
