/*
 * Runs a sorting game: models come onto the stage one at a time, and the player drops each on the
 * tile of its category until a table sums up attempts and times. Initialize fills Data,
 * CheckModels opens the models beforehand, and StartGame brings the first subject. A right Drop
 * clears the subject and loads the next, until IsEndGame opens the table. Data.CounterModels is
 * the index of the next subject to load. The loading routine belongs to _loading, so ClearSubject
 * can stop it alone; the timer and the fade belong to the view.
 */
#include "modules/classification/classification.h"

#include "activities/classification/classification_details_model.h"
#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/signals/accessibility_signals.h"
#include "core/signals/popup_signals.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/di/signal_bus.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/events/event_system.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/widgets/hsv_color_picker.h"
#include "viewer/camera/smooth_orbit_cam.h"
#include "viewer/loading/load_asset_command.h"
#include "viewer/stage/model_placement.h"

namespace VRK::Classification {

VRK_REGISTER_COMPONENT(ApplicationView, "Classification.ApplicationView");

using Module::Core::Utilities::Component::SetText;

namespace {

constexpr float MoveSeconds = 0.2f;
constexpr double PopupWaitSeconds = 2;
// An opaque message is gone after about 20 steps of 0.05, which takes at least 0.2 seconds at one
// step every 0.01 seconds and longer where frames are slower.
constexpr float FadeStep = 0.05f;
constexpr float FadeInterval = 0.01f;
/// A subject's models are a third of the size that the viewer gives them, to leave room for the tiles.
constexpr float SubjectScale = 3;

void SetTextOf(const SceneObject& row, std::string_view child, const std::string& text) {
    // A row without that child is left as it is, so layouts may leave out a column. Inactive
    // labels are searched too, because the text may be set while the row is hidden.
    if (const auto found = row.FindChild(child)) SetText(found->FindInChildren<Label>(Inactive::Include), text);
}

/// The close button of a popup, wherever in it the layout has put it.
Ref<SceneObject> CloseButtonOf(const Ref<SceneObject>& panel) {
    if (!panel) return nullptr;
    for (const auto& each : panel->Subtree()) {
        if (each->Name() == "ButtonClose") return each;
    }
    return nullptr;
}

void Focus(const Ref<SceneObject>& object) {
    if (object) Service<EventSystem>().Select(object);
}

/// Where `camera` must stand to show the whole of `bounds` in the middle of the band between the screen heights `top`
/// and `bottom` (pixels from the foot of the screen): how far back, and how far below the model's middle. None where
/// the band leaves no room.
std::optional<std::pair<float, float>> StandToShowBetween(const Camera& camera, const Bounds& bounds, float top,
                                                          float bottom) {
    const Rect area = camera.PixelArea();
    const float half = (top - bottom) / 2;
    // The band must be higher than a tenth of the view. In a view 720 high, half of it must exceed
    // 72 pixels; a band from 200 to 600 has a half of 200 and passes.
    if (half <= area.height * 0.1f) return std::nullopt;
    const float tangent = std::tan(Radians(camera.FieldOfView() / 2));
    // The tangent of the angle that half the band covers: the view's own tangent, reduced by the
    // band's share of the height. With a half of 200 in a view 720 high that share is 200 / 360.
    const float upwards = tangent * half / (area.height / 2);
    const float sideways = tangent * camera.Aspect();
    float distance = 0;
    for (const Vector3& corner : bounds.Corners()) {
        const Vector3 p = corner - bounds.Center();
        // A corner at depth distance + p.z fits when its offset is at most that depth times the
        // tangent; solved for distance this is the expression here. A corner 2 to the side and 1
        // towards the camera, with a tangent of 1, needs 2 + 1 = 3. The largest need among the
        // corners wins.
        distance = std::max({distance, std::abs(p.x) / sideways - p.z, std::abs(p.y) / upwards - p.z});
    }
    // The band's middle above the view's, in units at the model's middle.
    const float above = (bottom + half - (area.y + area.height / 2)) / (area.height / 2) * distance * tangent;
    // Lowering the camera by `above` raises the model to the band's middle. In a view from 0 to
    // 720 with a band from 200 to 600, the middles are 360 and 400, so `above` is 40 / 360 of
    // distance * tangent. It is negative when the band lies below the middle.
    return std::pair(distance, above);
}

} // namespace

// The game

void ApplicationView::Inject(Models::LocalizationModel& localization, Models::ContentModel& content,
                             Models::ClassificationDetailsModel& details, Services::ICacheService& cache,
                             SignalBus& signal, Models::AccessibilityModel& accessibility,
                             Models::DownloadModel& downloads) {
    _downloads = &downloads;
    _localizationModel = &localization;
    _contentModel = &content;
    _classificationModel = &details;
    _cacheService = &cache;
    _signal = &signal;
    _accessibilityModel = &accessibility;
}

void ApplicationView::Initialize() {
    ModuleControllerBase::Initialize();
    Data = DataModel{};
    // Read before anything can recolour the stage, because the picker gets this as its colour for
    // being switched off.
    if (CategorysCamera) Data.DefaultBGColor = CategorysCamera->BackgroundColor();
    try {
        LocalizationController::Init(_localizationModel->CurrentLanguageCultureCode(), LanguageFile);
    } catch (const std::exception& failure) {
        // Every label below takes its words from this file, so without it the start ends here,
        // before any model is read.
        return Abandon(FailureKeys::Module, fmt::format("its texts cannot be read: {}", failure.what()));
    }
    SetText(NumberAttempts, Word("NumberAttempts"));
    SetText(AchievementsTable, Word("AchievementsTable"));
    SetText(Categories, Word("Categories"));
    SetText(TextModels, Word("Models"));
    SetText(TextModels2, Word("Models"));
    SetText(AttemotsNumber, Word("AttemotsNumber"));
    SetText(AttemotsNumber2, Word("AttemotsNumber"));
    if (EmptyListOfModels) SetTextOf(*EmptyListOfModels, "Text", Word("NoModelsYet"));
    SetText(TextTime, Word("Time"));
    SetText(ReplayText, Word("Replay"));
    SetText(TotalTime, Word("TotalTime"));

    RemoveRows(ParentItemsTableAchievement);
    SetVisibilityListOfModels(false);
    SetVisibilityTableAchievements(false);
    HidePopUpMessage();
    if (ColorPicker) {
        // The picker may be inside a closed panel, so inactive objects are searched as well.
        _picker = ColorPicker->FindInChildren<Views::HsvColorPicker>(Inactive::Include);
        if (_picker) {
            _picker->OnValueChanged.Add(this, &ApplicationView::SetColorPicker);
            _picker->ActivationChanged.Add(this, [this](bool isOn) {
                if (!isOn) _background.ShowColor(CategorysCamera, std::nullopt);
            });
            // Switched off, the stage has the colour it started with again, as after a replay.
            _picker->OffColor = Data.DefaultBGColor;
        }
    }

    InitModels();
    if (Data.SubjectModels.empty()) {
        return Abandon(FailureKeys::EmptyActivity, fmt::format("the classification {} has no usable model",
                                                               _classificationModel->ClassificationId));
    }
    // CheckModels fetches through this object, so it must exist before the routine is started.
    _fetcher.emplace(*_contentModel, *_downloads, *_localizationModel, *_cacheService, *_signal);
    StartRoutine(this, CheckModels());
}

Routine ApplicationView::CheckModels() {
    // The models are read one by one, and a long wait may be left, which goes home.
    _signal->Fire(
        PopupOverlaySignal{.Active = true, .Message = Word("Loading"), .Cancel = {this, &ApplicationView::Close}});
    std::vector<std::string> leftOut;
    // Goes through a copy: the routine is suspended between models, and a change to
    // Data.SubjectModels in the meantime would invalidate the loop's iterators.
    for (const SubjectModel& subject : std::vector(Data.SubjectModels)) {
        std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler;
        co_await Module::Bundle::CurrentObjectController::ConnectCurrentObjectHandler(Path(subject.URL), handler);
        if (!handler->AssetBundle()) {
            // What could not be read has gone from the cache, whatever stood there, and comes again.
            std::error_code ignored;
            std::filesystem::remove_all(Path(subject.URL), ignored);
            const auto isFetched = std::make_shared<bool>(false);
            co_await _fetcher->Fetch(subject.AssetId, isFetched);
            // The second attempt to open the file is made just after a successful fetch; otherwise
            // the handler still has no bundle and the model is left out below.
            if (*isFetched) {
                co_await Module::Bundle::CurrentObjectController::ConnectCurrentObjectHandler(Path(subject.URL),
                                                                                              handler);
            }
        }
        if (handler->AssetBundle()) {
            // Kept open under its file, so that CreatSubjectView can take it over without reading
            // it again. Release disposes of those that were not taken.
            _checked[subject.URL] = handler;
        } else if (_leftOut.insert(subject.AssetId).second) {
            // insert reports true for an asset's first time, so an asset used by several subjects
            // is named once in the message. The set stays filled, and InitModels uses it to leave
            // the same assets out at a replay.
            leftOut.push_back(subject.Name);
        }
    }
    // Done after the loop so that every subject of a missing asset goes, also one with the same
    // asset that was met earlier.
    std::erase_if(Data.SubjectModels,
                  [this](const SubjectModel& subject) { return _leftOut.contains(subject.AssetId); });
    if (Data.SubjectModels.empty()) {
        co_return Abandon(FailureKeys::Model, fmt::format("no model of the classification {} can be shown",
                                                          _classificationModel->ClassificationId));
    }
    if (!leftOut.empty()) {
        _signal->Fire(
            PopupOverlaySignal{.Message = fmt::format(fmt::runtime(Word("LeftOut")), fmt::join(leftOut, ", ")),
                               .Type = Views::PopupOverlayType::MessageBox});
    }
    // Shuffled before StartGame, which takes the first subject from the front. From here on the
    // order must stay fixed, because CounterModels is an index into it.
    RandomSortModels(Data.SubjectModels, [](int from, int to) { return Random::Range(from, to + 1); });
    StartGame();
    // Comes after StartGame so that the category tiles it has just made are resized too.
    ChangeFontSize();
}

void ApplicationView::InitModels() {
    GameModels models = Classification::InitModels(*_classificationModel, *_contentModel, *_cacheService,
                                                   _localizationModel->CurrentLanguageCultureCode(),
                                                   _localizationModel->FallbackCultureCode);
    Data.CategoryModels = std::move(models.Categories);
    Data.SubjectModels = std::move(models.Subjects);
    std::erase_if(Data.SubjectModels,
                  [this](const SubjectModel& subject) { return _leftOut.contains(subject.AssetId); });
    // Attempts and times are emptied along with the models, so a replay counts from nothing.
    Data.ListOfAttempts = {};
    Data.ListOfTime.clear();
}

void ApplicationView::StartGame() {
    // The tiles must stand before the subject is loaded, because CreatSubjectView looks up its
    // right tile among them.
    InitCategoryViews();
    ClearSubject();
    Data.IsStartTimer = false;
    // A new owner for this load: ClearSubject has just dropped the former one, and dropping this
    // one stops the routine started with it.
    _loading = std::make_unique<Owner>();
    StartRoutine(_loading.get(), CreatSubjectView(Data.SubjectModels.front()));
    InitColorPicker();
}

void ApplicationView::InitCategoryViews() {
    Data.CategoryViews.clear();
    RemoveRows(PanelCategorys);
    // A tile that could not be made is still stored, as a null reference, so the tiles stay in
    // step with CategoryModels and a category's number finds its tile.
    for (const CategoryModel& category : Data.CategoryModels) Data.CategoryViews.push_back(CreatCategory(category));
}

Ref<CategoryView> ApplicationView::CreatCategory(const CategoryModel& category) {
    const Ref<SceneObject> tile = MakeRow(TemplateCategoryView, PanelCategorys);
    if (!tile) return nullptr;
    // Counts the subjects left after unreadable ones were taken out, so the number on the tile is
    // what the game will really bring.
    const auto count = std::ranges::count(Data.SubjectModels, category.ID, &SubjectModel::CategoryID);
    SetTextOf(*tile, "Card/Texts/TextName", category.Name);
    SetTextOf(*tile, "Card/Texts/TextNum", fmt::format("({})", count));
    const auto view = tile->GetOrAdd<CategoryView>();
    view->Model = category;
    if (const auto bg = tile->FindChild("Card/BG")) {
        // The narrow range of hue, about 198 to 234 degrees, keeps the tiles blue, while
        // saturation and brightness vary widely enough to tell neighbours apart.
        const Vector3 hsv{Random::Range(0.55f, 0.65f), Random::Range(0.45f, 0.9f), Random::Range(0.45f, 0.9f)};
        Color color = Color::FromHsv(hsv);
        color.a = Random::Range(0.4f, 0.45f);
        if (const auto image = bg->Find<Image>()) image->SetColor(color);
    }
    if (const auto stroke = tile->FindChild("Card/Stroke")) {
        view->Stroke = stroke;
        // The frame stays hidden until a subject is held over the tile; EnterCategory shows it.
        stroke->SetActive(false);
    }
    return view;
}

void ApplicationView::ClearSubject() {
    // The load is stopped first, so that it cannot put in a new subject while the old one is being
    // removed. Stopping the tweens then drops a pending completion in Drop, which would otherwise
    // load another subject after a replay.
    _loading.reset();
    KillTweens(this);
    if (_subjectHandler) _subjectHandler->Dispose();
    _subjectHandler.reset();
    Data.SelectedSubjectView = nullptr;
}

Routine ApplicationView::CreatSubjectView(SubjectModel subject) {
    std::shared_ptr<Module::Bundle::ICurrentObjectHandler> handler;
    if (const auto checked = _checked.find(subject.URL); checked != _checked.end()) {
        // Takes over the handler that CheckModels opened and removes the entry, so ownership
        // passes to this routine. A subject played before has no entry left, and its model is
        // opened again in the other branch.
        handler = std::exchange(checked->second, nullptr);
        _checked.erase(checked);
    } else {
        co_await Module::Bundle::CurrentObjectController::ConnectCurrentObjectHandler(Path(subject.URL), handler);
    }
    const auto bundle = handler ? handler->AssetBundle() : nullptr;
    if (!bundle) {
        co_return Abandon(Commands::ModelFailureOf(Path(subject.URL)),
                          fmt::format("the model of {} cannot be loaded", subject.Name));
    }
    handler->Instantiate(SubjectParent ? SubjectParent : Ref<SceneObject>(&Object()), bundle->Name(), "");
    const auto instances = handler->Instances();
    const Ref<SceneObject> container = handler->ModelContainer();
    if (instances.empty() || !container) {
        // The handler is not yet in _subjectHandler, so ClearSubject would not find it; it has to
        // be disposed of here.
        handler->Dispose();
        co_return Abandon(FailureKeys::EmptyModel, fmt::format("the model of {} holds nothing", subject.Name));
    }
    // From here on ClearSubject is responsible for disposing of the handler.
    _subjectHandler = handler;
    // The game moves and measures a single object, so the first instance is kept and any others
    // are removed.
    for (std::size_t i = 1; i < instances.size(); ++i) instances[i]->Destroy();
    const Ref<SceneObject>& model = instances.front();

    const Quaternion rotation = container->LocalRotation();
    // World bounds lie along the world's axes, and a turned model would get a box larger than
    // itself. The container is therefore straightened for the measuring, and its rotation is put
    // back once the box is set.
    container->SetLocalRotation(Quaternion{1, 0, 0, 0});
    ModelPlacement::ScaleModel(*model, 1 / SubjectScale);
    const auto view = model->GetOrAdd<SubjectView>();
    const auto box = model->GetOrAdd<BoxCollider>();
    // A box around every mesh, so that the whole subject can be taken.
    std::optional<Bounds> bounds;
    for (const auto& renderer : model->FindAllInChildren<Renderer>()) {
        const Bounds each = renderer->WorldBounds();
        if (bounds) {
            bounds->Encapsulate(each);
        } else {
            bounds = each;
        }
    }
    if (bounds) {
        const float scale = model->WorldScale().x == 0 ? 1 : model->WorldScale().x;
        // The bounds are in world units and the collider's size is in the model's own: a width of
        // 3 at a world scale of 0.5 becomes 6. A scale of zero counts as 1 to avoid dividing by
        // it. One factor serves all axes, so the model's scale is taken to be uniform.
        box->SetSize(bounds->Size() / scale);
        box->SetCenter(model->InverseTransformPoint(bounds->Center()));
    }
    container->SetLocalRotation(rotation);
    // Read after the rotation has been put back, which may have moved the model; Drop sends a
    // subject back to this point.
    view->HomePosition = model->Position();

    if (SmoothOrbitCam) {
        SmoothOrbitCam->ResetMainValues();
        const Vector2Int size = Service<Screen>().Size();
        float distance = size.x > size.y ? SmoothOrbitCam->distanceMin : SmoothOrbitCam->distanceMax;
        // On a phone on its side the name above and the tiles below leave a low stage: the camera stands back until
        // the subject fits between them, and looks at the middle of that band.
        const Ref<Camera> camera = SmoothOrbitCam->GetMyCamera();
        const Ref<RectTransform> name =
            TextNameModel ? TextNameModel->Object().Parent()->Find<RectTransform>() : nullptr;
        const Ref<RectTransform> tiles = PanelCategorys ? PanelCategorys->Find<RectTransform>() : nullptr;
        // The offset found with the first subject is remembered, because the lines below may
        // change it. Each further subject starts from that resting value and not from its
        // predecessor's.
        SmoothOrbitCam->yOffset = *(_restingYOffset ? _restingYOffset : _restingYOffset = SmoothOrbitCam->yOffset);
        if (bounds && camera && name && tiles && size.x > size.y) {
            // The band runs from the top of the tiles up to the foot of the name. The result is
            // used when it asks for more distance than the camera has by default.
            if (const auto stand =
                    StandToShowBetween(*camera, *bounds, name->ScreenRect().y, tiles->ScreenRect().Max().y);
                stand && stand->first > distance) {
                distance = std::min(stand->first, SmoothOrbitCam->distanceMax);
                // The offset was worked out for the full distance and shrinks with it when the
                // limit cuts that short. If 12 is needed with an offset of 0.6 and the limit is
                // 10, the offset becomes -0.5.
                SmoothOrbitCam->yOffset = -stand->second * distance / stand->first;
            }
        }
        SmoothOrbitCam->distance = std::clamp(distance, SmoothOrbitCam->distanceMin, SmoothOrbitCam->distanceMax);
    }
    view->RememberColors();
    // Reads the subject by the counter, so it must come before IncreaseCounter moves on.
    view->Model = Data.SubjectModels[static_cast<std::size_t>(Data.CounterModels)];
    const auto right = static_cast<std::size_t>(view->Model.CategoryID);
    // The category's number is used as an index. A negative one turns into a huge unsigned value
    // and fails the test like any other out of range, which leaves the subject without a right
    // tile.
    view->RightCategory = right < Data.CategoryViews.size() ? Data.CategoryViews[right] : nullptr;
    Data.SelectedSubjectView = view;

    IncreaseCounter();
    // Started when the model is in place, so time spent loading does not count against the player.
    StartTimer();
    ShowPopupOverlay(false, Word("Loading"), false);
}

void ApplicationView::IncreaseCounter() {
    // The name is taken before the counter moves and the reading after it: with five subjects,
    // index 0 gives the first name and then "1/5". After the last subject the counter equals the
    // list's size, which IsEndGame tests.
    SetText(TextNameModel, Data.SubjectModels[static_cast<std::size_t>(Data.CounterModels)].Name);
    ++Data.CounterModels;
    SetText(TextCounter, fmt::format("{}/{}", Data.CounterModels, Data.SubjectModels.size()));
}

void ApplicationView::InitColorPicker() const {
    // The picker keeps its place at every game; it waits, closed, until its switch is turned on.
    if (ColorPickerToggle) ColorPickerToggle->SetOn(false);
    if (ColorPicker) ColorPicker->SetActive(false);
}

void ApplicationView::ChangeFontSize() const {
    if (!_accessibilityModel) return;
    Module::Core::Utilities::Text::ChangeFontSize(Object().GetScene().Top(), _accessibilityModel->ModulesFontSizeScaler,
                                                  Module::Core::Utilities::Text::WholeSizes::WhereTheyWere);
}

void ApplicationView::OnUpdate() {
    // The subject is seen from the front only; zooming stays.
    if (SmoothOrbitCam && (SmoothOrbitCam->yMinLimit != 0 || SmoothOrbitCam->yMaxLimit != 0 ||
                           SmoothOrbitCam->xMinLimit != 0 || SmoothOrbitCam->xMaxLimit != 0)) {
        SmoothOrbitCam->yMinLimit = SmoothOrbitCam->yMaxLimit = 0;
        SmoothOrbitCam->xMinLimit = SmoothOrbitCam->xMaxLimit = 0;
    }
}

void ApplicationView::OnLateUpdate() {
    // A subject that follows the pointer is seen in passing, as from a moving camera, after the rig has had its say.
    if (Data.IsSelectedSubject && MainCamera) MainCamera->SetMoving(true);
}

// The pointer

bool ApplicationView::IsPointerOverUIObject() const {
    const Input& input = Service<Input>();
    const auto hit = Service<EventSystem>().HitTest(input.MousePosition());
    // A hit on the layer that ignores rays does not count as being over the interface.
    return hit && hit->Layer() != Layers::IgnoreRays;
}

Vector3 ApplicationView::PointerAtDepthOf(const SceneObject& object) const {
    if (!MainCamera) return object.Position();
    // The z of a screen point is its depth before the camera. Turning the pointer back into a
    // world point at that same depth keeps the subject in a plane parallel to the screen, neither
    // nearer nor farther.
    const float depth = MainCamera->WorldToScreenPoint(object.Position()).z;
    const Vector2 pointer = Service<Input>().MousePosition();
    return MainCamera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
}

void ApplicationView::EnterCategory(CategoryView& tile) {
    // The tile is remembered even when nothing is being dragged, but its frame is lit during a
    // drag alone.
    Data.SelectedCategoryView = Ref<CategoryView>(&tile);
    if (Data.IsSelectedSubject && tile.Stroke) tile.Stroke->SetActive(true);
}

void ApplicationView::ExitCategory(CategoryView& tile) {
    // Compared first, because the next tile may already have been entered, and its selection must
    // not be wiped by this late exit.
    if (Data.SelectedCategoryView == Ref<CategoryView>(&tile)) Data.SelectedCategoryView = nullptr;
    if (tile.Stroke) tile.Stroke->SetActive(false);
}

void ApplicationView::ClickCategory(CategoryView& tile) {
    // Shift as it was when the key went down: after a quick press it may be up again before the tile hears of it.
    const Keystroke* key = Service<EventSystem>().Submitting();
    // A click or a tap has no key and opens the tile's list, as does a key pressed with shift. A
    // key without shift puts the waiting subject on the tile, which lets the game be played
    // without dragging.
    if (!key || key->withShift) {
        // Set before the list is filled, because AddItemsToListOfModels reads the category from
        // it.
        Data.SelectedCategoryView = Ref<CategoryView>(&tile);
        SetVisibilityListOfModels(true);
        Focus(CloseButtonOf(PopUpListOfModels));
        RemoveRows(ParentItemsListOfModels);
        SetText(TitleListOfModels, tile.Model.Name);
        AddItemsToListOfModels();
    } else if (IsWaiting()) {
        // Drop judges by the selected tile, so it is set for the length of the call and then taken
        // back, as no pointer is resting on it.
        Data.SelectedCategoryView = Ref<CategoryView>(&tile);
        Drop(*Data.SelectedSubjectView);
        Data.SelectedCategoryView = nullptr;
    }
}

void ApplicationView::Drag(SubjectView& subject) {
    if (SmoothOrbitCam) SmoothOrbitCam->SetEnabled(false);
    subject.IsSelected = Data.IsSelectedSubject = true;
    // Keeps the gap between the pointer and the subject's position, so that the subject can follow
    // without jumping to the pointer.
    subject.StartPosition = PointerAtDepthOf(subject.Object()) - subject.Object().Position();
    // The box would lie under the pointer all through the drag, so it is switched off until Drop.
    if (const auto box = subject.Object().Find<BoxCollider>()) box->SetEnabled(false);
}

void ApplicationView::Drop(SubjectView& subject) {
    // Undoes what Drag set up. ClickCategory also calls this for a subject that was not dragged,
    // so each of these steps must do no harm without a drag before it.
    if (SmoothOrbitCam) SmoothOrbitCam->SetEnabled(true);
    subject.IsSelected = Data.IsSelectedSubject = false;
    subject.StartPosition = {};
    if (const auto box = subject.Object().Find<BoxCollider>()) box->SetEnabled(true);
    // No tile stays framed once the subject has been let go.
    for (const auto& tile : Data.CategoryViews) {
        if (tile && tile->Stroke) tile->Stroke->SetActive(false);
    }

    const Ref<SceneObject> model(&subject.Object());
    // The first test is needed because a subject without a right tile has a null RightCategory,
    // which would otherwise match a drop on no tile.
    if (Data.SelectedCategoryView && Data.SelectedCategoryView == subject.RightCategory) {
        ShowPopUpMessage(true);
        ShowPopupOverlay(true, Word("Loading"), false);
        // The right drop counts as an attempt too, so a subject placed at once has 1 in the table.
        SaveAttempt();
        // Read before StopTimer, while TimerValue still goes by the clock. Afterwards it returns
        // the stored value, which may be as old as the last change of the display.
        Data.CurentValueTimer = TimerValue();
        Data.ListOfTime[subject.Model.ID] = Data.CurentValueTimer;
        StopTimer();
        // The subject is cleared when it has shrunk to nothing, and the next one is loaded after
        // that; clearing it earlier would take away the object being animated.
        TweenScale(model, Vector3{0}, MoveSeconds).SetEase(Ease::InOutCubic).OnComplete(this, [this] {
            ClearSubject();
            LoadNexModel();
        });
        return;
    }
    if (Data.SelectedCategoryView) {
        // A wrong tile costs an attempt and brings the message. Letting go beside the tiles skips
        // this and merely sends the subject home.
        SaveAttempt();
        ShowPopUpMessage(false);
    }
    TweenPosition(model, subject.HomePosition, MoveSeconds).SetEase(Ease::InOutCubic);
}

void ApplicationView::SaveAttempt() {
    if (Data.SelectedSubjectView) Data.ListOfAttempts.Save(Data.SelectedSubjectView->Model.ID);
}

void ApplicationView::LoadNexModel() {
    // More than a question: at the end this call also opens the table of achievements.
    if (IsEndGame()) return;
    _loading = std::make_unique<Owner>();
    StartRoutine(_loading.get(), CreatSubjectView(Data.SubjectModels[static_cast<std::size_t>(Data.CounterModels)]));
}

bool ApplicationView::IsEndGame() {
    if (Data.CounterModels != static_cast<int>(Data.SubjectModels.size())) return false;
    // Takes down the loading overlay that Drop put up, since no further subject will arrive to do
    // it.
    ShowPopupOverlay(false, Word("Loading"), false);
    Focus(CloseButtonOf(PopUpTableAchievements));
    SetVisibilityTableAchievements(true);
    AddItemsToTableAchievements();
    return true;
}

// Timer

void ApplicationView::StartTimer() {
    // One timer at a time, also after a replay.
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(this, TimerRoutine());
}

void ApplicationView::StopTimer() {
    Data.IsStartTimer = false;
    _timerRoutine.Stop();
}

double ApplicationView::TimerValue() const {
    // A running timer is measured from its start; a stopped one gives the last value stored.
    return Data.IsStartTimer ? VRK::Time::Now() - _timerStart : Data.CurentValueTimer;
}

Routine ApplicationView::TimerRoutine() {
    Data.CurentValueTimer = 0;
    Data.IsStartTimer = true;
    _timerStart = VRK::Time::Now();
    SetText(TextTimer, StringTime(0));
    // It wakes only when its reading changes: a waiting pupil costs one frame a second and nothing in between.
    while (Data.IsStartTimer) {
        co_await Seconds{static_cast<float>(UntilNextReading(Data.CurentValueTimer))};
        // The timer may have been stopped during the wait, and then its value must not be
        // overwritten.
        if (!Data.IsStartTimer) break;
        // Taken from the clock and not added up from the waits, so late wake-ups do not build up
        // an error.
        Data.CurentValueTimer = TimerValue();
        SetText(TextTimer, StringTime(Data.CurentValueTimer));
    }
}

// Popups

std::string ApplicationView::StringTime(double seconds) const {
    const std::string unit = Word("Seconds");
    return GetStringTime(seconds, unit.empty() ? "sec" : unit);
}

void ApplicationView::ShowPopUpMessage(bool isRight) {
    // Without a popup in the layout the spoken word is skipped as well.
    if (!ItemPopupResultView) return;
    ItemPopupResultView->SetVisibility(true);
    const Ref<SceneObject> popup(&ItemPopupResultView->Object());
    popup->SetLocalScale(Vector3{0});
    TweenScale(popup, Vector3{1}, MoveSeconds).SetEase(Ease::InOutCubic);
    if (isRight) {
        ItemPopupResultView->SelectStateTypeOfAccept();
    } else {
        ItemPopupResultView->SelectStateTypeOfError();
    }
    const std::string word = Word(isRight ? "ThatsRight" : "Ooops");
    SetText(ItemPopupResultView->DescriptionText, word);
    _signal->Fire(AccessibilityTTSPlayCommandSignal{.Text = word});
    // A fade left over from an earlier message would otherwise make this one vanish before its two
    // seconds are up.
    FadeRoutine.Stop();
    FadeRoutine = StartRoutine(this, FadePopUpMessage());
}

Routine ApplicationView::FadePopUpMessage() {
    co_await Seconds{static_cast<float>(PopupWaitSeconds)};
    const Ref<CanvasGroup> group = ItemPopupResultView ? ItemPopupResultView->Group() : nullptr;
    // A popup without a canvas group skips the fading and is hidden at once.
    while (group && group->Alpha() > 0) {
        group->SetAlpha(group->Alpha() - FadeStep);
        co_await Seconds{FadeInterval};
    }
    // Faded out, it no longer stands in the pointer's way.
    HidePopUpMessage();
}

void ApplicationView::HidePopUpMessage() {
    if (ItemPopupResultView) ItemPopupResultView->SetVisibility(false);
}

void ApplicationView::ShowPopupOverlay(bool status, const std::string& text, bool showProgress) const {
    _signal->Fire(PopupOverlaySignal{.Active = status, .Message = text, .ShowProgress = showProgress});
}

Ref<SceneObject> ApplicationView::MakeRow(const std::string& templateName, const Ref<SceneObject>& parent) const {
    const Ref<SceneObject> original = Module::Core::Utilities::Resources::GetSceneObject(templateName);
    // Both the template and the parent are needed. Callers get a null reference when either is
    // missing and must test for it.
    if (!original || !parent) {
        Log::Error("The classification has no template {}", templateName);
        return nullptr;
    }
    const Ref<SceneObject> made = Instantiate(*original, parent);
    made->SetActive(true);
    return made;
}

void ApplicationView::RemoveRows(const Ref<SceneObject>& parent) const {
    if (!parent) return;
    // The children are gathered into a list before any is destroyed, so that the loop does not run
    // over a collection that is changing.
    const auto children = parent->Children();
    for (const auto& each : children) each->Destroy();
}

void ApplicationView::AddItemsToTableAchievements() {
    double total = 0;
    int number = 1;
    // The rows follow the shuffled order in which the subjects were played.
    for (const SubjectModel& subject : Data.SubjectModels) {
        const Ref<SceneObject> row = MakeRow(TemplateItemTableAchievements, ParentItemsTableAchievement);
        if (!row) break;
        const auto time = Data.ListOfTime.find(subject.ID);
        // A subject without a recorded time counts as zero, both in its row and in the total.
        const double seconds = time == Data.ListOfTime.end() ? 0 : time->second;
        const auto category = static_cast<std::size_t>(subject.CategoryID);
        SetTextOf(*row, "Number", std::to_string(number++));
        SetTextOf(*row, "Model", subject.Name);
        SetTextOf(*row, "Category", category < Data.CategoryModels.size() ? Data.CategoryModels[category].Name : "");
        SetTextOf(*row, "Attempts", std::to_string(Data.ListOfAttempts.Of(subject.ID)));
        SetTextOf(*row, "Time", StringTime(seconds));
        total += seconds;
    }
    SetText(TextAllTimerInTableAchievement, StringTime(total));
}

void ApplicationView::AddItemsToListOfModels() {
    if (!Data.SelectedCategoryView) return;
    bool isEmpty = true;
    for (const auto& [id, count] : Data.ListOfAttempts.InOrder()) {
        const auto subject = std::ranges::find(Data.SubjectModels, id, &SubjectModel::ID);
        // Goes by the category a subject belongs to and not by the tile it was dropped on.
        // Attempts whose subject is no longer in the list are passed over.
        if (subject == Data.SubjectModels.end() || subject->CategoryID != Data.SelectedCategoryView->Model.ID) continue;
        const Ref<SceneObject> row = MakeRow(TemplateItemListOfModels, ParentItemsListOfModels);
        if (!row) break;
        SetTextOf(*row, "Name", subject->Name);
        SetTextOf(*row, "Attempts", std::to_string(count));
        isEmpty = false;
    }
    // Headings over no rows look like a list that failed to load.
    for (const auto& part : {ColumnsListOfModels, ScrollListOfModels}) {
        if (part) part->SetActive(!isEmpty);
    }
    if (EmptyListOfModels) EmptyListOfModels->SetActive(isEmpty);
}

void ApplicationView::SetVisibilityListOfModels(bool isVisible) {
    if (!isVisible && Data.SelectedCategoryView) {
        // On closing, the focus returns to the tile whose list was open, before the selection that
        // names it is dropped. At the start no tile is selected, and the focus is left alone.
        Focus(Ref<SceneObject>(&Data.SelectedCategoryView->Object()));
        Data.SelectedCategoryView = nullptr;
    }
    if (PopUpListOfModels) PopUpListOfModels->SetActive(isVisible);
}

void ApplicationView::SetVisibilityTableAchievements(bool isVisible) {
    Focus(CloseButtonOf(PopUpTableAchievements));
    if (PopUpTableAchievements) PopUpTableAchievements->SetActive(isVisible);
}

void ApplicationView::ClosePopUpListOfModels() {
    if (PopUpListOfModels && PopUpListOfModels->IsActiveSelf()) SetVisibilityListOfModels(false);
}

void ApplicationView::SetColorPicker(Color color) {
    _background.ShowColor(CategorysCamera, color);
}

void ApplicationView::Replay() {
    StopTimer();
    // Must be reset before StartGame, because the loading routine picks its subject by this
    // counter.
    Data.CounterModels = 0;
    ClearSubject();
    // The models are read anew, which also empties attempts and times, and are then shuffled again
    // for a different order.
    InitModels();
    RandomSortModels(Data.SubjectModels, [](int from, int to) { return Random::Range(from, to + 1); });
    StartGame();
    RemoveRows(ParentItemsTableAchievement);
    SetVisibilityTableAchievements(false);
    HidePopUpMessage();
    SetVisibilityListOfModels(false);
    if (SmoothOrbitCam) SmoothOrbitCam->ResetValues();
    _background.ShowColor(CategorysCamera, std::nullopt);
}

void ApplicationView::Close() {
    StopTimer();
    // This method also serves as the overlay's cancel action during the check of the models, so
    // the overlay may still be up.
    ShowPopupOverlay(false, Word("Loading"), false);
    CloseModule();
}

void ApplicationView::Release() {
    StopTimer();
    FadeRoutine.Stop();
    ClearSubject();
    // These are bundles opened by CheckModels for subjects that were not reached. The map is
    // emptied before the loop starts, so a second Release finds nothing to dispose of twice.
    for (const auto& [file, handler] : std::exchange(_checked, {})) handler->Dispose();
    if (_picker) {
        // The picker's events point back at this view and must be let go before it is released.
        _picker->OnValueChanged.Remove(this, &ApplicationView::SetColorPicker);
        _picker->ActivationChanged.RemoveAllOf(this);
    }
    // Leaving in the middle of a drag would otherwise keep the camera control switched off, as
    // Drop is not called then.
    if (SmoothOrbitCam) SmoothOrbitCam->SetEnabled(true);
    ModuleControllerBase::Release();
}

} // namespace VRK::Classification
