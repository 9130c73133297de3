/*
 * Turns the scene's table into records, gives tiles and group buttons their views and colliders,
 * and moves them when they are pressed. OnStart builds everything once: tiles and groups are
 * recorded first, then joined, then paired with their buttons. A press passes from a view to
 * EventController or PeriodicGroupController, which start tweens through AnimationController and
 * TweenController. SelectedModel holds the open tile and group between presses and decides what
 * moves and where it returns to. Colliders are switched off before a return and come back on when
 * the tween completes.
 */
#include "modules/periodic/periodic_table.h"

#include "core/constants/preference_constants.h"
#include "core/diagnostics/debug.h"
#include "core/services/preferences_extension.h"
#include "core/signals/accessibility_signals.h"
#include "modules/periodic/application_view.h"
#include "platform/base/strings.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/ui/canvas/canvas.h"
#include "ui/speech/synthesize_controller.h"

namespace VRK::PeriodicTable {

VRK_REGISTER_COMPONENT_NAMED(ElementDataView, "PeriodicTable.ElementDataView");
VRK_REGISTER_COMPONENT_NAMED(TypeDataView, "PeriodicTable.TypeDataView");
VRK_REGISTER_COMPONENT_NAMED(PeriodicElementView, "PeriodicTable.PeriodicElementView");
VRK_REGISTER_COMPONENT_NAMED(PeriodicGroupView, "PeriodicTable.PeriodicGroupView");
VRK_REGISTER_COMPONENT_NAMED(BackgroundView, "PeriodicTable.BackgroundView");
VRK_REGISTER_COMPONENT_NAMED(PeriodicTableView, "PeriodicTable.PeriodicTableView");

namespace {

// Takes the first match that carries a label; an object with the right name but no label does not
// end the search. Null when there is none, which callers have to test.
Ref<Label> LabelNamed(const SceneObject& block, std::string_view name) {
    for (const auto& object : block.Subtree()) {
        if (object->Name() == name) {
            if (const auto label = object->Find<Label>()) return label;
        }
    }
    return nullptr;
}

/// A box around the meshes on and below the object, in the object's space.
Bounds LocalBoundsOf(const SceneObject& object) {
    // Empty until the first corner is seen, so that the box starts there. Starting from a zero box
    // would stretch it to the origin: a mesh from x 2 to 3 would give 0 to 3.
    std::optional<Bounds> bounds;
    const Matrix4 toLocal = object.WorldToLocal();
    for (const auto& renderer : object.FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        if (!renderer->GetMesh()) continue;
        const Bounds own = renderer->GetMesh()->GetBounds();
        // From the mesh's space to the world and on into the object's space, so the box does not
        // depend on where the object stands in the scene.
        const Matrix4 toObject = toLocal * renderer->Object().LocalToWorld();
        // The three bits of the counter choose the x, y and z side: corner 5 is binary 101 and
        // takes max x, min y, max z. All eight are needed because a rotated child may have its
        // extreme at any of them.
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point(corner & 1 ? own.max.x : own.min.x, corner & 2 ? own.max.y : own.min.y,
                                corner & 4 ? own.max.z : own.min.z);
            const Vector3 local = TransformPoint(toObject, point);
            if (!bounds) bounds = Bounds{local, local};
            bounds->Encapsulate(local);
        }
    }
    return bounds.value_or(Bounds{});
}

/// A box collider that fits what the object shows, in place of the meshes' own, which would take its presses.
void AddBoxCollider(SceneObject& object) {
    for (const auto& meshCollider : object.FindAllInChildren<MeshCollider>(Inactive::Include)) {
        meshCollider->DestroyImmediately();
    }
    // An existing box is kept with its size. This lets FillingButtonList call this again for a
    // button with several meshes; to have a box measured anew, remove the old one first, as
    // ClearTable does.
    if (object.Find<BoxCollider>()) return;
    const Bounds bounds = LocalBoundsOf(object);
    const auto box = object.Add<BoxCollider>();
    box->SetCenter(bounds.Center());
    box->SetSize(bounds.Size());
}

// Needs an ApplicationView to exist. The background it returns may still be null, and callers test
// for that.
const Ref<BackgroundView>& Background() {
    return ApplicationView::Instance()->GetBackgroundView();
}

/// A release that ends a drag of the table takes nothing.
bool HasPanned() {
    const auto view = ApplicationView::Instance();
    return view && view->HasPanned();
}

} // namespace

