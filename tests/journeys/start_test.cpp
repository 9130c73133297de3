/*
 * Runs the application as a PC and as a phone and checks two ways out, a quit request and the
 * splash's button while the resources request stalls, and that it starts again after quitting.
 */
#include "journeys/journey.h"

namespace VRK::Testing {
namespace {

class Starting : public Journey {};
VRK_JOURNEYS(Starting, Pc, Phone);

TEST_P(Starting, DrawsQuitsAndStartsAgain) {
    Start();
    User().Wait(2);
    const Picture picture = User().Look();
    EXPECT_EQ(picture.Width() < picture.Height(), IsPhone());

    User().Send({QuitRequested{}});
    EXPECT_TRUE(Runtime::Current().IsQuitting());

    Start();
    User().Settle();
}

TEST_P(Starting, WhileTheServerIsSilentTheSplashOffersAQuitThatEndsTheApplication) {
    _server.SetFault(ServerPaths::Resources, Fault::Stall());
    Start();
    User().Pass(1);
    User().RunFrames();
    User().Click("Button_Quit");
    EXPECT_TRUE(Runtime::Current().IsQuitting());
}

} // namespace
} // namespace VRK::Testing
