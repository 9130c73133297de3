#include "modules/lens/lens_bench.h"

#include <charconv>

#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/signals/accessibility_signals.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/text/icon.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Lens {

VRK_REGISTER_COMPONENT_NAMED(MeshDeformerView, "Lens.MeshDeformerView");
VRK_REGISTER_COMPONENT_NAMED(RelocatorView, "Lens.RelocatorView");
VRK_REGISTER_COMPONENT_NAMED(LensView, "Lens.LensView");
VRK_REGISTER_COMPONENT_NAMED(ObjectItemView, "Lens.ObjectItemView");
VRK_REGISTER_COMPONENT_NAMED(ApplicationView, "Lens.ApplicationView");

namespace {

DataModel& Data() {
    return DataModel::Instance();
}

std::string Word(std::string_view key) {
    return LocalizationController::GetWord(key);
}

float InverseLerpClamped(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Where the object stands before the lens, along its axis.
float ObjectDistance(const SceneObject& object) {
    return object.Position().z;
}

/// The corners of the cage, in the order in which they are made.
struct Corner {
    const char* name;
    Vector3 sign;
};
constexpr Corner Corners[] = {
    {"topBackRight", {1, 1, 1}},     {"topBackLeft", {-1, 1, 1}},       {"topFrontRight", {1, 1, -1}},
    {"topFrontLeft", {-1, 1, -1}},   {"bottomFrontRight", {1, -1, -1}}, {"bottomFrontLeft", {-1, -1, -1}},
    {"bottomBackRight", {1, -1, 1}}, {"bottomBackLeft", {-1, -1, 1}},
};

Vector3 HandleAt(const ObjectState& state, std::string_view name) {
    const auto found = state.Vertexs.find(name);
    return found == state.Vertexs.end() || !found->second ? Vector3{} : found->second->LocalPosition();
}

} // namespace

// The object

void MeshDeformerView::Init() {
    DataModel& data = Data();
    _outline = Object().Find<Outline>();
    const auto renderer = Object().Find<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    _deformingMesh = renderer->OwnMesh();
    ObjectState& state = data.Objects[&Object()];
    state = {};
    state.OriginalVertices = _deformingMesh->Data().positions;
    state.DisplacedVertices = state.OriginalVertices;
    state.DisplacedMirrorVertices = state.OriginalVertices;
    MirrorController::CreateMirrorObject(*this);
    VertexsController::CreateVertexs(Ref<SceneObject>(&Object()), state);
    BoundingBoxController::CreateBoundingBox(Ref<SceneObject>(&Object()), state);
    RaysController::RemoveAllLine();
    RaysController::CreateRays(Ref<SceneObject>(&Object()), state);
    DistanceController::CreateDistanceText(Ref<SceneObject>(&Object()), state);
    if (state.MirrorModel) {
        if (const auto mirror = state.MirrorModel->Find<MeshRenderer>()) _deformingMeshMirror = mirror->GetMesh();
    }
}

void MeshDeformerView::Recalculate() {
    ObjectState* state = Data().Find(Object());
    if (!state || !_deformingMesh) return;
    // The old bounds, which the mesh keeps: the handles stretch the shape between them.
    const Bounds bounds = _deformingMesh->GetBounds();
    for (std::size_t i = 0; i < state->DisplacedVertices.size(); ++i)
        VertexsController::UpdateVertex(i, bounds, *state, true);
    if (state->BoundingBox) {
        const Bounds box = state->BoundingBox->GetBounds();
        for (std::size_t i = 0; i < state->BoundingBoxDisplacedVertices.size(); ++i) {
            VertexsController::UpdateVertex(i, box, *state, false);
        }
    }
    MirrorController::UpdateMirrorVertices(Object(), *state);
    RaysController::UpdateRays(Object(), *state);
    DistanceController::UpdateDistance(Object(), *state);

    _deformingMesh->Edit().positions = state->DisplacedVertices;
    if (_deformingMeshMirror) _deformingMeshMirror->Edit().positions = state->DisplacedMirrorVertices;
    if (state->BoundingBox) state->BoundingBox->Edit().positions = state->BoundingBoxDisplacedVertices;
}

void MeshDeformerView::OnMouseDown() {
    _isPressed = !UIController::IsPointerOverUIObject();
    if (_isPressed) SelectedController::SetClick();
}

void MeshDeformerView::OnMouseUp() {
    if (!std::exchange(_isPressed, false) || !Data().IsClick) return;
    if (!CameraController::CompareTarget(Object())) OutlineController::ShowOutline(_outline);
}

// Dragging

void RelocatorView::OnCreated() {
    if (const auto renderer = Object().Find<Renderer>(); renderer && !renderer->SharedMaterials().empty()) {
        const auto& material = renderer->SharedMaterials().front();
        if (material->Has("_Color")) _color = material->GetColor();
    }
    _meshDeformerView = Object().FindInParents<MeshDeformerView>();
}

Vector3 RelocatorView::PointerAtDepth(float depth) const {
    const Ref<Camera>& camera = Data().MainCamera;
    if (!camera) return Object().Position();
    const Vector2 pointer = ColliderPointer::Current().position;
    return camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void RelocatorView::OnMouseDown() {
    if (UIController::IsPointerOverUIObject() || !Data().MainCamera) return;
    CameraController::SetEnable(false);
    _isSelected = true;
    const float depth = Data().MainCamera->WorldToScreenPoint(Object().Position()).z;
    _startPosition = PointerAtDepth(depth) - Object().Position();
    StartRoutine(this, FollowPointer());
}

Routine RelocatorView::FollowPointer() {
    while (_isSelected) {
        co_await Seconds{Step};
        if (!_isSelected) break;
        MoveToPointer();
    }
}

void RelocatorView::MoveToPointer() {
    if (!Data().MainCamera) return;
    const float depth = Data().MainCamera->WorldToScreenPoint(Object().Position()).z;
    Object().SetPosition(PointerAtDepth(depth) - _startPosition);
    if (!_meshDeformerView) _meshDeformerView = Object().FindInParents<MeshDeformerView>();
    if (_meshDeformerView) _meshDeformerView->Recalculate();
}

void RelocatorView::OnMouseUp() {
    // It ends where it was let go, between two steps too.
    if (_isSelected) MoveToPointer();
    if (_isSelected) CameraController::SetEnable(true);
    _isSelected = false;
    _startPosition = {};
}

void RelocatorView::OnMouseEnter() {
    if (UIController::IsPointerOverUIObject() || !_color) return;
    const Color hover = *_color == Color::Black ? Color(0.6f, 0.6f, 0.6f, 1) : *_color - Color(0.2f, 0.2f, 0.2f, 0);
    SelectedController::SetColor(Object(), hover);
}

void RelocatorView::OnMouseExit() {
    if (_color) SelectedController::SetColor(Object(), *_color);
}

// The lens

void LensView::OnCreated() {
    _outline = Object().Find<Outline>();
}

void LensView::OnMouseEnter() {
    if (_outline) _outline->SetWidth(4);
}

void LensView::OnMouseExit() {
    if (_outline) _outline->SetWidth(0);
}

void LensView::OnMouseDown() {
    SelectedController::SetClick();
}

void LensView::OnMouseUp() {
    if (Data().IsClick && !CameraController::CompareTarget(Object()))
        CameraController::SetTarget(Ref<SceneObject>(&Object()));
}

// The list

void ObjectItemView::Set(std::string path, std::string name) {
    _path = std::move(path);
    _name = std::move(name);
}

void ObjectItemView::OnCreated() {
    if (const auto button = Object().Find<Button>()) {
        button->Clicked.Add(this, [this] { SceneController::SetObject(_path, _name, false); });
    }
}

// The scene

void SceneController::SetListObjets() {
    DataModel& data = Data();
    data.IsOpenUIPanel = false;
    ScleanChildObjects(data.ContentStandart);
    ScleanChildObjects(data.ContentOther);
    const auto primitives = BuiltIn::MeshNames("Primitives");
    data.DefaultNameModels = primitives.empty() ? "" : primitives.front();
    data.DefaultPathModels = "Models/Primitives/";
    for (const auto& [group, content] : {std::pair{std::string("Primitives"), data.ContentStandart},
                                         std::pair{std::string("Other"), data.ContentOther}}) {
        if (!content) continue;
        const auto names = BuiltIn::MeshNames(group);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto item = Instantiate(Service<Templates>().Get(data.ItemObjectTemplate), content);
            item->SetName(data.ItemObjectTemplate + std::to_string(i));
            item->SetLocalScale(Vector3(1));
            const std::string path = "Models/" + group + "/" + names[i];
            if (const auto icon = item->FindInChildren<Icon>(Inactive::Include)) {
                icon->SetName(BuiltIn::IconOf(path).value_or("help_outline"));
            }
            if (const auto text = item->FindChild("Text")) {
                text->Get<Label>()->SetText(Word(names[i]).empty() ? names[i] : Word(names[i]));
                text->SetActive(false);
            }
            item->GetOrAdd<ObjectItemView>()->Set("Models/" + group + "/", names[i]);
        }
    }
}

Ref<SceneObject> SceneController::CurrentObject() {
    const auto& sources = Data().SourceObjects;
    if (!sources) return nullptr;
    for (const auto& child : sources->Children()) {
        if (child && child->Find<MeshDeformerView>()) return child;
    }
    return nullptr;
}

void SceneController::ScleanChildObjects(const Ref<SceneObject>& parent) {
    if (!parent) return;
    for (const auto& child : std::vector(parent->Children())) child->DestroyImmediately();
}

void SceneController::CleanDictionarys() {
    // Everything is kept by the object, and goes with it.
    Data().Objects.clear();
}

void SceneController::SetObject(const std::string& path, const std::string& name, bool defaultPosition) {
    DataModel& data = Data();
    if (!data.SourceObjects || !data.MirrorObjects) return;
    const auto current = CurrentObject();
    const Vector3 kept = current ? current->Position() : Vector3(0, 0, 10);
    const auto mesh = BuiltIn::LoadMesh(path + name);
    if (!mesh) return;
    ScleanChildObjects(data.SourceObjects);
    ScleanChildObjects(data.MirrorObjects);
    CleanDictionarys();
    RaysController::RemoveAllLine();

    const auto object = Instantiate(Service<Templates>().Get(data.MeshObjectTemplate), data.SourceObjects);
    object->SetName(data.ItemObjectTemplate);
    object->SetPosition(defaultPosition ? Vector3(0, 0, 10) : kept);
    const auto renderer = object->GetOrAdd<MeshRenderer>();
    renderer->SetMesh(mesh);
    if (const auto color = BuiltIn::MaterialColorOf(path + name); color && !renderer->SharedMaterials().empty()) {
        renderer->OwnMaterial()->Set("_Color", *color);
    }
    const auto view = object->GetOrAdd<MeshDeformerView>();
    view->Init();
    view->Recalculate();
    CameraController::SetDefaultTarget();
}

// The side panel

void UIController::TogglePanelUI() {
    if (Data().IsOpenUIPanel) {
        ClosePanelUI();
    } else {
        OpenPanelUI();
    }
}

void UIController::OpenPanelUI() {
    if (Data().IsOpenUIPanel) return;
    if (const auto view = ApplicationView::Instance()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{.Text = Word("PanelOpened")});
    }
    MoveUIPanel(false);
}

