#pragma once

// Declarations of this layer's classes that other headers name without needing their definitions.

namespace VRK::Models {
class AccessibilityModel;
} // namespace VRK::Models

namespace VRK::Views {
class CanvasPanel;
class ContentPanel;
class DescriptionView;
class HsvColorPicker;
class SelectableButtonTextEvent;
class SelectableTag;
class SelectableTagGenerateInsert;
class SelectableTextToSpeechMediator;
class TextDropdownV2;
class TextToSpeechOnHoverUI;
class TooltipEvents;
class TooltipPanel;
} // namespace VRK::Views
