#pragma once

#include <string>

namespace VRK {

inline constexpr char ProductName[] = "Varnek";
std::string ProductVersion();

enum class DeviceClass { Phone, Tablet, Chromebook };
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The machine that the application runs on. A desktop passes for a tablet unless it is told otherwise.
class Device {
public:
    Device() = default;
    explicit Device(DeviceClass deviceClass) : _class(deviceClass) {}

    DeviceClass Class() const { return _class; }
    /// Made up at the first call, and kept in the data folder. It tells nothing of the machine or its user.
    const std::string& Identifier();
    /// Such as "x86_64" or "ARM aarch64".
    static std::string ProcessorName();

    ScreenOrientation Orientation() const { return _orientation; }
    /// A fixed orientation turns the window, where it lies the other way. Otherwise its shape is left to the user.
    void SetOrientation(ScreenOrientation orientation);

private:
    DeviceClass _class = DeviceClass::Tablet;
    ScreenOrientation _orientation = ScreenOrientation::AutoRotation;
    std::string _identifier;
};

/// A random UUID that nobody can guess, in its usual text form.
std::string NewUuid();

} // namespace VRK
