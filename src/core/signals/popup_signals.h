#pragma once

#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"

namespace VRK {

namespace Views {
class PopupInfoView;

enum class PopupOverlayType { Overlay, MessageBox, TextBox, LanguageBox, LoadingBar, RecordingFrame };
} // namespace Views

} // namespace VRK

/// Requests for the overlay and the popups. Any callback may be empty.
namespace VRK::inline Signals {

struct HotSpotEntry {
    std::string Label;
    int AssetId = 0;
    /// In lower case.
    std::string AssetType;
    bool HasSecondButton = false;
};

/// Shows or hides an overlay; as it stands, it hides the busy one. Without a message, the text is the translation of
/// `LocalizationKey` in `CultureCode`.
struct PopupOverlaySignal : ISignal {
    bool Active = false;
    std::string Message;
    bool ShowProgress = false;
    Views::PopupOverlayType Type = Views::PopupOverlayType::Overlay;
    std::string PanelName;
    std::string CultureCode;
    std::string LocalizationKey;
    /// Where set, the busy overlay offers a way out of the wait, by a button and by Escape, and hides when it is taken.
    Callback<> Cancel;
};

/// An empty text hides its button or check box. `OkCallback` gets the state of the check box, and
/// `PopupInfoCallback` the popup once it is shown.
struct PopupInfoViewSignal : ISignal {
    std::string InfoText;
    std::string OkButtonText;
    std::string HelpButtonText;
    std::string ToggleText;
    Callback<bool> OkCallback;
    Callback<> HelpCallback;
    Callback<Ref<Views::PopupInfoView>> PopupInfoCallback;
};

/// Asks for a file name. The callback gets whether one was submitted, and the name.
struct PopupInputViewSignal : ISignal {
    std::string PanelName;
    std::string CultureCode;
    VRK::Callback<bool, const std::string&> Callback;
};

/// The callback gets the chosen entry's asset id and type, and whether its second button was pressed.
struct PopupHotSpotListViewSignal : ISignal {
    std::string PanelName;
    std::vector<HotSpotEntry> HotSpotList;
    std::string CultureCode;
    VRK::Callback<int, const std::string&, bool> Callback;
};

struct PopupWarningARViewSignal : ISignal {
    Callback<> OkCallback;
};

struct OnCancelProgressClickViewSignal : ISignal {};
struct OnCloseProgressClickViewSignal : ISignal {};

} // namespace VRK::inline Signals
