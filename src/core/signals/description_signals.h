/*
 * Carries the requests that open, play, translate and close description windows, as plain data. A
 * request to get a description holds a URL, and its counterpart to create or change the window
 * holds the text, with the same ids, title and culture to tie the two together. Signals for a
 * single window carry its ids, while those without members have no window to name.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/audio/fwd.h"
#include "platform/base/callback.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"

/// Description windows. A window is known by its label id or, when it describes no label, by its asset id.
namespace VRK::inline Signals {

// The id is a number here, while the signals that name an open window carry text ids.
struct DescriptionClickViewSignal : ISignal {
    int Id = 0;
};

struct LoadAndPlayDescriptionViewSignal : ISignal {
    std::string Id;
    Ref<VRK::AudioSource> AudioSource;
    std::string CultureCode;
    std::string Description;
};

// Holds one id, not the asset and label pair, so the sender has already settled which of the two
// names the window.
struct PauseAllExceptActiveDescriptionViewSignal : ISignal {
    std::string Id;
};

struct OnDescriptionCloseClickViewSignal : ISignal {
    std::string AssetId;
    std::string LabelId;
};

/// False while a window is dragged, and true when the model may move again.
struct OnDescriptionBlockModelMovementsViewSignal : ISignal {
    bool Status = false;
};

struct GetDescriptionCommandSignal : ISignal {
    std::string AssetId;
    std::string LabelId;
    std::string Title;
    std::string CultureCode;
    std::string DescriptionUrl;
    bool IncludeTeacherAudioFile = false;
    bool IsMultiViewSecond = false;
};

// Repeats the fields of `GetDescriptionCommandSignal`, with the text in place of its URL; a field
// added to one is lost on the way unless the other gets it too.
struct CreateDescriptionViewCommandSignal : ISignal {
    std::string AssetId;
    std::string LabelId;
    std::string Title;
    std::string CultureCode;
    std::string Description;
    bool IncludeTeacherAudioFile = false;
    bool IsMultiViewSecond = false;
};

struct GetLabelDescriptionCommandSignal : ISignal {
    std::string LabelDescriptionUrl;
    // The namespace is needed because the member shares the type's name, which may not change its
    // meaning within the struct.
    VRK::Callback<const std::string&> Callback;
};

/// The callback gets null when there is no clip.
struct GetAudioFileCommandSignal : ISignal {
    std::string AudioFileUrl;
    VRK::Callback<std::shared_ptr<AudioClip>> Callback;
};

// Names no window, only the new culture and which side of the multi view is meant.
struct GetLanguageChangedDescriptionViewCommandSignal : ISignal {
    std::string CultureCode;
    bool IsMultiViewSecond = false;
};

struct ChangeLanguageDescriptionViewCommandSignal : ISignal {
    std::string AssetId;
    std::string LabelId;
    std::string Title;
    std::string CultureCode;
    std::string Description;
};

struct LoadAndPlayDescriptionCommandSignal : ISignal {
    Ref<VRK::AudioSource> AudioSource;
    std::string CultureCode;
    std::string Description;
    bool IsShowPopupOverlay = false;
};

struct PauseAllExceptActiveDescriptionCommandSignal : ISignal {
    std::string Id;
};

struct RemoveDescriptionFromArrayCommandSignal : ISignal {
    std::string AssetId;
    std::string LabelId;
};

struct CloseDescriptionViewSignal : ISignal {};
struct UpdateDescriptionFontSizeCommandSignal : ISignal {};
struct PauseAllDescriptionsAudioCommandSignal : ISignal {};
struct CloseAllOpenedDescriptionsCommandSignal : ISignal {};
struct CloseAllOpenedDescriptionsOnSecondMultiViewCommandSignal : ISignal {};

} // namespace VRK::inline Signals
