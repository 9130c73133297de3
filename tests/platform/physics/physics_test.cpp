/*
 * Casts rays at colliders placed in a scene, and checks the trees that speed up hits on meshes.
 * Place creates an object with a collider, and rays are then cast at that shape alone or through
 * Physics at the whole scene. Trees are built in the background, so tests about them run frames or
 * settle first. The last test needs no scene: it compares a tree with a plain search over the
 * triangles.
 */
#include "platform/physics/physics.h"

#include <random>
#include <thread>

#include "platform/physics/mesh_collider.h"
#include "platform/physics/mesh_tree.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "support/runtime_test.h"

namespace VRK::Testing {
namespace {

class PhysicsTest : public RuntimeTest {
protected:
    template <class T>
    static Ref<T> Place(Vector3 position) {
        const auto object = SceneObject::Create("Shape");
        object->SetPosition(position);
        return object->Add<T>();
    }

    // Overload for a mesh given as data. The collider gets a Mesh of its own, so edits in one test
    // object do not reach another, except through Instantiate.
    static Ref<MeshCollider> Place(MeshData mesh, Vector3 position) {
        const auto collider = Place<MeshCollider>(position);
        collider->SetMesh(std::make_shared<Mesh>(std::move(mesh)));
        return collider;
    }

    static constexpr Ray Ahead{{0, 0, 0}, Axis::Forward};
};

TEST_F(PhysicsTest, EveryShapeFollowsItsObjectAndIsHitOnlyFromOutside) {
    const std::vector<Ref<Collider>> shapes{Place<BoxCollider>({}), Place<SphereCollider>({}),
                                            Place(Shapes::Cube(), {})};
    for (const auto& shape : shapes) {
        for (const float scale : {1.0f, 0.001f, -4.0f}) {
            SCOPED_TRACE(fmt::format("{} at {}", shape->GetType().name, scale));
            shape->Object().SetLocalScale(Vector3(scale));
            shape->Object().SetEulerAngles({0, 90, 0});
            shape->Object().SetPosition({0, 0, 10});

            const auto hit = shape->Raycast(Ahead, Physics::Unlimited);
            ASSERT_TRUE(hit);
            // The shapes are one unit wide, so the near side lies half the scale before the
            // centre: a scale of -4 gives z = 10 - 2 = 8. A negative scale mirrors the shape but
            // must not turn its surface inside out.
            EXPECT_THAT(hit->point, IsNear(Vector3(0, 0, 10 - std::abs(scale) / 2), 1e-5f));
            EXPECT_THAT(hit->normal, IsNear(-Axis::Forward));
            // In turn, the ray ends just short of the surface, starts inside the shape, starts
            // beyond it, and passes beside it by a full width where half is enough to miss.
            EXPECT_FALSE(shape->Raycast(Ahead, hit->distance - 0.01f));
            EXPECT_FALSE(shape->Raycast({{0, 0, 10}, Axis::Forward}, Physics::Unlimited));
            EXPECT_FALSE(shape->Raycast({{0, 0, 20}, Axis::Forward}, Physics::Unlimited));
            EXPECT_FALSE(shape->Raycast({{scale, 0, 0}, Axis::Forward}, Physics::Unlimited));
        }
        // With a scale of zero there is nothing left to hit, and the transform has no inverse.
        shape->Object().SetLocalScale({});
        EXPECT_FALSE(shape->Raycast(Ahead, Physics::Unlimited));
    }
}

TEST_F(PhysicsTest, AnObjectScaledFlatIsHitWhereItIsSeen) {
    for (const Ref<Collider>& shape :
         {Ref<Collider>(Place<BoxCollider>({})), Ref<Collider>(Place(Shapes::Quad(), {}))}) {
        shape->Object().SetPosition({2, 0, 2});
        shape->Object().SetLocalScale({1, 1, 0});

        // The ray reaches the sheet's plane z = 2 at x = 2.2, inside its span of 1.5 to 2.5. The
        // second ray gets there at x = 4 and misses. The directions are not of unit length.
        const auto hit = shape->Raycast({{}, {1.1f, 0, 1}}, Physics::Unlimited);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(Vector3(2.2f, 0, 2)));
        EXPECT_FALSE(shape->Raycast({{}, {2, 0, 1}}, Physics::Unlimited));
    }
}

TEST_F(PhysicsTest, RaysSeeOnlyActiveCollidersOnTheirLayers) {
    const Ref<Collider> far = Place<BoxCollider>({0, 0, 9});
    const Ref<Collider> near = Place<SphereCollider>({0, 0, 3});
    const Ref<Collider> middle = Place(Shapes::Sphere(), {0, 0, 6});
    const auto hits = [](LayerMask layers = Physics::DefaultLayers) {
        std::vector<Ref<Collider>> found;
        for (const auto& hit : Physics::RaycastAll(Ahead, Physics::Unlimited, layers)) found.push_back(hit.collider);
        return found;
    };
    // Hits come back by distance and not by creation, as the farthest collider was made first.
    EXPECT_EQ(hits(), (std::vector{near, middle, far}));
    EXPECT_EQ(Physics::Raycast(Ahead).value().collider, near);
    // The sphere at 3 has a radius of 0.5 and begins at 2.5, so a line that ends at 2 does not
    // touch it.
    EXPECT_FALSE(Physics::Linecast({}, {0, 0, 2}));

    near->Object().SetLayer(Layers::IgnoreRays);
    middle->SetEnabled(false);
    EXPECT_EQ(hits(), std::vector{far});
    EXPECT_EQ(hits(Layers::MaskOf(Layers::IgnoreRays)), std::vector{near});

    near->Object().SetActive(false);
    far->Object().DestroyImmediately();
    RunFrames();
    EXPECT_THAT(hits(Layers::All), testing::IsEmpty());
}

TEST_F(PhysicsTest, AMeshTellsTriangleAndUvAndFollowsEdits) {
    const auto quad = Place(Shapes::Quad(), {0, 0, 5});
    const auto hit = Physics::Raycast({{0.25f, -0.4f, 0}, Axis::Forward}).value();
    // The quad spans -0.5 to 0.5 and its uv 0 to 1, so x = 0.25 gives 0.75 and y = -0.4 gives 0.1.
    EXPECT_THAT(hit.uv, IsNear(Vector2(0.75f, 0.1f)));
    EXPECT_NE(hit.triangle, Physics::Raycast({{-0.25f, 0.4f, 0}, Axis::Forward}).value().triangle);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, -Axis::Forward}));

    for (Vector3& position : quad->GetMesh()->Edit().positions) position.z = 2;
    // The edit moves the corners to a local z of 2, and the object stands at 5, so the distance is
    // 7. The ray must see the change without a new call to SetMesh.
    EXPECT_FLOAT_EQ(Physics::Raycast(Ahead).value().distance, 7);

    // This index points past the last corner. Such a mesh is not hit at all, so that nothing is
    // read outside its positions.
    quad->GetMesh()->Edit().indices.back() = 99;
    EXPECT_FALSE(Physics::Raycast(Ahead));
}