void SetActiveCollider(const Ref<SceneObject>& object, bool status) {
    if (!object) return;
    if (const auto box = object->Find<BoxCollider>()) {
        box->SetEnabled(status);
    } else {
        Module::Debug::LogError(fmt::format("BoxCollider on <b>{}</b> is absent!", object->Name()));
    }
}

// Tells whether the object is nearer to the camera than the dimmer's canvas. With the plane at 2,
// a tile at depth 1.5 can be pressed and one at depth 3 cannot. Where there is no active dimmer,
// no camera or no canvas, nothing is taken to cover the object and the answer is true.
bool IsAboveBackground(const SceneObject& object) {
    const auto view = ApplicationView::Instance();
    if (!view || !view->GetBackgroundView() || !view->GetBackgroundView()->Object().IsActiveInTree()) return true;
    const Ref<Camera>& camera = view->GetCamera();
    const auto canvas = view->GetBackgroundView()->Object().FindInParents<Canvas>();
    if (!camera || !canvas) return true;
    return camera->WorldToViewportPoint(object.Position()).z < canvas->PlaneDistance();
}

// Text blocks

void ElementDataView::Connect() {
    _symbol = LabelNamed(Object(), "Symbol");
    _name = LabelNamed(Object(), "Name");
    _boilingPoint = LabelNamed(Object(), "Boiling_Point");
    _atomicNumber = LabelNamed(Object(), "Atomic_Number");
    _atomicMass = LabelNamed(Object(), "Atomic_Mass");
}

void ElementDataView::SetTextElement(const std::string& symbol, const std::string& name,
                                     const std::string& boilingPoint, const std::string& atomicNumber,
                                     const std::string& atomicMass) {
    // The symbol's label stands for all five: once it is found, the search is not repeated. Labels
    // that the block lacks stay null and are skipped below.
    if (!_symbol) Connect();
    for (const auto& [label, text] :
         {std::pair{_symbol, symbol}, std::pair{_name, name}, std::pair{_boilingPoint, boilingPoint},
          std::pair{_atomicNumber, atomicNumber}, std::pair{_atomicMass, atomicMass}}) {
        if (label) label->SetText(text);
    }
}

void TypeDataView::SetTextType(const std::string& name) {
    if (!_name) _name = LabelNamed(Object(), "Name");
    if (_name) _name->SetText(name);
}

// Pointer handlers

void PeriodicElementView::OnMouseClick() {
    if (HasPanned() || !IsAboveBackground(Object())) return;
    EventController::ClickOnElement(Ref<SceneObject>(&Object()));
}

void PeriodicElementView::OnMouseEnter() {
    if (!PreferencesExtension::GetBool(PreferencesKeyConstants::AccessibilityTextToAudio)) return;
    // Stops a wait still pending from an earlier entry, so that one name is not spoken twice.
    _hover.Stop();
    _hover = StartRoutine(this, SpeakAfterDelay());
}

void PeriodicElementView::OnMouseExit() {
    // Leaving before HoverDelay has passed cancels the wait, so sweeping the pointer across the
    // table stays silent.
    _hover.Stop();
}

Routine PeriodicElementView::SpeakAfterDelay() {
    co_await Seconds{HoverDelay};
    if (const auto speech = Services::SynthesizeController::Instance()) {
        // The tile's object name is the symbol, and the name spoken is the one in the element
        // table, not the localised word.
        speech->Synthesize(PeriodicElementsController::GetNameElement(Object().Name()));
    }
}

void PeriodicGroupView::OnMouseClick() {
    if (HasPanned() || !IsAboveBackground(Object())) return;
    PeriodicGroupController::ShowSelectGroup(Object());
}

void BackgroundView::SetVisibility(bool state) {
    if (GetImage()) _image->SetColor(state ? Color::Black : Color::Clear);
}

const Ref<Image>& BackgroundView::GetImage() {
    // Looked up at first use and kept. While no image is found the result is null and the next
    // call searches again.
    if (!_image) _image = Object().Find<Image>();
    return _image;
}

void BackgroundView::OnPointerClick(const PointerEvent& event) {
    if (HasPanned()) return;
    // A press on a tile or button in front of the dimmer is theirs.
    if (const auto hit = ColliderPointer::Pick(event.position)) {
        // The collider that was hit may sit on a child, so the view is searched for upwards from
        // it.
        if (hit->FindInParents<PeriodicElementView>() || hit->FindInParents<PeriodicGroupView>()) {
            if (IsAboveBackground(*hit)) return;
        }
    }
    // Reading the flag also clears it, so one permission serves one press. Further presses do
    // nothing until a tween that has finished calls SetClickable(true) again.
    if (!std::exchange(_isClickable, false)) return;
    EventController::ClickOnBackground();
}

