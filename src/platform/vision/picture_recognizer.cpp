/*
 * Camera pictures are searched for the added targets in a background task, one at a time and with
 * a rest after each. Targets wait in a list until the next search, which first adds them to the
 * index that all searches share.
 */
#include "platform/vision/picture_recognizer.h"

#include "platform/scene/task.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

/// In seconds. Searching without a rest would take a whole core, and be no quicker to the eye.
constexpr double Rest = 0.25;

} // namespace

PictureRecognizer::PictureRecognizer(DeviceCamera& camera) : _lease(camera.Use()) {
    camera.FrameArrived.Add(this, &PictureRecognizer::Examine);
}

void PictureRecognizer::AddTarget(std::string name, Picture picture) {
    _added.push_back({std::move(name), std::move(picture)});
    _hasTargets = true;
}

void PictureRecognizer::Examine(const DeviceCamera::Frame& frame) {
    if (!_hasTargets || _isExamining || Time::RealNow() < _nextSearchTime) return;
    _isExamining = true;
    // The waiting targets move into the task, so AddTarget can fill the emptied list while the
    // search runs.
    RunInBackground(
        this, [index = _index, added = std::exchange(_added, {}), frame] { return Search(*index, added, *frame); },
        [this](Outcome<std::optional<std::string>>& found) {
            _isExamining = false;
            _nextSearchTime = Time::RealNow() + Rest;
            if (const std::optional<std::string> name = found.Take()) Recognized.Fire(*name);
        });
}

std::optional<std::string> PictureRecognizer::Search(Index& index, const std::vector<Target>& added,
                                                     const Picture& frame) {
    // Made by the first search, because loading the plug-in is too slow for the main thread.
    if (!index.pictures) index.pictures = IVision::Load().MakeIndex();
    for (const Target& target : added) {
        index.pictures->Add(target.picture);
        // Names follow the order of the pictures, so that the position Find returns also picks the
        // name.
        index.names.push_back(target.name);
    }
    const std::optional<std::size_t> found = index.pictures->Find(frame);
    return found ? std::optional(index.names[*found]) : std::nullopt;
}

} // namespace VRK
