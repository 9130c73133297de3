#include "modules/periodic/application_view.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/diagnostics/debug.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "modules/framework/utilities/utilities.h"
#include "platform/base/files.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/layout/layout_queue.h"
#include "ui/accessibility/accessibility_model.h"

namespace VRK::PeriodicTable {

using Module::Core::ScreenOrientationController;

VRK_REGISTER_COMPONENT_NAMED(PoolObject, "PeriodicTable.PoolObject");
VRK_REGISTER_COMPONENT_NAMED(PoolSetup, "PeriodicTable.PoolSetup");
VRK_REGISTER_COMPONENT_NAMED(ApplicationView, "PeriodicTable.ApplicationView");

namespace {

constexpr char RootName[] = "Resources_PeriodicTable";
/// In pixels: a press that moves further moves the table and takes no tile, as a drag of the UI's does.
constexpr float PanSlack = 10;
/// In world units, a fifth of a tile: how far past its edges the table may be moved.
constexpr float EdgeMargin = 0.1f;
/// The share of the screen's height that a notch of the wheel moves the table by.
constexpr float WheelStep = 0.1f;
constexpr char RowPool[] = "GridItem";
const Color OddRow{0, 0, 0, 0.1f};

} // namespace

// Pools

void ObjectPooling::Initialize(int count, std::string templateName, const Ref<SceneObject>& parent, float divisor) {
    _template = std::move(templateName);
    _parent = parent;
    _divisor = divisor;
    _objects.clear();
    for (int i = 0; i < count; ++i) AddObject();
}

Ref<PoolObject> ObjectPooling::AddObject() {
    const auto copy = Instantiate(Service<Templates>().Get(_template), _parent);
    Module::Core::Utilities::Text::ChangeFontSize(*copy, _divisor,
                                                  Module::Core::Utilities::Text::WholeSizes::WhereTheyWere);
    const auto pooled = copy->GetOrAdd<PoolObject>();
    _objects.push_back(pooled);
    copy->SetActive(false);
    return pooled;
}

Ref<PoolObject> ObjectPooling::GetObject() {
    std::erase_if(_objects, [](const Ref<PoolObject>& each) { return !each; });
    for (const auto& pooled : _objects) {
        if (!pooled->Object().IsActiveSelf()) return pooled;
    }
    return AddObject();
}

std::vector<PoolManager::PoolPart>& PoolManager::Pools() {
    return Service<std::vector<PoolPart>>();
}

void PoolManager::Initialize(std::vector<PoolPart> parts, float divisor) {
    const Ref<SceneObject> pool = SceneObject::Create("Pool", PeriodicTableView::Transform());
    Pools() = std::move(parts);
    for (PoolPart& part : Pools()) part.ferula.Initialize(part.count, part.templateName, pool, divisor);
}

Ref<PoolObject> PoolManager::GetObject(std::string_view name, const Ref<SceneObject>& parent) {
    for (PoolPart& part : Pools()) {
        if (part.name != name) continue;
        const auto pooled = part.ferula.GetObject();
        pooled->Object().SetParent(parent, Keep::LocalPose);
        pooled->Object().SetLocalScale(Vector3(1));
        pooled->Object().SetActive(true);
        return pooled;
    }
    return nullptr;
}

void PoolSetup::Initialize(float divisor) {
    std::vector<PoolManager::PoolPart> parts;
    parts.push_back({.name = Name, .templateName = Template, .count = Count});
    PoolManager::Initialize(std::move(parts), divisor);
}

// The entry

void ApplicationView::Inject(Models::ContentModel& content, Services::ICacheService& cache,
                             Models::LocalizationModel& localization, Models::AccessibilityModel& accessibility,
                             SignalBus& signals) {
    _contentModel = &content;
    _cacheService = &cache;
    _localizationModel = &localization;
    _accessibilityModel = &accessibility;
    _signal = Ref<SignalBus>(&signals);
}

void ApplicationView::Initialize() {
    ModuleControllerBase::Initialize();
    // Nothing of an earlier run: the motion's values, the records and the selections start afresh.
    DataModel::Reset();
    PeriodicModel::Instance() = {};
    SelectedModel::Instance() = {};
    TweenController::StopTweenForActiveObject();
    PoolManager::Pools().clear();
    if (ImageBackground) {
        _backgroundView = ImageBackground->Object().GetOrAdd<BackgroundView>();
        ImageBackground->Object().SetActive(false);
    }
    if (PopUpBackground) PopUpBackground->Object().SetActive(false);
    if (Description) Description->SetActive(false);
    if (ButtonAtomicProperties) ButtonAtomicProperties->Clicked.Add(this, &ApplicationView::ShowAtomicTab);
    if (ButtonPhysicalProperties) ButtonPhysicalProperties->Clicked.Add(this, &ApplicationView::ShowPhysicalTab);
    StartRoutine(this, Loaded());
}

Routine ApplicationView::Loaded() {
    const auto selected = _contentModel->SelectedAsset();
    if (!selected || !selected->Asset) {
        Abandon(FailureKeys::Module, "no asset is selected");
        co_return;
    }
    const Path file = _cacheService->GetPathToAsset(selected->Asset->Id, selected->Asset->Version);
    std::shared_ptr<Bundle> bundle;
    co_await Service<Bundles>().Load(file, bundle);
    if (!bundle) {
        Module::Debug::Log("Failed to load AssetBundle!");
        Module::Bundle::DiscardUnreadableFile(file);
        Abandon(FailureKeys::Model, fmt::format("the bundle {} cannot be read", file.filename().string()));
        co_return;
    }
    const auto root = bundle->FindRoot(RootName);
    if (!root) {
        Abandon(FailureKeys::Model, fmt::format("the bundle {} has no {}", file.filename().string(), RootName));
        co_return;
    }
    if (!Init()) co_return;

    const auto table = Instantiate(*root, Object().Parent());
    bundle->Unload(Bundle::Objects::Destroy);
    table->SetName("PeriodicTable");
    // A hundred and thirty tiles, of a few colours: drawn one by one, each would cost more than its triangles in
    // every frame that a tile or a group moves.
    for (const auto& renderer : table->FindAllInChildren<Renderer>(Inactive::Include)) renderer->SetJoinable(true);
    MeasureTable(*table);
    table->Add<PeriodicTableView>();
    PeriodicTableView::Transform() = table;
    // The card's words, and its rows, follow the text size; the table's are read by drawing it larger.
    if (PopupCanvas)
        Module::Core::Utilities::Text::ChangeFontSize(PopupCanvas->Object(), FontSizeDivisor(),
                                                      Module::Core::Utilities::Text::WholeSizes::WhereTheyWere);
    if (const auto pool = Object().GetScene().Top().FindInChildren<PoolSetup>(Inactive::Include))
        pool->Initialize(FontSizeDivisor());
    // Fitted now, and again whenever the screen changes its size or shape.
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->AddLandscapeListener(this, &ApplicationView::FollowScreen);
        orientation->AddPortraitListener(this, &ApplicationView::FollowScreen);
    }
    FollowScreen();
}

