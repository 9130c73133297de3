#include "journeys/journey.h"

namespace VRK::Testing {
namespace {

/// Short runs of random input. The monkey itself fails on a screen that nobody can leave; the journey fails on any
/// logged exception, and on background work that never ends.
class Monkey : public Journey {
protected:
    static constexpr int Steps = 300;
};
VRK_JOURNEYS(Monkey, Pc, Phone);

TEST_P(Monkey, FromTheLoginScreen) {
    Start();
    User().Monkey(1, Steps);
    User().Settle();
}

TEST_P(Monkey, SignedInAsATeacher) {
    Start();
    SignIn("teacher");
    User().Monkey(2, Steps);
    User().Settle();
}

TEST_P(Monkey, SignedInAsAPupil) {
    Start();
    SignIn("pupil");
    User().Monkey(3, Steps);
    User().Settle();
}

} // namespace
} // namespace VRK::Testing
