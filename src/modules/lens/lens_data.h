#pragma once

#include <map>
#include <optional>

#include "modules/framework/texts/module_texts.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/outline.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text/input_field.h"
#include "platform/ui/text/label.h"
#include "viewer/fwd.h"

/// The lens bench: a lens at the origin with its axis along z, an object on the +z side in a cage of eight handles, and
/// the image that the lens makes of it.
namespace VRK::Lens {

struct TextFamily;
/// The bench's own texts, in the language of the culture at its start.
using LocalizationController = Module::Texts::LocalizationController<TextFamily>;
using Language = Module::Texts::Language;

/// Where a thin lens puts the image of a point on its axis, by 1/v = 1/f − 1/u, with distances positive in front of
/// the lens for the object and behind it for a real image. The law itself, and no straight-line stand-in for it: an
/// object within the focal length has its upright, larger image before the lens, and a concave lens makes a small
/// upright one, which no piecewise mapping behind the lens can show.
struct ThinLensImage {
    /// The image distance: behind the lens when positive (real and upside down), before it when negative (virtual and
    /// upright).
    float distance = 0;
    /// Image height over object height, −v/u: negative for an upturned image.
    float magnification = 0;

    bool IsReal() const { return distance > 0; }
};

/// None for an object in the focal plane, or at the lens, or for a lens of no focal length: no image forms.
std::optional<ThinLensImage> ImageOf(float focalLength, float objectDistance);

/// Where a point of an object whose middle stands `objectDistance` before the lens lies in its image: across the axis
/// by the magnification, and along it by as much, so that the image is a figure like the object, at the place and of
/// the height that the lens law gives.
Vector3 ImagePoint(const ThinLensImage& image, float objectDistance, Vector3 point);

/// What the bench keeps of the object it shows.
struct ObjectState {
    std::vector<Vector3> OriginalVertices;
    std::vector<Vector3> DisplacedVertices;
    std::vector<Vector3> DisplacedMirrorVertices;
    std::vector<Vector3> BoundingBoxOriginalVertices;
    std::vector<Vector3> BoundingBoxDisplacedVertices;
    Vector3 MinVertices;
    Vector3 MaxVertices;
    /// Whether the lens makes an image of it now that the bench can show.
    bool HasImage = false;
    /// The middle of an image that the lens makes farther off than the bench shows, which is then not drawn.
    std::optional<Vector3> FarImageCentre;
    /// Whether the object stands in the focal plane, whose rays leave the lens side by side and meet nowhere.
    bool IsInFocalPlane = false;
    std::shared_ptr<Mesh> BoundingBox;
    std::map<std::string, Ref<SceneObject>, std::less<>> Vertexs;
    Ref<SceneObject> MirrorModel;
    Ref<LineRenderer> RaysCenter, RaysUp, RaysDown;
    /// Dashed, from the lens back to a virtual image, where the rays seem to come from.
    Ref<LineRenderer> BackCenter, BackUp, BackDown;
    Ref<Label> DistanceSourceObject, DistanceMirrorObject;
};

/// The bench's state and the scene's parts that its controllers share. Set afresh by every start.
struct DataModel {
    static DataModel& Instance();
    /// Back to the values of a fresh start, with no scene parts.
    static void Reset();

    Ref<Camera> MainCamera;
    Ref<SmoothOrbitCam> SmoothOrbitCamera;
    Ref<SceneObject> LensObject, MarksF, Marks2F, MarksF_Mirror, Marks2F_Mirror, MirrorObjects, SourceObjects,
        RaysObjectsTran, Grid, NumbersGrid, PanelUI, InputFocusParent;
    Ref<LineRenderer> LineMarks;
    Ref<Slider> SliderFocus;
    Ref<InputField> InputFocus;
    Ref<Label> FocusText, TextTypeLens, FocusProblem;
    Ref<SceneObject> ContentStandart, ContentOther;
    std::string VertexTemplate = "LensVertex";
    std::string BoundingBoxTemplate = "LensBoundingBox";
    std::string LineRaysTemplate = "LensRay";
    std::string MeshObjectTemplate = "LensObject";
    std::string ItemObjectTemplate = "LensObjectItem";
    std::string DistanceTemplate = "DistanceMirrorObject";
    std::string NumberTemplate = "LensGridNumber";
    /// Runs the timed routines.
    Owner* RoutineHost = nullptr;

    std::shared_ptr<Mesh> ConvexLensMesh, ConcaveLensMesh;
    bool IsConcaveLens = false;
    bool IsClick = false;
    bool IsOpenUIPanel = false;
    bool IsMoveCamera = true;
    bool DynamicGrid = true;
    bool VisibilityRays = true;
    float CurentTimeLimitToMoveCamera = 0;
    /// The camera's width over its height when the bench was last fitted to it; none before the first frame.
    std::optional<float> ShownAspect;
    float Focus = 3;
    float DefaultFocus = 3;
    std::string DefaultNameModels;
    std::string DefaultPathModels = "Models/Primitives/";
    Vector3 DefaultCameraPosition;
    Quaternion DefaultCameraRotation;

    /// By the object's own address; emptied with the object, so that nothing outlives it.
    std::map<const SceneObject*, ObjectState> Objects;
    ObjectState* Find(const SceneObject& object);
};

/// The shapes, icons and materials that the bench carries, by path: "Models/Primitives/Cube",
/// "Icons_Models/Other/Arrow", "convexLens". The shapes are made when first asked for.
namespace BuiltIn {

/// In load order: the primitives' names, then the other shapes'.
std::vector<std::string> MeshNames(std::string_view group);
/// Null for a path that names no shape.
std::shared_ptr<Mesh> LoadMesh(std::string_view path);
/// The name of the icon of the font that stands for a shape; none for a shape without one.
std::optional<std::string> IconOf(std::string_view path);
/// The colour of a shape's own material; none where it has none and keeps the template's.
std::optional<Color> MaterialColorOf(std::string_view path);
/// A lens of radius 4.5 across the z axis, 1 thick along it at its thickest, before the bench scales it.
MeshData ConvexLens();
MeshData ConcaveLens();
/// Lines a unit apart over 40 by 40, bolder every fifth, in the XZ plane; both sides face up and down.
MeshData Grid();

} // namespace BuiltIn

} // namespace VRK::Lens
