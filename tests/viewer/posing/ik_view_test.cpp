/*
 * Builds a small rig in front of an orbit camera and drives it with posted mouse events, to check
 * how bones are split into chains and how dragging a handle poses one. World points become mouse
 * positions through the orbit's own camera, and frames run after each event so that it takes
 * effect before the next step.
 */
#include "viewer/posing/ik_view.h"

#include "platform/input/input.h"
#include "platform/physics/fabrik_chain.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"
#include "viewer/camera/smooth_orbit_cam.h"

namespace VRK::Testing {
namespace {

/// An arm along X with a bent elbow, and one finger as a chain of its own.
class PosingTest : public RuntimeTest {
protected:
    PosingTest() {
        _view->Child("Model")->Add<SkinnedMeshRenderer>()->SetBones({_hand, _view->Child("Model/_RIG")});
        _view->Child("Model")->Add<IKView>();
        RunFrames(2);
    }

    void MoveMouseTo(Vector3 world) { Post(MouseMoved{_orbit->GetMyCamera()->WorldToScreenPoint(world)}); }
    void Post(InputEvent event) {
        _input.Post(std::move(event));
        RunFrames(3);
    }

    Input& _input = Service<Input>();
    // The elbow stands at (1, -1, 0) and the hand at (2, 0, 0), so each arm segment is the square
    // root of 2 long. Cover lies at z -2, between the camera at z -8 and the arm. This member
    // comes before _orbit and _hand because both are looked up in it as they are initialized.
    Ref<SceneObject> _view = Service<Templates>().Build(R"(
children:
  - name: Rig
    SmoothOrbitCam: {target: ../Model, orbitKey: MouseLeft, distance: 8, isBlockUserInputOnStart: false}
    camera: {}
  - name: Model
    children:
      - {name: Cover, position: [0, 0, -2], BoxCollider: {size: [9, 9, 0.1]}}
      - name: _RIG
        children:
          - name: Arm_RIG
            children:
              - name: Elbow
                position: [1, -1, 0]
                children: [{name: Hand_RIG, position: [1, 1, 0], children: [{name: Tip_RIG, position: [1, 0, 0]}]}]
)");
    Ref<SmoothOrbitCam> _orbit = _view->Get<SmoothOrbitCam>("Rig");
    Ref<SceneObject> _hand = _view->Child("Model/_RIG/Arm_RIG/Elbow/Hand_RIG");
};

TEST_F(PosingTest, AChainRunsFromOneMarkToTheNext) {
    EXPECT_EQ(_view->FindAllInChildren<IK::RelocatorView>().size(), 2u);
    EXPECT_EQ(_hand->Get<FabrikChain>()->Length(), 2);
    EXPECT_EQ(_hand->Get<FabrikChain>("Tip_RIG")->Length(), 1);
}

TEST_F(PosingTest, AHandleBehindTheModelPosesItsChainWhileTheCameraRests) {
    const auto handle = _view->FindInChildren<IK::RelocatorView>();
    MoveMouseTo({2, 0, 0});
    // The orbit turns on this same button, so the press must go to the handle and leave the camera
    // where it is.
    Post(KeyPressed{Key::MouseLeft});
    MoveMouseTo({1, 1, 0});
    EXPECT_THAT(_hand->Position(), IsNear(Vector3{1, 1, 0}, 0.01f));

    // The pointer is 4 away, but the arm reaches only twice the square root of 2, about 2.83, so
    // the handle stops at that height.
    MoveMouseTo({0, 4, 0});
    Post(KeyReleased{Key::MouseLeft});
    EXPECT_THAT(handle->Object().Position(), IsNear(Vector3{0, std::sqrt(8.0f), 0}, 0.01f));
    EXPECT_THAT(_orbit->Object().Position(), IsNear(Vector3{0, 0, -8}));
    EXPECT_TRUE(_orbit->IsEnabled());

    for (const auto& each : _view->FindAllInChildren<IK::RelocatorView>()) each->ResetPosition();
    RunFrames();
    EXPECT_THAT(_hand->Parent()->Position(), IsNear(Vector3{1, -1, 0}));
}

} // namespace
} // namespace VRK::Testing
