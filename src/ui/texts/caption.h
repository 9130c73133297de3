#pragma once

#include <string>

#include "platform/scene/component.h"

namespace VRK::Views {

/// Sets the first label on or below a control.
void SetCaption(const Component& control, const std::string& text);
/// The same for a control or a label that is shown only while it has something to say.
void SetCaptionOrHide(const Component& control, const std::string& text);
/// A share of a download, such as "43 %".
std::string PercentText(float percent);

} // namespace VRK::Views
