#pragma once

#include "content/fwd.h"
#include "modules/framework/core/controllers.h"
#include "modules/lens/lens_data.h"
#include "platform/di/signal_bus.h"
#include "platform/input/collider_pointer.h"
#include "platform/physics/collider.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/rect_transform.h"
#include "ui/widgets/hsv_color_picker.h"

namespace VRK::Lens {

/// The object on the bench: it owns its cage and its image, and has them follow every change.
class MeshDeformerView final : public Component, public IColliderPointerHandler {
public:
    void Init();
    /// The handles, the object, its cage and its image, the rays and the distances, after any change.
    void Recalculate();

    void OnMouseDown() override;
    void OnMouseUp() override;

    const Ref<Outline>& GetOutline() const { return _outline; }
    const std::shared_ptr<Mesh>& DeformingMesh() const { return _deformingMesh; }
    const std::shared_ptr<Mesh>& MirrorMesh() const { return _deformingMeshMirror; }

private:
    Ref<Outline> _outline;
    std::shared_ptr<Mesh> _deformingMesh;
    std::shared_ptr<Mesh> _deformingMeshMirror;
    bool _isPressed = false;

    VRK_COMPONENT(MeshDeformerView, Component)
};

/// What can be dragged in the plane of the screen: a corner handle of the cage, or the object as a whole.
class RelocatorView final : public Component, public IColliderPointerHandler {
public:
    void OnMouseDown() override;
    void OnMouseUp() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;

    bool IsSelected() const { return _isSelected; }
    /// How often a drag moves it, in seconds.
    static constexpr float Step = 0.05f;
    /// How far the object's back stays from the lens's middle, in the bench's units.
    static constexpr float ClearOfLens = 0.3f;

private:
    void OnCreated() override;
    Routine FollowPointer();
    void MoveToPointer();
    Vector3 PointerAtDepth(float depth) const;

    bool _isSelected = false;
    /// Its colour before the pointer came onto it, while the pointer is there.
    std::optional<Color> _color;
    Ref<MeshDeformerView> _meshDeformerView;
    Vector3 _startPosition;

    VRK_COMPONENT(RelocatorView, Component)
};

/// The lens: hovered, it is outlined; tapped, the camera turns about it again.
class LensView final : public Component, public IColliderPointerHandler {
public:
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    void OnMouseUp() override;

private:
    void OnCreated() override;

    Ref<Outline> _outline;

    VRK_COMPONENT(LensView, Component)
};

/// A button of the object list: it puts its shape on the bench.
class ObjectItemView final : public Component {
public:
    void Set(std::string path, std::string name);
    const std::string& MeshName() const { return _name; }

private:
    void OnCreated() override;

    std::string _path;
    std::string _name;

