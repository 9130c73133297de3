#include "platform/physics/physics.h"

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
            EXPECT_THAT(hit->point, IsNear(Vector3(0, 0, 10 - std::abs(scale) / 2), 1e-5f));
            EXPECT_THAT(hit->normal, IsNear(-Axis::Forward));
            EXPECT_FALSE(shape->Raycast(Ahead, hit->distance - 0.01f));
            EXPECT_FALSE(shape->Raycast({{0, 0, 10}, Axis::Forward}, Physics::Unlimited));
            EXPECT_FALSE(shape->Raycast({{0, 0, 20}, Axis::Forward}, Physics::Unlimited));
            EXPECT_FALSE(shape->Raycast({{scale, 0, 0}, Axis::Forward}, Physics::Unlimited));
        }
        shape->Object().SetLocalScale({});
        EXPECT_FALSE(shape->Raycast(Ahead, Physics::Unlimited));
    }
}

TEST_F(PhysicsTest, AnObjectScaledFlatIsHitWhereItIsSeen) {
    for (const Ref<Collider>& shape :
         {Ref<Collider>(Place<BoxCollider>({})), Ref<Collider>(Place(Shapes::Quad(), {}))}) {
        shape->Object().SetPosition({2, 0, 2});
        shape->Object().SetLocalScale({1, 1, 0});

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
    EXPECT_EQ(hits(), (std::vector{near, middle, far}));
    EXPECT_EQ(Physics::Raycast(Ahead).value().collider, near);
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
    EXPECT_THAT(hit.uv, IsNear(Vector2(0.75f, 0.1f)));
    EXPECT_NE(hit.triangle, Physics::Raycast({{-0.25f, 0.4f, 0}, Axis::Forward}).value().triangle);
    EXPECT_FALSE(Physics::Raycast({{0, 0, 10}, -Axis::Forward}));

    for (Vector3& position : quad->GetMesh()->Edit().positions) position.z = 2;
    EXPECT_FLOAT_EQ(Physics::Raycast(Ahead).value().distance, 7);

    quad->GetMesh()->Edit().indices.back() = 99;
    EXPECT_FALSE(Physics::Raycast(Ahead));
}

TEST_F(PhysicsTest, CopiesShareOneTreeThatLetsNoRayThroughAndGoesWithTheMesh) {
    const auto ball = Place(Shapes::Sphere(96), {});
    const std::weak_ptr<MeshTree> tree = Service<MeshTrees>().Of(ball->GetMesh());
    const auto copy = Instantiate(ball->Object());
    RunFrames();

    for (const Vector3& corner : ball->GetMesh()->Data().positions) {
        ASSERT_EQ(Physics::RaycastAll({corner * 1000.0f, -corner}).size(), 2);
    }
    EXPECT_EQ(Service<MeshTrees>().Of(copy->Get<MeshCollider>()->GetMesh()), tree.lock());

    ball->Object().Destroy();
    copy->Destroy();
    Settle();
    EXPECT_TRUE(tree.expired());
}

} // namespace
} // namespace VRK::Testing
