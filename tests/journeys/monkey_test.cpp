#include "journeys/journey.h"

namespace VRK::Testing {
namespace {

/// Short runs of random input. The monkey itself fails on a screen that nobody can leave; the journey fails on any
/// logged exception, and on background work that never ends.
class Monkey : public Journey {
protected:
    void Run(int seed) {
        User().Monkey(seed, 300);
        User().Settle();
    }
};
VRK_JOURNEYS(Monkey, Pc, Phone);

TEST_P(Monkey, FromTheLoginScreen) {
    Start();
    Run(1);
}

TEST_P(Monkey, SignedInAsATeacher) {
    Start();
    SignIn("teacher");
    Run(2);
}

TEST_P(Monkey, SignedInAsAPupil) {
    Start();
    SignIn("pupil");
    Run(3);
}

} // namespace
} // namespace VRK::Testing
