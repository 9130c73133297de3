#pragma once

#include <memory>
#include <optional>

#include "platform/base/plugin.h"
#include "platform/render/picture.h"

namespace VRK {

/// An open camera, or a file that stands in for one and starts again at its end.
class ICapture {
public:
    virtual ~ICapture() = default;

    /// Waits for the next picture and tells its size; none when the source has failed.
    virtual std::optional<Vector2Int> Grab() = 0;
    /// Copies that picture into an RGBA picture of its size.
    virtual void CopyTo(Picture& picture) const = 0;
    /// The seconds that a file means to pass between two pictures. Zero for a camera, which sets its own pace.
    virtual double Interval() const = 0;
};

/// Pictures that can be found again in a photograph, at any size and angle.
class IPictureIndex {
public:
    virtual ~IPictureIndex() = default;

    virtual void Add(const Picture& picture) = 0;
    /// The one that the photograph shows best, counted in the order added; none when it shows none of them.
    virtual std::optional<std::size_t> Find(const Picture& photograph) const = 0;
};

/// Where a camera stands in the space of the marker board.
struct Viewpoint {
    Vector3 position;
    Vector3 forward;
    Vector3 up;
};

/// What the plug-in offers. Every call is slow, and so is loading it: none of this is for the main thread.
class IVision {
public:
    static const IVision& Load() { return LoadPlugin<IVision>("vision"); }

    virtual ~IVision() = default;

    /// Null when it cannot be opened.
    virtual std::unique_ptr<ICapture> OpenCapture(const Path& source) const = 0;
    virtual std::unique_ptr<IPictureIndex> MakeIndex() const = 0;
    /// Where a picture of the marker board was taken from, with a focal length in pixels; none when too little of the
    /// board is seen.
    virtual std::optional<Viewpoint> Locate(const Picture& photograph, float focalLength) const = 0;
};

} // namespace VRK
