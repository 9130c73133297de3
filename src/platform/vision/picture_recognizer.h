#pragma once

#include "platform/vision/device_camera.h"

namespace VRK {

/// Watches the device's camera for named pictures, off the main thread, for as long as it exists.
class PictureRecognizer : public Owner {
public:
    explicit PictureRecognizer(DeviceCamera& camera);

    void AddTarget(std::string name, Picture picture);

    /// With the target's name, for each picture from the camera in which it is found.
    Event<std::string> Recognized;

private:
    /// Used by one task at a time.
    struct Index {
        std::unique_ptr<IPictureIndex> pictures;
        std::vector<std::string> names;
    };

    struct Target {
        std::string name;
        Picture picture;
    };

    static std::optional<std::string> Search(Index& index, const std::vector<Target>& added, const Picture& frame);

    void Examine(const DeviceCamera::Frame& frame);

    const DeviceCamera::Lease _lease;
    const std::shared_ptr<Index> _index = std::make_shared<Index>();
    std::vector<Target> _added; ///< Since the last search.
    double _nextSearchTime = 0;
    bool _hasTargets = false;
    bool _isExamining = false;
};

} // namespace VRK