void UIController::ClosePanelUI() {
    if (!Data().IsOpenUIPanel) return;
    if (const auto view = ApplicationView::Instance()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{.Text = Word("PanelClosed")});
    }
    MoveUIPanel(true);
}

void UIController::MoveUIPanel(bool isOpen) {
    DataModel& data = Data();
    if (data.PanelUI) {
        const auto rect = data.PanelUI->Find<RectTransform>();
        if (rect) {
            const float height = rect->LocalRect().height > 0 ? rect->LocalRect().height : rect->SizeDelta().y;
            const float shift = isOpen ? -height : height;
            rect->SetOffsets({0, rect->OffsetMin().y + shift}, {0, rect->OffsetMax().y + shift});
        }
    }
    data.IsOpenUIPanel = !data.IsOpenUIPanel;
}

bool UIController::IsPointerOverUIObject() {
    const auto hit = Service<EventSystem>().HitTest(ColliderPointer::Current().position);
    return hit && hit->Layer() != Layers::IgnoreRays;
}

// The lens

void LensController::ChangeFocus() {
    ChangeFocusData();
    ScaleLens();
    ChangeTypeLens();
    RecalculateObjects();
    MoveMarks();
    CameraController::DontMoveCamera();
}

std::string LensController::FormatNumber(float value) {
    std::string text = fmt::format("{:.2f}", value);
    const Language language = LocalizationController::CurrentLanguage();
    if (language == Language::Norwegian_NB || language == Language::Norwegian_NN) std::ranges::replace(text, '.', ',');
    return text;
}

