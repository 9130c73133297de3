/*
 * Takes screenshots and screen recordings as a user would and follows each capture through its
 * preview, the user's folders, the upload and My content. The picture or file first captured is
 * the reference that later stages are compared with. The server's faults are set just before the
 * click that meets them and have to be cleared before a step that should succeed. Files on disk
 * are checked beside what the screen says, so that working files are seen to go once their preview
 * is replaced, closed or ended by quitting. Controls go by different names on the phone and the
 * PC, so the shared steps choose by interface.
 */
#include "content/cache/cache_service.h"
#include "content/user_content/user_content_app_model.h"
#include "core/signals/tool_signals.h"
#include "journeys/journey.h"
#include "platform/device/user_folders.h"
#include "platform/media/video_player.h"
#include "platform/media/video_reader.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas/mask.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/graphics/image.h"
#include "server/paths.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::Testing {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

/// What ffprobe says of a file, a value on each line.
std::string Probe(const Path& file, std::string_view entries) {
    const TemporaryFolder folder;
    // The output goes to a file because std::system gives back only an exit status. The options
    // drop ffprobe's section marks and keys, so that bare values remain, and the quotes keep a
    // path with spaces in one piece.
    const std::string command = fmt::format("ffprobe -v error -of default=nw=1:nk=1 -show_entries {} -o '{}' '{}'",
                                            entries, (folder / "out").string(), file.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return ReadFile(folder / "out");
}

class Capture : public Journey {
protected:
    // Serves saving and uploading alike, since both ask for a name in the same field. It returns
    // once the name is confirmed and does not look at the outcome: the caller has to read or close
    // the box that follows.
    void Name(const Drive::Target& button, std::string_view name) {
        User().Click(button);
        User().Click("InputField");
        User().Type(name);
        User().Click("Ok_Button");
    }

    /// Closes a text box, and gives its text.
    std::string ReadTextBox() {
        // The text is read before the click, because the click closes the box that holds it.
        const std::string text = User().TextOf(IsPhone() ? "X_CanvasPanel/Panel/ContentPanel" : "Template_Text");
        User().Click(IsPhone() ? "RightButton" : "X_TextBox/btn_OK");
        return text;
    }

    // Needs a server without faults and the interface in English, for it expects the English
    // sentence. Afterwards the button is off, so the same capture cannot be sent twice.
    void Upload(std::string_view name) {
        Name("Button_Send", name);
        User().Expect(Text("Saved in My content."));
        User().Click("btn_OK");
        EXPECT_FALSE(IsEnabled("Button_Send"));
    }

    bool IsEnabled(const Drive::Target& button) { return User().Expect(button)->Get<Button>()->IsInteractableSelf(); }
    void ShowMyContent() { User().Click(IsPhone() ? "MyContentToggle" : "MyContentTab"); }
    const UserFolders& Folders() { return Service<UserFolders>(); }
};
VRK_JOURNEYS(Capture, Pc, Phone);

TEST_P(Capture, AScreenshotIsSavedUploadedAndOpenedFromMyContent) {
    Start();
    SignIn();
    OpenAsset("How we see");
    const auto player = User().Expect("Canvas/Picture")->Get<VideoPlayer>();
    // The video has to be running first, or finding it paused after the screenshot would prove
    // nothing.
    User().WaitUntil([&] { return player->Position() > 0.3; }, "the video to play");
    User().Click("Button_Screenshot");
    // Kept as the reference: the saved file and the upload opened later must equal it pixel for
    // pixel, which PNG allows because it loses nothing.
    const Picture shot = User().Expect("Capture/Picture")->Get<Image>()->GetTexture()->GetPicture();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(shot.Size(), Service<Screen>().Size());

    // With files in the way of every folder, nothing can be saved.
    const Path blocked[] = {Folders().Pictures(), Folders().Documents(), Folders().Data() / "Varnek"};
    for (const Path& folder : blocked) WriteFileAtomically(folder, "");
    // The name begins with a letter outside ASCII, so the file on disk, the upload's file name and
    // the entry in My content must each carry it unharmed.
    Name("Button_Save", "Øye");
    EXPECT_THAT(ReadTextBox(), StartsWith("We could not save it."));
    // The blocking files must go before the second try, which needs folders at those same paths.
    // That try also shows that a failed save leaves the button usable; only the successful one
    // switches it off.
    for (const Path& folder : blocked) fs::remove(folder);
    Name("Button_Save", "Øye");
    EXPECT_EQ(ReadTextBox(), "Saved as Image Gallery > Varnek/Øye.png");
    EXPECT_FALSE(IsEnabled("Button_Save"));
    EXPECT_TRUE(Picture::Decode(ReadFile(Folders().Pictures() / "Varnek/Øye.png")) == shot);

    // The user reads the application's sentence alone, never the words of the code or the server.
    for (const Fault& fault : {Fault::Fail(), Fault::Garbage(), Fault::Answer(R"({"Success":false})")}) {
        _server.SetFault(ServerPaths::SaveUserContent, fault);
        Name("Button_Send", "Øye");
        EXPECT_EQ(ReadTextBox(), "The upload did not finish. Try again, or save on this device instead.");
    }
    EXPECT_EQ(_log.TakeExceptions().size(), 1u);
    _server.ClearFaults();
    Upload("Øye");
    // The failed tries went to the same path, so the last request is the one that Upload has just
    // made.
    const Serving::Request upload = _server.Requests(ServerPaths::SaveUserContent).back();
    EXPECT_EQ(upload.Field("assetid"), "109");
    EXPECT_EQ(upload.upload->fileName, "Øye.png");

    User().Click("Buttons/Button_Close");
    User().Click("Panel_TopLeft/Button_Close");
    ShowMyContent();
    // Opened twice, but fetched once: the second opening has to show what the first one kept, as
    // the count of requests below confirms.
    for (int opening = 0; opening < 2; ++opening) {
        User().Click("Øye/Thumbnail");
        EXPECT_TRUE(User().Expect("Body/Picture")->Get<Image>()->GetTexture()->GetPicture() == shot);
        User().Click("Top/Button_Close");
    }
    EXPECT_EQ(_server.Requests(ServerPaths::UserContentFiles).size(), 1u);
}

TEST_P(Capture, ARecordingIsPreviewedSavedUploadedAndOpenedFromMyContent) {
    Start();
    SignIn();
    OpenAsset(101);
    // The recorder's working files are named only where it tells of them, which the journey follows to see them go.
    std::vector<Path> recordings;
    // The list is captured by reference, so it must outlive the last recording; Stop() comes
    // before it goes out of scope. It gains an entry for each finished recording: 0 is the one
    // made with the button, 1 and 2 come from recordAgain, and the last is that of the video.
    App().Get<Services::ScreenRecorderManager>().VideoRecorded.Add(
        this, [&](const Path& file) { recordings.push_back(file); });
    const char* recorder = IsPhone() ? "tgl_VideoRecording" : "Toggle_Recorder";

    User().Click(recorder);
    User().Expect("X_RecordingFrame");
    EXPECT_FALSE(IsEnabled("btn_Back"));
    User().Wait(3);
    // Not by its colour alone.
    User().Expect(Text("Recording"));
    User().Expect(Text("00:03"));
    // It is written in the application's own folder, which --data-dir names.
    std::vector<Path> written;
    for (const auto& entry : fs::recursive_directory_iterator(_dataFolder.GetPath())) {
        if (entry.path().extension() == ".mp4") written.push_back(entry.path());
    }
    EXPECT_THAT(written, testing::SizeIs(1));
    User().Click(recorder);
    const auto preview = User().Expect("Video/Picture")->Get<VideoPlayer>();
    User().WaitUntil([&] { return preview->Position() > 0.3; }, "the preview to play");
    EXPECT_FALSE(User().IsVisible("X_RecordingFrame"));

    Name("Button_Save", "Eye");
    EXPECT_EQ(ReadTextBox(), "Saved as Video Gallery > Varnek/Eye.mp4");
    const Path saved = Folders().Videos() / "Varnek/Eye.mp4";
    const Vector2Int size = Services::ScreenRecorderManager::RecordingSizeFor(Service<Screen>().Size());
    // The video stream gives its codec, width and height, and the sound stream only its codec,
    // which makes four lines in that order.
    EXPECT_EQ(Probe(saved, "stream=codec_name,width,height"), fmt::format("h264\n{}\n{}\naac\n", size.x, size.y));
    // The frame was up for a little more than the three seconds waited, so 2.9 to 3.5 seconds
    // pass.
    EXPECT_NEAR(std::stod(Probe(saved, "format=duration")), 3.2, 0.3);
    // Both colours come from the first frame, as each reader starts anew. The centre falls on the
    // model and the corner on the bare stage; if they were alike, the model would be missing from
    // the recording.
    const Color model = VideoReader(saved).Next()->picture.At(size.x / 2, size.y / 2);
    const Color stage = VideoReader(saved).Next()->picture.At(4, 4);
    EXPECT_NEAR(stage.b, 0.22f, 0.08f);
    EXPECT_GT(std::abs(model.r - stage.r) + std::abs(model.b - stage.b), 0.05f);

    Upload("Eye");

    // A recording made from elsewhere while the preview is open takes its place, and its controls still act once.
    const char* const playPauseToggle = "Video/Controls/Transport/Toggle_PlayPause";
    const auto playPause = User().Expect(playPauseToggle)->Get<Toggle>();
    // Counts the handlers on the player and its toggle. The same counts after another recording
    // show that none was added twice or lost; a doubled handler would act twice on one click.
    const auto listeners = [&] {
        return std::array{preview->Prepared.ListenerCount(), preview->Ended.ListenerCount(),
                          preview->Failed.ListenerCount(), playPause->ValueChanged.ListenerCount()};
    };
    const auto firstListeners = listeners();
    const auto recordAgain = [&] {
        // The count is taken before the signals, because the file may be reported only some time
        // after the recording is told to stop.
        const std::size_t count = recordings.size();
        for (const bool isRecording : {true, false}) {
            // As another screen would start one: nothing of the viewer's is within reach while the preview is open.
            App().Get<SignalBus>().Fire(StartVideoRecordingSignal{.IsRecording = isRecording, .AssetID = 101});
            User().Wait(0.5);
        }
        User().WaitUntil([&] { return recordings.size() > count; }, "the recording");
    };
    recordAgain();
    EXPECT_FALSE(fs::exists(recordings.at(0)));
    User().WaitUntil([&] { return preview->IsPlaying(); }, "the new recording to play");
    EXPECT_EQ(listeners(), firstListeners);
    User().Click(playPauseToggle);
    EXPECT_FALSE(preview->IsPlaying());
    User().Click(playPauseToggle);
    EXPECT_TRUE(preview->IsPlaying());

    // Closed as soon as it opens, the preview lets go of the file and never opens it again.
    recordAgain();
    EXPECT_FALSE(fs::exists(recordings.at(1)));
    User().Click("Buttons/Button_Close");
    // Leaves time for a video that was still being prepared to turn up late, which the checks
    // below would then catch.
    User().Wait(1.5);
    EXPECT_FALSE(fs::exists(recordings.at(2)));
    EXPECT_FALSE(preview->IsWaiting() || preview->IsPrepared()) << "It holds a video";

    User().Click("btn_Back");
    ShowMyContent();
    User().Click("Eye/Thumbnail");
    const auto player = User().Expect("Video/Picture")->Get<VideoPlayer>();
    User().WaitUntil([&] { return player->Position() > 0.3; }, "the upload to play");
    User().Click("Top/Button_Close");

    // A video can be recorded too, and quitting with the preview open leaves nothing behind.
    TapAsset(109);
    User().Click("Toggle_Recorder");
    User().Wait(0.2);
    EXPECT_FALSE(IsEnabled("Panel_TopLeft/Button_Close"));
    User().Click("Toggle_Recorder");
    // Once this button shows, the preview is open, so that Stop() ends the application during the
    // preview and not during the recording.
    User().Expect("Button_Save");
    Stop();
    EXPECT_FALSE(fs::exists(recordings.back()));
}

TEST_P(Capture, EachRecordingAfterAClosedPreviewPlaysInAPreviewOfItsOwn) {
    Start();
    SignIn();
    OpenAsset(101);
    const char* recorder = IsPhone() ? "tgl_VideoRecording" : "Toggle_Recorder";
    const char* const playPauseToggle = "Video/Controls/Transport/Toggle_PlayPause";
    // The second on a phone turned on its side, where the preview is laid out anew.
    for (int take = 0; take < 3; ++take) {
        SCOPED_TRACE(take);
        if (IsPhone() && take == 1) User().Resize({640, 360});
        User().Click(recorder);
        User().Expect("X_RecordingFrame");
        // Each take is a second longer than the last. The lengths accepted below are 1.3 to 2.1,
        // 2.3 to 3.1 and 3.3 to 4.1 seconds, which never overlap, so a preview that still held the
        // previous take would fail.
        User().Wait(1.5 + take);
        User().Click(recorder);
        const auto preview = User().Expect("Video/Picture")->Get<VideoPlayer>();
        User().WaitUntil([&] { return preview->Position() > 0.3; }, "the preview to play");
        EXPECT_NEAR(preview->Info().duration, 1.7 + take, 0.4) << "the recording just made";
        // The third is turned back upright while its preview plays.
        if (IsPhone() && take == 2) {
            User().Resize({360, 640});
            User().Settle();
            for (const char* control : {"Video/Picture", playPauseToggle, "Buttons/Button_Close", "Button_Send"}) {
                const auto rect = User().Expect(control)->Find<RectTransform>();
                // A control whose visible part is as large as its whole rectangle, to within a
                // pixel, is not cut off by the turned screen.
                EXPECT_NEAR(VisibleScreenRect(*rect).width, rect->ScreenRect().width, 1) << control;
                EXPECT_NEAR(VisibleScreenRect(*rect).height, rect->ScreenRect().height, 1) << control;
            }
        }
        User().Click(playPauseToggle);
        EXPECT_FALSE(preview->IsPlaying());
        User().Click(playPauseToggle);
        EXPECT_TRUE(preview->IsPlaying());
        User().Click("Buttons/Button_Close");
        User().ExpectGone("Video/Picture");
        EXPECT_TRUE(IsEnabled("btn_Back"));
    }
}

class PcCapture : public Capture {};
VRK_JOURNEYS(PcCapture, Pc);

TEST_P(PcCapture, ARecordingOfALayeredModelIsUploadedUnderThatModel) {
    Start();
    ChooseLanguage("Norsk nynorsk");
    SignIn();
    // The layered model's module has a recorder of its own, which the phone's does not offer.
    TapAsset(131);
    User().Click("Toggle_Recorder");
    User().Expect("X_RecordingFrame");
    User().Wait(1.5);
    User().Click("Toggle_Recorder");
    const auto preview = User().Expect("Video/Picture")->Get<VideoPlayer>();
    User().WaitUntil([&] { return preview->Position() > 0.3; }, "the preview to play");
    // Upload() cannot serve here, since it waits for the English sentence and this journey runs in
    // Nynorsk.
    Name("Button_Send", "Laga");
    User().Expect(Text("Lagra i Mitt innhald."));
    User().Click("btn_OK");
    EXPECT_EQ(_server.Requests(ServerPaths::SaveUserContent).back().Field("assetid"), "131");
    User().Click("Buttons/Button_Close");
    User().ExpectGone("Video/Picture");
    User().Click("Toggle_Recorder");
    User().Expect("X_RecordingFrame");
    // Stopped as soon as the frame appears: even so short a recording must lead to a preview, and
    // the recorder must work again after the first one was closed.
    User().Click("Toggle_Recorder");
    User().Expect("Video/Picture");
    User().Click("Buttons/Button_Close");
}

class MyContent : public Capture {};
VRK_JOURNEYS(MyContent, Pc);

TEST_P(MyContent, SurvivesWhateverTheServerSends) {
    Start();
    SignIn();
    _server.SetFault(ServerPaths::UserContent, Fault::Garbage());
    ShowMyContent();
    User().Expect(Text("We could not load the pictures and videos. Please try again."));
    User().Click("btn_OK");
    EXPECT_THAT(_log.TakeExceptions(), testing::ElementsAre(HasSubstr("error during creation")));

    const std::string file = _server.Origin() + ServerPaths::UserContentFiles + "x";
    // The doubled braces are fmt's escape for single ones. The second entry lacks an asset name
    // and an address, and the third has names made of slashes and dots, which must not act as a
    // path.
    _server.SetFault(ServerPaths::UserContent, Fault::Answer(fmt::format(R"([
        {{"Id": 12, "Name": "Cat", "AssetName": "Heart", "ContentTypeId": 100, "FileUrl": "{}"}},
        {{"Id": 13, "Name": "Sound", "ContentTypeId": 300}},
        {{"Id": 14, "Name": "/../../up", "AssetName": "/..", "ContentTypeId": 200}}])",
                                                                         file)));
    // Leaving the tab and coming back makes My content ask the server again, this time for the
    // list above.
    User().Click("RecentTab");
    ShowMyContent();
    User().Expect(Text("Sound"));
    // Where each would be kept shows nowhere until it is opened, and two of them cannot be: so the journey asks.
    const auto& cache = App().Get<Services::ICacheService>();
    // A reference to the model's own list and not a copy, so that the last check finds the
    // teacher's content in it.
    const auto& list = App().Get<Models::UserContentAppModel>().UserContentList;
    ASSERT_EQ(list.size(), 3u);
    // The file name joins id, asset name and name with underscores. For the third entry only the
    // parent is compared: it is still the video folder, so the dots and slashes did not lead out
    // of it.
    EXPECT_EQ(list[0].FilePath, cache.GetPathToUserContentFolder("Image") / "12_Heart_Cat");
    EXPECT_EQ(list[2].FilePath.parent_path(), cache.GetPathToUserContentFolder("Video"));

    for (const auto& [fault, message] : {std::pair{Fault::Fail(), "The download did not finish. Please try again."},
                                         {Fault::Garbage(), "We could not show this picture."}}) {
        _server.SetFault(ServerPaths::UserContentFiles, fault);
        User().Click("Cat/Thumbnail");
        User().Expect(Text(message));
        // Neither a broken download nor bytes that are no picture may stay on disk, or the next
        // opening could take them for the real file.
        EXPECT_FALSE(fs::exists(list[0].FilePath));
        User().Click("Top/Button_Close");
    }

    // The same id and asset name as the cat's, but from the teacher: it must be kept in the
    // teacher's folder, apart from the user's own. Its type, 200, leads to the video folder and
    // the .mp4 ending.
    _server.SetFault(ServerPaths::TeacherContent, Fault::Answer(R"({"Success": true, "UserAssignedContent": [
        {"Id": 12, "Name": "Dog", "AssetName": "Heart", "ContentTypeId": 200}]})"));
    User().Click("RightMenuToggle");
    User().Click("MyTeacher");
    User().Expect(Text("Dog"));
    EXPECT_EQ(list.at(0).FilePath, cache.GetPathToTeacherContentFolder("Video") / "12_Heart_Dog.mp4");
}

} // namespace
} // namespace VRK::Testing