void ApplicationView::MeasureTable(const SceneObject& table) {
    std::optional<Bounds> bounds;
    for (const auto& renderer : table.FindAllInChildren<Renderer>()) {
        const Bounds each = renderer->WorldBounds();
        if (!bounds) bounds = each;
        bounds->Encapsulate(each);
    }
    // The legend's words reach beyond the tiles, by half a line above and below their places.
    for (const auto& label : table.FindAllInChildren<Label>()) {
        if (!bounds || label->Text().empty()) continue;
        const Vector3 line(0, label->FontSize() * label->Object().WorldScale().y * 0.6f, 0);
        bounds->Encapsulate(label->Object().Position() + line);
        bounds->Encapsulate(label->Object().Position() - line);
    }
    _tableBounds = bounds;
}

bool ApplicationView::Init() {
    const std::string& culture = _localizationModel->CurrentLanguageCultureCode();
    try {
        PeriodicElementsController::Init(ReadFile(InstallFolder() / PeriodicPropertiesFile));
        LocalizationController::Init(culture, ReadFile(InstallFolder() / LanguageFile));
    } catch (const std::exception& failure) {
        Abandon(FailureKeys::Module, failure.what());
        return false;
    }
    DataModel::Instance().ScreenOrientation = Service<Device>().Orientation();
    Service<Device>().SetOrientation(ScreenOrientation::LandscapeLeft);
    return true;
}

