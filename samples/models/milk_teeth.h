#pragma once

#include <string>

namespace VRK::Samples {

/// "Upper right canine": `kind` counts from the central incisor, 0, to the second molar, 4.
std::string MilkToothName(bool isUpper, bool isRight, int kind);

} // namespace VRK::Samples
