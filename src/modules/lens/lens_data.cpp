/*
 * Works out where a thin lens puts an image, keeps the bench's shared state in one instance and
 * builds its meshes in code. ImageOf gives a distance and a magnification, which ImagePoint then
 * applies to single points. A mesh path goes through LoadMesh to a row of the shape table, whose
 * function builds the mesh on the first request; the result is cached and callers get copies.
 * Cylinders, cones and both lenses come from one routine that turns a profile, while the roof and
 * the grid are laid out corner by corner.
 */
#include "modules/lens/lens_data.h"

#include "platform/render/batch_renderer.h"
#include "platform/scene/runtime.h"

namespace VRK::Lens {

// Optics

std::optional<ThinLensImage> ImageOf(float focalLength, float objectDistance) {
    const float u = objectDistance;
    const float f = focalLength;
    // Within a hair of the focal plane the rays leave parallel, and no image forms.
    if (f == 0 || u <= 0 || std::abs(u - f) < 1e-4f * std::max(1.0f, std::abs(f))) return std::nullopt;
    // With f = 3, an object at 6 gives v = 18 / 3 = 6 and magnification −1; at 2 it gives v = 6 /
    // −1 = −6 and magnification 3, a virtual image. With f = −3 and the object at 6, v = −18 / 9 =
    // −2 and the magnification is 1/3.
    const float v = u * f / (u - f);
    return ThinLensImage{.distance = v, .magnification = -v / u};
}

Vector3 ImagePoint(const ThinLensImage& image, float objectDistance, Vector3 point) {
    // Works in world space with the lens at the origin: the object has positive z, a real image
    // negative z. For f = 3 and an object at 6, a point at z = 7 lands at −6 + 1 · (7 − 6) = −5,
    // nearer the lens than the image's middle.
    const float m = image.magnification;
    // By the square of the magnification along the axis, a small image would be a sliver seen from the side.
    return {m * point.x, m * point.y, -image.distance + std::abs(m) * (point.z - objectDistance)};
}

// State

DataModel& DataModel::Instance() {
    return Service<DataModel>();
}

void DataModel::Reset() {
    // Assigns over the one instance, so references from Instance() stay good, but the old Objects
    // map is dropped and pointers that Find gave out must not be used afterwards.
    Instance() = DataModel{};
}

ObjectState* DataModel::Find(const SceneObject& object) {
    // Looks up without adding an entry. The pointer survives the adding of other objects, since
    // map nodes do not move, and ends with its own entry.
    const auto found = Objects.find(&object);
    return found == Objects.end() ? nullptr : &found->second;
}

// Built-in shapes

namespace BuiltIn {

namespace {

/// A surface turned about +Y from a profile of (radius, height) points, bottom to top; the ends on the axis close it.
MeshData Revolve(const std::vector<Vector2>& profile, int segments) {
    MeshData data;
    const int rings = static_cast<int>(profile.size());
    for (int ring = 0; ring < rings; ++ring) {
        // One point more than there are segments: the last lies on the first but has u = 1 instead
        // of 0, so the texture does not run backwards over the closing strip.
        for (int step = 0; step <= segments; ++step) {
            const float angle = Radians(360.0f * static_cast<float>(step) / static_cast<float>(segments));
            const float radius = profile[ring].x, height = profile[ring].y;
            data.positions.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
            // The profile needs at least two points, as v divides by rings − 1.
            data.uvs.emplace_back(static_cast<float>(step) / static_cast<float>(segments),
                                  static_cast<float>(ring) / static_cast<float>(rings - 1));
        }
    }
    const auto index = [&](int ring, int step) { return static_cast<std::uint32_t>(ring * (segments + 1) + step); };
    // Where a ring lies on the axis its points coincide, and one of the two triangles of a quad
    // there has no area.
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int step = 0; step < segments; ++step) {
            const auto a = index(ring, step), b = index(ring, step + 1), c = index(ring + 1, step + 1),
                       d = index(ring + 1, step);
            data.indices.insert(data.indices.end(), {a, c, b, a, d, c});
        }
    }
    data.RecalculateNormals();
    return data;
}

MeshData Joined(const std::vector<MeshData>& parts) {
    std::vector<std::pair<const MeshData*, Matrix4>> placed;
    for (const MeshData& part : parts) placed.emplace_back(&part, Matrix4(1));
    return VRK::Joined(placed);
}

MeshData Scaled(MeshData data, Vector3 factor, Vector3 offset = {}) {
    // The offset is added after scaling, so it is in final units. Normals stay as they were, which
    // suits an evenly scaled sphere or a cube's sides, but not a slanted surface scaled unevenly.
    for (Vector3& position : data.positions) position = position * factor + offset;
    return data;
}

/// A closed cylinder of a radius between two heights, with sharp rims.
MeshData Cylinder(float radius, float bottom, float top, int segments = 40) {
    // Normals are worked out inside each Revolve call, so caps and side, being separate calls, do
    // not blend theirs over the rim.
    return Joined({Revolve({{0, bottom}, {radius, bottom}}, segments),
                   Revolve({{radius, bottom}, {radius, top}}, segments), Revolve({{radius, top}, {0, top}}, segments)});
}

MeshData Cone(float radius, float bottom, float top, int segments = 40) {
    return Joined(
        {Revolve({{0, bottom}, {radius, bottom}}, segments), Revolve({{radius, bottom}, {0, top}}, segments)});
}

MeshData Box(Vector3 size, Vector3 centre = {}) {
    return Scaled(Shapes::Cube(), size, centre);
}

/// A roof: a prism of triangles along z.
MeshData Roof(float width, float height, float depth, float base) {
    MeshData data;
    const float x = width / 2, z = depth / 2;
    const Vector3 corners[6] = {{-x, base, -z}, {x, base, -z}, {0, base + height, -z},
                                {-x, base, z},  {x, base, z},  {0, base + height, z}};
    const int faces[][4] = {{0, 2, 1, -1}, {3, 4, 5, -1}, {0, 3, 5, 2}, {1, 2, 5, 4}, {0, 1, 4, 3}};
    for (const auto& face : faces) {
        // Corners are repeated for each face, 18 vertices from 6 corners, so that the faces do not
        // share normals along the edges.
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        const int count = face[3] < 0 ? 3 : 4;
        for (int i = 0; i < count; ++i) {
            data.positions.push_back(corners[face[i]]);
            data.uvs.emplace_back(i == 1 || i == 2 ? 1 : 0, i >= 2 ? 1 : 0);
        }
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2});
        if (count == 4) data.indices.insert(data.indices.end(), {first, first + 2, first + 3});
    }
    data.RecalculateNormals();
    return data;
}

