#pragma once

#include "content/fwd.h"
#include "modules/astronomy/data_keeper.h"
#include "modules/framework/core/controllers.h"
#include "modules/fwd.h"
#include "platform/bundle/bundle.h"
#include "platform/device/sensors.h"
#include "platform/di/fwd.h"
#include "platform/scene/routine.h"

namespace VRK::Astronomic {

/// The sky view's root. It dresses the sky in the module bundle's pictures, follows the device's position, builds the
/// sky once a position is known, tells what lies at the centre of the view, and starts afresh when the user comes back
/// to the application. Without a position of the device's own, the sky is built from the settings' place, or from the
/// address that the user looks up.
class GameController final : public Module::Core::ModuleControllerBase {
public:
    static Ref<GameController> Instance();

    void Inject(SignalBus& signals, Models::ContentModel& content, Services::ICacheService& cache,
                ILocationService& location);

    bool isStartOnCreate = true;
    float desiredAccuracyInMeters = 2.0f;
    float updateDistanceInMeters = 2.0f;
    bool isUpdateLastCoordinates = true;
    float updateLastCoordinatesEverySeconds = 60.0f;
    Ref<CelestialBodyController> aimTarget;
    Ref<CelestialBodyController> aimTargetNew;
    bool prevFocus = true;

    Path GetAssetBundlePath() const;

    void StartGPS();
    void StopGPS();
    GeoPosition GetCurrentCoordinates() const;
    GeoPosition GetLastCoordinates() const;
    void UpdateGPS();
    void CalculateCoordinate();

    void SelectCelestialBody(const CelestialBodyRef& tapedCelestialBody);
    void SelectBody();
    /// A searched address was found: a device that cannot tell its own position stands there from now on, and a sky
    /// that is still waiting for a position is built there.
    void AddressFound(GeoPosition position);

    /// Tests the centre of the view once; the physics step does it at its rate.
    void AimAtCentre();
    /// The application gained or lost focus.
    void OnApplicationFocus(bool hasFocus);
    /// Whether the on-screen keyboard is up, which a focus loss is then put down to.
    bool isKeyboardVisible = false;
    /// Whether the application went to the background (a phone's home screen, a minimized window) since the start.
    bool wentToBackground = false;

    bool IsSkyBuilt() const;
    /// Goes home, through the module's clean-up.
    void Close() { CloseModule(); }

    void Initialize() override;
    void Release() override;

protected:
    void OnCreated() override;
    void OnFixedUpdate() override { AimAtCentre(); }

private:
    Routine LoadAssetBundle(Path assetBundlePath);
    Routine Launch();
    Routine InitGPS();
    Routine UpdateCoordinates();

    SignalBus* _signals = nullptr;
    Models::ContentModel* _contentModel = nullptr;
    Services::ICacheService* _cacheService = nullptr;
    ILocationService* _location = nullptr;
    std::shared_ptr<Bundle> _bundle;
    RoutineHandle _updating;

    VRK_COMPONENT(GameController, ModuleControllerBase, isStartOnCreate, updateLastCoordinatesEverySeconds, Close,
                  SelectBody)
};

} // namespace VRK::Astronomic