// The build

Ref<SceneObject>& PeriodicTableView::Transform() {
    struct Held {
        Ref<SceneObject> table;
    };
    return Service<Held>().table;
}

void PeriodicTableView::OnStart() {
    // Publishes the table's object before the build, so that Transform already gives it to code
    // that runs during the build.
    Transform() = Ref<SceneObject>(&Object());
    PeriodicTableController::UpdatePeriodicElements();
    BuildTable();
    InitTextLocalization();
    // Comes last, when the records, the buttons and the texts have been set up.
    if (const auto view = ApplicationView::Instance()) view->SetStarted();
}

bool PeriodicTableView::CheckElementInInspector() {
    if (_parentTypesButton) return true;
    Module::Debug::LogError("<color=red>Error!</color> \nNo items found...");
    return false;
}

// The order counts. Tiles and groups are recorded first; FillingInspector then joins them and
// resets the button fields, so SetTypeButtons can fill these only afterwards. Without a "Types"
// child the build stops before anything is cleared.
void PeriodicTableView::BuildTable() {
    _parentTypesButton = Object().FindChild("Types");
    if (!CheckElementInInspector()) return;
    ClearTable();
    PeriodicTableController::FillingPeriodicTable(Object().FindChild("Elements"));
    PeriodicTableController::FillingInspector();
    SetTypeButtons();
    ClearButtonTypes(_parentTypesButton);
    FillingButtonList(_parentTypesButton);
}

void PeriodicTableView::ClearTable() {
    // Removed at once and not later, because the build that follows looks for existing boxes and
    // would keep an old one instead of measuring again.
    for (const auto& box : Object().FindAllInChildren<BoxCollider>(Inactive::Include)) box->DestroyImmediately();
    for (const auto& view : Object().FindAllInChildren<PeriodicElementView>(Inactive::Include))
        view->DestroyImmediately();
    PeriodicModel::Instance().PeriodicTypes.clear();
    PeriodicModel::Instance().PeriodicElements.clear();
    ClearButtonTypes(_parentTypesButton);
}

// BuildTable reaches this twice: through ClearTable, and again after SetTypeButtons has hung label
// blocks on the buttons, so that a box or group view brought in by a block is gone before
// FillingButtonList runs.
void PeriodicTableView::ClearButtonTypes(const Ref<SceneObject>& object) {
    if (!object) return;
    for (const auto& view : object->FindAllInChildren<PeriodicGroupView>(Inactive::Include)) view->DestroyImmediately();
    for (const auto& box : object->FindAllInChildren<BoxCollider>(Inactive::Include)) box->DestroyImmediately();
}

void PeriodicTableView::SetTypeButtons() {
    const auto view = ApplicationView::Instance();
    auto& types = PeriodicModel::Instance().PeriodicTypes;
    for (const auto& object : _parentTypesButton->Subtree(Inactive::Skip)) {
        if (!object->Parent()) continue;
        for (auto& type : types) {
            // A button belongs to the group whose object has the same name; buttons without such a
            // group get no label.
            if (!type.sceneObject || type.sceneObject->Name() != object->Name()) continue;
            type.button = object;
            // The world position at this moment becomes the button's resting place, to which it
            // later returns and against which MoveGroupToForward compares it. The button must
            // therefore not have been moved yet.
            type.positionButton = object->Position();
            const auto label = Instantiate(Service<Templates>().Get(view->TypeDataViewPref), object);
            if (const auto text = label->FindInChildren<TypeDataView>(Inactive::Include)) {
                // The key for the text is the group's name without underscores: "Noble_Gas" is
                // looked up as "NobleGas".
                text->SetTextType(LocalizationController::GetWord(ReplaceAll(type.name, "_", "")));
            }
        }
    }
}

