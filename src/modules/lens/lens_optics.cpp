/*
 * Carries a change of focal length, or of the object, through to the lens, the image, the rays and
 * the distance labels. ChangeFocus copies the slider's value into the shared DataModel, and the
 * steps after it read Focus from there. For an object, UpdateMirrorVertices decides whether there
 * is an image, one too far off, or none, and records that with the image's bounds in ObjectState.
 * UpdateRays and UpdateDistance read those results, so they have to run after it. The object
 * stands at positive z, a real image at negative z.
 */
#include <charconv>

#include "modules/framework/utilities/utilities.h"
#include "modules/lens/lens_helpers.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"

namespace VRK::Lens {

// The lens

void LensController::ChangeFocus() {
    // Has to come first: it writes Focus, which the scale, the lens's mesh and the marks are then
    // worked out from.
    ChangeFocusData();
    ScaleLens();
    ChangeTypeLens();
    RecalculateObjects();
    MoveMarks();
    CameraController::DontMoveCamera();
}

std::string LensController::FormatNumber(float value) {
    return Module::Texts::WithDecimalMark(LocalizationController::CurrentLanguage(), fmt::format("{:.2f}", value));
}

std::optional<float> LensController::ParseNumber(std::string_view text) {
    std::string number(text);
    std::erase_if(number, [](char c) { return c == ' '; });
    // Either decimal mark is taken, whatever the language: "1 234,5" becomes 1234.5. A grouping
    // mark beside a decimal one leaves two points, so "1,234.5" is refused below.
    std::ranges::replace(number, ',', '.');
    // from_chars does not accept a leading plus.
    if (number.starts_with('+')) number.erase(0, 1);
    if (number.empty() || std::ranges::count(number, '.') > 1) return std::nullopt;
    float value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole text must have been used, so "3mm" is refused rather than read as 3. from_chars
    // also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string LensController::RefusalOf(std::optional<float> asked) {
    const DataModel& data = Data();
    // Each refusal tells which focal length stays in force. Nothing is changed here; an empty
    // result means that the number is accepted.
    const std::string kept = FormatNumber(data.Focus) + " " + Word("mm");
    if (!asked) return fmt::format(fmt::runtime(Word("FocalLengthNotNumber")), kept);
    const float focalLength = *asked;
    // What would be written 0.00 is no lens either: its marks would all stand on it.
    if (std::abs(focalLength) < 0.005f) return fmt::format(fmt::runtime(Word("FocalLengthNotZero")), kept);
    // Both ends of the slider's range are allowed. Without a slider there is no range to test.
    if (data.SliderFocus && (focalLength < data.SliderFocus->Min() || focalLength > data.SliderFocus->Max())) {
        return fmt::format(fmt::runtime(Word("FocalLengthRange")), FormatNumber(data.SliderFocus->Min()),
                           FormatNumber(data.SliderFocus->Max()), kept);
    }
    return {};
}

void LensController::ShowProblem(const std::string& problem) {
    const auto& label = Data().FocusProblem;
    if (!label) return;
    label->SetText(problem);
    // An empty text hides the label, which is how a caller takes an earlier problem back.
    label->Object().SetActive(!problem.empty());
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
    // The clamped part is 1 − |f| / 10, so a stronger lens is thicker: f = 3 gives √(0.7 / 10) ≈
    // 0.26. From |f| = 9.75 on, the floor of 0.05 takes over and keeps the lens from going flat.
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
    // The flag is true once the convex mesh has been set and false once the concave one has, so
    // the mesh is exchanged only when the sign of Focus changes. Going from 3 to 4 does nothing,
    // from 3 to −3 swaps. Zero matches neither branch and leaves the lens as it is.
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
    // The mirrored marks are the negated positions of the first two, so those must be placed
    // before. With f = 3 the marks stand at z = 3, 6, −3 and −6, and the line runs from 6 to −6; a
    // negative f swaps the sides.
    if (data.MarksF_Mirror && data.MarksF) data.MarksF_Mirror->SetLocalPosition(-data.MarksF->LocalPosition());
    if (data.Marks2F_Mirror && data.Marks2F) data.Marks2F_Mirror->SetLocalPosition(-data.Marks2F->LocalPosition());
    if (data.LineMarks && data.Marks2F && data.Marks2F_Mirror) {
        data.LineMarks->SetPoints({data.Marks2F->LocalPosition(), data.Marks2F_Mirror->LocalPosition()});
    }
}

void LensController::SetDefaultFocus() {
    DataModel& data = Data();
    // ChangeFocus takes the value from the slider, so the default has to be put there first.
    if (data.SliderFocus) data.SliderFocus->SetValueSilently(data.DefaultFocus);
    ChangeFocus();
    // What was said of a refused focal length is no longer so.
    ShowProblem({});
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
    // Leaving here means that no MirrorModel is set, which UpdateMirrorVertices treats as having
    // no image to show.
    if (!data.MirrorObjects || !view.DeformingMesh()) return;
    const auto copy = Instantiate(object, data.MirrorObjects);
    // The copy sits on its parent without any transform of its own, because the image's vertices
    // are worked out in the space of MirrorObjects. Any offset, turn or scale here would be
    // applied on top of them.
    copy->SetLocalPosition({});
    copy->SetLocalRotation(Quaternion(1, 0, 0, 0));
    copy->SetLocalScale(Vector3(1));
    copy->SetName(object.Name());
    // A mesh of its own, since the image's normals are written into it and must not reach the
    // object's mesh.
    const auto mesh = std::make_shared<Mesh>(view.DeformingMesh()->Data());
    if (const auto renderer = copy->Find<MeshRenderer>()) renderer->SetMesh(mesh);
    // Instantiate brings the object's components along; the image is only to be looked at, so
    // those for deforming, moving, picking and outlining are taken off.
    for (const auto& deformer : copy->FindAll<MeshDeformerView>()) deformer->DestroyImmediately();
    for (const auto& relocator : copy->FindAll<RelocatorView>()) relocator->DestroyImmediately();
    for (const auto& collider : copy->FindAll<Collider>()) collider->DestroyImmediately();
    for (const auto& outline : copy->FindAll<Outline>()) outline->DestroyImmediately();
    data.Objects[&object].MirrorModel = copy;
}

void MirrorController::SeeThroughWhereVirtual(SceneObject& mirror, const SceneObject& object, bool isVirtual) {
    const auto renderer = mirror.Find<MeshRenderer>();
    const auto source = object.Find<MeshRenderer>();
    if (!renderer || !source || source->SharedMaterials().empty()) return;
    const Material& own = *source->SharedMaterials().front();
    // Whether the image is a ghost now is read from its material, whose alpha is then lower than
    // the object's, so no flag has to be kept in step. The material is replaced only when this
    // differs from what is wanted, not on each update.
    const bool isSeeThrough = renderer->SharedMaterials().front()->GetColor("_Color").a < own.GetColor("_Color").a;
    if (isVirtual == isSeeThrough) return;
    // As optics books draw it: where no light truly meets, the image is a ghost that the object shows through.
    auto material = std::make_shared<Material>(own);
    if (isVirtual) {
        material->SetRenderMode(RenderMode::Fade);
        material->Set("_Color", own.GetColor("_Color").WithAlpha(VirtualAlpha));
    }
    // Both ways start from a fresh copy of the object's material, so a real image gets back the
    // full colour and render mode.
    renderer->SetSharedMaterials({std::move(material)});
}

void MirrorController::UpdateMirrorVertices(const SceneObject& object, ObjectState& state) {
    const DataModel& data = Data();
    const float u = ObjectDistance(object);
    const auto image = ImageOf(data.Focus, u);
    // Cleared first, or an image that has come back within reach would still count as far off.
    state.FarImageCentre.reset();
    if (image && std::abs(image->distance) > FarthestImage) {
        state.FarImageCentre = ImagePoint(*image, u, RaysController::ObjectCentre(object, state));
    }
    state.HasImage = image.has_value() && !state.FarImageCentre && state.MirrorModel && data.MirrorObjects;
    // ImageOf also gives none for an object at the lens or for a zero focal length; both are ruled
    // out here, which leaves the focal plane.
    state.IsInFocalPlane = !image && u > 0 && data.Focus != 0;
    if (state.MirrorModel) state.MirrorModel->SetActive(state.HasImage);
    if (!state.HasImage) {
        // With no image the bounds are zeroed, so that ImageCentre does not go on giving the
        // middle of the last one.
        state.MinVertices = state.MaxVertices = {};
        return;
    }
    // Starts beyond anything expected on the bench, with low and high exchanged, so the first
    // vertex replaces both.
    state.MinVertices = Vector3(100000);
    state.MaxVertices = Vector3(-100000);
    const Matrix4& toWorld = object.LocalToWorld();
    const Matrix4 toImage = data.MirrorObjects->WorldToLocal();
    for (std::size_t i = 0; i < state.DisplacedVertices.size(); ++i) {
        // The lens law holds in world space, with the lens at the origin, so each vertex goes from
        // object to world, through ImagePoint, and then into the space of MirrorObjects.
        const Vector3 world = TransformPoint(toWorld, state.DisplacedVertices[i]);
        const Vector3 local = TransformPoint(toImage, ImagePoint(*image, u, world));
        // Written by index without resizing: DisplacedMirrorVertices must already be as long as
        // DisplacedVertices.
        state.DisplacedMirrorVertices[i] = local;
        state.MinVertices = glm::min(state.MinVertices, local);
        state.MaxVertices = glm::max(state.MaxVertices, local);
    }
    SeeThroughWhereVirtual(*state.MirrorModel, object, image->distance < 0);
    // An upright image is mirrored twice, by the lens law and by the image side: its light falls as on the object.
    if (const auto renderer = state.MirrorModel->Find<MeshRenderer>(); renderer && renderer->GetMesh()) {
        const auto& source = object.Find<MeshRenderer>()->GetMesh()->Data().normals;
        std::vector<Vector3>& normals = renderer->GetMesh()->Edit().normals;
        // Normals are matched by index, so meshes with different counts are left alone.
        if (normals.size() == source.size()) {
            const float m = image->magnification;
            for (std::size_t i = 0; i < normals.size(); ++i) {
                const Vector3 n{-m * source[i].x, -m * source[i].y, source[i].z};
                // Normalizing a zero vector would give NaN, so the source's normal is used
                // instead.
                normals[i] = glm::length(n) > 0 ? glm::normalize(n) : source[i];
            }
        }
    }
}

// Rays and distances

Vector3 RaysController::ObjectCentre(const SceneObject& object, const ObjectState& state) {
    // The middle of the bounding box, not the mean of the vertices: corners (−1, 0, 0) and (3, 2,
    // 0) give (1, 1, 0), however many vertices lie at either end. It is found in object space and
    // then taken to the world.
    if (state.DisplacedVertices.empty()) return object.Position();
    Vector3 low = state.DisplacedVertices.front(), high = low;
    for (const Vector3& vertex : state.DisplacedVertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return object.TransformPoint((low + high) / 2.0f);
}

Vector3 RaysController::ImageCentre(const ObjectState& state) {
    const Vector3 c = (state.MinVertices + state.MaxVertices) / 2.0f;
    const auto& mirror = Data().MirrorObjects;
    // Without the parent, a half turn about z stands in for its transform.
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
        // Three points to begin with; UpdateRays sets the real start, bend at the lens and end.
        renderer->SetPoints({{}, {}, {}});
        if (const auto color = Color::Parse(colour); color && !renderer->SharedMaterials().empty())
            renderer->OwnMaterial()->Set("_Color", *color);
        return renderer;
    };
    state.RaysCenter = make("#F2C94C");
    state.RaysUp = make("#EB5757");
    state.RaysDown = make("#27AE60");
    // The solid rays must exist by now, because the pairs copy their references and the dashed
    // lines take their colours. The state's own fields are reached by pointer, so that the new
    // lines are stored in them.
    for (auto& [back, ray] : {std::pair{&state.BackCenter, state.RaysCenter}, std::pair{&state.BackUp, state.RaysUp},
                              std::pair{&state.BackDown, state.RaysDown}}) {
        *back = make("#FFFFFF");
        if (!(*back)->SharedMaterials().empty() && !ray->SharedMaterials().empty()) {
            (*back)->OwnMaterial()->Set("_Color", ray->SharedMaterials().front()->GetColor("_Color"));
            (*back)->OwnMaterial()->Set("_Dash", BackDash);
        }
        (*back)->Object().SetName(object->Name() + " back");
    }
}

void RaysController::UpdateRays(const SceneObject& object, ObjectState& state) {
    // From the middle of the object's box, as the image's ends at the middle of its own.
    const Vector3 start = ObjectCentre(object, state);
    // The bend points lie in the lens's plane, z = 0: one in the middle, the others 4 above and
    // below it.
    const std::tuple<Ref<LineRenderer>, Ref<LineRenderer>, Vector3> rays[] = {
        {state.RaysCenter, state.BackCenter, {0, 0, 0}},
        {state.RaysUp, state.BackUp, {0, 4, 0}},
        {state.RaysDown, state.BackDown, {0, -4, 0}}};
    const Vector3 image = ImageCentre(state);
    // A virtual image stands on the object's side: the rays go on through the lens, spreading, and only their lines
    // drawn back through it meet there.
    const bool isVirtual = state.HasImage && image.z > 0;
    for (const auto& [ray, back, middle] : rays) {
        if (!ray) continue;
        ray->SetWorldSpace(true);
        if (back) {
            back->SetWorldSpace(true);
            back->Object().SetActive(isVirtual);
            if (isVirtual) back->SetPoints({middle, image});
        }
        // The ray leaves the lens straight away from the image. With the image at (0, 0, 6) and
        // the bend at (0, 4, 0), it heads along (0, 4, −6), up and away, and its dashed line runs
        // back to the image.
        if (isVirtual) {
            ray->SetPoints({start, middle, middle + Normalized(middle - image) * MirrorController::RayReach});
        } else if (state.HasImage) {
            ray->SetPoints({start, middle, image});
        } else if (const auto far = state.FarImageCentre) {
            // Towards a real image, or away from a virtual one, as far as the bench reaches.
            const Vector3 along = Normalized(far->z < 0 ? *far - middle : middle - *far);
            ray->SetPoints({start, middle, middle + along * MirrorController::RayReach});
        } else {
            // From the focal plane the rays leave the lens side by side, along the one through its middle.
            const Vector3 along = glm::length(start) > 0 ? -glm::normalize(start) : Vector3(0, 0, -1);
            // The direction is shared, so the three rays stay parallel: from (0, 0, 3) it is (0,
            // 0, −1), and the upper ray ends at (0, 4, −30). Cases with neither a shown nor a far
            // image, such as a missing mirror model, end here too.
            ray->SetPoints({start, middle, middle + along * 30.0f});
        }
    }
}

void RaysController::VisibilityRays(bool value) {
    // Kept as well as applied, because distance labels that are made or updated later follow it.
    Data().VisibilityRays = value;
    if (Data().RaysObjectsTran) Data().RaysObjectsTran->SetActive(value);
}

void DistanceController::CreateDistanceText(const Ref<SceneObject>& object, ObjectState& state) {
    const SceneObject& text = Service<Templates>().Get(Data().DistanceTemplate);
    const auto make = [&](const char* name) {
        const auto copy = Instantiate(text, object);
        copy->SetName(name);
        copy->SetActive(Data().VisibilityRays);
        // The copy may just have been switched off, so the search has to include inactive objects.
        return copy->FindInChildren<Label>(Inactive::Include);
    };
    state.DistanceMirrorObject = make("DistanceMirrorObject");
    state.DistanceSourceObject = make("DistanceSourceObject");
}

void DistanceController::UpdateDistance(const SceneObject& object, ObjectState& state) {
    const auto place = [](const Ref<Label>& label, Vector3 at, float distance, bool isShown) {
        if (!label) return;
        // The part that is moved and hidden is the parent of the label's canvas, so a label must
        // have both above it.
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
        // The canvas's height in its own units times its scale: 40 high at 0.01 gives a shift of
        // 1.25 · 0.4 = 0.5.
        lower.y = 1.25f * canvas.Get<RectTransform>()->Size().y * canvas.LocalScale().y;
    }
    // The words stand halfway between lens and image, and the number is the straight distance to
    // the image's middle, not the part along the axis: a middle at (0, 3, −4) reads 5.00 at (0,
    // 1.5, −2).
    place(state.DistanceMirrorObject, image / 2.0f - lower, glm::length(image), state.HasImage);
    if ((state.FarImageCentre || state.IsInFocalPlane) && state.DistanceMirrorObject) {
        // Said behind the lens, where the image would begin (from the focal plane it is as far as can be), from just
        // past the lens on, so that long words at a large text size stay on a narrow screen.
        place(state.DistanceMirrorObject, {}, 0, true);
        // Replaces the number that place has just written; that call served to show the label,
        // which the one before it had hidden.
        state.DistanceMirrorObject->SetText(Word("ImageFarAway"));
        SceneObject& box = *state.DistanceMirrorObject->Object().Parent();
        // The width below must be that of the new words, so the layout is brought up to date
        // first.
        box.Get<RectTransform>()->LayOutNow();
        const float half = box.Get<RectTransform>()->Size().x * box.WorldScale().x / 2;
        // The box is placed by its middle, so half its width is added to the gap: 200 wide at a
        // scale of 0.01 puts the middle 1 beyond FarWordsFromLens.
        box.FindInParents<Canvas>()->Object().Parent()->SetPosition({0, 0, -(FarWordsFromLens + half)});
    }
    const Vector3 source = RaysController::ObjectCentre(object, state);
    place(state.DistanceSourceObject, source / 2.0f, glm::length(source), true);
}

void DistanceController::VisibilityDistances(bool value) {
    const auto object = SceneController::CurrentObject();
    ObjectState* state = object ? Data().Find(*object) : nullptr;
    // Only the current object's labels are switched, and the value is not kept: the next
    // UpdateDistance goes by DataModel's VisibilityRays.
    if (!state) return;
    // Switching on does not show the image's label when there is nothing to say about an image;
    // the test matches the cases in which UpdateDistance shows it.
    for (const auto& label : {state->DistanceMirrorObject, state->DistanceSourceObject}) {
        if (label)
            label->Object().FindInParents<Canvas>()->Object().Parent()->SetActive(
                value && (label != state->DistanceMirrorObject || state->HasImage || state->FarImageCentre ||
                          state->IsInFocalPlane));
    }
}

} // namespace VRK::Lens