TEST_F(PhysicsTest, CopiesShareOneTreeThatLetsNoRayThroughAndGoesWithTheMesh) {
    const auto ball = Place(Shapes::Sphere(96), {});
    // Held weakly, so that the test does not keep the tree alive and can see it go.
    const std::weak_ptr<MeshTree> tree = Service<MeshTrees>().Of(ball->GetMesh());
    const auto copy = Instantiate(ball->Object());
    RunFrames();

    for (const Vector3& corner : ball->GetMesh()->Data().positions) {
        // Rays aimed at a corner meet where several triangles touch, the likeliest place for a
        // gap. The two hits are one for the ball and one for its copy in the same place.
        ASSERT_EQ(Physics::RaycastAll({corner * 1000.0f, -corner}).size(), 2);
    }
    EXPECT_EQ(Service<MeshTrees>().Of(copy->Get<MeshCollider>()->GetMesh()), tree.lock());

    ball->Object().Destroy();
    copy->Destroy();
    Settle();
    EXPECT_TRUE(tree.expired());
}

TEST_F(PhysicsTest, TheTreesOfLargeMeshesAreBuiltSideBySideWithinABound) {
    // Balls of 10,000 triangles, of which four are built at once, and of 57,600, of which the first is built alone.
    for (const auto& [segments, builtAtOnce] : {std::pair{100, 4}, std::pair{240, 1}}) {
        SCOPED_TRACE(segments);
        std::vector<std::shared_ptr<const Mesh>> meshes;
        // Five meshes are one more than the bound for the smaller size, so at least one has to
        // wait in both cases.
        for (int i = 0; i < 5; ++i) {
            meshes.push_back(std::make_shared<Mesh>(Shapes::Sphere(segments)));
            Service<MeshTrees>().Prepare(meshes.back());
        }
        RunFrames();
        // No frame runs meanwhile, and it is only at the end of one that more are begun.
        const auto built = [&] {
            return std::ranges::count_if(meshes,
                                         [](const auto& mesh) { return Service<MeshTrees>().Of(mesh)->IsBuilt(); });
        };
        // The builds run in real time on other threads, so the wait is by the steady clock and
        // gives up after 20 seconds. The count must then match exactly, as more would break the
        // bound.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
             built() < builtAtOnce && std::chrono::steady_clock::now() < deadline;)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(built(), builtAtOnce);
        // Settling runs frames again, which lets the waiting builds begin and finish.
        Settle();
        EXPECT_EQ(built(), 5);
    }
}