void ApplicationView::SetStarted() {
    _isStarted = true;
    if (const auto& table = PeriodicTableView::Transform()) {
        MeasureTable(*table);
        MeasureWords(*table);
    }
    FollowScreen();
}

void ApplicationView::MeasureWords(const SceneObject& table) {
    const auto& elements = PeriodicModel::Instance().PeriodicElements;
    if (!elements.empty() && elements.front().sceneObject) {
        if (const auto renderer = elements.front().sceneObject->FindInChildren<Renderer>())
            _tileSide = renderer->WorldBounds().Size().y;
    }
    _smallestWords.reset();
    for (const auto& label : table.FindAllInChildren<Label>()) {
        if (label->Text().empty()) continue;
        const float height = label->Layout().FontSize() * label->Object().WorldScale().y;
        if (height > 0) _smallestWords = std::min(_smallestWords.value_or(height), height);
    }
}

float ApplicationView::FontSizeDivisor() const {
    const float divisor = _accessibilityModel ? _accessibilityModel->ModulesFontSizeScaler : 1;
    return divisor > 0 ? divisor : 1;
}

float ApplicationView::ReadableText() const {
    const float small = Decode<float>(Service<Templates>().Token("small"));
    return small * (PopupCanvas ? PopupCanvas->ScaleFactor() : 1) / FontSizeDivisor();
}

void ApplicationView::FitCamera() {
    if (!_camera || !_tableBounds) return;
    // Fitted again to the screen's new size first, for the scale of its texts.
    if (PopupCanvas) PopupCanvas->SetPlaneDistance(PopupCanvas->PlaneDistance());
    const Bounds& bounds = *_tableBounds;
    const float halfTan = std::tan(Radians(_camera->FieldOfView() / 2));
    const float aspect = _camera->Aspect();
    const Vector3 size = bounds.Size() * 1.1f;
    const float whole = std::max(size.y / 2 / halfTan, size.x / 2 / (halfTan * aspect));
    // Near enough for the smallest words to be read, unless the whole table is in sight from nearer still.
    const float pixels = _camera->PixelArea().height;
    const float readable = ReadableText();
    _distance = whole;
    if (_smallestWords && readable > 0 && pixels > 0)
        _distance = std::min(whole, *_smallestWords * pixels / (2 * halfTan * readable));
    // The top left corner, with the title and hydrogen, until the pupil moves the table.
    if (!_view || !_hasMoved) _view = Vector2(bounds.min.x - bounds.Size().x, bounds.max.y + bounds.Size().y);
    // A tile that is out stands at its distance before the table, or nearer where the camera is nearer; on a screen
    // taller than wide, where the whole table is seen from further back, it comes nearer, to look as large across the
    // screen as it does from side to side when turned. It stays before a group forward and the dimmer.
    const DataModel& data = DataModel::Instance();
    float out = data.DistanceToCamera - (bounds.min.z - whole);
    if (aspect < 1) {
        const float turned = std::max(size.y / 2 / halfTan, size.x * aspect / 2 / halfTan);
        out = std::min(out, (turned + data.DistanceToCamera - bounds.min.z) / aspect);
    }
    const float before = bounds.min.z - _distance;
    _outZ = before + std::min(out, _distance + data.offsetGroupe.z - 0.1f);
    Pan({});
}