void PeriodicTableView::FillingButtonList(const Ref<SceneObject>& root) {
    if (!root) return;
    for (const auto& object : root->Subtree(Inactive::Skip)) {
        const auto parent = object->Parent();
        if (!parent || !object->Find<MeshRenderer>()) continue;
        // The mesh lies two levels below the button, so the view and the box go on its
        // grandparent. A button with several meshes comes up several times; GetOrAdd and the early
        // return in AddBoxCollider keep it at one view and one box.
        const auto button = parent->Parent();
        if (!button) continue;
        button->GetOrAdd<PeriodicGroupView>();
        AddBoxCollider(*button);
    }
}

// Texts carry their tags in double brackets: "[[b]]" becomes "<b>".
std::string PeriodicTableView::Markup(std::string text) {
    return ReplaceAll(ReplaceAll(text, "[[", "<"), "]]", ">");
}

void PeriodicTableView::InitTextLocalization() {
    const auto texts = Object().FindChild("Texts");
    if (!texts) return;
    const auto word = [](std::string_view key) { return Markup(LocalizationController::GetWord(key)); };
    if (const auto legend = texts->FindChild("Explanation/Element_Data")) {
        legend->GetOrAdd<ElementDataView>()->SetTextElement(
            LocalizationController::GetWord("Symbol"), LocalizationController::GetWord("Name"), word("BoilingPoint"),
            word("AtomicNumberTitle"), word("AtomicMass"));
    }
    for (const char* name : {"Lanthanide_Series", "Actinide_Series"}) {
        // The shift is relative to the present position, so a second call would move the captions
        // another 0.1 to the left. OnStart makes the one call.
        if (const auto series = texts->FindChild(name)) series->SetPosition(series->Position() - Vector3(0.1f, 0, 0));
    }
    // Each pair is the object's name under Texts and the key of its text, which are not always
    // alike.
    const std::pair<const char*, const char*> words[] = {{"Explanation_1", "Explanation"},
                                                         {"Lanthanide_Series", "LanthanideSeries"},
                                                         {"Actinide_Series", "ActinideSeries"},
                                                         {"Title", "Title"}};
    for (const auto& [name, key] : words) {
        if (const auto found = texts->FindChild(name)) {
            if (const auto label = found->Find<Label>()) label->SetText(word(key));
        }
    }
}

// Records

void PeriodicTableController::UpdatePeriodicElements() {
    auto& model = PeriodicModel::Instance();
    model.PeriodicElements.clear();
    // Rebuilds the flat list from the copies held by the groups, the reverse of FillingInspector.
    // With no groups recorded the list ends up empty.
    for (const auto& type : model.PeriodicTypes) {
        model.PeriodicElements.insert(model.PeriodicElements.end(), type.periodicElement.begin(),
                                      type.periodicElement.end());
    }
}

void PeriodicTableController::FillingPeriodicTable(const Ref<SceneObject>& root) {
    // Without an "Elements" object no records are added and the lists stay empty after ClearTable.
    if (!root) return;
    auto& model = PeriodicModel::Instance();
    const auto view = ApplicationView::Instance();
    const SceneObject& dataTemplate = Service<Templates>().Get(view->ElementDataViewPref);
    for (const auto& object : root->Subtree(Inactive::Skip)) {
        const auto parent = object->Parent();
        if (object.Get() == root.Get() || !parent) continue;
        // Depth decides the kind: a direct child of the root is a group, and anything deeper with
        // a mesh is a tile that belongs to its parent by name.
        if (parent.Get() == root.Get()) {
            model.PeriodicTypes.push_back({.name = object->Name(), .sceneObject = object});
            continue;
        }
        // Keeps text blocks and the objects directly inside them from being recorded as tiles.
        if (object->Find<ElementDataView>() || parent->Find<ElementDataView>()) continue;
        const auto renderer = object->Find<MeshRenderer>();
        if (!renderer) continue;
        model.PeriodicElements.push_back(
            {.name = object->Name(),
             .type = parent->Name(),
             .sceneObject = object,
             .position = object->Position(),
             .material = renderer->SharedMaterials().empty() ? nullptr : renderer->SharedMaterials().front()});
        object->GetOrAdd<PeriodicElementView>();
        AddBoxCollider(*object);

        const std::string& symbol = object->Name();
        std::string name = PeriodicElementsController::GetNameElement(symbol);
        // The localised word replaces the table's name only when both exist; a missing translation
        // leaves the name from the element table.
        if (const std::string word = LocalizationController::GetWord(name); !name.empty() && !word.empty()) name = word;
        // A tile that stands for a series has no element data: it shows the series' name.
        const bool isSeries = name.empty();
        if (isSeries) name = LocalizationController::GetWord(symbol);
        const auto block = Instantiate(dataTemplate, object);
        block->GetOrAdd<ElementDataView>()->SetTextElement(
            isSeries ? std::string() : symbol, name,
            ApplicationView::SeparatorLanguage(
                ReplaceAll(PeriodicElementsController::GetProperty(symbol, "BoilingPoint_C", true), "°C", "")),
            PeriodicElementsController::GetProperty(symbol, "AtomicNumber", false),
            ApplicationView::SeparatorLanguage(
                PeriodicElementsController::GetProperty(symbol, "RelativeAtomicMass", false)));
    }
}

