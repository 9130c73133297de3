/*
 * Loads the sample models as they are installed and checks their triangle counts, their file sizes
 * and how their moving parts behave. Heights are measured in world space after seeking an
 * animation or turning a joint, so these tests cover the exported files along with the code that
 * plays them. The seed test stands apart, since it looks only at files on disk and needs no
 * runtime.
 */
#include <gtest/gtest.h>

#include "fuzz/seed_limit.h"
#include "platform/bundle/bundle.h"
#include "platform/render/animation.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "samples/models/models.h"
#include "support/runtime_test.h"
#include "support/shared_library.h"

namespace VRK::Samples {
namespace {

/// The samples as the application reads them.
class SampleLibrary : public Testing::RuntimeTest {
protected:
    static Ref<SceneObject> Load(const char* asset) {
        const auto bundle = Service<Bundles>().LoadNow(InstallFolder() / "samples" / asset / "model.glb");
        return Instantiate(*bundle->Roots().front());
    }

    // Mesh positions are local to the part, so a copy of them is moved into world space. The part
    // must have a renderer.
    static std::vector<Vector3> ShownVertices(const SceneObject& part) {
        std::vector<Vector3> vertices = part.Get<Renderer>()->ShownMesh()->Data().positions;
        for (Vector3& vertex : vertices) vertex = TransformPoint(part.LocalToWorld(), vertex);
        return vertices;
    }

    // Needs at least one vertex, as the minimum of an empty range is undefined.
    static float Lowest(const SceneObject& part) { return std::ranges::min(ShownVertices(part), {}, &Vector3::y).y; }
};

TEST_F(SampleLibrary, EveryModelLoadsAndIsLightEnoughForASchoolTablet) {
    for (const auto& [asset, make] : SampleModels) {
        size_t triangles = 0;
        for (const auto& renderer : Load(asset)->FindAllInChildren<Renderer>()) {
            triangles += renderer->ShownMesh()->Data().indices.size() / 3;
        }
        EXPECT_GT(triangles, 30'000u) << asset;
        EXPECT_LT(triangles, 120'000u) << asset;
    }
}

TEST(SeedModels, EveryModelOfTheSamplesAndOfTheLibraryOfRealModelsIsASeedOfTheBundleFuzzer) {
    std::size_t seeds = 0;
    for (const Path& library : {InstallFolder() / "samples", Testing::SharedLibrary()}) {
        // The shared library may be absent and then gives an empty path, which the directory
        // iterator would throw on.
        if (library.empty()) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(library)) {
            if (entry.path().extension() != ".glb") continue;
            EXPECT_LE(entry.file_size(), Testing::LargestSeed) << entry.path();
            ++seeds;
        }
    }
    // At least, not exactly, because models of the shared library come on top of the samples.
    EXPECT_GE(seeds, std::size(SampleModels));
}

TEST_F(SampleLibrary, EachValveOfTheEngineOpensOnItsOwnStroke) {
    const auto engine = Load("four-stroke-engine");
    const auto heightsAt = [&](float strokes) {
        // A stroke is a quarter of the period. The added whole period keeps the time from going
        // negative when the head start is subtracted.
        engine->Get<Animation>()->Seek(EnginePeriod * (1 - EngineHeadStart + strokes / 4));
        const auto height = [&](const char* part) { return engine->FindChild(part)->Position().y; };
        return Vector3(height("Intake valve"), height("Exhaust valve"), height("Piston"));
    };
    // Both valves are shut at ignition, after two strokes, so these heights serve as the closed
    // position.
    const Vector3 atIgnition = heightsAt(2);
    for (int stroke = 0; stroke < 4; ++stroke) {
        const Vector3 halfway = heightsAt(stroke + 0.5f);
        // Comparing two truth values checks both directions: the valve is lowered on its own
        // stroke and stays up on the other three.
        EXPECT_EQ(halfway.x < atIgnition.x - 0.01f, stroke == 0) << stroke;
        EXPECT_EQ(halfway.y < atIgnition.y - 0.01f, stroke == 3) << stroke;
        // The piston sinks in the second half of strokes 0 and 2 and rises in that of 1 and 3.
        EXPECT_EQ(heightsAt(stroke + 1).z < halfway.z, stroke % 2 == 0) << stroke;
    }
}

TEST_F(SampleLibrary, StraighteningTheElbowLowersTheHandAndLeavesTheUpperArm) {
    const auto arm = Load("human-arm");
    // Both heights have to be taken before the joint is turned.
    const float humerus = Lowest(*arm->FindChild("Humerus")), fingers = Lowest(*arm->FindChild("Finger bones"));

    arm->FindChild("Shoulder/UpperArm_RIG/Forearm")->SetLocalRotation(AngleAxis(-80, Axis::Forward));

    // The upper arm hangs above the turned joint, so its lowest vertex must not move at all.
    EXPECT_FLOAT_EQ(Lowest(*arm->FindChild("Humerus")), humerus);
    EXPECT_LT(Lowest(*arm->FindChild("Finger bones")), fingers - 3);
}

} // namespace
} // namespace VRK::Samples
