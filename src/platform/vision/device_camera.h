#pragma once

#include <optional>

#include "platform/base/event.h"
#include "platform/scene/runtime.h"
#include "platform/vision/vision.h"

namespace VRK {

/// The device's camera, as a service that everybody shares. It runs while somebody holds a lease, and is opened, read
/// and closed off the main thread. Its pictures are upright and not mirrored.
class DeviceCamera : public Owner {
public:
    using Frame = std::shared_ptr<const Picture>;
    using Lease = std::shared_ptr<const void>;

    /// The folder of the computer's own cameras.
    static constexpr char SystemDevices[] = "/dev";

    /// `source` is a camera device, a folder of them, of which the first that works is taken, or a video or picture
    /// file. Without one there is no camera.
    explicit DeviceCamera(Path source = {});

    /// In pixels. Cameras do not tell theirs, so this is that of a usual one: 60 degrees across the longer side.
    static float FocalLength(Vector2Int frameSize);

    /// False when there are cameras, and the user may open none of them.
    bool IsPermitted() const;
    /// Starts the camera, or tries again after a failure. One of the two events follows, never within the call.
    [[nodiscard]] Lease Use();
    bool IsRunning() const { return _capture != nullptr; }
    /// True from a start that found no camera to open until the next `Use`: the device has none, which is no fault.
    bool IsMissing() const { return _isMissing; }

    Event<Frame> FrameArrived;
    /// There is no camera, or it has stopped working. With the reason, for the log.
    Event<std::string> Failed;

private:
    struct Shot {
        std::shared_ptr<ICapture> capture;
        Frame frame;
    };

    static Shot Take(std::shared_ptr<ICapture> capture);
    static Shot TakeFirst(const Path& source);

    void Update();
    void Open();
    void Close();
    template <class Work>
    void Shoot(Work work);

    const Path _source;
    const Lease _lease = std::make_shared<char>();
    std::shared_ptr<ICapture> _capture;
    double _nextFrameTime = 0;
    bool _isWorking = false; ///< One task at a time, so that a device is closed before it is opened again.
    bool _hasFailed = false;
    bool _isMissing = false;
};

} // namespace VRK