std::optional<float> LensController::ParseNumber(std::string_view text) {
    std::string number(text);
    std::erase_if(number, [](char c) { return c == ' '; });
    std::ranges::replace(number, ',', '.');
    if (number.empty() || std::ranges::count(number, '.') > 1) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

void LensController::ChangeFocusData() {
    DataModel& data = Data();
    if (data.SliderFocus) data.Focus = data.SliderFocus->GetValue();
    const std::string value = FormatNumber(data.Focus);
    if (data.InputFocus) data.InputFocus->SetTextSilently(value);
    Module::Core::Utilities::Component::SetText(data.FocusText, Word("FocalLength") + " = " + value + " " + Word("mm"));
    Module::Core::Utilities::Component::SetText(data.TextTypeLens, Word(data.Focus > 0 ? "ConvexLens" : "ConcaveLens"));
}

void LensController::ScaleLens() {
    const auto& lens = Data().LensObject;
    if (!lens) return;
    const Vector3 scale = lens->LocalScale();
    const float z = std::max(std::sqrt(InverseLerpClamped(10, 0, std::abs(Data().Focus)) / 10), 0.05f);
    lens->SetLocalScale({scale.x, scale.y, z});
}

void LensController::ChangeTypeLens() {
    DataModel& data = Data();
    const auto renderer = data.LensObject ? data.LensObject->Find<MeshRenderer>() : nullptr;
    if (!renderer) return;
    const auto bump = [&](float value) {
        if (!renderer->SharedMaterials().empty()) renderer->OwnMaterial()->Set("_BumpScale", value);
    };
    if (data.Focus > 0 && !data.IsConcaveLens) {
        renderer->SetMesh(data.ConvexLensMesh);
        bump(1);
        data.IsConcaveLens = true;
    } else if (data.Focus < 0 && data.IsConcaveLens) {
        renderer->SetMesh(data.ConcaveLensMesh);
        bump(2);
        data.IsConcaveLens = false;
    }
}

void LensController::RecalculateObjects() {
    if (const auto object = SceneController::CurrentObject()) {
        if (const auto view = object->Find<MeshDeformerView>()) view->Recalculate();
    }
}

void LensController::MoveMarks() {
    DataModel& data = Data();
    const float f = data.Focus;
    if (data.MarksF) {
        const Vector3 own = data.MarksF->LocalPosition();
        data.MarksF->SetLocalPosition({own.x, own.y, f});
    }
    if (data.Marks2F) data.Marks2F->SetLocalPosition({0, 0, 2 * f});
    if (data.MarksF_Mirror && data.MarksF) data.MarksF_Mirror->SetLocalPosition(-data.MarksF->LocalPosition());
    if (data.Marks2F_Mirror && data.Marks2F) data.Marks2F_Mirror->SetLocalPosition(-data.Marks2F->LocalPosition());
    if (data.LineMarks && data.Marks2F && data.Marks2F_Mirror) {
        data.LineMarks->SetPoints({data.Marks2F->LocalPosition(), data.Marks2F_Mirror->LocalPosition()});
    }
}

void LensController::SetDefaultFocus() {
    DataModel& data = Data();
    if (data.SliderFocus) data.SliderFocus->SetValueSilently(data.DefaultFocus);
    ChangeFocus();
}

void LensController::SetActiveInputFocus(bool value) {
    DataModel& data = Data();
    if (data.InputFocusParent) data.InputFocusParent->SetActive(value);
    if (!data.InputFocus) return;
    // Shown, it is ready to be typed in.
    if (value) data.InputFocus->Focus();
    data.InputFocus->MoveCaretToEnd();
}

void LensController::ToggleActiveInputFocus() {
    const auto& parent = Data().InputFocusParent;
    SetActiveInputFocus(!(parent && parent->IsActiveSelf()));
}

// The image

void MirrorController::CreateMirrorObject(MeshDeformerView& view) {
    DataModel& data = Data();
    SceneObject& object = view.Object();
    if (!data.MirrorObjects || !view.DeformingMesh()) return;
    const auto copy = Instantiate(object, data.MirrorObjects);
    copy->SetLocalPosition({});
    copy->SetLocalRotation(Quaternion(1, 0, 0, 0));
    copy->SetLocalScale(Vector3(1));
    copy->SetName(object.Name());
    const auto mesh = std::make_shared<Mesh>(view.DeformingMesh()->Data());
    if (const auto renderer = copy->Find<MeshRenderer>()) renderer->SetMesh(mesh);
    for (const auto& deformer : copy->FindAll<MeshDeformerView>()) deformer->DestroyImmediately();
    for (const auto& relocator : copy->FindAll<RelocatorView>()) relocator->DestroyImmediately();
    for (const auto& collider : copy->FindAll<Collider>()) collider->DestroyImmediately();
    for (const auto& outline : copy->FindAll<Outline>()) outline->DestroyImmediately();
    data.Objects[&object].MirrorModel = copy;
}

void MirrorController::UpdateMirrorVertices(const SceneObject& object, ObjectState& state) {
    const DataModel& data = Data();
    const float u = ObjectDistance(object);
    const auto image = ImageOf(data.Focus, u);
    state.HasImage = image.has_value() && state.MirrorModel && data.MirrorObjects;
    if (state.MirrorModel) state.MirrorModel->SetActive(state.HasImage);
    if (!state.HasImage) {
        state.MinVertices = state.MaxVertices = {};
        return;
    }
    state.MinVertices = Vector3(100000);
    state.MaxVertices = Vector3(-100000);
    const Matrix4& toWorld = object.LocalToWorld();
    const Matrix4 toImage = data.MirrorObjects->WorldToLocal();
    for (std::size_t i = 0; i < state.DisplacedVertices.size(); ++i) {
        const Vector3 world = TransformPoint(toWorld, state.DisplacedVertices[i]);
        const Vector3 local = TransformPoint(toImage, ImagePoint(*image, u, world));
        state.DisplacedMirrorVertices[i] = local;
        state.MinVertices = glm::min(state.MinVertices, local);
        state.MaxVertices = glm::max(state.MaxVertices, local);
    }
    // An upright image is mirrored twice, by the lens law and by the image side: its light falls as on the object.
    if (const auto renderer = state.MirrorModel->Find<MeshRenderer>(); renderer && renderer->GetMesh()) {
        const auto& source = object.Find<MeshRenderer>()->GetMesh()->Data().normals;
        std::vector<Vector3>& normals = renderer->GetMesh()->Edit().normals;
        if (normals.size() == source.size()) {
            const float m = image->magnification;
            for (std::size_t i = 0; i < normals.size(); ++i) {
                const Vector3 n{-m * source[i].x, -m * source[i].y, source[i].z};
                normals[i] = glm::length(n) > 0 ? glm::normalize(n) : source[i];
            }
        }
    }
}

// Rays and distances

Vector3 RaysController::ImageCentre(const ObjectState& state) {
    const Vector3 c = (state.MinVertices + state.MaxVertices) / 2.0f;
    const auto& mirror = Data().MirrorObjects;
    return mirror ? mirror->TransformPoint(c) : Vector3(-c.x, -c.y, c.z);
}

void RaysController::RemoveAllLine() {
    const auto& parent = Data().RaysObjectsTran;
    if (!parent) return;
    // Hidden ones too, or a new object would keep the rays of the last.
    for (const auto& line : parent->FindAllInChildren<LineRenderer>(Inactive::Include))
        line->Object().DestroyImmediately();
}

void RaysController::CreateRays(const Ref<SceneObject>& object, ObjectState& state) {
    const auto& parent = Data().RaysObjectsTran;
    if (!parent) return;
    const SceneObject& line = Service<Templates>().Get(Data().LineRaysTemplate);
    const auto make = [&](const char* colour) {
        const auto copy = Instantiate(line, parent);
        copy->SetName(object->Name());
        copy->SetPosition(object->Position());
        copy->SetLocalScale(Vector3(1));
        const auto renderer = copy->Get<LineRenderer>();
        renderer->SetPoints({{}, {}, {}});
        if (const auto color = Color::Parse(colour); color && !renderer->SharedMaterials().empty())
            renderer->OwnMaterial()->Set("_Color", *color);
        return renderer;
    };
    state.RaysCenter = make("#F2C94C");
    state.RaysUp = make("#EB5757");
    state.RaysDown = make("#27AE60");
}

void RaysController::UpdateRays(const SceneObject& object, ObjectState& state) {
    const Vector3 start = object.Position();
    const std::pair<Ref<LineRenderer>, Vector3> rays[] = {
        {state.RaysCenter, {0, 0, 0}}, {state.RaysUp, {0, 4, 0}}, {state.RaysDown, {0, -4, 0}}};
    for (const auto& [ray, middle] : rays) {
        if (!ray) continue;
        ray->SetWorldSpace(true);
        if (state.HasImage) {
            ray->SetPoints({start, middle, ImageCentre(state)});
        } else {
            // From the focal plane the rays leave the lens side by side, along the one through its middle.
            const Vector3 along = glm::length(start) > 0 ? -glm::normalize(start) : Vector3(0, 0, -1);
            ray->SetPoints({start, middle, middle + along * 30.0f});
        }
    }
}

void RaysController::VisibilityRays(bool value) {
    Data().VisibilityRays = value;
    if (Data().RaysObjectsTran) Data().RaysObjectsTran->SetActive(value);
}

void DistanceController::CreateDistanceText(const Ref<SceneObject>& object, ObjectState& state) {
    const SceneObject& text = Service<Templates>().Get(Data().DistanceTemplate);
    const auto make = [&](const char* name) {
        const auto copy = Instantiate(text, object);
        copy->SetName(name);
        copy->SetActive(Data().VisibilityRays);
        return copy->FindInChildren<Label>(Inactive::Include);
    };
    state.DistanceMirrorObject = make("DistanceMirrorObject");
    state.DistanceSourceObject = make("DistanceSourceObject");
}

void DistanceController::UpdateDistance(const SceneObject& object, ObjectState& state) {
    const auto place = [](const Ref<Label>& label, Vector3 at, float distance, bool isShown) {
        if (!label) return;
        SceneObject& holder = *label->Object().FindInParents<Canvas>()->Object().Parent();
        holder.SetActive(isShown && Data().VisibilityRays);
        holder.SetPosition(at);
        label->SetText(LensController::FormatNumber(distance) + " " + Word("mm"));
    };
    const Vector3 image = RaysController::ImageCentre(state);
    // A virtual image stands on the object's side, where its distance would be written over the object's: it goes a
    // line and a quarter lower, by the height of the words' canvas.
    Vector3 lower{0};
    if (state.HasImage && state.DistanceMirrorObject && image.z * object.LocalPosition().z > 0) {
        const SceneObject& canvas = state.DistanceMirrorObject->Object().FindInParents<Canvas>()->Object();
        lower.y = 1.25f * canvas.Get<RectTransform>()->Size().y * canvas.LocalScale().y;
    }
    place(state.DistanceMirrorObject, image / 2.0f - lower, glm::length(image), state.HasImage);
    place(state.DistanceSourceObject, object.LocalPosition() / 2.0f, glm::length(object.Position()), true);
}

void DistanceController::VisibilityDistances(bool value) {
    const auto object = SceneController::CurrentObject();
    ObjectState* state = object ? Data().Find(*object) : nullptr;
    if (!state) return;
    for (const auto& label : {state->DistanceMirrorObject, state->DistanceSourceObject}) {
        if (label)
            label->Object().FindInParents<Canvas>()->Object().Parent()->SetActive(
                value && (label != state->DistanceMirrorObject || state->HasImage));
    }
}

// The cage

void VertexsController::CreateVertexs(const Ref<SceneObject>& parent, ObjectState& state) {
    const auto renderer = parent->Find<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    const Bounds bounds = renderer->GetMesh()->GetBounds();
    const auto box = parent->GetOrAdd<BoxCollider>();
    box->SetCenter(bounds.Center());
    box->SetSize(bounds.Size());
    const Vector3 half = bounds.Size() / 2.0f;
    for (const Corner& corner : Corners) {
        state.Vertexs[corner.name] = CreateVertex(corner.name, corner.sign * half, parent);
    }
}

Ref<SceneObject> VertexsController::CreateVertex(const std::string& name, Vector3 position,
                                                 const Ref<SceneObject>& parent) {
    const auto vertex = Instantiate(Service<Templates>().Get(Data().VertexTemplate), parent);
    vertex->SetLocalPosition(position);
    vertex->SetName(name);
    vertex->SetActive(true);
    return vertex;
}

Vector3 VertexsController::Trilinear(const ObjectState& state, Vector3 uvw) {
    const auto at = [&](const char* name) { return HandleAt(state, name); };
    const float u = uvw.x, v = uvw.y, w = uvw.z;
    const Vector3 frontBottom = Lerp(at("bottomFrontLeft"), at("bottomFrontRight"), u);
    const Vector3 frontTop = Lerp(at("topFrontLeft"), at("topFrontRight"), u);
    const Vector3 backBottom = Lerp(at("bottomBackLeft"), at("bottomBackRight"), u);
    const Vector3 backTop = Lerp(at("topBackLeft"), at("topBackRight"), u);
    return Lerp(Lerp(frontBottom, frontTop, v), Lerp(backBottom, backTop, v), w);
}

void VertexsController::UpdateVertex(std::size_t i, const Bounds& bounds, ObjectState& state, bool isVertexs) {
    const auto& source = isVertexs ? state.OriginalVertices : state.BoundingBoxOriginalVertices;
    auto& target = isVertexs ? state.DisplacedVertices : state.BoundingBoxDisplacedVertices;
    const float factor = isVertexs ? 1.0f : 1.1f;
    const Vector3 p = source[i];
    const Vector3 uvw{InverseLerpClamped(bounds.min.x, bounds.max.x, p.x),
                      InverseLerpClamped(bounds.min.y, bounds.max.y, p.y),
                      InverseLerpClamped(bounds.min.z, bounds.max.z, p.z)};
    target[i] = Trilinear(state, uvw) * factor;
}

void BoundingBoxController::CreateBoundingBox(const Ref<SceneObject>& parent, ObjectState& state) {
    const SceneObject& box = Service<Templates>().Get(Data().BoundingBoxTemplate);
    const auto copy = Instantiate(box, parent);
    copy->SetName(box.Name());
    copy->SetPosition(parent->Position());
    copy->SetLocalScale(Vector3(1));
    const auto renderer = copy->Find<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) return;
    state.BoundingBox = renderer->OwnMesh();
    state.BoundingBoxOriginalVertices = state.BoundingBox->Data().positions;
    state.BoundingBoxDisplacedVertices = state.BoundingBoxOriginalVertices;
}