    VRK_COMPONENT(ObjectItemView, Component)
};

class SceneController {
public:
    static void SetListObjets();
    /// Puts the shape at `path` + `name` on the bench in place of the one there, where that one stood or, for
    /// `defaultPosition`, at (0, 0, 10).
    static void SetObject(const std::string& path, const std::string& name, bool defaultPosition);
    static void ScleanChildObjects(const Ref<SceneObject>& parent);
    static void CleanDictionarys();
    /// The object on the bench, if any.
    static Ref<SceneObject> CurrentObject();
};

class UIController {
public:
    static void TogglePanelUI();
    static void OpenPanelUI();
    static void ClosePanelUI();
    static void MoveUIPanel(bool isOpen);
    /// Whether the pointer is over the bench's interface, which then keeps it from the 3D view.
    static bool IsPointerOverUIObject();
};

class LensController {
public:
    static void ChangeFocus();
    static void ChangeFocusData();
    static void ScaleLens();
    static void ChangeTypeLens();
    static void RecalculateObjects();
    static void MoveMarks();
    static void SetDefaultFocus();
    static void SetActiveInputFocus(bool value);
    static void ToggleActiveInputFocus();
    /// "3.00", or "3,00" in the Norwegian languages.
    static std::string FormatNumber(float value);
    /// A number as the user writes it, with a point or in their language a comma, and a "+" if they like; none for
    /// anything else.
    static std::optional<float> ParseNumber(std::string_view text);
    /// Why a focal length cannot be taken, in the user's words; empty where it can: none is what was no number, a lens
    /// has none of 0, nor one that would be written 0.00, and the slider's range holds the others.
    static std::string RefusalOf(std::optional<float> focalLength);
    /// Shows why the last focal length asked for was not taken, or hides the words for one that was.
    static void ShowProblem(const std::string& problem);
};

class MirrorController {
public:
    /// The farthest from the lens that an image is drawn, in the bench's units: its grid reaches 20, and an image
    /// beyond would fill the view and hide the bench.
    static constexpr float FarthestImage = 30;
    /// How far the rays go on past the lens towards an image that is not drawn, or away from a virtual one.
    static constexpr float RayReach = 30;
    /// The see-through image's share of its object's colour.
    static constexpr float VirtualAlpha = 0.35f;
    static void CreateMirrorObject(MeshDeformerView& view);
    /// A virtual image is drawn see-through, a real one as solid as its object.
    static void SeeThroughWhereVirtual(SceneObject& mirror, const SceneObject& object, bool isVirtual);
    /// Places every vertex of the image, or hides the image where the lens makes none.
    static void UpdateMirrorVertices(const SceneObject& object, ObjectState& state);
};

class RaysController {
public:
    /// Each dash of the lines drawn back to a virtual image, and each gap, in the bench's units.
    static constexpr float BackDash = 0.25f;
    /// Every line under the rays' parent, shown or hidden.
    static void RemoveAllLine();
    static void CreateRays(const Ref<SceneObject>& object, ObjectState& state);
    static void UpdateRays(const SceneObject& object, ObjectState& state);
    static void VisibilityRays(bool value);
    /// The middle of the image on the image side, in the bench's space.
    static Vector3 ImageCentre(const ObjectState& state);
    /// The middle of the object's box as its cage has bent it, in the bench's space: what the image's middle is the
    /// image of, and where its distance and rays are measured from.
    static Vector3 ObjectCentre(const SceneObject& object, const ObjectState& state);
};

class DistanceController {
public:
    /// How far behind the lens the words for an image very far away begin.
    static constexpr float FarWordsFromLens = 1;
    static void CreateDistanceText(const Ref<SceneObject>& object, ObjectState& state);
    static void UpdateDistance(const SceneObject& object, ObjectState& state);
    static void VisibilityDistances(bool value);
};

class VertexsController {
public:
    static void CreateVertexs(const Ref<SceneObject>& parent, ObjectState& state);
    static Ref<SceneObject> CreateVertex(const std::string& name, Vector3 position, const Ref<SceneObject>& parent);
    /// The point of the box of eight handles at (u, v, w) of the way from its left, bottom and front.
    static Vector3 Trilinear(const ObjectState& state, Vector3 uvw);
    static void UpdateVertex(std::size_t i, const Bounds& bounds, ObjectState& state, bool isVertexs);
};

class BoundingBoxController {
public:
    static void CreateBoundingBox(const Ref<SceneObject>& parent, ObjectState& state);
};

class CameraController {
public:
    static void SetEnable(bool value);
    static void SetTarget(const Ref<SceneObject>& target);
    static bool CompareTarget(const SceneObject& target);
    static void SetDefaultTarget();
    static void SetDefaultSettings();
    /// Run once per frame: when the screen changes shape, as a phone does when it is turned, the camera moves nearer or
    /// farther so that the screen's shorter side still shows as much of the bench.
    static void FollowScreenShape();
    static void DontMoveCamera();
    static void ShowGrid();
    static void RotationGrid(Vector3 rotation, Vector3 rotationNumbers);
    /// Angles in 0..360.
    static Vector3 EulerAngles360(Quaternion rotation);

private:
    static Routine Freeze();
};

class GridController {
public:
    static void VisibilityGrid(bool value);
};

class SelectedController {
public:
    static void SetClick();
    static void SetColor(const SceneObject& object, Color color);

private:
    static Routine Click();
};

class OutlineController {
public:
    static void ShowOutline(const Ref<Outline>& outline);

private:
    static Routine Blink(Ref<Outline> outline);
};

/// The lens bench's entry: it copies the scene's parts, builds the object list, puts the first shape on the bench and
/// serves the controls.
class ApplicationView final : public Module::Core::ModuleControllerBase {
public:
    static Ref<ApplicationView> Instance() { return ConnectInstance<ApplicationView>(); }

