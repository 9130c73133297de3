#pragma once

#include <string>

#include "content/fwd.h"
#include "platform/scene/component.h"

namespace VRK::Views {

/// Keeps a label on a translation in the current language: `localized: {key: Search}`. The label is the first on or
/// below its object, so a button or a toggle can carry it too.
class LocalizedText final : public Component {
public:
    void Inject(Models::LocalizationModel& localization);

    /// Without a key, the text is left to others.
    void SetKey(std::string key);

private:
    void OnEnabled() override { Translate(); }
    void Translate() const;

    std::string _key;
    const Models::LocalizationModel* _localization = nullptr;

    VRK_COMPONENT(LocalizedText, Component, _key)
};

} // namespace VRK::Views
