#pragma once

#include <string>

#include "platform/audio/fwd.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"
#include "platform/scene/fwd.h"
#include "platform/ui/fwd.h"

namespace VRK {

namespace Views {
class AccessibilityViewItem;
} // namespace Views

} // namespace VRK

/// Accessibility settings, speech and the keyboard focus. A font size is a step of `AccessibilityConstants`.
namespace VRK::inline Signals {

struct AccessibilityFontSizeClickViewSignal : ISignal {
    int FontSize = 0;
};

struct AccessibilityFontSizeClickCommandSignal : ISignal {
    int FontSize = 0;
};

struct AccessibilityGrayscaleClickViewSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityGrayscaleClickCommandSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityLabelLinesClickViewSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityLabelLinesClickCommandSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityTextToAudioClickViewSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityTextToAudioClickCommandSignal : ISignal {
    bool IsEnabled = false;
};

struct AccessibilityTTSPlayOnHoverViewSignal : ISignal {
    Ref<SceneObject> ObjectWithAudio;
};

/// Speaks a text; with `ForcePlay`, even while speech is switched off. No language means the current one, and no
/// source the synthesizer's own.
struct AccessibilityTTSPlayCommandSignal : ISignal {
    std::string Text;
    bool ForcePlay = false;
    std::string Language;
    double SpeakingRate = 1;
    Ref<VRK::AudioSource> AudioSource;
    bool SsmlToggle = false;
};

/// A panel takes the keyboard focus, or lets it go.
struct FocusKeyboardNavigationSignal : ISignal {
    Ref<CanvasGroup> FocusCanvasGroup;
    bool IsOnFocus = false;
};

struct AccessibilityMenuInitializedViewSignal : ISignal {
    Ref<Views::AccessibilityViewItem> Block;
};

struct AccessibilityFontSizeUpdateScreenCommandSignal : ISignal {};
struct ResetAccessibilityCommandSignal : ISignal {};

} // namespace VRK::inline Signals