// The camera, the grid and what a tap shows

void CameraController::SetEnable(bool value) {
    if (Data().SmoothOrbitCamera) Data().SmoothOrbitCamera->SetEnabled(value);
}

void CameraController::SetTarget(const Ref<SceneObject>& target) {
    if (Data().SmoothOrbitCamera) Data().SmoothOrbitCamera->SetTarget(target);
}

bool CameraController::CompareTarget(const SceneObject& target) {
    return Data().SmoothOrbitCamera && Data().SmoothOrbitCamera->target.Get() == &target;
}

void CameraController::SetDefaultTarget() {
    SetTarget(Data().LensObject);
}

void CameraController::SetDefaultSettings() {
    auto& camera = Data().SmoothOrbitCamera;
    if (!camera) return;
    if (camera->yMinLimit != 0 || camera->yMaxLimit != 0 || camera->xMinLimit != 0 || camera->xMaxLimit != 0) {
        camera->yMinLimit = camera->yMaxLimit = camera->xMinLimit = camera->xMaxLimit = 0;
    }
}

void CameraController::DontMoveCamera() {
    DataModel& data = Data();
    data.CurentTimeLimitToMoveCamera = 0.2f;
    if (data.IsMoveCamera && data.RoutineHost) StartRoutine(data.RoutineHost, Freeze());
}

