#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace VRK {

/// The source of all time, in seconds from any start. Replace it before the first frame.
class IClock {
public:
    virtual ~IClock() = default;
    virtual double Now() const = 0;
};

class SteadyClock final : public IClock {
public:
    double Now() const override;
};

/// Moves only when told to.
class VirtualClock final : public IClock {
public:
    double Now() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }

private:
    double _now = 0;
};

/// The time of the current frame, in seconds. Game time follows the scale and skips long stalls, though not the loop's
/// rests, in which nothing moved; real time does neither.
namespace Time {

inline constexpr float FixedDelta = 0.02f;

float Delta();
float RealDelta();
/// Since the first frame.
double Now();
double RealNow();
/// Counts from 1; 0 before the first frame.
std::int64_t Frame();
float Scale();
void SetScale(float scale);

} // namespace Time

/// The service behind `Time`.
struct FrameTimer {
    /// `rested`: the seconds since the last frame that the loop waited at rest on purpose.
    void BeginFrame(double clockTime, double rested = 0);
    /// True, and counts it as run, when another fixed step is due.
    bool TakeFixedStep();

    std::optional<double> start;
    double now = 0;
    double realNow = 0;
    double fixedNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

} // namespace VRK
