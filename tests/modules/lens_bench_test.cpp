/*
 * Checks the optics and the readouts of the lens bench. The first test works on plain numbers:
 * ImageOf gives an image, or nothing, and ImagePoint carries a point of the object over to that
 * image. The others need the runtime fixture and cover number text and camera angles.
 */
#include "modules/lens/lens_bench.h"

#include "support/runtime_test.h"

namespace VRK::Lens {
namespace {

TEST(ThinLens, PlacesTheImageByTheLensLawAndMakesNoneInTheFocalPlane) {
    struct Case {
        float f, u, v, m;
    };
    // With 1/f = 1/u + 1/v, f = 3 and u = 10 give v = 30/7 and m = -v/u = -3/7. A negative v is a
    // virtual image, upright with m > 0.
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

    // A point above the axis at the object's middle lands upturned at the image's; the depth is scaled as the height
    // is, so that the small virtual image of a concave lens is no sliver.
    const auto image = *ImageOf(3, 6);
    EXPECT_EQ(ImagePoint(image, 6, {0, 1, 6}), Vector3(0, -1, -6));
    // The image's middle lies at z = -6, and the 0.5 of depth is scaled by |m| = 1 without being
    // turned, hence -5.5.
    EXPECT_EQ(ImagePoint(image, 6, {0, 0, 6.5f}), Vector3(0, 0, -5.5f));
    const auto small = *ImageOf(-4, 12);
    const Vector3 near = ImagePoint(small, 12, {0, 0, 11.5f}), far = ImagePoint(small, 12, {0, 0, 12.5f});
    EXPECT_NEAR(far.z - near.z, 0.25f, 1e-5f) << "a quarter of the object's depth, as of its height";
    EXPECT_NEAR(ImagePoint(small, 12, {0, 1, 12}).y, 0.25f, 1e-5f);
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
    // The number format follows the culture, so Init has to come before each FormatNumber.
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
