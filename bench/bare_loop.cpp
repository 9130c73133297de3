#include "bare_loop.h"

#include "figures.h"
#include "platform/bundle/bundle.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"
#include "render/framing.h"

namespace VRK::Bench {
namespace {

constexpr int Frames = 120;

} // namespace

double MeasureBareLoop(const Path& model) {
    Runtime runtime;
    const Vector2Int size{1280, 800};
    Screen& screen = runtime.Provide<Screen>(ScreenOptions{.size = size, .isOffscreen = true});
    const Bundle bundle(model.filename(), std::make_shared<BundleContent>(BundleContent::Load(model)));
    const Ref<SceneObject> placed = PlaceModel(bundle);
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    FrameModel(*camera, *placed, static_cast<float>(size.x) / static_cast<float>(size.y));

    FrameTimes frames;
    for (int i = 0; i < Frames; ++i) {
        placed->SetEulerAngles({0, static_cast<float>(i), 0});
        const double start = Now();
        runtime.RunFrame();
        screen.Finish();
        frames.Add(Now() - start);
    }
    return frames.Median();
}

} // namespace VRK::Bench
