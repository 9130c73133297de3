/*
 * Builds the bodies of the solar system from property files and bundle templates, and keeps them
 * in the shared data model that the lookups and visibility switches then read. The order of the
 * builders matters: the sun's clears the dropdown that the planets' appends to, and the moons'
 * looks up parents among the planets already made. The asteroid belt is kept as plain records,
 * which are turned into matrices and handed to one batch per kind. A lens flare is placed on the
 * screen each late update from its object's position in the world.
 */
#include <random>

#include "modules/solar/solar_controllers.h"
#include "platform/render/batch_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "ui/widgets/text_dropdown.h"

namespace VRK::SolarSystem {

VRK_REGISTER_COMPONENT(LensView, "Solar.LensView");

namespace {

constexpr float BeltOrbit = 3.5f;

// Gives 0 when the object, the view or its camera is absent, so a caller can't tell that case from
// a camera right at the object.
float DistanceToCamera(const Ref<SceneObject>& object) {
    const Ref<SolarSystemView> view = View();
    if (!object || !view || !view->Camera) return 0;
    return glm::distance(object->Position(), view->Camera->Object().Position());
}

// The icon is the texture of the first material on the object of that name. One without a renderer
// or a first material is passed over and the search goes on; null means no icon.
std::shared_ptr<Texture> IconOf(std::string_view name) {
    for (const Ref<SceneObject>& icon : Data().Resources_PlanetIcons) {
        if (!icon || icon->Name() != name) continue;
        if (const auto renderer = icon->Find<Renderer>()) {
            if (!renderer->SharedMaterials().empty() && renderer->SharedMaterials().front())
                return renderer->SharedMaterials().front()->GetTexture();
        }
    }
    return nullptr;
}

Ref<SceneObject> TemplateNamed(const std::vector<Ref<SceneObject>>& templates, std::string_view name) {
    for (const Ref<SceneObject>& each : templates) {
        if (each && each->Name() == name) return each;
    }
    return nullptr;
}

/// A copy of a body's template with its outline, off.
Ref<Outline> AddOutline(SceneObject& body, Color color) {
    // A template may bring an outline of its own, which is then reused, so the body doesn't get a
    // second one.
    Ref<Outline> outline = body.Find<Outline>();
    if (!outline) outline = body.Add<Outline>();
    outline->SetColor(color);
    outline->SetEnabled(false);
    return outline;
}

} // namespace

namespace PlanetController {

// Null when no planet has that name; of several, the last one wins. The name is the one from the
// record, not the translated one of the dropdown.
std::shared_ptr<PlanetsModel> GetPlanet(std::string_view name) {
    std::shared_ptr<PlanetsModel> found;
    for (const auto& planet : Data().Planets) {
        if (planet->Record.Name == name) found = planet;
    }
    return found;
}

// Returns 0 for an object that is no planet. The offset of 2 matches the dropdown when there is
// one star: "-" is entry 0, the star entry 1, and the planet with index 0 is entry 2.
int GetIndexPlanet(const SceneObject* object) {
    int index = 0;
    for (const auto& planet : Data().Planets) {
        if (planet->SceneObject && &*planet->SceneObject == object) index = planet->Index + 2;
    }
    return index;
}

void SetVisiblePlanets(bool value) {
    for (const auto& planet : Data().Planets) {
        if (planet->SceneObject) planet->SceneObject->SetActive(value);
    }
}

void IsShowOutline(bool value) {
    for (const auto& planet : Data().Planets) {
        if (planet->Outline) planet->Outline->SetEnabled(value);
    }
}

} // namespace PlanetController

namespace MoonController {

// Counts from 1, so that 0 can mean that the object is no moon.
int GetIndexMoon(const SceneObject* object) {
    int index = 0;
    for (const auto& moon : Data().Moons) {
        if (moon->SceneObject && &*moon->SceneObject == object) index = moon->Index + 1;
    }
    return index;
}

void SetVisibleMoons(bool value) {
    for (const auto& moon : Data().Moons) {
        if (moon->SceneObject) moon->SceneObject->SetActive(value);
    }
}

void IsShowOutline(bool value) {
    for (const auto& moon : Data().Moons) {
        if (moon->Outline) moon->Outline->SetEnabled(value);
    }
}

} // namespace MoonController

namespace Builder {

void InitSun(SolarSystemView& view) {
    DataModel& data = Data();
    const std::vector<StarRecord> stars = ReadStars(ReadFile(ResourceFolder() / view.StarPropertiesFile));
    Ref<SceneObject> sun;
    if (data.Resources_Sun) {
        // The sun goes beside the planets' parent, not under it, so changes to that parent's
        // transform don't reach it.
        sun = Instantiate(*data.Resources_Sun, view.PlanetsParent ? view.PlanetsParent->Parent() : nullptr);
        sun->Add<SunView>();
    }
    std::vector<Views::TextDropdownV2::OptionData> options{{"-", nullptr}};
    for (const StarRecord& star : stars) {
        // In the user's language, as the planets are and as the title names it once chosen.
        options.push_back({Word(star.Name), IconOf(star.Name)});
        data.Sun = {star.Name, star.Description, star.CleanDescription, star.Radius, sun};
    }
    if (view.DropdownListPlanet) {
        // Cleared only here. The planets append to this list later, so running this after them
        // would drop their entries.
        view.DropdownListPlanet->ClearOptions();
        view.DropdownListPlanet->AddOptions(options);
    }
}

void InitPlanetaryList(SolarSystemView& view) {
    DataModel& data = Data();
    std::vector<Views::TextDropdownV2::OptionData> options;
    int index = 0;
    for (const PlanetRecord& record : ReadPlanets(ReadFile(ResourceFolder() / view.PlanetPropertiesFile))) {
        options.push_back({Word(record.Name), IconOf(record.Name)});
        const Ref<SceneObject> source = TemplateNamed(data.Resources_Planets, record.Name);
        // A planet in the file without a template of the same name stops the build. Planets made
        // before it stay in the model, but the dropdown gets none, since its entries are added
        // after the loop.
        if (!source) throw Error("The bundle has no planet \"{}\"", record.Name);
        const Ref<SceneObject> planet = Instantiate(*source, view.PlanetsParent);
        // A radius of 20 gives a scale of 2. `RealSize` below starts from the same tenth and
        // multiplies it by `valueDistanceMin`, so the two need to change together.
        planet->SetLocalScale(Vector3(record.PlanetaryRadius / 10));
        // Starts on the x axis in world coordinates, at a distance that grows with the orbital
        // radius.
        planet->SetPosition({data.SizeWorld * SizeRegion * record.OrbitalRadius, 0, 0});
        planet->SetName(record.Name);
        if (!planet->Find<PlanetView>()) planet->Add<PlanetView>();
        auto model = std::make_shared<PlanetsModel>(
            PlanetsModel{.Record = record,
                         .Index = index++,
                         .Outline = AddOutline(*planet, record.ColorLine),
                         .SceneObject = planet,
                         .RealSize = record.PlanetaryRadius / 10 * data.valueDistanceMin});
        data.Planets.push_back(std::move(model));
    }
    if (view.DropdownListPlanet) view.DropdownListPlanet->AddOptions(options);
}

void InitMoonsList(SolarSystemView& view) {
    DataModel& data = Data();
    std::vector<Views::TextDropdownV2::OptionData> options;
    int index = 0;
    for (const SatelliteRecord& record : ReadSatellites(ReadFile(ResourceFolder() / view.SatellitePropertiesFile))) {
        // Tested inside the loop, so a file without moons needs no template.
        if (!data.Resources_Moon) throw Error("The bundle has no moon");
        const Ref<SceneObject> moon = Instantiate(*data.Resources_Moon, view.MoonsParent);
        moon->SetLocalScale(Vector3(record.PlanetaryRadius / 10));
        // Measured from the world's origin, not from the parent planet, which is only recorded in
        // the model.
        moon->SetPosition({data.SizeWorld * SizeRegion * record.OrbitalRadius, 0, 0});
        moon->SetRotation({});
        moon->SetName(record.Name);
        if (!moon->Find<MoonView>()) moon->Add<MoonView>();
        // The parent is looked up by name now, so the planets must already be in the model; a name
        // that isn't found leaves `PlanetParent` null.
        data.Moons.push_back(
            std::make_shared<MoonModel>(MoonModel{.Record = record,
                                                  .Index = index++,
                                                  .Outline = AddOutline(*moon, record.ColorLine),
                                                  .SceneObject = moon,
                                                  .PlanetParent = PlanetController::GetPlanet(record.Parent),
                                                  .RealSize = record.PlanetaryRadius / 10 * data.valueDistanceMin}));
        options.push_back({Word(record.Name), IconOf(record.Name)});
    }
    if (view.DropdownListSatellite) {
        view.DropdownListSatellite->ClearOptions();
        view.DropdownListSatellite->AddOptions(options);
    }
}

namespace {

// Picks a random share of the orbit, then scales the point by 0.95 to 1.05 to give the ring its
// width: a point 100 from the centre lands between 95 and 105. The height is added afterwards, so
// it stays within half a unit whatever `SizeWorld` is. The second coordinate of the flat orbit
// becomes z.
Vector3 BeltPlace(std::mt19937& dice) {
    std::uniform_real_distribution<float> share(0, 1), height(-0.5f, 0.5f), spread(0.95f, 1.05f);
    const float t = share(dice), h = height(dice), w = spread(dice);
    const Vector2 point = PlanetOrbitPoint(BeltOrbit, t, Data().SizeWorld) * w;
    return {point.x, h, point.y};
}

// One generator, seeded at first use and returned by reference. A copy would leave the original
// where it was, and the next caller would draw the same numbers again.
std::mt19937& BeltDice() {
    static std::mt19937 dice(std::random_device{}());
    return dice;
}

/// Every piece of a kind is one copy of its batch.
void ShowBelts() {
    DataModel& data = Data();
    // `kind` is an index into `Belts`, so each piece must name a batch that is there. A kind
    // without pieces gets an empty list, which replaces its earlier copies.
    std::vector<std::vector<Matrix4>> copies(data.Belts.size());
    for (const BeltPiece& piece : data.Asteroids) {
        copies[piece.kind].push_back(ComposeMatrix(piece.position, piece.rotation, Vector3(piece.scale)));
    }
    for (std::size_t kind = 0; kind < data.Belts.size(); ++kind) {
        if (data.Belts[kind]) data.Belts[kind]->SetCopies(std::move(copies[kind]));
    }
}

} // namespace

// Draws new places with the current `SizeWorld`. Kind, rotation and scale are kept, so the stones
// are the same ones elsewhere on the ring.
void SetPositionBelts() {
    for (BeltPiece& piece : Data().Asteroids) piece.position = BeltPlace(BeltDice());
    ShowBelts();
}

/// Stones of two kinds and dust, each kind drawn at once by a batch of its own.
void CreateBelts(SolarSystemView& view) {
    DataModel& data = Data();
    if (!view.AsteroidBeltPerent) return;
    std::mt19937& dice = BeltDice();
    std::uniform_int_distribution<int> angle(0, 359);
    // Makes the batch for one template and returns its index in `Belts`, or nothing when the
    // template, its renderer or its mesh is absent. Batches are only appended here, so an index
    // handed out earlier stays right.
    const auto kindOf = [&](std::string_view name) -> std::optional<int> {
        const Ref<SceneObject> source = TemplateNamed(data.Resources_AsteroidBelt, name);
        const auto renderer = source ? source->FindInChildren<MeshRenderer>(Inactive::Include) : nullptr;
        if (!renderer || !renderer->GetMesh()) return std::nullopt;
        const Ref<BatchRenderer> batch =
            SceneObject::Create(std::string(name), view.AsteroidBeltPerent)->Add<BatchRenderer>();
        batch->SetMesh(renderer->GetMesh());
        batch->SetSharedMaterials(renderer->SharedMaterials());
        data.Belts.push_back(batch);
        return static_cast<int>(data.Belts.size()) - 1;
    };
    const auto make = [&](std::optional<int> kind, float scale) {
        // An absent kind is left out without an error: with one of the two stones gone, about half
        // of the stones are made.
        if (!kind) return;
        data.Asteroids.push_back({.kind = *kind,
                                  .rotation = FromEuler(Vector3(angle(dice), angle(dice), angle(dice))),
                                  .scale = scale,
                                  .position = BeltPlace(dice)});
    };
    const std::array stones{kindOf("Stone2"), kindOf("Stone3")};
    std::uniform_real_distribution<float> stoneScale(data.BeltScale.x, data.BeltScale.y);
    std::uniform_int_distribution<int> kind(1, 2);
    for (int i = 0; i < data.BeltDensity; ++i) {
        const float scale = stoneScale(dice);
        // The die gives 1 or 2, and the array starts at 0.
        make(stones[kind(dice) - 1], scale);
    }
    const auto smoke = kindOf("SmokeModel");
    // Dust is drawn at five times its configured scale: a range of 1 to 2 becomes 5 to 10.
    std::uniform_real_distribution<float> smokeScale(data.BeltSmokeScale.x * 5, data.BeltSmokeScale.y * 5);
    for (int i = 0; i < data.BeltDensity; ++i) make(smoke, smokeScale(dice));
    // Called once after all pieces exist, since it rebuilds every batch from the full list.
    ShowBelts();
}

} // namespace Builder

// The records

float PlanetsModel::GetDistance() const {
    return DistanceToCamera(SceneObject);
}

float MoonModel::GetDistance() const {
    return DistanceToCamera(SceneObject);
}

float SelectedObjectModel::GetDistance() const {
    return SceneObject ? DistanceToCamera(SceneObject) : 0;
}

DataModel& DataModel::Get() {
    return Service<DataModel>();
}

// Assigns over the one shared object, so references from `Get` stay valid and see the default
// values.
void DataModel::Reset() {
    Get() = DataModel{};
}

// The lens flare

void LensView::OnLateUpdate() {
    const Ref<SolarSystemView> view = View();
    if (!view || !view->Camera || !Flare) return;
    const float distance = glm::distance(Object().Position(), view->Camera->Object().Position());
    // Falls with the square root of the distance: a `sizeBrightness` of 10 gives 2 at distance 25
    // and 5 at distance 4, which the scale below cuts to 3. The floor on the distance avoids a
    // division by zero.
    const float brightness = sizeBrightness / std::sqrt(std::max(distance, 1e-3f));
    const Vector3 point = view->Camera->WorldToScreenPoint(Object().Position());
    // A point behind the camera still projects to screen coordinates, so z must be positive or the
    // flare would show while looking away.
    const bool isShown = IsEnabled() && point.z > 0 && brightness > 0.01f;
    Flare->Object().SetActive(isShown);
    if (!isShown) return;
    Flare->Object().SetPosition(Vector3(Vector2(point), 0));
    // A brightness between 0.01 and 0.1 is still shown, at the smallest scale of 0.1.
    Flare->Object().SetLocalScale(Vector3(Clamp(brightness, 0.1f, 3.0f)));
}

// Hides the flare at once, without waiting for another late update to do it.
void LensView::OnDisabled() {
    if (Flare) Flare->Object().SetActive(false);
}

} // namespace VRK::SolarSystem
