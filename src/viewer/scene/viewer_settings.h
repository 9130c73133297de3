#pragma once

#include <string>

#include "platform/serial/record.h"

namespace VRK {

inline namespace Constants {
namespace Module3DModelConstants {
/// The render layer of the main view. Those above it belong to the compare views.
inline constexpr int MultiViewMainLayer = 9;
} // namespace Module3DModelConstants
} // namespace Constants

inline namespace Settings {

/// The names of the viewer's templates.
struct ScreenContainer {
    std::string screenHome;
    std::string screenPC;
    std::string screenMobile;
    std::string multiView;
    std::string Label3DTemplate;
    std::string Label3DTemplateMobile;
    std::string ARCameraTemplate;
    std::string PlaneFinderTemplate;
    std::string PlaneFinderTemplate2;

    VRK_RECORD(ScreenContainer, (), screenHome, screenPC, screenMobile, multiView, Label3DTemplate,
               Label3DTemplateMobile, ARCameraTemplate, PlaneFinderTemplate, PlaneFinderTemplate2)
};

struct Camera3DModelSettings {
    float rotationSpeed = 5;
    /// From a model that has no "CameraPosition".
    float Distance = 8;

    float RotationSpeed() const;

    VRK_RECORD(Camera3DModelSettings, (), rotationSpeed, Distance)
};

} // namespace Settings

} // namespace VRK
