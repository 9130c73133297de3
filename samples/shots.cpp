/*
 * Takes the library's still pictures and short films by rendering each model off screen. TakeShots
 * starts the runtime and its screen, which have to be there before any Studio loads a bundle or
 * reads a picture back. Each shot then makes its own Studio, poses the model, and writes the
 * encoded pictures to the library or the footage folder.
 */
#include "samples/shots.h"

#include "platform/bundle/bundle.h"
#include "platform/render/animation.h"
#include "platform/render/screen.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "samples/models/models.h"
#include "tools/render/framing.h"

namespace VRK::Samples {
namespace {

/// One model alone in front of a camera, which is framed for pictures of one size.
class Studio {
public:
    Studio(const Path& asset, Vector2Int size)
        : _bundle(Service<Bundles>().LoadNow(asset / "model.glb")), _model(Instantiate(*_bundle->Roots().front())) {
        Frame(size);
    }
    // The destructor turns the model off, so a copy going away would hide the model from the
    // Studio still using it.
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    // Studios follow one another in the same runtime, and a model left on could show up in the
    // next one's pictures.
    ~Studio() { _model->SetActive(false); }

    SceneObject& Subject() const { return *_model; }

    // The target and the framing change together, since the camera is fitted to the target's
    // proportions. The casts matter: 960 / 540 in whole numbers would give 1 rather than 1.78.
    void Frame(Vector2Int size) {
        _target = std::make_shared<RenderTexture>(size);
        FrameModel(*_camera, *_model, static_cast<float>(size.x) / static_cast<float>(size.y));
    }

    Picture Take(ClearMode backdrop = ClearMode::Stage) const {
        // Set on every take, so that the backdrop of an earlier picture doesn't carry over.
        _camera->SetClearMode(backdrop);
        _camera->SetBackgroundColor(Color::Clear);
        _camera->RenderInto(_target);
        return Service<Screen>().ReadPicture(_target);
    }

    /// `arrange` is given the number of each frame before it is taken.
    Bytes Film(int frames, const std::function<void(int)>& arrange) const {
        Bytes film;
        for (int frame = 0; frame < frames; ++frame) {
            arrange(frame);
            // A film is just its JPEGs end to end, with no header or index. The camera isn't
            // framed again between them, so it holds still while the model changes.
            film += Take().EncodeJpeg();
        }
        return film;
    }

private:
    // The order of these members matters: the model is made from the bundle, and the constructor's
    // body needs both model and camera.
    std::shared_ptr<Bundle> _bundle;
    Ref<SceneObject> _model;
    Ref<Camera> _camera = SceneObject::Create("Camera")->Add<Camera>();
    std::shared_ptr<RenderTexture> _target;
};

constexpr Vector2Int ThumbnailSize{640, 480};
constexpr Vector2Int FilmSize{640, 360};

void ShootThumbnail(const Path& asset) {
    const Studio studio(asset, ThumbnailSize);
    // The tile's badge covers the picture's top left corner, where the table's title stands: it moves over the
    // group buttons, in line with their left edge.
    if (const auto title = studio.Subject().FindChild("Texts/Title"); title && asset.filename() == "periodic-table")
        title->SetPosition(title->Position() + Vector3(0.97f, 0, 0));
    WriteFileAtomically(asset / "thumbnail.png", studio.Take().EncodePng());
}

void ShootEye(const Path& library, const Path& footage) {
    Studio studio(library / "human-eye", {1024, 1024});
    WriteFileAtomically(library / "login-art.png", studio.Take(ClearMode::Color).EncodePng());
    studio.Frame({960, 540});
    const Picture whole = studio.Take();
    WriteFileAtomically(library / "human-eye/target.png", whole.EncodePng());

    // The whole eye, and then its parts as the light meets them.
    const std::vector<std::vector<const char*>> additions{
        {"Cornea", "Iris", "Pupil"}, {"Lens", "Ciliary body"}, {"Retina"}, {"Optic nerve", "Choroid", "Sclera"}};
    // The whole eye opens the film, which makes five frames with the four additions.
    Bytes film = whole.EncodeJpeg();
    for (const auto& part : studio.Subject().Children()) part->SetActive(false);
    film += studio.Film(static_cast<int>(additions.size()), [&](int frame) {
        // Nothing is hidden again between frames, so the parts add up: three, five, six and then
        // nine. Each name must match a part of the model.
        for (const char* part : additions[frame]) studio.Subject().FindChild(part)->SetActive(true);
    });
    WriteFileAtomically(footage / "how-we-see", film);
}

Bytes FilmEngine(const Path& library, int frames) {
    const Studio studio(library / "four-stroke-engine", FilmSize);
    const auto animation = studio.Subject().Get<Animation>();
    return studio.Film(frames, [&](int frame) {
        // The frames share out one period and stop a step short of its end, so a looping film
        // doesn't show the same pose twice. With 4 frames the steps are 0, 0.25, 0.5 and 0.75.
        animation->Seek(EnginePeriod * (1 - EngineHeadStart + static_cast<float>(frame) / frames));
    });
}

Bytes FilmDna(const Path& library, int frames) {
    const Studio studio(library / "dna", FilmSize);
    // Each frame sets the whole angle rather than adding to the last: 24 frames go from 0 to 345
    // degrees, 15 at a time.
    return studio.Film(frames,
                       [&](int frame) { studio.Subject().SetRotation(AngleAxis(360.0f * frame / frames, Axis::Up)); });
}

} // namespace

void TakeShots(const Path& library, const Path& footage, int frames) {
    Runtime runtime;
    // One pixel is enough, as the pictures are read from each Studio's own target.
    runtime.Provide<Screen>(ScreenOptions{.size = {1, 1}, .isOffscreen = true});
    // Only the names are used here; each model.glb must already be in its folder.
    for (const auto& [asset, make] : SampleModels) ShootThumbnail(library / asset);
    for (const auto& [asset, make] : ModuleModels) ShootThumbnail(library / asset);
    ShootEye(library, footage);
    WriteFileAtomically(footage / "the-four-strokes", FilmEngine(library, frames));
    WriteFileAtomically(footage / "the-double-helix", FilmDna(library, frames));
}

} // namespace VRK::Samples
