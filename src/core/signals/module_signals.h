#pragma once

#include <string>

#include "platform/di/signal.h"

/// Opening a module scene.
namespace VRK::inline Signals {

/// Takes the whole name of the scene, and a message that is already translated.
struct StartModuleAssetContentCommandSignal : ISignal {
    std::string ModuleName;
    std::string LoadingMessage;
};

struct StartMultipleModuleAssetContentCommandSignal : ISignal {
    std::string ModuleName;
    std::string LoadingMessage;
};

/// Runs a module that needs no file. The name has no scene prefix.
struct RunModuleCommandSignal : ISignal {
    std::string ModuleName;
};

struct StartUserContentViewerModuleCommandSignal : ISignal {
    int Id = 0;
};

struct StartDrawingToolModuleCommandSignal : ISignal {
    std::string CultureCode;
};

struct StartModuleAgainAfterContentDownloadedCommandSignal : ISignal {};
struct StartMultipleModuleAgainAfterContentDownloadedCommandSignal : ISignal {};
struct StartImageRecognitionModuleCommandSignal : ISignal {};

} // namespace VRK::inline Signals