void ApplicationView::Pan(Vector2 pixels) {
    if (!_camera || !_tableBounds || !_view) return;
    const Bounds& bounds = *_tableBounds;
    const float halfTan = std::tan(Radians(_camera->FieldOfView() / 2));
    const Vector2 half = Vector2(_camera->Aspect(), 1) * (_distance * halfTan);
    const float perPixel = _camera->PixelArea().height > 0 ? 2 * half.y / _camera->PixelArea().height : 0;
    Vector2 view = *_view - pixels * perPixel;
    // The table's edges may come a fifth of a tile into the view, and its top as far down as the close button reaches.
    const Vector2 margin(EdgeMargin);
    Vector2 low = Vector2(bounds.min) - margin;
    Vector2 high = Vector2(bounds.max) + margin;
    // Its depth below the top of the screen, from its place at the top, where the screen's layout may still be that of
    // the shape before.
    if (CloseButton && PopupCanvas && perPixel > 0)
        high.y -= CloseButton->Find<RectTransform>()->OffsetMin().y * PopupCanvas->ScaleFactor() * perPixel;
    for (int axis = 0; axis < 2; ++axis) {
        if (high[axis] - low[axis] <= 2 * half[axis]) {
            view[axis] = (low[axis] + high[axis]) / 2;
        } else {
            view[axis] = std::clamp(view[axis], low[axis] + half[axis], high[axis] - half[axis]);
        }
    }
    _view = view;
    PlaceCamera();
}

void ApplicationView::PlaceCamera() {
    if (!_camera || !_tableBounds || !_view) return;
    _camera->Object().SetPosition({_view->x, _view->y, _tableBounds->min.z - _distance});
    _camera->Object().SetRotation(Quaternion(1, 0, 0, 0));
    // The dimmer just before the table, which a group forward stands before; the popup just behind a tile that is out.
    const float tableDistance = -_camera->Object().Position().z;
    if (DimmerCanvas) DimmerCanvas->SetPlaneDistance(tableDistance + DataModel::Instance().offsetGroupe.z / 2);
    if (PopupCanvas) PopupCanvas->SetPlaneDistance(tableDistance + _outZ + 0.05f);
}

bool ApplicationView::CanPan() const {
    return _isStarted && !SelectedModel::Instance().IsSelectedElement() && !TweenController::IsAnyRunning();
}

void ApplicationView::OnUpdate() {
    const Input& input = Service<Input>();
    _isDragged = false;
    const auto isFree = [&](Vector2 point) {
        // Not over a control: the words on the table, and the dimmer behind a group forward, move it too.
        const auto hit = Service<EventSystem>().HitTest(point);
        const auto& table = PeriodicTableView::Transform();
        return !hit || (table && hit->IsWithin(*table)) ||
               (ImageBackground && hit->IsWithin(ImageBackground->Object()));
    };
    if (input.WasPressed(Key::MouseLeft)) {
        _hasPanned = false;
        _panFrom.reset();
        if (CanPan() && isFree(input.MousePosition())) _panFrom = input.MousePosition();
    }
    if (_panFrom && input.IsHeld(Key::MouseLeft) && input.Touches().size() <= 1 && CanPan()) {
        const Vector2 now = input.MousePosition();
        if (!_hasPanned) _hasPanned = glm::distance(now, *_panFrom) > PanSlack;
        if (_hasPanned) {
            _hasMoved = true;
            _isDragged = now != *_panFrom;
            Pan(now - *_panFrom);
            _panFrom = now;
        }
    } else if (!input.IsHeld(Key::MouseLeft)) {
        _panFrom.reset();
    }
    // The wheel as on a page: up shows what is above, and sideways, or with Shift, what is beside.
    Vector2 wheel = input.WheelDelta();
    if (input.IsShiftHeld()) wheel = {-wheel.y, 0};
    if (wheel != Vector2() && CanPan() && isFree(input.MousePosition())) {
        _hasMoved = true;
        Pan(-wheel * (WheelStep * static_cast<float>(Service<Screen>().Size().y)));
    }
}

