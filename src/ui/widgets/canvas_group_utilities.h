#pragma once

#include "core/util/ui_extensions.h"

namespace VRK::Module::Utilities::Component {

/// Shows a group, or hides it from the eye, the pointer and the keyboard alike. There may be none.
inline void SetActiveCanvasGroup(const Ref<CanvasGroup>& group, bool isActive) {
    EngineExt::SetActive(group, isActive);
}

} // namespace VRK::Module::Utilities::Component
