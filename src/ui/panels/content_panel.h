#pragma once

#include <map>

#include "ui/panels/canvas_panel.h"

namespace VRK::Views {

/// What a `CanvasPanel` holds: copies of a button or a toggle, or one text.
class ContentPanel : public Component {
public:
    /// With an asset id other than 0, its caption can be found again in `CachedButtonsWithId`.
    Ref<Selectable> CreateButton(const std::string& buttonName, int assetId = 0);
    void SetTextBox(const std::string& text) const;

    /// In the order made.
    const std::vector<Ref<Selectable>>& Buttons() const { return _buttonsList; }
    const std::map<int, Ref<Label>>& CachedButtonsWithId() const { return _cachedButtonsWithId; }
    void ClearCachedButtonsWithId() { _cachedButtonsWithId.clear(); }

    Ref<CanvasPanel> canvasPanel;
    Ref<SceneObject> container;

private:
    Ref<Selectable> _template; ///< Inactive.
    Ref<Label> _textBoxTemplate;
    std::vector<Ref<Selectable>> _buttonsList;
    std::map<int, Ref<Label>> _cachedButtonsWithId;

    VRK_COMPONENT(ContentPanel, Component, canvasPanel, container, _template, _textBoxTemplate)
};

} // namespace VRK::Views