/// A lens turned about z: `halfThickness` of the share of the radius from the axis.
MeshData Lens(const std::function<float(float)>& halfThickness) {
    constexpr float Radius = 4.5f;
    constexpr int Rings = 24;
    std::vector<Vector2> profile;
    // From the back's middle out to the rim, and over the front back to the axis; turned about y, then laid on z.
    for (int i = 0; i <= Rings; ++i) {
        const float share = static_cast<float>(i) / Rings;
        profile.emplace_back(share * Radius, -halfThickness(share));
    }
    // Starts again at the rim, so share 1 occurs twice, at −halfThickness and +halfThickness; the
    // strip between these two rings is the lens's edge.
    for (int i = Rings; i >= 0; --i) {
        const float share = static_cast<float>(i) / Rings;
        profile.emplace_back(share * Radius, halfThickness(share));
    }
    MeshData data = Revolve(profile, 64);
    // +Y becomes -Z: the lens looks along the bench.
    for (Vector3& position : data.positions) position = {position.x, position.z, -position.y};
    // The same quarter turn about x as the positions had. It is a pure rotation, so the normals
    // need no recalculation.
    for (Vector3& normal : data.normals) normal = {normal.x, normal.z, -normal.y};
    return data;
}

struct Shape {
    const char* group;
    const char* name;
    MeshData (*make)();
    const char* icon;
    std::optional<Color> color;
};

