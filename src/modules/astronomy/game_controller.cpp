/*
 * Brings the sky view up and connects it to the device's position and the user's aim. `Initialize`
 * starts two routines that run side by side: one loads the pictures from the bundle, the other
 * waits for a position and has the sky built. They meet in `DataKeeper`, where `objectsIsCreated`
 * tells the first that there are objects to put the pictures on, and where a position from the
 * location service, the settings or an address lets the second go on. After that, `AimAtCentre`
 * keeps track of the body in the middle of the view, and `SelectBody` makes it the selected one.
 */
#include "modules/astronomy/game_controller.h"

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/popups/failure_keys.h"
#include "core/diagnostics/debug.h"
#include "core/services/device_info.h"
#include "core/signals/application_signals.h"
#include "core/util/find_component_extension.h"
#include "modules/astronomy/screen.h"
#include "modules/astronomy/sky_objects.h"
#include "modules/framework/bundle/current_object_controller.h"
#include "platform/di/signal_bus.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_type.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(GameController, "Astronomy.GameController");

namespace {

using Status = ILocationService::Status;

constexpr char SolarSystemRoot[] = "Resources_SolarSystem";
constexpr int InitializingWaits = 20;

} // namespace

Ref<GameController> GameController::Instance() {
    return ConnectInstance<GameController>();
}

void GameController::Inject(SignalBus& signals, Models::ContentModel& content, Services::ICacheService& cache,
                            ILocationService& location) {
    _signals = &signals;
    _contentModel = &content;
    _cacheService = &cache;
    _location = &location;
}