void PeriodicTableController::FillingInspector() {
    auto& model = PeriodicModel::Instance();
    for (auto& type : model.PeriodicTypes) {
        // Clears what SetTypeButtons fills in, so running this after it would lose the buttons and
        // their resting places.
        type.button = nullptr;
        type.positionButton = {};
        type.periodicElement.clear();
        for (const auto& element : model.PeriodicElements) {
            // The group gets copies. A later change to PeriodicElements does not reach them until
            // this runs again.
            if (element.type == type.name) type.periodicElement.push_back(element);
        }
    }
}

PeriodicModel::PeriodicType PeriodicTableController::GetType(const SceneObject& object) {
    for (const auto& type : PeriodicModel::Instance().PeriodicTypes) {
        // Compares names and not objects, so a group's object and its button, which share a name,
        // both lead to the same record. An unknown name gives an empty record, recognised by its
        // null sceneObject.
        if (type.name == object.Name()) return type;
    }
    return {};
}

PeriodicModel::PeriodicElement PeriodicTableController::GetElement(const SceneObject& object) {
    for (const auto& element : PeriodicModel::Instance().PeriodicElements) {
        // Compares the object itself, unlike GetType, so the caller must pass the tile and not a
        // child of it.
        if (element.sceneObject.Get() == &object) return element;
    }
    return {};
}

std::vector<PeriodicModel::PeriodicElement> PeriodicTableController::GetElements(const SceneObject& object) {
    std::vector<PeriodicModel::PeriodicElement> found;
    for (const auto& element : PeriodicModel::Instance().PeriodicElements) {
        if (element.type == object.Name()) found.push_back(element);
    }
    return found;
}

// Motion

std::vector<Tween>& TweenController::Active() {
    return Service<std::vector<Tween>>();
}

void TweenController::Keep(Tween tween) {
    auto& active = Active();
    // Finished tweens are dropped whenever a new one is added, which keeps the list from growing
    // with every press.
    std::erase_if(active, [](const Tween& each) { return !each.IsRunning(); });
    active.push_back(std::move(tween));
}

bool TweenController::IsAnyRunning() {
    return std::ranges::any_of(Active(), [](const Tween& each) { return each.IsRunning(); });
}

void TweenController::StopTweenForActiveObject() {
    // The list is emptied before the first Kill, so a tween added meanwhile would go into the new
    // list and not disturb the one being walked.
    for (const Tween& tween : std::exchange(Active(), {})) tween.Kill();
}

// Runs in two legs. The tile grows while it moves to the centre; on arrival the popup opens and
// the tile moves aside. When the second leg ends the description is shown and the background
// accepts a press, so a press on the background cannot send the tile back halfway.
void TweenController::TweenMoveElementToCenter(const Ref<SceneObject>& tile, Vector3 centre) {
    const DataModel& data = DataModel::Instance();
    // As large as its card wants it, wherever the table is seen from.
    if (const auto view = ApplicationView::Instance())
        Keep(TweenScale(tile, Vector3(view->OutScale()), data.SpeedTweenMoveToCenter).SetEase(Ease::Linear));
    Keep(TweenPosition(tile, centre, data.SpeedTweenMoveToCenter).SetEase(Ease::Linear).OnComplete(tile.Get(), [tile] {
        const auto view = ApplicationView::Instance();
        if (!view) return;
        view->SetActivePopUp(true);
        // Beside the card as the screen is now, and again at the end if it has changed meanwhile.
        Keep(TweenPosition(tile, view->AsideSpot(), DataModel::Instance().SpeedTweenMoveToLeft)
                 .SetEase(Ease::InCubic)
                 .OnComplete(tile.Get(), [tile] {
                     const auto view = ApplicationView::Instance();
                     if (!view) return;
                     tile->SetPosition(view->AsideSpot());
                     view->SetActiveDescription();
                     if (view->GetBackgroundView()) view->GetBackgroundView()->SetClickable(true);
                 }));
    }));
}

