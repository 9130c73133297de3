#pragma once

#include "platform/render/brush.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics/image.h"
#include "viewer/tools/paint/paint_text_input_item.h"

namespace VRK::Views {

/// A clear sheet that stands in the scene and takes strokes and texts.
class PaintManagerVarnek final : public Component {
public:
    /// What a press on the sheet does.
    enum class Tool { None, Brush, Text };

    /// Puts it across the whole of a camera's view, at that depth. It stays there when the camera moves on.
    void Place(const Ref<Camera>& camera, float depth);
    void SetTool(Tool tool) { _tool = tool; }
    /// Its colour is also that of new texts.
    void SetBrush(const Brush& brush) { _brush = brush; }
    /// Removes the strokes and the texts.
    void Clear() const;

    bool IsBlank() const { return !_sheet->GetTexture() && Texts().empty(); }
    std::vector<Ref<PaintTextInputItem>> Texts() const { return _texts->FindAllInChildren<PaintTextInputItem>(); }

private:
    void OnUpdate() override;
    void PaintTo(Vector2 point);
    void CreateText(Vector2 point) const;

    Ref<Image> _sheet;
    Ref<SceneObject> _texts;
    Ref<SceneObject> _textInputTemplate;

    Brush _brush;
    Tool _tool = Tool::None;
    bool _isPressed = false;
    std::optional<Vector2> _lastUv;

    VRK_COMPONENT(PaintManagerVarnek, Component, _sheet, _texts, _textInputTemplate)
};

} // namespace VRK::Views
