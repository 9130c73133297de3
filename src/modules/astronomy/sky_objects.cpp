/*
 * Builds the night sky as scene objects, puts them on a sphere around the observer and joins the
 * constellation stars with lines. CreateCelestialBody fills the DataKeeper's map of objects by
 * name, and the later passes work from that map, so it has to run first. Positions depend on the
 * shown longitude and latitude, which are also held by the DataKeeper. Lines take their ends from
 * objects already placed, so both the first build and a recalculation place the bodies before they
 * touch the lines.
 */
#include "modules/astronomy/sky_objects.h"

#include "modules/astronomy/game_controller.h"
#include "modules/astronomy/screen.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "platform/templates/templates.h"
#include "platform/tween/ease.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(CelestialBodyController, "Astronomy.CelestialBodyController");
VRK_REGISTER_COMPONENT_NAMED(CelestialBodyGroupController, "Astronomy.CelestialBodyGroupController");
VRK_REGISTER_COMPONENT_NAMED(ConstellationsGroupController, "Astronomy.ConstellationsGroupController");
VRK_REGISTER_COMPONENT_NAMED(TestSorting, "Astronomy.TestSorting");

namespace {

constexpr float AimSeconds = 0.5f;

/// A star's object is sized by its brightness: the brightest twice the faintest's size and more.
float StarScale(float magnitude) {
    // A smaller magnitude means a brighter star, hence the minus. Magnitude 0 gives 1.6 and
    // magnitude 5 gives 0.5; the floor of 0.45 takes over a little above 5.2, and the ceiling of
    // 2.2 a little below -2.7.
    return std::clamp(1.6f - 0.22f * magnitude, 0.45f, 2.2f);
}

} // namespace

void CelestialBodyController::OnStart() {
    // Both aim animations work from this size, so any scaling of the object, such as a star's by
    // its brightness, must be done before it is read.
    startScale = Object().LocalScale();
    if (celestialBody && celestialBody->isRotate) {
        if (const auto keeper = DataKeeper::Instance(); keeper && keeper->mainCamera) {
            Object().LookAt(keeper->mainCamera->Object().Position());
        }
        // The bias is added to the angles that LookAt has just set. LookAt sets the whole
        // orientation, so in the other order the bias would be lost.
        Object().SetLocalEulerAngles(Object().LocalEulerAngles() + celestialBody->rotationBias);
    }
}

void CelestialBodyController::PlayAimSelectAnimation() {
    // Repeated calls while the object is already aimed at would start the growth again, so the
    // flag lets the first one through and ignores the others.
    if (isSelected) return;
    isSelected = true;
    // The target is reckoned from startScale and not from the present size, so aiming again in the
    // middle of a shrink still ends at the same size. With the default factor of 5, a star that
    // started at 1.6 grows to 8.
    _tween = TweenScale(Ref<SceneObject>(&Object()), startScale * scaleSelected, AimSeconds).SetEase(Ease::OutBack);
}

void CelestialBodyController::PlayAimDeselectAnimation() {
    if (!isSelected) return;
    isSelected = false;
    _tween = TweenScale(Ref<SceneObject>(&Object()), startScale, AimSeconds).SetEase(Ease::OutBack);
}

Ref<CelestialBodyGroupController> CelestialBodyGroupController::Instance() {
    return InstanceSlot<CelestialBodyGroupController>();
}

void CelestialBodyGroupController::OnCreated() {
    TakeSlot(this);
}

void CelestialBodyGroupController::OnDestroyed() {
    LeaveSlot(this);
}

void CelestialBodyGroupController::SaturnRing(const SceneObject& saturn, int sort) {
    // Ring1 goes one step under the planet and Ring2 one step over it, so the planet is drawn
    // between them: at order -950 the rings get -951 and -949. A ring that is missing or has no
    // renderer is passed over.
    if (const auto ring = saturn.FindChild("Ring1"); ring && ring->Find<Renderer>())
        ring->Find<Renderer>()->SetSortingOrder(sort - 1);
    if (const auto ring = saturn.FindChild("Ring2"); ring && ring->Find<Renderer>())
        ring->Find<Renderer>()->SetSortingOrder(sort + 1);
}

