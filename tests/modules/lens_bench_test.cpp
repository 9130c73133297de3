#include "modules/lens/lens_bench.h"

#include "support/runtime_test.h"

namespace VRK::Lens {
namespace {

TEST(ThinLens, PlacesTheImageByTheLensLawAndMakesNoneInTheFocalPlane) {
    struct Case {
        float f, u, v, m;
    };
    for (const Case& each : {Case{3, 10, 30.0f / 7, -3.0f / 7}, Case{3, 6, 6, -1}, Case{3, 2, -6, 3},
                             Case{-3, 6, -2, 1.0f / 3}, Case{-3, 2, -1.2f, 0.6f}}) {
        const auto image = ImageOf(each.f, each.u);
        ASSERT_TRUE(image) << each.f << " " << each.u;
        EXPECT_NEAR(image->distance, each.v, 1e-4f);
        EXPECT_NEAR(image->magnification, each.m, 1e-4f);
        EXPECT_EQ(image->IsReal(), each.v > 0);
    }
    EXPECT_FALSE(ImageOf(3, 3));
    EXPECT_FALSE(ImageOf(0, 5));
    EXPECT_FALSE(ImageOf(3, 0));

    // A point above the axis at the object's middle lands upturned at the image's; depth grows by the square.
    const auto image = *ImageOf(3, 6);
    EXPECT_EQ(ImagePoint(image, 6, {0, 1, 6}), Vector3(0, -1, -6));
    EXPECT_EQ(ImagePoint(image, 6, {0, 0, 6.5f}), Vector3(0, 0, -5.5f));
}

class Bench : public Testing::RuntimeTest {};

TEST_F(Bench, ReadsNumbersWithAPointOrACommaAndWritesThemInTheUsersLanguage) {
    EXPECT_EQ(LensController::ParseNumber("2.5"), 2.5f);
    EXPECT_EQ(LensController::ParseNumber("2,5"), 2.5f);
    EXPECT_EQ(LensController::ParseNumber(" -4 "), -4.0f);
    for (const char* text : {"", "abc", "2.5.1", "1,2,3", "3 mm", "inf", "nan"}) {
        EXPECT_FALSE(LensController::ParseNumber(text)) << text;
    }
    const char* table = "<Data><English/><Norwegian_NB/></Data>";
    LocalizationController::Init("en-US", table);
    EXPECT_EQ(LensController::FormatNumber(3), "3.00");
    LocalizationController::Init("nb-NO", table);
    EXPECT_EQ(LensController::FormatNumber(-2.5f), "-2,50");
}

TEST_F(Bench, ReadsTheCamerasAnglesFromNoughtTo360) {
    const Vector3 angles = CameraController::EulerAngles360(FromEuler({-30, -90, 0}));
    EXPECT_NEAR(angles.x, 330, 1e-3f);
    EXPECT_NEAR(angles.y, 270, 1e-3f);
}

} // namespace
} // namespace VRK::Lens