void ApplicationView::FollowScreen() {
    FitCamera();
    LayOutCard();
    // A tile that is out stays before its data; one on its way there goes to the new place when it arrives.
    const auto& selected = SelectedModel::Instance().SelectElement;
    if (selected.sceneObject && _backgroundView && _backgroundView->IsClickable() && Description &&
        Description->IsActiveSelf()) {
        selected.sceneObject->SetPosition(AsideSpot());
        selected.sceneObject->SetLocalScale(Vector3(OutScale()));
    }
}

void ApplicationView::LayOutCard() {
    if (!PopUpBackground || !Description) return;
    RectTransform& card = PopUpBackground->GetRect();
    RectTransform& data = *Description->Find<RectTransform>();
    if (!_wideCard) {
        _wideCard = card.GetPlacement();
        _wideDescription = data.GetPlacement();
    }
    const Vector2 screen(Service<Screen>().Size());
    _isTall = screen.x < screen.y;
    if (!_isTall) {
        card.SetPlacement(*_wideCard);
        data.SetPlacement(*_wideDescription);
        return;
    }
    card.SetSizeDelta(TallCardSize);
    card.SetAnchoredPosition({});
    // Across the card below the tile, with the margins that it keeps from the card's edges beside it.
    data.SetPlacement(*_wideDescription);
    const Vector2 low = data.OffsetMin();
    const Vector2 high = data.OffsetMax();
    data.SetAnchors({0, 0}, {1, TallDataShare});
    data.SetOffsets({-high.x, low.y}, {high.x, 0});
}

float ApplicationView::WorldPerUnitAside() const {
    if (!_camera || !PopupCanvas || PopupCanvas->PlaneDistance() <= 0) return 0;
    const float aside = _outZ - _camera->Object().Position().z;
    return PopupCanvas->Object().WorldScale().y * aside / PopupCanvas->PlaneDistance();
}

float ApplicationView::OutScale() const {
    if (!_camera || !PopupCanvas || !PopUpBackground || !Description || _tileSide <= 0) return 1;
    const float pixels = _camera->PixelArea().height;
    const float halfTan = std::tan(Radians(_camera->FieldOfView() / 2));
    const auto across = [&](float distance) { return _tileSide * pixels / (2 * distance * halfTan); };
    // The part of the card for the tile, in pixels.
    const Vector2 card = PopUpBackground->GetRect().LocalRect().Size();
    const Vector2 part = _isTall ? Vector2(card.x, card.y * (1 - TallDataShare))
                                 : Vector2(card.x * Description->Find<RectTransform>()->AnchorMin().x, card.y);
    const float fits = std::min(part.x, part.y) * PopupCanvas->ScaleFactor() * 0.75f;
    const float wanted = std::max(fits, across(_distance) * 1.05f);
    return wanted / across(_outZ - _camera->Object().Position().z);
}

Vector3 ApplicationView::CentreSpot() const {
    Vector3 centre = _camera ? _camera->ViewportToWorldPoint({0.5f, 0.5f, 0}) : Vector3();
    centre.z = _outZ;
    return centre;
}

Vector3 ApplicationView::AsideSpot() const {
    const Vector3 centre = CentreSpot();
    // Over the middle of the part of the card beside the data, at whatever distance the tile stands.
    if (!_isTall && PopUpBackground && Description) {
        const RectTransform& card = PopUpBackground->GetRect();
        const float share = Description->Find<RectTransform>()->AnchorMin().x;
        const float x = card.AnchoredPosition().x + (share / 2 - 0.5f) * card.LocalRect().width;
        return centre + Vector3(x * WorldPerUnitAside(), 0, 0);
    }
    // Over the middle of the part of the card above the data.
    return centre + Vector3(0, TallCardSize.y * TallDataShare / 2 * WorldPerUnitAside(), 0);
}