    void Inject(Models::LocalizationModel& localization, SignalBus& signals);

    void Initialize() override;
    void Release() override;

    // The controls
    void ChangeFocusText(const std::string& text);
    void ChangeFocusSlider(float value);
    void TogglePanelUI() { UIController::TogglePanelUI(); }
    void SetDefaultSettings();
    void ShowInputFocus() { LensController::SetActiveInputFocus(true); }
    void HideInputFocus() { LensController::SetActiveInputFocus(false); }
    void ToggleInputFocus() { LensController::ToggleActiveInputFocus(); }
    void ToggleVisibilityGridToggle(bool value) { GridController::VisibilityGrid(value); }
    void ToggleDynamicGrid(bool value) { DataModel::Instance().DynamicGrid = value; }
    void ToggleVisibilityRays(bool value);
    void SetColorPicker(Color value);
    void OnCloseModule() { CloseModule(); }

    SignalBus& Signal() const { return *_signal; }
    bool IsStarted() const { return _isStarted; }

    // Set in the scene.
    Ref<Camera> MainCamera;
    Ref<VRK::SmoothOrbitCam> OrbitCam;
    Ref<SceneObject> MirrorObjects, SourceObjects, RaysObjects, LensObject, MarksF, MarksF_Mirror, Marks2F,
        Marks2F_Mirror, Grid, NumbersGrid, InputFocusParent, ContentStandart, ContentOther;
    Ref<LineRenderer> LineMarks;
    Ref<InputField> InputFocus;
    /// Says why a focal length asked for is not taken.
    Ref<Label> FocusProblem;
    Ref<RectTransform> PanelUI;
    Ref<Slider> SliderFocus;
    Ref<Label> FocusText, TextTypeLens, DynamicGridToggleText, ShowGridToggleText, ShowRaysToggleText,
        TextContentStandart, TextContentOther, TextTitle, ResetText;
    Ref<Toggle> DynamicGridToggle, ShowGridToggle, ShowRaysToggle;
    Ref<Views::HsvColorPicker> BackgroundPicker;
    Ref<Label> TextBackground;
    Ref<Button> ResetButton, PanelButton, HidePanelButton, FocusButton;
    std::string LanguageFile = "resources/texts/lens-bench.xml";

private:
    void OnUpdate() override;
    void CopySceneReferences();
    void SetTexts();
    /// The grid's mesh and its numbers, where the scene has none.
    void BuildGrid();
    void WireControls();

    Models::LocalizationModel* _localizationModel = nullptr;
    Ref<SignalBus> _signal;
    bool _isStarted = false;

    VRK_COMPONENT(ApplicationView, ModuleControllerBase, MainCamera, OrbitCam, MirrorObjects, SourceObjects,
                  RaysObjects, LensObject, MarksF, MarksF_Mirror, Marks2F, Marks2F_Mirror, Grid, NumbersGrid,
                  InputFocusParent, ContentStandart, ContentOther, LineMarks, InputFocus, FocusProblem, PanelUI,
                  SliderFocus, FocusText, TextTypeLens, DynamicGridToggleText, ShowGridToggleText, ShowRaysToggleText,
                  TextContentStandart, TextContentOther, TextTitle, ResetText, DynamicGridToggle, ShowGridToggle,
                  ShowRaysToggle, BackgroundPicker, TextBackground, ResetButton, PanelButton, HidePanelButton,
                  FocusButton, LanguageFile, ChangeFocusText, ChangeFocusSlider, TogglePanelUI, SetDefaultSettings,
                  ShowInputFocus, HideInputFocus, ToggleInputFocus, ToggleVisibilityGridToggle, ToggleDynamicGrid,
                  ToggleVisibilityRays, OnCloseModule)
};

} // namespace VRK::Lens
