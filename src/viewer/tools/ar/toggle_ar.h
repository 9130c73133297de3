#pragma once

#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/label.h"

namespace VRK::Views {

/// The toggle that places a model: on while the user aims, off once the model stands.
class ToggleAR final : public Component {
public:
    Toggle& toggle() const { return *Object().Get<Toggle>(); }

    const std::string& GetKeyTrue() const { return _keyTrue; }
    const std::string& GetKeyFalse() const { return _keyFalse; }
    /// The captions for on and for off.
    void SetLocalization(std::string textTrue, std::string textFalse);

    /// Marks the model that the next touch will move.
    void SetSelectedModelIcon(bool isShown) const { _selectedModelIcon->SetActive(isShown); }

private:
    void OnCreated() override { toggle().ValueChanged.Add(this, &ToggleAR::ChangeTitle); }

    void ChangeTitle(bool isOn) const { _title->SetText(isOn ? _textTrue : _textFalse); }

    Ref<Label> _title;
    Ref<SceneObject> _selectedModelIcon;
    std::string _keyTrue;
    std::string _keyFalse;

    std::string _textTrue;
    std::string _textFalse;

    VRK_COMPONENT(ToggleAR, Component, _title, _selectedModelIcon, _keyTrue, _keyFalse)
};

} // namespace VRK::Views
