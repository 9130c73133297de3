#pragma once

#include <functional>

#include "viewer/fwd.h"
#include "viewer/mediator/viewer_context.h"

namespace VRK {

namespace Views {

/// The base of every mediator of the viewer's scene. It holds what they all work with; see `ModelStage` and
/// `ModelPlacement` for showing models, and the context for texts, descriptions and downloads.
class ContentViewMediatorBase : public Owner {
public:
    /// The PC viewer is about to build the asset with that id.
    static Event<int>& InitializeModuleAction();
    /// Exploring has begun, with or without augmented reality.
    static Event<bool>& InitializeARAction();
    /// The asset's home panel has come up.
    static Event<bool>& ShowContentHomeScreenAction();

    explicit ContentViewMediatorBase(ViewerContext& viewer) : _viewer(viewer) {}

    /// Stops any recording, and closes the viewer at the end of the frame. `followUp` runs a frame later, when the
    /// scene and its mediators are gone, so it may capture only values and what belongs to the main scene.
    void DisposeModule(std::function<void()> followUp = {});

protected:
    bool IsAsset360Model(int assetId) const;
    /// Resets a camera at the end of the frame, as is right for that asset.
    void CameraResetBase(const Ref<SmoothOrbitCam>& orbitCam, int assetId, bool autoZoom) const;

    std::string GetCurrentSystemTranslations(std::string_view key) const;
    /// The PC's or the phone's.
    ContentViewBase& CurrentScreen() const;

    /// Leaves the notes button to pupils, and makes it open their notes on the main asset.
    void SetStudentNoteVisibility(const ContentViewBase& screen);
    /// Has the recorder toggle start and stop a recording, during which the viewer cannot be left.
    void ConnectRecorder(const ContentViewBase& screen);
    void StopRecording() const;
    /// Notes the visit to the main asset. If it came after another, the return button takes the back button's place
    /// and calls `open` with that one.
    void ShowReturnButton(const ContentViewBase& screen, Callback<int> open);

    ViewerContext& _viewer;

private:
    void FireRecording(bool isRecording, std::string culture) const;
};

} // namespace Views

} // namespace VRK
