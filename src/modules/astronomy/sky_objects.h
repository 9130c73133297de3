#pragma once

#include "modules/astronomy/data_keeper.h"
#include "platform/tween/tween.h"

namespace VRK::Astronomic {

/// One object of the sky: it faces the camera once when asked to, and grows while it is aimed at. A tap on it, which
/// the sky's input surface picks, selects it.
class CelestialBodyController final : public Component {
public:
    CelestialBodyRef celestialBody;
    float scaleSelected = 5.0f;
    bool isSelected = false;
    Vector3 startScale{1};

    void PlayAimSelectAnimation();
    void PlayAimDeselectAnimation();

protected:
    void OnStart() override;

private:
    Tween _tween;

    VRK_COMPONENT(CelestialBodyController, Component, scaleSelected)
};

/// Makes the objects of the sky and puts them where the observer sees them.
class CelestialBodyGroupController final : public Component {
public:
    static Ref<CelestialBodyGroupController> Instance();

    /// The sky sphere's radius.
    float distanceToCelestialBody = 100;

    /// Builds the sky for now, from that place.
    void CreateCelestialBody(float lastLongitude, float lastLatitude);
    /// Puts every object where it is at the chosen moment from the chosen place, and draws the lines again.
    void RecalculatePositionCelestialBody();
    static void SaturnRing(const SceneObject& saturn, int sort);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    /// Places one object, and orders the drawing of all but the stars by distance.
    void Place(SceneObject& object, const CelestialBody& body, double longitude, double latitude, DateTime when) const;
    /// Turns an object that is to face the observer towards the middle of the sky, by its bias.
    void FaceObserver(SceneObject& object, const CelestialBody& body) const;

    VRK_COMPONENT(CelestialBodyGroupController, Component, distanceToCelestialBody)
};

/// Draws the lines between the stars of each constellation.
class ConstellationsGroupController final : public Component {
public:
    static Ref<ConstellationsGroupController> Instance();

    /// The template of one line.
    std::string jointObject = "AstronomyConstellationLine";

    void GenerateConstellationJoint();
    void GenerateStarJoint(const Constellation& con);
    void RegenerateConstellationJoint();
    Vector3 GetStarPositionByName(const std::string& name) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

    VRK_COMPONENT(ConstellationsGroupController, Component, jointObject)
};

/// Keeps its object's renderer at one drawing order.
class TestSorting final : public Component {
public:
    int sort = 1;

protected:
    void OnUpdate() override;

    VRK_COMPONENT(TestSorting, Component, sort)
};

} // namespace VRK::Astronomic
