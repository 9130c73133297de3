/*
 * An update in each frame compares whether a lease is held with whether a capture is open, and
 * then opens, closes or reads the camera. Each of these runs as a background task, and the working
 * flag holds off the next one until the last has reported back. Opening and reading end in one
 * handler, which either keeps the capture and fires the frame, or records a failure that stops
 * further work until the next Use.
 */
#include "platform/vision/device_camera.h"

#include <latch>

#include <unistd.h>

#include "platform/scene/task.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

struct MissingCamera : Error {
    MissingCamera() : Error("No camera is present") {}
};

// Take rethrows the stored error, so catching it is how its type is told.
template <class T>
bool FoundNoCamera(Outcome<T>& failed) {
    try {
        failed.Take();
    } catch (const MissingCamera&) {
        return true;
    } catch (...) {
    }
    return false;
}

std::vector<Path> CamerasAt(const Path& source) {
    std::error_code ignored;
    if (!exists(source, ignored)) return {};
    if (!is_directory(source, ignored)) return {source};

    std::vector<Path> devices;
    for (const Path& entry : std::filesystem::directory_iterator(source, ignored)) {
        if (entry.filename().string().starts_with("video")) devices.push_back(entry);
    }
    // A directory is listed in no fixed order, so sorting keeps the choice repeatable. It goes by
    // text: video10 comes before video2.
    std::ranges::sort(devices);
    return devices;
}

} // namespace

DeviceCamera::DeviceCamera(Path source) : _source(std::move(source)) {
    Runtime::Current().On(Phase::Update).Add(this, &DeviceCamera::Update);
}

float DeviceCamera::FocalLength(Vector2Int frameSize) {
    // For 1280x720 this is 640 / tan(30°), about 1109 pixels, and turning the picture upright
    // changes nothing.
    return static_cast<float>(std::max(frameSize.x, frameSize.y)) / 2 / std::tan(glm::radians(30.0f));
}

bool DeviceCamera::IsPermitted() const {
    const std::vector<Path> cameras = CamerasAt(_source);
    const auto mayOpen = [](const Path& camera) { return access(camera.c_str(), R_OK) == 0; };
    return cameras.empty() || std::ranges::any_of(cameras, mayOpen);
}

DeviceCamera::Lease DeviceCamera::Use() {
    _hasFailed = false;
    _isMissing = false;
    return _lease;
}

DeviceCamera::Shot DeviceCamera::Take(std::shared_ptr<ICapture> capture) {
    const std::optional<Vector2Int> size = capture->Grab();
    if (!size) return {};
    const auto picture = std::make_shared<Picture>(*size);
    capture->CopyTo(*picture);
    return {std::move(capture), picture};
}

DeviceCamera::Shot DeviceCamera::TakeFirst(const Path& source) {
    for (const Path& camera : CamerasAt(source)) {
        std::shared_ptr<ICapture> capture = IVision::Load().OpenCapture(camera);
        if (!capture) continue;
        // A camera that opens but gives no picture is passed over like one that does not open.
        if (Shot shot = Take(std::move(capture)); shot.frame) return shot;
    }
    throw MissingCamera();
}

void DeviceCamera::Update() {
    if (_isWorking || _hasFailed) return;

    // The member itself is one owner, so only a count above one means that somebody else holds a
    // lease.
    const bool isWanted = _lease.use_count() > 1;
    if (isWanted && !_capture) {
        Open();
    } else if (!isWanted && _capture) {
        Close();
    } else if (isWanted && Time::RealNow() >= _nextFrameTime) {
        Shoot([capture = _capture] {
            Shot shot = Take(capture);
            if (!shot.frame) throw Error("The camera has stopped");
            return shot;
        });
    }
}

void DeviceCamera::Open() {
    const auto finished = std::make_shared<std::latch>(1);
    Shoot([source = _source, finished] {
        Outcome<Shot> first;
        const auto take = [&] { return TakeFirst(source); };
        first.Capture(take);
        // Reached after a failure too, because the outcome holds the error until Take; otherwise
        // the wait in Open would never end.
        finished->count_down();
        return first.Take();
    });
    // A virtual clock would race through the few seconds that callers give a camera to start.
    if (dynamic_cast<const VirtualClock*>(Runtime::Current().Find<IClock>())) finished->wait();
}

void DeviceCamera::Close() {
    _isWorking = true;
    // The move empties _capture at once, so IsRunning turns false before the device is released.
    RunInBackground(
        this, [capture = std::move(_capture)]() mutable { capture.reset(); },
        [this](Outcome<void>&) { _isWorking = false; });
}

template <class Work>
void DeviceCamera::Shoot(Work work) {
    _isWorking = true;
    RunInBackground(this, std::move(work), [this](Outcome<Shot>& outcome) {
        _isWorking = false;
        if (!outcome) {
            _capture.reset();
            _hasFailed = true;
            _isMissing = FoundNoCamera(outcome);
            Failed.Fire(outcome.Reason());
            return;
        }

        const Shot shot = outcome.Take();
        _capture = shot.capture;
        // A file that has fallen behind goes on from here, and does not hurry to catch up.
        _nextFrameTime += _capture->Interval();
        // With an interval of 0.04, a frame due at 10.00 but handled at 10.10 puts the next at
        // 10.14, not at 10.04.
        if (_nextFrameTime < Time::RealNow()) _nextFrameTime = Time::RealNow() + _capture->Interval();
        FrameArrived.Fire(shot.frame);
    });
}

} // namespace VRK
