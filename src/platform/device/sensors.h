#pragma once

#include <optional>

#include "platform/math/rotation.h"

namespace VRK {

/// A place on Earth, in degrees: north and east positive.
struct GeoPosition {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPosition&) const = default;
};

/// The device's position. Starting asks for it; the service then initializes, and runs or fails.
class ILocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    virtual ~ILocationService() = default;

    /// Whether the user lets the device tell where it is at all.
    virtual bool IsEnabledByUser() const = 0;
    virtual void Start(float desiredAccuracyInMeters, float updateDistanceInMeters) = 0;
    virtual void Stop() = 0;
    virtual Status GetStatus() const = 0;
    /// The latest reading; meaningful while running.
    virtual GeoPosition LastData() const = 0;

    /// Whether the position comes from the device's own satellite receiver, and is to be relied on.
    virtual bool HasReceiver() const { return true; }
    /// A device without a receiver of its own can be told where it is, by the user; a real receiver ignores it.
    virtual void Tell(GeoPosition) {}
};

/// A desktop has no receiver: it stands where a setting puts it, and then where the user says it is. With neither it
/// fails to start, as a phone whose user has switched location off.
class DesktopLocationService final : public ILocationService {
public:
    explicit DesktopLocationService(std::optional<GeoPosition> setting = {}) : _position(setting) {}

    bool IsEnabledByUser() const override { return _position.has_value(); }
    void Start(float, float) override;
    void Stop() override { _status = Status::Stopped; }
    Status GetStatus() const override { return _status; }
    GeoPosition LastData() const override { return _position.value_or(GeoPosition{}); }
    void Tell(GeoPosition position) override;
    bool HasReceiver() const override { return false; }

private:
    std::optional<GeoPosition> _position;
    Status _status = Status::Stopped;
};

/// How the device is turned, as a gyroscope and a compass tell it.
class IGyroscope {
public:
    virtual ~IGyroscope() = default;

    virtual bool IsSupported() const = 0;
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    /// In the device's frame, as a phone's gyroscope reports it: right-handed, with z out of the screen, relative to
    /// a frame whose z points up and y north.
    virtual Quaternion Attitude() const = 0;

    bool IsCompassEnabled() const { return _isCompassEnabled; }
    void SetCompassEnabled(bool isEnabled) { _isCompassEnabled = isEnabled; }
    /// Degrees from true north, clockwise, of the way the back of the device faces.
    virtual float TrueHeading() const = 0;

private:
    bool _isEnabled = false;
    bool _isCompassEnabled = false;
};

/// Where there is no gyroscope, dragging turns the device: the attitude that a phone would report when held up with
/// its back towards that heading and that height above the horizon.
class DragGyroscope final : public IGyroscope {
public:
    bool IsSupported() const override { return true; }
    Quaternion Attitude() const override;
    float TrueHeading() const override { return _heading; }

    /// By a drag of so many degrees: right turns the view left, as when the sky itself is pulled; up lowers it.
    void Turn(Vector2 degrees);
    /// Degrees from north through east, and above the horizon.
    void Look(float heading, float elevation);
    float Heading() const { return _heading; }
    float Elevation() const { return _elevation; }

private:
    float _heading = 0;
    float _elevation = 20;
};

} // namespace VRK
