#include <limits>
#include <set>

#include "modules/solar/solar_controllers.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK::SolarSystem {

namespace {

constexpr float MoonLineWidth = 0.002f;
constexpr float MoonLineAlpha = 0.15f;

/// About the body's own vertical axis.
void Spin(SceneObject& body, float degrees) {
    if (degrees != 0) body.SetLocalRotation(body.LocalRotation() * AngleAxis(degrees, Axis::Up));
}

/// The least change on the screen, in pixels, that is worth a picture.
constexpr float VisibleChange = 0.5f;

/// The shortest time between two pictures of a creeping system's motion: a body near the camera, or one that it
/// follows, moves half a pixel in most frames, and shown as it comes it would take every frame that the loop can draw.
constexpr float StepInterval = 1.0f / 15;

/// How far, in pixels, a body would move on the screen if it were shown at its next place, and its surface if it were
/// turned by so many more degrees; nothing for a body that the camera sees neither here nor there. Where the camera
/// follows it, the rest of the picture shifts as far as it moves.
struct Change {
    float move = 0;
    float turn = 0;
};
Change PixelsChanged(const VRK::Camera& camera, const SceneObject& body, Vector3 to, float spin) {
    if (!body.IsActiveInTree()) return {};
    const Vector3 from = camera.WorldToScreenPoint(body.Position());
    const Vector3 next = camera.WorldToScreenPoint(to);
    if (from.z <= 0 && next.z <= 0) return {};
    if (from.z <= 0 || next.z <= 0) return {std::numeric_limits<float>::infinity(), 0};
    const auto renderer = body.FindInChildren<Renderer>(Inactive::Skip);
    const Vector3 extents = renderer ? renderer->WorldBounds().Extents() : Vector3();
    const float radius = std::max({extents.x, extents.y, extents.z});
    const Vector3 edge = camera.WorldToScreenPoint(body.Position() + camera.Object().Right() * radius);
    const float shown = glm::distance(Vector2(from), Vector2(edge));
    const Rect area = camera.PixelArea();
    const auto isSeen = [&](Vector3 at) {
        return at.x + shown >= area.x && at.x - shown <= area.Max().x && at.y + shown >= area.y &&
               at.y - shown <= area.Max().y;
    };
    if (!isSeen(from) && !isSeen(next)) return {};
    return {glm::distance(Vector2(from), Vector2(next)), glm::radians(std::abs(spin)) * shown};
}

/// Shows the bodies of one frame of motion, and finds how soon the next would change the picture.
struct Stepper {
    const VRK::Camera* camera;
    const SceneObject* followed;
    float seconds;
    float sinceStep;
    bool mayStep;
    bool isStepped = false;
    float soonest = std::numeric_limits<float>::infinity();

    /// Its pace is even: what changed so many pixels in that time will have changed half a pixel in so many more.
    bool IsDue(float pixels, float& unshown) {
        if (pixels >= VisibleChange && mayStep) {
            unshown = 0;
            isStepped = true;
            return true;
        }
        if (pixels >= VisibleChange) soonest = std::min(soonest, StepInterval - sinceStep);
        if (pixels > 0 && pixels < VisibleChange)
            soonest = std::min(soonest, std::max(StepInterval - sinceStep, unshown * (VisibleChange / pixels - 1)));
        return false;
    }

