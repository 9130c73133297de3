#pragma once

#include "viewer/languages/content_view_model.h"

namespace VRK::Views {

/// Keeps the first label on or below its object in the language of its view: `viewText: {key: Labels}`.
class ViewText : public Component {
public:
    void Inject(Models::ContentViewModel& view) { _view = &view; }

private:
    void OnCreated() override;

    std::string _key;
    Models::ContentViewModel* _view = nullptr;

    VRK_COMPONENT(ViewText, Component, _key)
};

} // namespace VRK::Views
