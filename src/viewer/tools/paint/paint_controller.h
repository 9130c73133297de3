#pragma once

#include "core/settings/template_settings.h"
#include "core/signals/tool_signals.h"
#include "viewer/tools/paint/paint_manager_varnek.h"
#include "viewer/tools/paint/paint_view.h"

namespace VRK::Views {

/// Serves the paint bar on its object. Each time painting is switched on, a new canvas is put where the camera looks;
/// the earlier ones stay where they are, and only the newest takes strokes.
class PaintController final : public Component {
public:
    void Inject(SignalBus& signals, const UIElementTemplates& templates);

private:
    void PaintStateChanged(bool isOn);
    void ContentPaint3DStateChanged(const ContentPaint3DStateChangedSignal& signal);
    void SetModelInteractable(bool isInteractable) const;
    /// Finds the depth of the model's nearest vertex, over a few frames, and adds a canvas just before it.
    void AddCanvasBeforeModel();
    void AddCanvas(float depth);
    /// Makes the canvases follow the bar.
    void ApplyTools() const;
    void OnColorChanged(Color color) const;
    void ClearAll();

    std::string _canvasTemplate;
    Ref<PaintView> _view;
    std::vector<Ref<PaintManagerVarnek>> _canvases;
    Ref<PaintManagerVarnek> _current;
    /// Owns the search for the canvas's place, which ends when painting does.
    std::optional<Owner> _placing;

    VRK_COMPONENT(PaintController, Component)
};

} // namespace VRK::Views