void CelestialBodyGroupController::FaceObserver(SceneObject& object, const CelestialBody& body) const {
    // Every object is a flat disc or point of light: wherever it moves, it goes on facing the observer at the centre.
    if (!body.isRotate) return;
    // The group's own position stands for the observer at the centre. The bias must follow LookAt,
    // which starts the orientation afresh at each placing, so biases do not add up over repeated
    // calls.
    object.LookAt(Object().Position());
    object.SetLocalEulerAngles(object.LocalEulerAngles() + body.rotationBias);
}

void CelestialBodyGroupController::Place(SceneObject& object, const CelestialBody& body, double longitude,
                                         double latitude, DateTime when) const {
    using namespace CelestialCoordinates;
    // A star is found from the right ascension and declination kept in its record, and returns
    // early: it gets no drawing order here, because no distance is worked out for it.
    if (body.bodyType == CelestialBodies::Star) {
        object.SetLocalPosition(GetStarCelestialCoordinate(longitude, latitude, Sexagesimal(body.rightAscension),
                                                           Sexagesimal(body.declinaison), distanceToCelestialBody,
                                                           when));
        FaceObserver(object, body);
        return;
    }
    // The first three parts are the position on the sphere; w is the distance that decides the
    // drawing order.
    const Vector4 at = GetCelestialBodiesCoordinate(longitude, latitude, distanceToCelestialBody, body.bodyType, when);
    object.SetLocalPosition(Vector3(at));
    FaceObserver(object, body);
    // Nearer objects are drawn over farther ones.
    const int order = -static_cast<int>(std::trunc(at.w * 100));
    // The factor of 100 keeps two decimals of the distance in a whole number: 9.5 becomes -950 and
    // 1.25 becomes -125, so the second body is drawn over the first.
    if (const auto renderer = object.Find<Renderer>()) renderer->SetSortingOrder(order);
    if (body.bodyType == CelestialBodies::Saturn) SaturnRing(object, order);
}

void CelestialBodyGroupController::CreateCelestialBody(float lastLongitude, float lastLatitude) {
    const auto keeper = DataKeeper::Instance();
    keeper->allCelestialObjects.clear();
    // Recorded as the shown place so that a later recalculation has somewhere to fall back on
    // while no address has been found.
    keeper->shownLongitude = lastLongitude;
    keeper->shownLatitude = lastLatitude;
    Templates& templates = Service<Templates>();
    for (const CelestialBodyRef& body : keeper->celestialBodyDB.group) {
        const Ref<SceneObject> object =
            Instantiate(templates.Get(body->bodyTemplate), Ref<SceneObject>(&Object()), [&](SceneObject& copy) {
                copy.SetName(body->bodyName);
                // RecalculatePositionCelestialBody reads the body back from this controller; an
                // object without it would stay where it was first put.
                if (const auto controller = copy.Find<CelestialBodyController>()) controller->celestialBody = body;
                // The brightness multiplies the template's own scale; other bodies keep their
                // template's size.
                if (body->bodyType == CelestialBodies::Star)
                    copy.SetLocalScale(copy.LocalScale() * StarScale(body->magnitude));
            });
        // Constellation lines look their stars up by this name, so names must be unique within the
        // catalogue.
        keeper->allCelestialObjects[body->bodyName] = object;
        Place(*object, *body, lastLongitude, lastLatitude, DateTime::Now());
    }
    keeper->objectsIsCreated = true;
    // This has to wait until the loop has placed every star, because the line ends are read from
    // the objects' positions.
    if (const auto constellations = ConstellationsGroupController::Instance())
        constellations->GenerateConstellationJoint();
    if (const auto screen = UIController::Instance()) screen->GenerateFindUiButton();
}