// The order of rows is the order of MeshNames. Shapes::Sphere in a row still means the platform's
// function, because a name before :: is looked up only among namespaces and types.
const Shape Shapes[] = {
    {"Primitives", "Cube", [] { return Box(Vector3(1.4f)); }, "crop_square", Color::FromBytes(242, 153, 74)},
    {"Primitives", "Sphere", [] { return Scaled(Shapes::Sphere(40), Vector3(1.6f)); }, "circle",
     Color::FromBytes(45, 156, 219)},
    {"Primitives", "Cylinder", [] { return Cylinder(0.6f, -0.8f, 0.8f); }, "view_column",
     Color::FromBytes(111, 207, 151)},
    {"Primitives", "Cone", [] { return Cone(0.7f, -0.8f, 0.8f); }, "change_history", Color::FromBytes(187, 107, 217)},
    {"Other", "Arrow",
     [] {
         return Joined({Cylinder(0.15f, -1.0f, 0.5f, 24), Cone(0.45f, 0.5f, 1.2f)});
     },
     "arrow_upward", Color::FromBytes(235, 87, 87)},
    {"Other", "Candle",
     [] {
         return Joined({Cylinder(0.35f, -1.0f, 0.7f), Cone(0.16f, 0.75f, 1.25f, 24)});
     },
     "whatshot", std::nullopt},
    {"Other", "House",
     [] {
         return Joined({Box({1.4f, 1.1f, 1.2f}, {0, -0.45f, 0}), Roof(1.6f, 0.8f, 1.3f, 0.1f)});
     },
     nullptr, Color::FromBytes(242, 201, 76)},
};

const Shape* Named(std::string_view path) {
    for (const Shape& shape : Shapes) {
        if (path == fmt::format("Models/{}/{}", shape.group, shape.name)) return &shape;
    }
    return nullptr;
}

} // namespace

std::vector<std::string> MeshNames(std::string_view group) {
    std::vector<std::string> names;
    for (const Shape& shape : Shapes) {
        if (shape.group == group) names.emplace_back(shape.name);
    }
    return names;
}

std::shared_ptr<Mesh> LoadMesh(std::string_view path) {
    // A type local to this function, so no other code can name this cache. DataModel::Reset does
    // not empty it.
    struct Loaded {
        std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> meshes;
    };
    // The two lenses have no row in the table and are built anew by each call.
    if (path == "convexLens") return std::make_shared<Mesh>(ConvexLens());
    if (path == "concaveLens") return std::make_shared<Mesh>(ConcaveLens());
    const Shape* shape = Named(path);
    if (!shape) return nullptr;
    auto& cache = Service<Loaded>().meshes;
    auto found = cache.find(path);
    if (found == cache.end()) found = cache.emplace(std::string(path), std::make_shared<Mesh>(shape->make())).first;
    // Each object deforms a mesh of its own.
    return std::make_shared<Mesh>(*found->second);
}

std::optional<std::string> IconOf(std::string_view path) {
    const Shape* shape = Named(path);
    if (!shape || !shape->icon) return std::nullopt;
    return shape->icon;
}

std::optional<Color> MaterialColorOf(std::string_view path) {
    const Shape* shape = Named(path);
    return shape ? shape->color : std::nullopt;
}

MeshData ConvexLens() {
    // Half the thickness: 1 on the axis, 0.76 at half the radius, 0.04 at the rim, which therefore
    // keeps a narrow edge.
    return Lens([](float share) { return 0.04f + 0.96f * (1 - share * share); });
}

MeshData ConcaveLens() {
    // The reverse: 0.12 on the axis, so the two faces never meet, and 1 at the rim.
    return Lens([](float share) { return 0.12f + 0.88f * share * share; });
}

MeshData Grid() {
    MeshData data;
    constexpr int Half = 20;
    const auto line = [&](Vector3 from, Vector3 to, float width) {
        // Points sideways in the plane, half a width long. A line along Y would give a zero cross
        // product, which cannot be normalized.
        const Vector3 across = glm::normalize(glm::cross(to - from, Vector3(0, 1, 0))) * (width / 2);
        const auto first = static_cast<std::uint32_t>(data.positions.size());
        for (const Vector3& corner : {from - across, from + across, to + across, to - across}) {
            data.positions.push_back(corner);
            data.normals.emplace_back(0, 1, 0);
        }
        data.indices.insert(data.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    for (int i = -Half; i <= Half; ++i) {
        const float at = static_cast<float>(i);
        // Zero is tested first, since 0 % 5 is 0 too. Negative lines follow the same rule: −10 % 5
        // is 0, so that line is 0.035 wide, while −7 gets 0.015.
        const float width = i == 0 ? 0.06f : i % 5 == 0 ? 0.035f : 0.015f;
        line({at, 0, -Half}, {at, 0, Half}, width);
        line({-Half, 0, at}, {Half, 0, at}, width);
    }
    return data;
}

} // namespace BuiltIn

} // namespace VRK::Lens