void TweenController::TweenReturnSelectedElement(const Ref<SceneObject>& tile, Vector3 end) {
    Keep(TweenScale(tile, Vector3(1), DataModel::Instance().SpeedTweenReturnSelectedItem).SetEase(Ease::InCubic));
    Keep(TweenPosition(tile, end, DataModel::Instance().SpeedTweenReturnSelectedItem)
             .SetEase(Ease::InCubic)
             .OnComplete(tile.Get(), [tile] { SetActiveCollider(tile, true); }));
}

void TweenController::MoveElementsToForward(const Ref<SceneObject>& object, Vector3 target) {
    Keep(TweenPosition(object, target, DataModel::Instance().SpeedTweenMoveToCenter)
             .SetEase(Ease::Linear)
             .OnComplete(object.Get(), [object] {
                 // Asked on arrival and not at the start, because the selection may have changed
                 // meanwhile. The button of the open group stays off; its tiles become pressable
                 // again.
                 if (object.Get() != SelectedModel::Instance().SelectType.button.Get()) SetActiveCollider(object, true);
                 if (Background()) Background()->SetClickable(true);
             }));
}

void TweenController::TweenColorImage(const Ref<Image>& image, Color endColor, float seconds, bool active) {
    if (!image) return;
    Keep(TweenColor(image, endColor, seconds).SetEase(Ease::OutQuad).OnComplete(image.Get(), [image, active] {
        // Applied at the end of the fade: with false the image stays active until it has faded and
        // is then switched off.
        image->Object().SetActive(active);
    }));
}

void AnimationController::DimBackground() {
    const auto& background = Background();
    if (!background) return;
    const DataModel& data = DataModel::Instance();
    // Only a hidden dimmer starts from the invisible colour. One already showing fades on from its
    // present colour, without a flash when a tile is closed and its group comes forward again.
    if (!background->Object().IsActiveSelf()) {
        background->SetActive(true);
        background->GetImage()->SetColor(data.InvisibleColor);
    }
    TweenController::TweenColorImage(background->GetImage(), data.VisibleColor, data.SpeedTweenColorBackground, true);
}

void AnimationController::MoveElementToCenter(const Ref<Camera>& camera, const Ref<SceneObject>& tile) {
    const DataModel& data = DataModel::Instance();
    const auto view = ApplicationView::Instance();
    // Without a camera or a view the tile's own position serves as the centre, so the first leg
    // goes nowhere but its completion still follows.
    const Vector3 centre = camera && view ? view->CentreSpot() : tile->Position();
    if (const auto& background = Background()) {
        background->SetActive(true);
        // Starts from the invisible colour even if the dimmer is already showing, unlike
        // DimBackground.
        background->GetImage()->SetColor(data.InvisibleColor);
        TweenController::TweenColorImage(background->GetImage(), data.VisibleColor, data.SpeedTweenColorBackground,
                                         true);
    }
    TweenController::TweenMoveElementToCenter(tile, centre);
}

void AnimationController::ReturnSelectedElement() {
    const DataModel& data = DataModel::Instance();
    SelectedModel& selected = SelectedModel::Instance();
    if (const auto& background = Background()) {
        TweenController::TweenColorImage(background->GetImage(), data.InvisibleColor, data.SpeedTweenColorBackground,
                                         false);
    }
    Vector3 end = selected.SelectElement.position;
    // With its group still open the tile goes back to its place in front and not into the table.
    // With the default offset, a rest at (1, 1, 0) gives (1.01, 1.08, -0.2).
    if (selected.IsSelectedGroup()) end += data.offsetGroupe;
    const Ref<SceneObject> tile = selected.SelectElement.sceneObject;
    SetActiveCollider(tile, false);
    if (const auto view = ApplicationView::Instance()) view->SetActivePopUp(false);
    TweenController::TweenReturnSelectedElement(tile, end);
}

void AnimationController::MoveElementToForward(const Ref<SceneObject>& object, Vector3 restingPlace) {
    DimBackground();
    // The offset is added to the resting place and not to the present position, so repeated calls
    // lead to the same spot and do not add up.
    TweenController::MoveElementsToForward(object, restingPlace + DataModel::Instance().offsetGroupe);
}