Routine CameraController::Freeze() {
    Data().IsMoveCamera = false;
    SetEnable(false);
    while (Data().CurentTimeLimitToMoveCamera > 0) {
        Data().CurentTimeLimitToMoveCamera -= 0.05f;
        co_await Seconds{0.05f};
    }
    LensController::SetActiveInputFocus(false);
    SetEnable(true);
    Data().IsMoveCamera = true;
}

Vector3 CameraController::EulerAngles360(Quaternion rotation) {
    Vector3 angles = ToEuler(rotation);
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = std::fmod(angles[axis], 360.0f);
        if (angles[axis] < 0) angles[axis] += 360;
    }
    return angles;
}

void CameraController::ShowGrid() {
    const DataModel& data = Data();
    Vector3 rotation{0, -1, 0}, numbers{0, 0, 0};
    if (data.DynamicGrid && data.SmoothOrbitCamera) {
        const Vector3 angles = EulerAngles360(data.SmoothOrbitCamera->Object().Rotation());
        const float pitch = angles.x, yaw = angles.y;
        if ((pitch > 45 && pitch < 90) || (pitch > 270 && pitch < 315)) {
            rotation = {0, -1, 0};
            numbers = {0, 0, -1};
        } else if ((yaw > 45 && yaw < 135) || (yaw > 230 && yaw < 315)) {
            rotation = {0, 0, -1};
            numbers = {0, 0, 0};
        } else {
            rotation = {-1, 0, 0};
            numbers = {0, 1, 0};
        }
    }
    RotationGrid(rotation, numbers);
}