void CelestialBodyGroupController::RecalculatePositionCelestialBody() {
    const auto keeper = DataKeeper::Instance();
    // A default DateTime stands for no chosen moment, and the present is used. It is read once,
    // before the loop, so that all bodies are placed for the same instant.
    const DateTime when = keeper->dateTimeUTC == DateTime{} ? DateTime::Now() : keeper->dateTimeUTC;
    // Until an address is found, or after a search that found none, the sky is seen from where it was.
    if (keeper->useLocationFrom == LocationFrom::GPS) {
        keeper->shownLongitude = keeper->lastLongitude;
        keeper->shownLatitude = keeper->lastLatitude;
    } else if (keeper->HasAddress()) {
        keeper->shownLongitude = keeper->addressLongitude;
        keeper->shownLatitude = keeper->addressLatitude;
    }
    const double longitude = keeper->shownLongitude;
    const double latitude = keeper->shownLatitude;
    for (const auto& [name, object] : keeper->allCelestialObjects) {
        if (!object) return;
        const auto controller = object->Find<CelestialBodyController>();
        if (controller && controller->celestialBody)
            Place(*object, *controller->celestialBody, longitude, latitude, when);
    }
    // The lines hold fixed end points and do not follow the stars, so they are made again after
    // the stars have moved.
    if (const auto constellations = ConstellationsGroupController::Instance())
        constellations->RegenerateConstellationJoint();
}

Ref<ConstellationsGroupController> ConstellationsGroupController::Instance() {
    return InstanceSlot<ConstellationsGroupController>();
}

void ConstellationsGroupController::OnCreated() {
    TakeSlot(this);
}

void ConstellationsGroupController::OnDestroyed() {
    LeaveSlot(this);
}

void ConstellationsGroupController::GenerateConstellationJoint() {
    for (const Constellation& constellation : DataKeeper::Instance()->celestialBodyDB.constellations) {
        GenerateStarJoint(constellation);
    }
}

void ConstellationsGroupController::GenerateStarJoint(const Constellation& con) {
    // The entry is created on first use and appended to afterwards. A second run without clearing
    // would double the lines, which is why RegenerateConstellationJoint empties the map first.
    auto& lines = DataKeeper::Instance()->allConstellationJoins[con.constellationsName];
    const SceneObject& line = Service<Templates>().Get(jointObject);
    for (const StarJoint& joint : con.starJoints) {
        const Vector3 from = GetStarPositionByName(joint.star->bodyName);
        // Each listed neighbour gives one line from the joint's star: a joint with three
        // neighbours makes three objects.
        for (const CelestialBodyRef& other : joint.joints) {
            const Vector3 to = GetStarPositionByName(other->bodyName);
            const Ref<SceneObject> object = Instantiate(line, Ref<SceneObject>(&Object()), [&](SceneObject& copy) {
                copy.SetName(con.constellationsName + " | " + joint.star->bodyName + " - " + other->bodyName);
            });
            object->SetPosition(from);
            if (const auto renderer = object->Find<LineRenderer>()) renderer->SetPoints({from, to});
            lines.push_back(object);
        }
    }
}

void ConstellationsGroupController::RegenerateConstellationJoint() {
    const auto keeper = DataKeeper::Instance();
    for (auto& [name, lines] : keeper->allConstellationJoins) {
        for (const Ref<SceneObject>& line : lines) {
            if (line) line->DestroyImmediately();
        }
    }
    // The map holds the references through which the old lines are destroyed, so it is cleared
    // after the loop and before new lines are added.
    keeper->allConstellationJoins.clear();
    GenerateConstellationJoint();
}

Vector3 ConstellationsGroupController::GetStarPositionByName(const std::string& name) const {
    const auto& objects = DataKeeper::Instance()->allCelestialObjects;
    const auto found = objects.find(name);
    // A name that is not in the map, or whose object has gone, gives the origin instead of an
    // error.
    return found != objects.end() && found->second ? found->second->Position() : Vector3(0);
}

void TestSorting::OnUpdate() {
    // Applied at every update, so a changed sort value shows at the next one.
    if (const auto renderer = Object().Find<Renderer>()) renderer->SetSortingOrder(sort);
}

} // namespace VRK::Astronomic
