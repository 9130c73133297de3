#pragma once

#include "modules/framework/kit/texts.h"
#include "modules/framework/model/model_controller_base.h"

namespace VRK::Module::Core::Model {

/// One model's main copy and its silhouette copy as a panel of an activity drives them: shown and hidden together, and
/// named in the line of the selected model. Each activity's progress record adds what it counts.
template <class Main, class Ghost>
class ModelPairBase {
public:
    ModelPairBase(Main& main, Ghost& ghost) : _main(main), _ghost(ghost) {}

    void SetActiveModel(bool isActive) const {
        _main.SetVisible(isActive);
        _ghost.SetVisible(isActive);
    }
    /// The selected-model line, with the model's name in its place.
    std::string ModelInfo() const { return Kit::FormatText(_selectedModel, _main.Data().ModelName()); }

protected:
    /// The translation of the selected-model line, with "{0}" where the name goes.
    void SetSelectedModelText(std::string text) { _selectedModel = std::move(text); }

private:
    Main& _main;
    Ghost& _ghost;
    std::string _selectedModel = "{0}";
};

} // namespace VRK::Module::Core::Model
