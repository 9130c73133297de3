#pragma once

#include <string>

#include "platform/di/signal.h"

/// The translation tables and the choice of language. A response is the text of a reply, not yet parsed.
namespace VRK::inline Signals {

struct DownloadAvailableResourcesCommandSignal : ISignal {
    std::string ResourcesResponse;
};

struct SaveAvailableResourcesCommandSignal : ISignal {
    std::string ResourcesResponse;
};

struct SaveAvailableLanguagesCommandSignal : ISignal {
    std::string LanguagesResponse;
};

struct OnChangeLanguageClickViewSignal : ISignal {
    int LanguageIndex = 0;
};

/// By its position in the list of available languages.
struct ChangeLanguageCommandSignal : ISignal {
    int LanguageIndex = 0;
};

struct GetAvailableResourcesCommandSignal : ISignal {};
struct GetAvailableLanguagesCommandSignal : ISignal {};

} // namespace VRK::inline Signals