void CameraController::RotationGrid(Vector3 rotation, Vector3 rotationNumbers) {
    const DataModel& data = Data();
    if (!data.Grid) return;
    const Quaternion wanted = FromEuler(rotation * 90.0f);
    if (std::abs(glm::dot(data.Grid->Rotation(), wanted)) > 0.99999f) return;
    data.Grid->SetRotation(wanted);
    if (data.NumbersGrid) data.NumbersGrid->SetRotation(FromEuler(rotationNumbers * 90.0f));
}

void GridController::VisibilityGrid(bool value) {
    if (Data().Grid) Data().Grid->SetActive(value);
    if (Data().NumbersGrid) Data().NumbersGrid->SetActive(value);
}

void SelectedController::SetClick() {
    if (Data().RoutineHost) StartRoutine(Data().RoutineHost, Click());
}

Routine SelectedController::Click() {
    Data().IsClick = true;
    co_await Seconds{0.1f};
    Data().IsClick = false;
}

void SelectedController::SetColor(const SceneObject& object, Color color) {
    const auto renderer = object.Find<Renderer>();
    if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()->Has("_Color")) return;
    renderer->OwnMaterial()->Set("_Color", color);
}

void OutlineController::ShowOutline(const Ref<Outline>& outline) {
    if (outline && Data().RoutineHost) StartRoutine(Data().RoutineHost, Blink(outline));
}

