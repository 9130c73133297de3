/*
 * Plays videos through the app's own controls and checks the player, the cache folder and the way
 * back home. Play opens a title and hands back its player once it runs; Close must follow before
 * another title is opened, because home does not answer while a video plays. One video is kept as
 * a file in the cache folder, while another is streamed and leaves nothing there. The failure
 * journeys set faults on the server, or put back a cache folder copied during playback, and then
 * look for a message or a normal second play.
 */
#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "journeys/journey.h"
#include "platform/device/browser.h"
#include "platform/media/video_player.h"
#include "platform/ui/canvas/canvas_group.h"
#include "platform/ui/controls/toggle.h"
#include "server/paths.h"

namespace VRK::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

class Video : public Journey {
protected:
    Ref<VideoPlayer> Play(const std::string& title) {
        OpenAsset(title);
        const auto player = User().Expect("Canvas/Picture")->Get<VideoPlayer>();
        User().WaitUntil([&] { return player->Position() > 0.3; }, "the video to play");
        return player;
    }

    /// Clicks the middle of the time line.
    void SeekToTheMiddle(const VideoPlayer& player) {
        // A click on the slider lands at its centre, hence half the duration. The margin of 0.6
        // leaves room for a video that runs on between the click and the reading.
        User().Click("Slider_TimeLine");
        EXPECT_NEAR(player.Position(), player.Info().duration / 2, 0.6);
    }

    void Close() {
        User().Click("Panel_TopLeft/Button_Close");
        User().ExpectGone("Panel_TopLeft");
        EXPECT_TRUE(IsHomeAnswering());
    }

    // The home canvas has another name on the phone, so the right one must be picked before asking
    // whether it takes input.
    bool IsHomeAnswering() {
        return App()
            .Get<Scene>()
            .Top()
            .Get<CanvasGroup>(IsPhone() ? "UIContainerMobile" : "UIContainer")
            ->IsInteractable();
    }

    bool ShowsPaused() { return User().Expect("Toggle_PlayPause")->Get<Toggle>()->IsOn(); }
    Path AssetsFolder() { return CachedAssetsFolder(); }

    std::string CacheName(int assetId) { return fmt::format("{}_{}", assetId, _server.AssetVersion(assetId)); }

    std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        // With an error code the iterator of a missing folder is an empty range instead of an
        // exception, so no folder reads as no files.
        std::error_code ignored;
        for (const Path& file : fs::directory_iterator(AssetsFolder(), ignored)) names.push_back(file.filename());
        return names;
    }
};
VRK_JOURNEYS(Video, Pc, Phone);

TEST_P(Video, PlaysFromTheCacheAndFromAHost) {
    Start();
    SignIn();
    auto player = Play("How we see");
    EXPECT_THAT(CachedFiles(), ElementsAre(CacheName(109) + ".mp4"));
    EXPECT_FALSE(IsHomeAnswering());
    EXPECT_TRUE(User().IsVisible("Button_Notes"));

    SeekToTheMiddle(*player);
    EXPECT_TRUE(player->IsPlaying());
    User().Click("Toggle_PlayPause");
    // The same seek is made while paused, to show that seeking does not start the video again.
    SeekToTheMiddle(*player);
    EXPECT_FALSE(player->IsPlaying());
    const double middle = player->Position();
    User().Press("Right");
    EXPECT_NEAR(player->Position(), middle + 3, 0.01);

    User().Click("Slider_Speed");
    for (int step = 0; step < 6; ++step) User().Press("Right");
    EXPECT_EQ(User().TextOf("Text_Speed"), "2x");
    User().Press("Left");
    EXPECT_EQ(User().TextOf("Text_Speed"), "1.8x");
    EXPECT_FLOAT_EQ(player->Speed(), 1.8f);
    // This click resumes the paused video, at 1.8 times the speed, so that it can run to its end.
    User().Click("Toggle_PlayPause");
    User().WaitUntil([&] { return ShowsPaused(); }, "the end of the video");
    EXPECT_EQ(player->Frame(), player->Info().FrameCount());

    User().Click("Button_Help");
    EXPECT_THAT(BrowserPages(), ElementsAre(EndsWith("/video/lyd")));

    // The file that gets its name back is the one that played, whatever is selected by now: nothing can be chosen
    // while a video plays, so the journey chooses as a command behind it might.
    auto& content = App().Get<Models::ContentModel>();
    content.SetSelectedAsset(content.GetAssetById(101));
    Close();
    // The suffix .mp4 is there only during playback: closing leaves the same file under its bare
    // id and version.
    EXPECT_THAT(CachedFiles(), ElementsAre(CacheName(109)));

    player = Play("The double helix");
    SeekToTheMiddle(*player);
    const double sought = player->Position();
    User().WaitUntil([&] { return player->Position() > sought + 1; }, "the stream to play on");
    Close();
    EXPECT_THAT(CachedFiles(), ElementsAre(CacheName(109)));
}

class VideoFailures : public Video {};
VRK_JOURNEYS(VideoFailures, Pc);

TEST_P(VideoFailures, PlaysAgainAfterTheProcessWasKilledDuringPlayback) {
    Start();
    SignIn("teacher");
    Play("The four strokes");
    EXPECT_FALSE(User().IsVisible("Button_Notes"));

    const Path assets = AssetsFolder();
    const TemporaryFolder asLeftByAKill;
    // The copy must be made while the video plays. Stop may change the folder, so its contents are
    // replaced afterwards by what a killed process would have left.
    fs::copy(assets, asLeftByAKill.GetPath());
    Stop();
    fs::remove_all(assets);
    fs::copy(asLeftByAKill.GetPath(), assets);

    Start();
    SignIn("teacher");
    Play("The four strokes");
    Close();
    EXPECT_THAT(CachedFiles(), ElementsAre(CacheName(110)));
    // One request over both runs shows that the second play used the file left in the folder and
    // did not download it again.
    EXPECT_EQ(_server.Requests(ServerPaths::AssetFiles).size(), 1u);
}

TEST_P(VideoFailures, SaysSoAndCanBeLeft) {
    const auto expectFailure = [&](const std::string& title) {
        OpenAsset(title);
        User().Expect(Text("We could not play this video. Go back and try again."));
        Close();
    };
    Start();
    SignIn();

    // The fault holds for one answer. The second play succeeds only if the garbage was not kept as
    // the video's file.
    _server.SetFault(ServerPaths::AssetFiles, Fault::Garbage().Once());
    expectFailure("How we see");
    Play("How we see");
    Close();

    // This file exists, since the play just above left it in the cache, so the failure expected
    // below cannot come from a missing file.
    const std::string localFile = "file://" + (AssetsFolder() / CacheName(109)).string();
    for (const Fault& fault :
         {Fault::Fail(), Fault::Garbage(), Fault::Answer(R"({"StreamUrl":")" + localFile + "\"}")}) {
        _server.SetFault(ServerPaths::HostedVideos, fault);
        expectFailure("The double helix");
    }

    _server.ClearFaults();
    _server.SetFault(ServerPaths::Streams, Fault::Stall());
    TapAsset(111);
    // Waiting for the request makes sure that Close comes while the stream is still pending.
    User().WaitUntil([&] { return !_server.Requests(ServerPaths::Streams).empty(); }, "the stream to be asked for");
    User().Expect("Interface/Loading");
    Close();
}

} // namespace
} // namespace VRK::Testing
