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

} // namespace
} // namespace VRK::Testing