void ApplicationView::OnLateUpdate() {
    // While a tile or a group moves and the dimmer fades, and in each frame that a drag moves the table, the pictures
    // are drafts; the one after the motion is whole.
    if (_camera) _camera->SetMoving(TweenController::IsAnyRunning() || _isDragged);
}

void ApplicationView::OnCloseModule() {
    TweenController::StopTweenForActiveObject();
    Service<Device>().SetOrientation(DataModel::Instance().ScreenOrientation);
    CloseModule();
}

void ApplicationView::Release() {
    if (const auto orientation = ScreenOrientationController::Instance()) {
        orientation->RemoveLandscapeListener(this, &ApplicationView::FollowScreen);
        orientation->RemovePortraitListener(this, &ApplicationView::FollowScreen);
    }
    TweenController::StopTweenForActiveObject();
    SelectedModel::Instance() = {};
    PeriodicModel::Instance() = {};
    PoolManager::Pools().clear();
    PeriodicTableView::Transform() = nullptr;
    ModuleControllerBase::Release();
}

void ApplicationView::MoveElementToCenter(const Ref<SceneObject>& tile) {
    SetActiveCollider(tile, false);
    if (_backgroundView) _backgroundView->SetClickable(false);
    SelectedModel::Instance().SelectElement = PeriodicTableController::GetElement(*tile);
    AnimationController::MoveElementToCenter(_camera, tile);
}

void ApplicationView::ReturnSelectedElement() {
    SetActiveCollider(SelectedModel::Instance().SelectElement.sceneObject, false);
    if (_backgroundView) _backgroundView->SetClickable(false);
    AnimationController::ReturnSelectedElement();
    SelectedModel::Instance().ClearSelectElement();
}

// The popup

void ApplicationView::SetActivePopUp(bool state) {
    if (ButtonAtomicProperties) ButtonAtomicProperties->Clicked.Fire();
    if (PopUpBackground) {
        const Color tint = DataModel::Instance().GroupColor(SelectedModel::Instance().SelectElement.type);
        PopUpBackground->Object().SetActive(true);
        PopUpBackground->SetColor(Color(1, 1, 1, 0));
        TweenController::TweenColorImage(PopUpBackground, state ? tint : Color(1, 1, 1, 0),
                                         DataModel::Instance().SpeedTweenFastColorBackground, state);
        if (Description) {
            const Color panel = tint - DataModel::Instance().ButtonOnDescriptionColor;
            for (const auto& image : Description->FindAllInChildren<Image>(Inactive::Skip)) {
                const bool isTab =
                    (ButtonAtomicProperties && image->Object().IsWithin(ButtonAtomicProperties->Object())) ||
                    (ButtonPhysicalProperties && image->Object().IsWithin(ButtonPhysicalProperties->Object()));
                if (!isTab && image->Object().Name() == "Panel") image->SetColor(panel);
            }
        }
    }
    if (Description) Description->SetActive(false);
}

void ApplicationView::SetActiveDescription() {
    if (Description) Description->SetActive(true);
    ReturnAllPoolObjects();
    GetPoolObjects();
    SetLocalizationProperties();
}

void ApplicationView::ReturnAllPoolObjects() {
    for (const auto& grid : {PhysicalPropertiesGrid, AtomicPropertiesGrid}) {
        if (!grid) continue;
        // Also under the tab that is hidden now, whose rows would otherwise stay below the next element's.
        for (const auto& row : grid->FindAllInChildren<PoolObject>(Inactive::Include)) {
            if (row->Object().IsActiveSelf()) row->ReturnToPool();
        }
    }
}