void AnimationController::ReturnElement(const Ref<SceneObject>& object, Vector3 endPos) {
    SetActiveCollider(object, false);
    TweenController::TweenReturnSelectedElement(object, endPos);
}

// Groups

void PeriodicGroupController::ShowSelectGroup(const SceneObject& button) {
    SelectedModel& selected = SelectedModel::Instance();
    selected.openGroup = true;
    // Accepts the group's button or the group's own object, since GetType goes by name. A view
    // passes the first, ClickOnBackground the second.
    selected.SelectType = PeriodicTableController::GetType(button);
    if (!selected.SelectType.sceneObject) return;
    if (const auto view = ApplicationView::Instance()) {
        view->Signal().Fire(AccessibilityTTSPlayCommandSignal{.Text = ReplaceAll(selected.SelectType.name, "_", " ")});
    }
    MoveGroupToForward();
}

void PeriodicGroupController::MoveGroupToForward() {
    SelectedModel& selected = SelectedModel::Instance();
    const auto& type = selected.SelectType;
    if (!type.button) return;
    const auto elements = PeriodicTableController::GetElements(*type.button);
    AnimationController::DimBackground();
    SetActiveCollider(type.button, false);
    // The button moves only if it is still at rest. When a tile is closed and its group shown
    // again, the button has stayed in front, as ReturnSelectedGroup leaves it there while a tile
    // is selected.
    if (glm::distance(type.button->Position(), type.positionButton) < 1e-4f) {
        AnimationController::MoveElementToForward(type.button, type.positionButton);
    }
    for (const auto& element : elements) {
        // The selected tile has its own motion; a second tween on its position would compete with
        // it.
        if (element.sceneObject == selected.SelectElement.sceneObject) continue;
        SetActiveCollider(element.sceneObject, false);
        AnimationController::MoveElementToForward(element.sceneObject, element.position);
    }
}

// Works in two ways. With a tile selected, the dimmer stays and the button remains in front, while
// the other tiles go back. With none selected, the button returns too and the dimmer fades out.
// SelectType is left as it is, since the group may be shown again; a caller that closes the group
// clears it afterwards.
void PeriodicGroupController::ReturnSelectedGroup() {
    SelectedModel& selected = SelectedModel::Instance();
    const auto& type = selected.SelectType;
    if (!type.button) return;
    const DataModel& data = DataModel::Instance();
    const auto elements = PeriodicTableController::GetElements(*type.button);
    const Vector3 restingPlace = PeriodicTableController::GetType(*type.button).positionButton;
    if (const auto& background = Background()) {
        if (selected.IsSelectedElement()) {
            TweenController::TweenColorImage(background->GetImage(), data.VisibleColor, data.SpeedTweenColorBackground,
                                             true);
        } else {
            TweenController::TweenColorImage(background->GetImage(), data.InvisibleColor,
                                             data.SpeedTweenColorBackground, false);
        }
    }
    if (!selected.IsSelectedElement()) AnimationController::ReturnElement(type.button, restingPlace);
    for (const auto& element : elements) {
        if (element.sceneObject == selected.SelectElement.sceneObject) continue;
        AnimationController::ReturnElement(element.sceneObject, element.position);
    }
}

// Presses

void EventController::ClickOnElement(const Ref<SceneObject>& tile) {
    const auto view = ApplicationView::Instance();
    if (!view) return;
    view->MoveElementToCenter(tile);
    // Runs after the tile's move because it reads SelectElement to decide which tile to leave
    // alone and whether the dimmer stays. The group remains selected, so that closing the tile can
    // bring it forward again.
    if (SelectedModel::Instance().IsSelectedGroup()) PeriodicGroupController::ReturnSelectedGroup();
}

void EventController::ClickOnBackground() {
    const auto view = ApplicationView::Instance();
    if (!view) return;
    SelectedModel& selected = SelectedModel::Instance();
    // One press closes one layer: first the open tile, with its group brought forward again if
    // there is one, and at the next press the group.
    if (selected.IsSelectedElement()) {
        view->ReturnSelectedElement();
        if (selected.IsSelectedGroup()) PeriodicGroupController::ShowSelectGroup(*selected.SelectType.sceneObject);
    } else if (selected.IsSelectedGroup()) {
        PeriodicGroupController::ReturnSelectedGroup();
        // Cleared after the return has started, because ReturnSelectedGroup finds the button and
        // its tiles through SelectType.
        selected.ClearSelectType();
    }
}

} // namespace VRK::PeriodicTable
