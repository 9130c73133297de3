#pragma once

#include <optional>
#include <string_view>
#include <typeinfo>

#include "platform/base/log.h"
#include "platform/math/color.h"

/// The log of the modules, which is silent outside debug builds. A line is "[Class]: Title -> Message", and each part
/// may be given a colour:
///
///     Debug::Log("Ready");
///     Debug::LogError(this, "Loading", reason);
///     Debug::LogGreen(typeid(Quiz), "Initialize");
namespace VRK::Module::Debug {

#ifdef NDEBUG
inline constexpr bool IsEnabled = false;
#else
inline constexpr bool IsEnabled = true;
#endif

/// The class that logs: that of an object, or one given by `typeid`.
struct Origin {
    Origin(const std::type_info& given) : type(given) {}

    template <class T>
        requires std::is_class_v<T>
    Origin(const T* object) : type(typeid(*object)) {}

    const std::type_info& type;
};

using Tint = std::optional<Color>;

/// Writes at one level, and perhaps always with one colour for the class.
struct Channel {
    void operator()(std::string_view message) const;
    void operator()(Origin origin, std::string_view message, Tint classColor = {}, Tint messageColor = {}) const;
    void operator()(Origin origin, std::string_view title, std::string_view message, Tint classColor = {},
                    Tint titleColor = {}, Tint messageColor = {}) const;

    Log::Level level;
    Tint usualClassColor;
};

inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow = Color::FromBytes(255, 235, 4);

inline constexpr Channel Log{Log::Level::Info};
inline constexpr Channel LogRed{Log::Level::Info, Red};
inline constexpr Channel LogGreen{Log::Level::Info, Green};
inline constexpr Channel LogBlue{Log::Level::Info, Blue};
inline constexpr Channel LogYellow{Log::Level::Info, Yellow};

inline constexpr Channel LogWarning{Log::Level::Warning};
inline constexpr Channel LogWarningRed{Log::Level::Warning, Red};
inline constexpr Channel LogWarningGreen{Log::Level::Warning, Green};
inline constexpr Channel LogWarningBlue{Log::Level::Warning, Blue};
inline constexpr Channel LogWarningYellow{Log::Level::Warning, Yellow};

inline constexpr Channel LogError{Log::Level::Error};
inline constexpr Channel LogErrorRed{Log::Level::Error, Red};
inline constexpr Channel LogErrorGreen{Log::Level::Error, Green};
inline constexpr Channel LogErrorBlue{Log::Level::Error, Blue};
inline constexpr Channel LogErrorYellow{Log::Level::Error, Yellow};

} // namespace VRK::Module::Debug
