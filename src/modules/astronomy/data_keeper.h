#pragma once

#include <map>

#include "core/services/instance_slot.h"
#include "modules/astronomy/sky_data.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace VRK::Astronomic {

enum class LocationFrom { GPS = 0, Address = 1 };

/// The sky view's parts that exist once are reached through a slot, which the first one made takes, unless a live one
/// holds it already, and which it gives back when it goes.
template <class T>
void TakeSlot(T* component) {
    if (Ref<T>& slot = InstanceSlot<T>(); !slot) slot = component;
}

template <class T>
void LeaveSlot(T* component) {
    if (Ref<T>& slot = InstanceSlot<T>(); slot.Get() == component) slot = nullptr;
}

/// What the sky view shares among its parts: where the observer stands, when, what the sky holds and what is
/// selected. One of a scene; the first one made is the one that counts.
class DataKeeper final : public Component {
public:
    static Ref<DataKeeper> Instance();

    /// Shown for an address that could not be found.
    static constexpr char NoAddress[] = "---";

    Ref<Camera> mainCamera;
    LocationFrom useLocationFrom = LocationFrom::GPS;

    /// The device's position; both 0 while none is known.
    float lastLatitude = 0;
    float lastLongitude = 0;
    std::string gpsAddress;

    float addressLatitude = 0;
    float addressLongitude = 0;
    std::string mapAddress;

    /// Where the sky is seen from.
    float shownLatitude = 0;
    float shownLongitude = 0;

    /// Where a device without a position of its own stands.
    float fakeLatitude = 0;
    float fakeLongitude = 0;

    CelestialBodyRef selectedCelestialBody;
    SkyData celestialBodyDB;
    std::map<std::string, Ref<SceneObject>> allCelestialObjects;
    std::map<std::string, std::vector<Ref<SceneObject>>> allConstellationJoins;

    /// The moment chosen; the default, the earliest moment, stands for now.
    DateTime dateTimeUTC;
    std::map<std::string, std::shared_ptr<Texture>> texture2Ds;
    bool objectsIsCreated = false;

    /// The sky's data, from the resources.
    std::string skyFile = "astronomy/sky.yaml";

    bool HasPosition() const { return lastLatitude != 0 || lastLongitude != 0; }
    /// Whether the last search found the address that it looked for.
    bool HasAddress() const { return !mapAddress.empty() && mapAddress != NoAddress; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    VRK_COMPONENT(DataKeeper, Component, mainCamera, fakeLatitude, fakeLongitude, skyFile)
};

} // namespace VRK::Astronomic