void GameController::OnCreated() {
    ModuleControllerBase::OnCreated();
    // Whoever holds the device up to the sky touches no key for a long while.
    Service<Screen>().SetKeptAwake(true);
    Runtime::Current().FocusChanged.Add(this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    // A desktop's window that is made small and brought back has gone to another window, not to the background.
    Runtime::Current().PauseChanged.Add(this, [this](bool isPaused) {
        if (isPaused && DeviceInfo::IsMobile()) wentToBackground = true;
    });
}

// An empty path means that no asset is selected; `LoadAssetBundle` then gives up just as it does
// for a bundle that fails to load.
Path GameController::GetAssetBundlePath() const {
    const auto selected = _contentModel->SelectedAsset();
    if (!selected || !selected->Asset) return {};
    return _cacheService->GetPathToAsset(selected->Asset->Id, selected->Asset->Version);
}

void GameController::Initialize() {
    ModuleControllerBase::Initialize();
    StartRoutine(this, LoadAssetBundle(GetAssetBundlePath()));
    StartRoutine(this, Launch());
}

// The path is taken by value because the routine goes on after its caller has returned, when a
// reference to the caller's temporary would dangle.
Routine GameController::LoadAssetBundle(Path assetBundlePath) {
    std::shared_ptr<Bundle> bundle;
    if (!assetBundlePath.empty()) co_await Service<Bundles>().Load(assetBundlePath, bundle);
    // With an empty path nothing was read, so there is no file to discard.
    if (!bundle && !assetBundlePath.empty()) Module::Bundle::DiscardUnreadableFile(assetBundlePath);
    // Without its pictures the sky would be of blank balls: the user is told and goes home.
    const Ref<SceneObject> root = bundle ? bundle->FindRoot(SolarSystemRoot) : nullptr;
    if (!root) {
        Abandon(FailureKeys::Model, bundle ? "the module's bundle has no " + std::string(SolarSystemRoot)
                                           : "the module's bundle cannot be loaded");
        co_return;
    }
    _bundle = bundle;

    const auto keeper = DataKeeper::Instance();
    for (const Ref<SceneObject>& group : root->Subtree()) {
        // The subtree includes the root itself, which is no group. Of several groups with one
        // name, the first that yields a texture counts.
        if (group.Get() == root.Get() || keeper->texture2Ds.contains(group->Name())) continue;
        const auto renderer = group->FindInChildren<MeshRenderer>(Inactive::Include);
        if (!renderer || renderer->SharedMaterials().empty() || !renderer->SharedMaterials().front()) continue;
        if (auto texture = renderer->SharedMaterials().front()->GetTexture()) {
            keeper->texture2Ds[group->Name()] = std::move(texture);
        }
    }
    while (!keeper->objectsIsCreated) co_await EndOfFrame{};
    // Names join the two sides: a texture found under a group goes to the scene object of the same
    // name. It is set on the renderer's own material, so that others sharing the original keep
    // theirs.
    for (const auto& [name, texture] : keeper->texture2Ds) {
        const auto renderer = FindComponentExtension::GetInScene<MeshRenderer>(Object(), name);
        if (renderer && !renderer->SharedMaterials().empty()) renderer->OwnMaterial()->Set("_MainTex", texture);
    }
    // The sky's materials and the keeper still use the textures, so the loaded objects must
    // outlive the bundle here.
    _bundle->Unload(Bundle::Objects::Keep);
}

// Waits frame by frame, without a time limit, until the keeper has a position. Three things can
// supply it: `UpdateGPS`, the settings' place once the service has failed or stopped, or
// `AddressFound`. Latitude 0 with longitude 30 counts as a position; only both at 0 mean none.
Routine GameController::Launch() {
    if (!isStartOnCreate) co_return;
    const auto keeper = DataKeeper::Instance();
    StartGPS();
    // A device that cannot tell its position stands at the settings' place, or, with none, waits for an address.
    while (!keeper->HasPosition()) {
        const Status status = _location->GetStatus();
        if (status == Status::Failed || status == Status::Stopped) {
            if (keeper->fakeLatitude != 0 || keeper->fakeLongitude != 0) {
                Module::Debug::Log("Used FAKE Coord!");
                keeper->lastLatitude = keeper->fakeLatitude;
                keeper->lastLongitude = keeper->fakeLongitude;
                break;
            }
        }
        co_await NextFrame{};
    }
    // The sky may have been built by way of an address during the wait, and must not be built
    // twice.
    if (!IsSkyBuilt()) CalculateCoordinate();
}

void GameController::StartGPS() {
    // Set before `UpdateCoordinates` is started, since its loop ends as soon as it finds this
    // false.
    isUpdateLastCoordinates = true;
    StartRoutine(this, InitGPS());
    _updating = StartRoutine(this, UpdateCoordinates());
    Module::Debug::Log("GPS is Started.");
}

// Starts the service, then only watches and logs how it comes up, for 20 waits of one second.
// Running out of time stops nothing: `Launch` and `UpdateCoordinates` go on following the status
// themselves.
Routine GameController::InitGPS() {
    _location->Start(desiredAccuracyInMeters, updateDistanceInMeters);
    if (!_location->IsEnabledByUser()) {
        Module::Debug::Log(fmt::format("!!! Location: isEnabledByUser = {}", _location->IsEnabledByUser()));
    }
    int waits = InitializingWaits;
    while (_location->GetStatus() == Status::Initializing && waits > 0) {
        co_await RealSeconds{1};
        --waits;
    }
    if (waits < 1) {
        Module::Debug::Log("!!! Timed out");
    } else if (_location->GetStatus() == Status::Failed) {
        Module::Debug::Log("!!! ERROR: Unable to determine device location");
    } else {
        Module::Debug::Log("Access granted and location value could be retrieved");
    }
}

Routine GameController::UpdateCoordinates() {
    while (_location->GetStatus() == Status::Initializing) co_await NextFrame{};
    while (isUpdateLastCoordinates) {
        UpdateGPS();
        co_await RealSeconds{updateLastCoordinatesEverySeconds};
    }
}

void GameController::UpdateGPS() {
    // While the service is not running, the keeper's last position stays as it is, and
    // `GetCurrentCoordinates` is not made to log its notice at every turn.
    if (_location->GetStatus() != Status::Running) return;
    const GeoPosition position = GetCurrentCoordinates();
    const auto keeper = DataKeeper::Instance();
    keeper->lastLatitude = static_cast<float>(position.latitude);
    keeper->lastLongitude = static_cast<float>(position.longitude);
}

void GameController::StopGPS() {
    // The loop in `UpdateCoordinates` sees this only after its current wait, so it may live on for
    // up to one interval.
    isUpdateLastCoordinates = false;
    if (_location) _location->Stop();
}

GeoPosition GameController::GetCurrentCoordinates() const {
    if (_location->GetStatus() == Status::Running) return _location->LastData();
    Module::Debug::Log("!!! GPS is not Running.");
    return GetLastCoordinates();
}

GeoPosition GameController::GetLastCoordinates() const {
    const auto keeper = DataKeeper::Instance();
    return {keeper->lastLatitude, keeper->lastLongitude};
}

void GameController::CalculateCoordinate() {
    const auto keeper = DataKeeper::Instance();
    Module::Debug::Log(fmt::format("coord: Lat = {} Long = {}", keeper->lastLatitude, keeper->lastLongitude));
    Module::Debug::Log(fmt::format("location.isEnabledByUser = {}", _location->IsEnabledByUser()));
    // Longitude comes first here, unlike in `GeoPosition` and the log line above.
    CelestialBodyGroupController::Instance()->CreateCelestialBody(keeper->lastLongitude, keeper->lastLatitude);
}

bool GameController::IsSkyBuilt() const {
    const auto keeper = DataKeeper::Instance();
    return keeper && keeper->objectsIsCreated;
}

// The location service is told in either case. The keeper's position is replaced only before the
// sky is built, which also ends the wait in `Launch`.
void GameController::AddressFound(GeoPosition position) {
    _location->Tell(position);
    if (IsSkyBuilt()) return;
    const auto keeper = DataKeeper::Instance();
    keeper->lastLatitude = static_cast<float>(position.latitude);
    keeper->lastLongitude = static_cast<float>(position.longitude);
    if (const auto screen = UIController::Instance()) screen->ShowSkyFrom(LocationFrom::Address);
}

void GameController::SelectCelestialBody(const CelestialBodyRef& tapedCelestialBody) {
    if (!tapedCelestialBody) return;
    // Stored before the screen is called, so that whatever reads the keeper from there finds the
    // new selection. It holds even when there is no screen.
    DataKeeper::Instance()->selectedCelestialBody = tapedCelestialBody;
    if (const auto screen = UIController::Instance()) {
        screen->TurnOnArrowAndTargetObject();
        screen->ApllyDescription(*tapedCelestialBody);
    }
}

void GameController::SelectBody() {
    if (aimTarget) SelectCelestialBody(aimTarget->celestialBody);
}

// Casts a ray through the middle of the view, (0.5, 0.5) in viewport terms. A miss plays the
// deselect animation but leaves `aimTarget` set, so `SelectBody` still takes the body last aimed
// at. A hit on something that belongs to no body changes nothing.
void GameController::AimAtCentre() {
    const auto keeper = DataKeeper::Instance();
    if (!keeper || !keeper->mainCamera || !keeper->objectsIsCreated) return;
    const auto hit = Physics::Raycast(keeper->mainCamera->ViewportPointToRay({0.5f, 0.5f}));
    if (!hit) {
        if (aimTarget) aimTarget->PlayAimDeselectAnimation();
        return;
    }
    aimTargetNew = hit->collider->Object().FindInParents<CelestialBodyController>();
    if (!aimTargetNew) return;
    // Only a change of target deselects the old one; while the aim rests on one body, each call
    // just plays its select animation again.
    if (aimTarget && aimTarget.Get() != aimTargetNew.Get()) aimTarget->PlayAimDeselectAnimation();
    aimTargetNew->PlayAimSelectAnimation();
    aimTarget = aimTargetNew;
    if (const auto screen = UIController::Instance(); screen && aimTarget->celestialBody) {
        screen->AimUI(*aimTarget->celestialBody);
    }
}

void GameController::OnApplicationFocus(bool hasFocus) {
    // Only a return from the background starts afresh, where the user may have switched the location on; a desktop's
    // focus that goes to another window and back keeps the moment, the view and the notices that the user set.
    if (!prevFocus && hasFocus && wentToBackground) {
        _signals->Fire(ReloadSceneCommandSignal{.SceneName = Object().GetScene().Name()});
        return;
    }
    // Typing an address raises the on-screen keyboard, which is no leaving.
    prevFocus = isKeyboardVisible || hasFocus;
}

// Undoes what `OnCreated` and the routines set up, before the base class releases its part. There
// is no bundle to unload when loading failed or has not finished.
void GameController::Release() {
    if (_bundle) _bundle->Unload(Bundle::Objects::Destroy);
    StopGPS();
    Service<Screen>().SetKeptAwake(false);
    ModuleControllerBase::Release();
}

} // namespace VRK::Astronomic
