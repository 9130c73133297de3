#pragma once

#include <string>

#include "platform/base/callback.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"
#include "platform/ui/fwd.h"

namespace VRK {

namespace Views {
class PaintView;
} // namespace Views

} // namespace VRK

/// The viewer's tools: camera, paint and capture. An empty culture means the current one.
namespace VRK::inline Signals {

enum class RecordingState { None, StartRecording, StopRecording };

/// The callback gets whether the camera may be used.
struct CheckCameraPermissionCommandSignal : ISignal {
    VRK::Callback<bool> Callback;
};

/// A target's name is the id of its asset, a hyphen and any text. Without a response, the user gave up.
struct ImageRecognitionResponseSignal : ISignal {
    bool HasResponse = false;
    std::string Name;
    std::string Metadata;
};

struct InitializePaintSignal : ISignal {
    Ref<Views::PaintView> PaintView;
};

struct ContentPaint3DStateChangedSignal : ISignal {
    bool IsOnState = false;
    bool IsClearAll = false;
};

struct TakeScreenshotSignal : ISignal {
    int AssetID = 0;
    std::string CultureCore;
};

struct StartVideoRecordingSignal : ISignal {
    bool IsRecording = false;
    int AssetID = 0;
    Ref<Toggle> ToggleVideoRecording;
    std::string CultureCore;
};

struct VideoRecordingStateSignal : ISignal {
    RecordingState State = RecordingState::None;
};

} // namespace VRK::inline Signals