/// Three overlapping balls and a flat sheet through them, where `offset` from the origin.
MeshData Clutter(Vector3 offset) {
    MeshData clutter;
    const auto add = [&](MeshData part, Vector3 scale, Vector3 at) {
        // A part counts its corners from zero, so its indices are shifted by the number of
        // positions that were there before it.
        const auto first = static_cast<std::uint32_t>(clutter.positions.size());
        for (const Vector3& position : part.positions) clutter.positions.push_back(position * scale + at + offset);
        for (const std::uint32_t corner : part.indices) clutter.indices.push_back(first + corner);
    };
    add(Shapes::Sphere(48), Vector3(1), {});
    add(Shapes::Sphere(32), Vector3(0.7f), {0.4f, 0.2f, 0});
    add(Shapes::Sphere(24), Vector3(0.5f, 1.5f, 0.5f), {-0.3f, 0, 0.3f});
    add(Shapes::Quad(), Vector3(3, 3, 1), {});
    return clutter;
}

TEST_F(PhysicsTest, ATreeFindsTheNearestTriangleThatTryingEveryOneWould) {
    // Far from the origin floats are coarser, about 0.00003 at 500, which tests whether the boxes
    // of the tree still enclose their triangles.
    for (const Vector3& offset : {Vector3(), Vector3(500, -200, 50)}) {
        const MeshData mesh = Clutter(offset);
        MeshTree tree(mesh);
        // From a copy, as in the background, which the tree must not read again.
        tree.Build(MeshData{.positions = mesh.positions, .indices = mesh.indices});
        // The fixed seed gives the same rays on each run, so a failing ray number can be found
        // again.
        std::mt19937 random(7);
        std::uniform_real_distribution<float> spread(-1.5f, 1.5f);
        int hits = 0;
        for (int i = 0; i < 2000; ++i) {
            const Vector3 target = offset + Vector3(spread(random), spread(random), spread(random) / 3);
            // Every fourth ray goes straight ahead, along two of the boxes' sides.
            const Vector3 from =
                i % 4 == 0 ? target - 5.0f * Axis::Forward
                           : offset + 5.0f * Normalized(Vector3(spread(random), spread(random), spread(random)));
            const Ray ray{from, Normalized(target - from)};

            std::optional<float> nearest;
            // The plain search tries the triangles one by one and keeps the smallest distance.
            for (std::size_t k = 0; k < mesh.indices.size(); k += 3) {
                const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[k + n]]; };
                const auto hit = HitTriangle(corner(0), corner(1), corner(2), ray);
                if (hit && (!nearest || hit->distance < *nearest)) nearest = hit->distance;
            }
            const auto found = tree.Raycast(mesh, ray, Physics::Unlimited);
            // Tree and search must agree on whether there is a hit before their distances can be
            // compared.
            ASSERT_EQ(found.has_value(), nearest.has_value()) << "ray " << i << " with the offset " << offset.x;
            if (!found) continue;
            ++hits;
            EXPECT_NEAR(found->distance, *nearest, 1e-3f) << "ray " << i << " with the offset " << offset.x;
            const auto corner = [&](int n) { return mesh.positions[mesh.indices[3 * found->triangle + n]]; };
            // The triangle's number is not compared, since two that share an edge can be hit at
            // the same distance. It is enough that the ray does hit the one reported.
            EXPECT_TRUE(HitTriangle(corner(0), corner(1), corner(2), ray)) << "ray " << i;
        }
        // More than half of the 2000 rays must hit, or the agreement above would rest mainly on
        // misses.
        EXPECT_GT(hits, 1000);
    }
}

} // namespace
} // namespace VRK::Testing
