#include "bare_loop.h"

#include "figures.h"
#include "platform/bundle/bundle.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"
#include "render/framing.h"

namespace VRK::Bench {
namespace {

constexpr int Frames = 120;

} // namespace

double MeasureBareLoop(const Path& model, const CameraPose& pose) {
    Runtime runtime;
    const Vector2Int size{1280, 800};
    Screen& screen = runtime.Provide<Screen>(ScreenOptions{.size = size, .isOffscreen = true});
    const Bundle bundle(model.filename(), std::make_shared<BundleContent>(BundleContent::Load(model)));
    const Ref<SceneObject> placed = PlaceModel(bundle);
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->SetFieldOfView(pose.fieldOfView);
    const Ref<SceneObject> turntable = SceneObject::Create("Turntable");
    camera->Object().SetParent(turntable);
    camera->Object().SetLocalPosition(pose.position);
    camera->Object().SetLocalRotation(pose.rotation);

    // The camera goes round the model, to and fro, as a drag in the viewer turns it.
    FrameTimes frames;
    for (int i = 0; i < Frames; ++i) {
        turntable->SetEulerAngles({0, 20 * std::sin(static_cast<float>(i) / 10), 0});
        const double start = Now();
        runtime.RunFrame();
        screen.Finish();
        frames.Add(Now() - start);
    }
    return frames.LowerQuartile();
}

} // namespace VRK::Bench