Routine OutlineController::Blink(Ref<Outline> outline) {
    outline->SetWidth(10);
    while (outline && outline->Width() > 0) {
        outline->SetWidth(outline->Width() - 0.7f);
        co_await Seconds{0.1f};
    }
    if (outline) outline->SetWidth(0);
}

// The entry

void ApplicationView::Inject(Models::LocalizationModel& localization, SignalBus& signals) {
    _localizationModel = &localization;
    _signal = Ref<SignalBus>(&signals);
}

void ApplicationView::Initialize() {
    ModuleControllerBase::Initialize();
    // Nothing of an earlier run: the lens, the rays and the grid start as the controls do.
    DataModel::Reset();
    DataModel& data = Data();
    data.MainCamera = MainCamera;
    data.SmoothOrbitCamera = OrbitCam;
    data.LensObject = LensObject;
    data.MarksF = MarksF;
    data.Marks2F = Marks2F;
    data.MarksF_Mirror = MarksF_Mirror;
    data.Marks2F_Mirror = Marks2F_Mirror;
    data.LineMarks = LineMarks;
    data.MirrorObjects = MirrorObjects;
    data.SourceObjects = SourceObjects;
    data.RaysObjectsTran = RaysObjects;
    data.Grid = Grid;
    data.NumbersGrid = NumbersGrid;
    data.PanelUI = PanelUI ? Ref<SceneObject>(&PanelUI->Object()) : nullptr;
    data.SliderFocus = SliderFocus;
    data.InputFocus = InputFocus;
    data.InputFocusParent = InputFocusParent;
    data.FocusText = FocusText;
    data.TextTypeLens = TextTypeLens;
    data.ContentStandart = ContentStandart;
    data.ContentOther = ContentOther;
    data.RoutineHost = this;
    data.ConvexLensMesh = BuiltIn::LoadMesh("convexLens");
    data.ConcaveLensMesh = BuiltIn::LoadMesh("concaveLens");
    if (MainCamera) {
        data.DefaultCameraPosition = MainCamera->Object().Position();
        data.DefaultCameraRotation = MainCamera->Object().Rotation();
    }

    try {
        LocalizationController::Init(_localizationModel->CurrentLanguageCultureCode(),
                                     ReadFile(InstallFolder() / LanguageFile));
    } catch (const std::exception& failure) {
        return Abandon(FailureKeys::Module, failure.what());
    }
    SceneController::SetListObjets();
    Module::Core::Utilities::Component::SetText(DynamicGridToggleText, Word("DynamicGrid"));
    Module::Core::Utilities::Component::SetText(ShowGridToggleText, Word("ShowGrid"));
    Module::Core::Utilities::Component::SetText(ShowRaysToggleText, Word("ShowRays"));
    Module::Core::Utilities::Component::SetText(TextContentStandart, Word("Primitives"));
    Module::Core::Utilities::Component::SetText(TextContentOther, Word("Other"));
    Module::Core::Utilities::Component::SetText(TextTitle, Word("SelectModelFromTheList"));
    Module::Core::Utilities::Component::SetText(ResetText, Word("Reset"));
    Module::Core::Utilities::Component::SetText(TextBackground, Word("Background"));

    if (Grid) {
        if (const auto renderer = Grid->Find<MeshRenderer>(); renderer && !renderer->GetMesh())
            renderer->SetMesh(std::make_shared<Mesh>(BuiltIn::Grid()));
    }
    if (NumbersGrid && NumbersGrid->Children().empty()) {
        // The distances along the axis, every second unit.
        for (int at = -20; at <= 20; at += 2) {
            const auto number = Instantiate(Service<Templates>().Get(Data().NumberTemplate), NumbersGrid);
            number->SetLocalPosition({0, -0.45f, static_cast<float>(at)});
            if (const auto label = number->FindInChildren<Label>(Inactive::Include)) label->SetText(std::to_string(at));
        }
    }
    if (MirrorObjects) {
        const Vector3 scale = MirrorObjects->LocalScale();
        MirrorObjects->SetLocalScale({-scale.x, -scale.y, scale.z});
    }
    // The controls start as a fresh bench is.
    if (DynamicGridToggle) DynamicGridToggle->SetOn(true);
    if (ShowGridToggle) ShowGridToggle->SetOn(true);
    if (ShowRaysToggle) ShowRaysToggle->SetOn(true);
    GridController::VisibilityGrid(true);
    RaysController::VisibilityRays(true);
    LensController::SetActiveInputFocus(false);
    if (SliderFocus) SliderFocus->ValueChanged.Add(this, &ApplicationView::ChangeFocusSlider);
    if (InputFocus) InputFocus->Submitted.Add(this, &ApplicationView::ChangeFocusText);
    if (DynamicGridToggle) DynamicGridToggle->ValueChanged.Add(this, &ApplicationView::ToggleDynamicGrid);
    if (ShowGridToggle) ShowGridToggle->ValueChanged.Add(this, &ApplicationView::ToggleVisibilityGridToggle);
    if (ShowRaysToggle) ShowRaysToggle->ValueChanged.Add(this, &ApplicationView::ToggleVisibilityRays);
    if (ResetButton) ResetButton->Clicked.Add(this, &ApplicationView::SetDefaultSettings);
    if (BackgroundPicker) BackgroundPicker->OnValueChanged.Add(this, &ApplicationView::SetColorPicker);
    if (PanelButton) PanelButton->Clicked.Add(this, &ApplicationView::TogglePanelUI);
    if (HidePanelButton) HidePanelButton->Clicked.Add(this, &ApplicationView::TogglePanelUI);
    if (FocusButton) FocusButton->Clicked.Add(this, &ApplicationView::ToggleInputFocus);

    LensController::ChangeFocus();
    SetDefaultSettings();
    _isStarted = true;
}

void ApplicationView::Release() {
    DataModel::Reset();
    ModuleControllerBase::Release();
}

void ApplicationView::OnUpdate() {
    if (!_isStarted) return;
    CameraController::SetDefaultSettings();
    CameraController::ShowGrid();
}

void ApplicationView::ChangeFocusText(const std::string& text) {
    // What is no number leaves the focal length as it was, and the field shows it again.
    if (const auto value = LensController::ParseNumber(text); value && SliderFocus)
        SliderFocus->SetValueSilently(*value);
    LensController::ChangeFocus();
}

void ApplicationView::ChangeFocusSlider(float) {
    LensController::ChangeFocus();
}

void ApplicationView::SetDefaultSettings() {
    LensController::SetDefaultFocus();
    SceneController::SetObject(Data().DefaultPathModels, Data().DefaultNameModels, true);
}

void ApplicationView::ToggleVisibilityRays(bool value) {
    RaysController::VisibilityRays(value);
    DistanceController::VisibilityDistances(value);
}

void ApplicationView::SetColorPicker(Color value) {
    if (!MainCamera) return;
    MainCamera->SetClearMode(ClearMode::Color);
    MainCamera->SetBackgroundColor(value);
}

} // namespace VRK::Lens