void ApplicationView::GetPoolObjects() {
    const std::string& symbol = SelectedModel::Instance().SelectElement.name;
    const auto physical = PeriodicElementsController::GetPhysicalProperties(symbol);
    const auto atomic = PeriodicElementsController::GetAtomicProperties(symbol);
    const std::string placeholder = symbol == "LanthanideSeries" ? LocalizationController::GetWord("LanthanideSeries")
                                    : symbol == "ActinideSeries" ? LocalizationController::GetWord("ActinideSeries")
                                                                 : LocalizationController::GetWord("NoDataForThisItem");
    if (physical.empty()) CreateDefaultProperties(PhysicalPropertiesGrid, placeholder);
    if (atomic.empty()) CreateDefaultProperties(AtomicPropertiesGrid, placeholder);
    for (std::size_t i = 0; i < physical.size(); ++i)
        CreateProperties(PhysicalPropertiesGrid, physical, static_cast<int>(i));
    for (std::size_t i = 0; i < atomic.size(); ++i) CreateProperties(AtomicPropertiesGrid, atomic, static_cast<int>(i));
}

void ApplicationView::CreateProperties(const Ref<SceneObject>& grid,
                                       const std::vector<PeriodicTable::Description>& list, int index) {
    const auto row = PoolManager::GetObject(RowPool, grid);
    if (!row) return;
    const auto& property = list[index];
    if (const auto name = row->Object().FindChild("Name"))
        name->Get<Label>()->SetText(LocalizationController::GetWord(property.Name));
    if (const auto value = row->Object().FindChild("Value")) {
        const std::string word = LocalizationController::GetWord(property.Value);
        value->Get<Label>()->SetText(word.empty() ? SeparatorLanguage(property.Value) : word);
    }
    if (const auto background = row->Object().Find<Image>())
        background->SetColor(index % 2 == 0 ? Color::Clear : OddRow);
}

void ApplicationView::CreateDefaultProperties(const Ref<SceneObject>& grid, const std::string& text) {
    const auto row = PoolManager::GetObject(RowPool, grid);
    if (!row) return;
    if (const auto name = row->Object().FindChild("Name")) name->Get<Label>()->SetText(text);
    if (const auto value = row->Object().FindChild("Value")) value->Get<Label>()->SetText("");
    if (const auto background = row->Object().Find<Image>()) background->SetColor(Color::Clear);
}

std::string ApplicationView::SeparatorLanguage(std::string value) {
    return Module::Texts::WithDecimalMark(LocalizationController::CurrentLanguage(), std::move(value));
}

void ApplicationView::SetLocalizationProperties() {
    if (NameTabAtomic) NameTabAtomic->SetText(LocalizationController::GetWord("AtomicData"));
    if (NameTabPhysical) NameTabPhysical->SetText(LocalizationController::GetWord("PhysicalProperties"));
}

void ApplicationView::ShowAtomicTab() {
    if (AtomicPropertiesGrid) AtomicPropertiesGrid->SetActive(true);
    if (PhysicalPropertiesGrid) PhysicalPropertiesGrid->SetActive(false);
    MarkTab(ButtonAtomicProperties, true);
    MarkTab(ButtonPhysicalProperties, false);
}

void ApplicationView::ShowPhysicalTab() {
    if (AtomicPropertiesGrid) AtomicPropertiesGrid->SetActive(false);
    if (PhysicalPropertiesGrid) PhysicalPropertiesGrid->SetActive(true);
    MarkTab(ButtonAtomicProperties, false);
    MarkTab(ButtonPhysicalProperties, true);
}

void ApplicationView::MarkTab(const Ref<Button>& tab, bool isShown) {
    if (!tab) return;
    const Color primary = Decode<Color>(Service<Templates>().Token("primary"));
    if (const auto image = tab->Object().Find<Image>())
        image->SetColor(isShown ? primary.WithAlpha(0.18f) : Color::Clear);
}

} // namespace VRK::PeriodicTable
