#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK {
class ObjectHighlighter;
class SmoothOrbitCam;
} // namespace VRK

namespace VRK::Services {
class ScreenRecorderManager;
} // namespace VRK::Services

namespace VRK::Views {
class ContentHomeView;
class ContentViewBase;
class ContentViewMobile;
class ContentViewPC;
class LabelData;
class LabelList;
class ModuleFeedbackView;
class VideoPlayerBase;
} // namespace VRK::Views
