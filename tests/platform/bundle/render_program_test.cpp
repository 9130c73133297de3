/*
 * Runs the installed varnek-render as a separate process on models built in memory, and judges it
 * by its exit status, its error text and the pixels it draws. Render puts the model in a temporary
 * folder and starts the program there; Result decodes the out.png that a run left, so a test calls
 * Render first. Pixel rows count upwards from the bottom.
 */
#include <sys/wait.h>

#include "models.h"

namespace VRK::Testing {
namespace {

class RenderProgramTest : public testing::Test {
protected:
    /// Gives the exit status.
    int Render(const Bytes& model, std::string_view flags = "") {
        WriteFileAtomically(_folder / "model", model);
        // The cd lets the program be given the bare name "model", which its error text then
        // repeats.
        const std::string command = fmt::format("cd '{}' && '{}/bin/varnek-render' model out.png {} 2> errors",
                                                _folder.GetPath().string(), InstallFolder().string(), flags);
        const int status = std::system(command.c_str());
        // std::system gives a wait status, not an exit code. A program ended by a signal gives -1,
        // which no test expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    Picture Result() const { return Picture::Decode(ReadFile(_folder / "out.png")); }

    TemporaryFolder _folder;
};

TEST_F(RenderProgramTest, ShowsTheFrontFramedUnmirroredAndUpright) {
    ASSERT_EQ(Render(TriangleModel(), "--size 200x100"), 0);
    const Picture picture = Result();
    ASSERT_EQ(picture.Size(), Vector2Int(200, 100));
    // In a mirrored picture this pixel would change places with the stage near x 178, and in an
    // upside-down one it would be blue.
    EXPECT_EQ(picture.At(22, 75).ToHex(), "#FF0000FF");
    EXPECT_EQ(picture.At(140, 22).ToHex(), "#0000FFFF");
    for (const Color stage : {picture.At(178, 75), picture.At(10, 50), picture.At(50, 4)}) {
        EXPECT_TRUE(stage.a == 1 && stage.b > stage.r && stage.b < 0.5f) << stage.ToHex();
    }
}

TEST_F(RenderProgramTest, CanLeaveOutTheStageAndMoveTheAnimationOn) {
    ASSERT_EQ(Render(RiggedModel(), "--size 200x100 --transparent"), 0);
    const Picture atRest = Result();
    EXPECT_EQ(atRest.At(0, 0).a, 0);
    EXPECT_EQ(atRest.At(22, 75).a, 1);

    ASSERT_EQ(Render(RiggedModel(), "--size 200x100 --transparent --time 1"), 0);
    EXPECT_FALSE(Result() == atRest);
}

TEST_F(RenderProgramTest, ShowsTextThatRunsToTheRightOfItsNode) {
    const Bytes model = TriangleModel(R"({"nodes": [{"mesh": 0, "children": [1]}, {"translation": [1.2, 0.8, 1],
        "extras": {"label": {"text": "HH", "size": 0.4, "color": "#00FF00", "align": "left"}}}]})");
    ASSERT_EQ(Render(model, "--size 200x100"), 0);

    const Picture picture = Result();
    // Starts empty. Union must ignore the empty rectangle, or the origin would be drawn in and x
    // would be 0, not 119.
    PixelRect green;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).g > 0.8f) green = green.Union({x, y, 1, 1});
        }
    }
    EXPECT_NEAR(green.x, 119, 3);
    EXPECT_NEAR(green.y, 63, 3);
    EXPECT_NEAR(green.height, 24, 3);
}

TEST_F(RenderProgramTest, RefusesInOneLineAndWritesNothing) {
    for (const Bytes& model : {Bytes("glTF"), TriangleModel(R"({"nodes": [{}]})")}) {
        EXPECT_EQ(Render(model), 1);
        EXPECT_THAT(ReadFile(_folder / "errors"), testing::MatchesRegex("varnek-render: model: [^\n]+\n"));
        EXPECT_FALSE(exists(_folder / "out.png"));
    }
}

} // namespace
} // namespace VRK::Testing