    /// Its place and its turn apart: a camera that follows a turning body stays put, and the picture about it too.
    /// Whether it moved.
    bool Show(SceneObject& body, Vector3 to, float& pendingSpin, Vector2& unshown) {
        unshown += Vector2(seconds);
        const Change change = camera ? PixelsChanged(*camera, body, to, pendingSpin) : Change{VisibleChange, 1};
        const bool moves = IsDue(change.move, unshown.x);
        if (moves) body.SetPosition(to);
        if (IsDue(change.turn, unshown.y)) Spin(body, std::exchange(pendingSpin, 0.0f));
        return moves;
    }
};

Ref<LineRenderer> NewLine(const std::string& name, Color color, float width) {
    const Ref<SceneObject> object = SceneObject::Create(name, View()->OrbitsParent);
    const Ref<LineRenderer> line = object->Add<LineRenderer>();
    auto material = std::make_shared<Material>("Line");
    material->Set("_Color", color);
    material->Set("_Pixels", 1.0f);
    line->SetSharedMaterials({std::move(material)});
    line->SetWorldSpace(true);
    line->SetWidth(width);
    return line;
}

void SetStyleOrbit(const Ref<LineRenderer>& line, Color color, float width) {
    if (!line) return;
    if (line->Width() != width) line->SetWidth(width);
    const auto& material = line->SharedMaterials().front();
    if (material->GetColor("_Color") != color) material->Set("_Color", color);
}

Color LineColor(const Ref<LineRenderer>& line) {
    return line->SharedMaterials().front()->GetColor("_Color");
}

std::vector<Vector3> PlanetLine(float orbitalRadius) {
    return ClosedOrbit([&](float t) { return PlanetOrbitPoint(orbitalRadius, t, Data().SizeWorld); });
}

std::vector<Vector3> MoonLine(const MoonModel& moon) {
    const Vector3 planet =
        moon.PlanetParent && moon.PlanetParent->SceneObject ? moon.PlanetParent->SceneObject->Position() : Vector3();
    const float parentRadius = moon.PlanetParent ? moon.PlanetParent->Record.PlanetaryRadius : 0;
    return ClosedOrbit([&](float t) {
        return MoonOrbitPoint(moon.Record.OrbitalRadius, parentRadius, {planet.x, planet.z}, t, Data().SizeWorld);
    });
}

} // namespace

namespace PlanetaryOrbitController {

void CreateOrbits() {
    for (const auto& planet : Data().Planets) {
        const Ref<LineRenderer> line = NewLine(planet->Record.Name, planet->Record.ColorLine, 1);
        line->SetPoints(PlanetLine(planet->Record.OrbitalRadius));
        Data().PlanetaryOrbits.push_back(line);
    }
}

void SetOrbitsScale(bool entire) {
    const DataModel& data = Data();
    for (std::size_t i = 0; i < data.PlanetaryOrbits.size() && i < data.Planets.size(); ++i) {
        const PlanetRecord& record = data.Planets[i]->Record;
        if (data.PlanetaryOrbits[i])
            data.PlanetaryOrbits[i]->SetPoints(PlanetLine(entire ? record.OrbitalEntireRadius : record.OrbitalRadius));
    }
}

void SetEnabledOrbits(bool value) {
    for (const auto& line : Data().PlanetaryOrbits) {
        if (line) line->SetEnabled(value);
    }
}

void SetDefaultStyle() {
    for (const auto& line : Data().PlanetaryOrbits) {
        if (!line) continue;
        const Color color = LineColor(line);
        SetStyleOrbit(line, color.WithAlpha(color.a + Data().MinDistanceToPlanet), Data().MinDistanceToPlanet);
    }
}

void CalculateWidthOrbits(float distanceToPlanet) {
    const LineStyle style = PlanetLineStyle(distanceToPlanet);
    for (const auto& line : Data().PlanetaryOrbits) {
        if (!line) break;
        SetStyleOrbit(line, LineColor(line).WithAlpha(style.alpha), style.width);
    }
}

} // namespace PlanetaryOrbitController

namespace MoonOrbitController {

void CreateOrbits() {
    for (const auto& moon : Data().Moons) {
        const Ref<LineRenderer> line =
            NewLine(moon->Record.Name, moon->Record.ColorLine.WithAlpha(MoonLineAlpha), MoonLineWidth);
        line->SetPoints(MoonLine(*moon));
        Data().MoonsOrbits.push_back(line);
    }
}

void SetOrbitsPosition() {
    const DataModel& data = Data();
    for (std::size_t i = 0; i < data.MoonsOrbits.size() && i < data.Moons.size(); ++i) {
        if (data.MoonsOrbits[i] && data.MoonsOrbits[i]->IsEnabled())
            data.MoonsOrbits[i]->SetPoints(MoonLine(*data.Moons[i]));
    }
}

void SetEnabledOrbits(bool value) {
    for (const auto& line : Data().MoonsOrbits) {
        if (line) line->SetEnabled(value);
    }
}

} // namespace MoonOrbitController

