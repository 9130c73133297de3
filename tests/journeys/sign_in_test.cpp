#include "journeys/journey.h"
namespace VRK::Testing {
namespace {
class SigningIn : public Journey {};
VRK_JOURNEYS(SigningIn, Pc, Phone);
TEST_P(SigningIn, LeadsHome) {
    Start();
    SignIn();
    User().Expect("TopMenu");
}
} // namespace
} // namespace VRK::Testing
