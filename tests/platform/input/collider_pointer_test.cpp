/*
 * Tests how mouse and finger input reaches handlers on objects with colliders. Boxes stand on the
 * line through the middle of the screen, each on a layer that a camera may or may not see. Play
 * posts events and runs the frames they need, and PointerProbe writes down the calls it receives,
 * so a test compares the whole sequence as one string.
 */
#include "platform/input/collider_pointer.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/component_type.h"
#include "support/runtime_test.h"

namespace VRK {

class PointerProbe : public Component, public IColliderPointerHandler {
public:
    void OnMouseEnter() override { heard += "enter "; }
    void OnMouseExit() override { heard += "exit "; }
    void OnMouseDown() override { heard += "down "; }
    void OnMouseClick() override {
        heard += "click ";
        // Taken during the call, because Current describes the event being delivered.
        clickedBy = ColliderPointer::Current();
    }
    void OnMouseUp() override { heard += "up "; }

    std::string heard;
    ColliderPointerEvent clickedBy;

    VRK_COMPONENT(PointerProbe, Component)
};

VRK_REGISTER_COMPONENT(PointerProbe);

namespace {

class ColliderPointerTest : public Testing::RuntimeTest {
protected:
    static constexpr Vector2 Middle{640, 400};

    static Ref<PointerProbe> AddBox(int layer, float distance) {
        const auto box = SceneObject::Create("Box");
        box->SetLayer(layer);
        box->SetPosition({0, 0, distance});
        box->Add<BoxCollider>();
        return box->Add<PointerProbe>();
    }

    static Ref<Camera> AddCamera(int layer, float depth) {
        const auto camera = SceneObject::Create("Camera")->Add<Camera>();
        // Each camera sees a single layer, which lets a test decide which box belongs to which
        // camera.
        camera->SetCullingMask(Layers::MaskOf(layer));
        camera->SetDepth(depth);
        return camera;
    }

    void Play(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Service<Input>().Post(event);
        // Input holds back a release that arrives with its press, so the events need several
        // frames to play out.
        RunFrames(5);
    }
};

TEST_F(ColliderPointerTest, TheReleaseGoesToWhatWasPressedAndClicksOnlyOverIt) {
    AddCamera(9, 0);
    const auto box = AddBox(9, 5);

    Play({MouseMoved{Middle}, KeyPressed{Key::MouseLeft}, MouseMoved{{5, 5}}, KeyReleased{Key::MouseLeft}});
    // The release still goes to the pressed box, but without a click, because the pointer had
    // moved off to (5, 5).
    EXPECT_EQ(std::exchange(box->heard, {}), "enter down exit up ");

    Play({FingerChanged{1, TouchPhase::Began, Middle}, FingerChanged{1, TouchPhase::Ended, Middle}});
    // A lifted finger no longer points anywhere, so "exit" follows. A mouse stays where it is and
    // gets none.
    EXPECT_EQ(box->heard, "enter down click up exit ");
}

TEST_F(ColliderPointerTest, AHitOnAChildWithoutAHandlerReachesTheNearestParentThatHasOne) {
    AddCamera(9, 0);
    const auto part = SceneObject::Create("Part");
    const auto probe = part->Add<PointerProbe>();
    // Two boxes in a line under one parent. The probe has no collider of its own and must hear
    // each event once, not once per child.
    for (const float distance : {5.0F, 6.0F}) {
        const auto mesh = SceneObject::Create("Mesh", part);
        mesh->SetLayer(9);
        mesh->SetPosition({0, 0, distance});
        mesh->Add<BoxCollider>();
    }

    Play({FingerChanged{3, TouchPhase::Began, Middle}, FingerChanged{3, TouchPhase::Ended, Middle}});
    EXPECT_EQ(std::exchange(probe->heard, {}), "enter down click up exit ");
    EXPECT_TRUE(probe->clickedBy.isTouch);
    EXPECT_EQ(probe->clickedBy.pointerId, 3);

    Play({MouseMoved{Middle}, KeyPressed{Key::MouseLeft}, KeyReleased{Key::MouseLeft}});
    EXPECT_EQ(probe->heard, "enter down click up ");
    EXPECT_FALSE(probe->clickedBy.isTouch);
    // A finger reports its own id, here 3; the mouse reports -1.
    EXPECT_EQ(probe->clickedBy.pointerId, -1);
}

TEST_F(ColliderPointerTest, PicksThroughTheTopCameraAndItsLayers) {
    const auto near = AddBox(9, 5);
    const auto far = AddBox(10, 8);
    AddCamera(9, 0);
    const auto top = AddCamera(10, 1);
    // The nearer box loses: the camera with the greater depth is asked first, and it sees just
    // layer 10.
    EXPECT_EQ(ColliderPointer::Pick(Middle), Ref(&far->Object()));

    far->Object().SetActive(false);
    // The top camera's clearing hides what lies below it, so a miss there ends the search. With
    // DepthOnly the lower camera shows through and is asked next.
    EXPECT_FALSE(ColliderPointer::Pick(Middle));

    top->SetClearMode(ClearMode::DepthOnly);
    EXPECT_EQ(ColliderPointer::Pick(Middle), Ref(&near->Object()));
}

} // namespace
} // namespace VRK