namespace PlanetController {

void SetPlanetaryScale() {
    const DataModel& data = Data();
    for (const auto& planet : data.Planets) {
        if (!planet->SceneObject) break;
        const float radius = data.EntireMode ? planet->Record.OrbitalEntireRadius : planet->Record.OrbitalRadius;
        const Vector2 point = PlanetOrbitPoint(radius, 0.5f, data.SizeWorld);
        planet->SceneObject->SetLocalPosition({point.x, 0, point.y});
    }
}

void SetEntireScalePlanets(bool isEntire) {
    for (const auto& planet : Data().Planets) {
        if (!planet->SceneObject) continue;
        planet->SceneObject->SetLocalScale(
            Vector3(isEntire ? planet->Record.PlanetaryEntireRadius : planet->Record.PlanetaryRadius / 10));
    }
}

void RestartAnimationPlanets() {
    Data().isPlayAnimation = true;
    for (const auto& planet : Data().Planets) planet->OrbitProgress = 0;
}

} // namespace PlanetController

void SolarSystemView::Motion(float seconds) {
    DataModel& data = Data();
    if (!data.isPlayAnimation) return;
    // Each body keeps its pace, and is shown at its place once it would change the picture by half a pixel: the
    // others stay as they are drawn, so that the picture is drawn again only where something moved.
    const Ref<SmoothOrbitCam> rig = CameraSystem();
    _sinceStep += seconds;
    Stepper stepper{.camera = Camera.Get(),
                    .followed = rig && rig->target ? rig->target.Get() : nullptr,
                    .seconds = seconds,
                    .sinceStep = _sinceStep,
                    .mayStep = !IsCreeping(data.WorldTime) || _sinceStep >= StepInterval};
    const auto show = [&](SceneObject& body, Vector3 to, float& pendingSpin, Vector2& unshown) {
        const bool moves = stepper.Show(body, to, pendingSpin, unshown);
        if (moves && &body == stepper.followed) _followedStepAt = Time::Now();
        return moves;
    };
    std::set<const PlanetsModel*> moved;
    for (const auto& planet : data.Planets) {
        if (!planet->SceneObject) continue;
        const PlanetRecord& record = planet->Record;
        const Vector2 point = PlanetOrbitPoint(data.EntireMode ? record.OrbitalEntireRadius : record.OrbitalRadius,
                                               planet->OrbitProgress, data.SizeWorld);
        planet->OrbitProgress += PlanetOrbitStep(data.WorldTime, record.Years, seconds);
        planet->PendingSpin += PlanetSpinStep(data.WorldTime, record.Days, seconds);
        const Ref<SceneObject> parent = planet->SceneObject->Parent();
        const Vector3 local{point.x, 0, point.y};
        if (show(*planet->SceneObject, parent ? parent->TransformPoint(local) : local, planet->PendingSpin,
                 planet->Unshown))
            moved.insert(planet.get());
    }
    for (std::size_t i = 0; i < data.Moons.size(); ++i) {
        MoonModel& moon = *data.Moons[i];
        if (!moon.SceneObject) continue;
        const Vector3 parent = moon.PlanetParent && moon.PlanetParent->SceneObject
                                   ? moon.PlanetParent->SceneObject->Position()
                                   : Vector3();
        const float parentRadius = moon.PlanetParent ? moon.PlanetParent->Record.PlanetaryRadius : 0;
        const Vector2 point = MoonOrbitPoint(moon.Record.OrbitalRadius, parentRadius, {parent.x, parent.z},
                                             moon.OrbitProgress, data.SizeWorld);
        moon.OrbitProgress += MoonOrbitStep(data.WorldTime, moon.Record.Years, seconds);
        moon.PendingSpin += MoonSpinStep(data.WorldTime, moon.Record.Days, seconds);
        show(*moon.SceneObject, {point.x, 0, point.y}, moon.PendingSpin, moon.Unshown);
        // A moon's line goes round its planet, and moves only with it.
        if (moved.contains(moon.PlanetParent.get()) && i < data.MoonsOrbits.size() && data.MoonsOrbits[i] &&
            data.MoonsOrbits[i]->IsEnabled())
            data.MoonsOrbits[i]->SetPoints(MoonLine(moon));
    }
    if (stepper.isStepped) _sinceStep = 0;
    // Until then the loop may rest.
    if (data.WorldTime > 0 && stepper.soonest < std::numeric_limits<float>::infinity())
        Runtime::Current().WakeIn(std::min(1.0f, stepper.soonest));
}

void SolarSystemView::HoldDraftWhileFollowing() {
    // A camera that follows a creeping body moves at each of its steps; drawn in full between them, every step would
    // be drawn twice, a draft and then the full picture, and the full one kept only until the next step.
    if (Camera && IsRunning() && Time::Now() - _followedStepAt < 2 * StepInterval) Camera->SetMoving(true);
}

} // namespace VRK::SolarSystem
