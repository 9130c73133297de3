#include "modules/periodic/application_view.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/localization/localization_model.h"
#include "content/popups/failure_keys.h"
#include "core/diagnostics/debug.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "modules/framework/orientation/screen_orientation_controller.h"
#include "platform/base/files.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"

namespace VRK::PeriodicTable {

using Module::Core::ScreenOrientationController;

VRK_REGISTER_COMPONENT_NAMED(PoolObject, "PeriodicTable.PoolObject");
VRK_REGISTER_COMPONENT_NAMED(PoolSetup, "PeriodicTable.PoolSetup");
VRK_REGISTER_COMPONENT_NAMED(ApplicationView, "PeriodicTable.ApplicationView");

namespace {

constexpr char RootName[] = "Resources_PeriodicTable";
constexpr char RowPool[] = "GridItem";
const Color OddRow{0, 0, 0, 0.1f};

} // namespace

// Pools

void ObjectPooling::Initialize(int count, std::string templateName, const Ref<SceneObject>& parent) {
    _template = std::move(templateName);
    _parent = parent;
    _objects.clear();
    for (int i = 0; i < count; ++i) AddObject();
}

Ref<PoolObject> ObjectPooling::AddObject() {
    const auto copy = Instantiate(Service<Templates>().Get(_template), _parent);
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

void PoolManager::Initialize(std::vector<PoolPart> parts) {
    const Ref<SceneObject> pool = SceneObject::Create("Pool", PeriodicTableView::Transform());
    Pools() = std::move(parts);
    for (PoolPart& part : Pools()) part.ferula.Initialize(part.count, part.templateName, pool);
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

void PoolSetup::Initialize() {
    std::vector<PoolManager::PoolPart> parts;
    parts.push_back({.name = Name, .templateName = Template, .count = Count});
    PoolManager::Initialize(std::move(parts));
}

// The entry

void ApplicationView::Inject(Models::ContentModel& content, Services::ICacheService& cache,
                             Models::LocalizationModel& localization, SignalBus& signals) {
    _contentModel = &content;
    _cacheService = &cache;
    _localizationModel = &localization;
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
    if (const auto pool = Object().GetScene().Top().FindInChildren<PoolSetup>(Inactive::Include)) pool->Initialize();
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
    // The legend's words reach beyond the tiles.
    for (const auto& label : table.FindAllInChildren<Label>()) {
        if (bounds) bounds->Encapsulate(label->Object().Position());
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

void ApplicationView::FitCamera() {
    if (!_camera || !_tableBounds) return;
    const Bounds& bounds = *_tableBounds;
    const float halfTan = std::tan(Radians(_camera->FieldOfView() / 2));
    const Vector3 size = bounds.Size() * 1.1f;
    const float distance = std::max(size.y / 2 / halfTan, size.x / 2 / (halfTan * _camera->Aspect()));
    // No further than the margin below goes.
    const float raise = std::min(Lower * 2 * distance * halfTan, (size.y - bounds.Size().y) / 2);
    _camera->Object().SetPosition({bounds.Center().x, bounds.Center().y + raise, bounds.min.z - distance});
    _camera->Object().SetRotation(Quaternion(1, 0, 0, 0));
    // A tile that is out stands at its distance before the table; on a screen taller than wide, where the camera is
    // further back, it comes nearer, to look as large across the screen as it does from side to side when turned.
    const DataModel& data = DataModel::Instance();
    const float aspect = _camera->Aspect();
    _outZ = data.DistanceToCamera;
    if (aspect < 1) {
        const float turned = std::max(size.y / 2 / halfTan, size.x * aspect / 2 / halfTan);
        const float out = (turned + data.DistanceToCamera - bounds.min.z) / aspect;
        _outZ = std::min(data.DistanceToCamera, _camera->Object().Position().z + out);
    }
    // The dimmer just before the table, which a group forward stands before; the popup just behind a tile that is out.
    const float tableDistance = -_camera->Object().Position().z;
    if (DimmerCanvas) DimmerCanvas->SetPlaneDistance(tableDistance + data.offsetGroupe.z / 2);
    if (PopupCanvas) PopupCanvas->SetPlaneDistance(tableDistance + _outZ + 0.05f);
}

void ApplicationView::FollowScreen() {
    FitCamera();
    LayOutCard();
    // A tile that is out stays before its data; one on its way there goes to the new place when it arrives.
    const auto& selected = SelectedModel::Instance().SelectElement;
    if (selected.sceneObject && _backgroundView && _backgroundView->IsClickable() && Description &&
        Description->IsActiveSelf()) {
        selected.sceneObject->SetPosition(AsideSpot());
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

Vector3 ApplicationView::CentreSpot() const {
    Vector3 centre = _camera ? _camera->ViewportToWorldPoint({0.5f, 0.5f, 0}) : Vector3();
    centre.z = _outZ;
    return centre;
}

Vector3 ApplicationView::AsideSpot() const {
    const Vector3 centre = CentreSpot();
    if (!_isTall) return centre - Vector3(DataModel::Instance().DistanceMovementToLeft, 0, 0);
    // Over the middle of the part of the card above the data.
    return centre + Vector3(0, TallCardSize.y * TallDataShare / 2 * WorldPerUnitAside(), 0);
}

void ApplicationView::OnLateUpdate() {
    // While a tile or a group moves and the dimmer fades, the pictures are drafts; the one after the motion is whole.
    if (_camera) _camera->SetMoving(TweenController::IsAnyRunning());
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
