#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "journeys/grid_journey.h"
#include "platform/device/preferences.h"
#include "platform/serial/json.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text/input_field.h"
#include "support/sample_assets.h"

namespace VRK::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string Cell = "Animal cell";
constexpr int CellId = SampleAssets::Cell;
constexpr char Probe[] = "Probe";

/// What a preference holds after its nth write: long, so that a write takes a while.
std::string Written(int n) {
    std::string value;
    while (value.size() < (64 << 10)) value += fmt::format("{};", n);
    return value;
}

/// The application on a data folder that outlives it.
class Life final : public GridJourneyBase {
public:
    explicit Life(const Path& data) : GridJourneyBase(Pc) { _options.dataFolder = data; }
    void TestBody() override {}

    void DownloadCell() {
        ShowFavourites();
        User().Click(PartOf(Cell, "Actions/Toggle_Download"));
    }

    Path CellFile() { return CachedAssetsFolder() / fmt::format("{}_{}", CellId, _server.AssetVersion(CellId)); }

    using GridJourneyBase::_server;
    using GridJourneyBase::SignIn;
    using GridJourneyBase::Start;
    using GridJourneyBase::User;
};

/// Where the child has got to when it tells the parent.
enum class Moment : char { Downloading = 'd', WritingPreferences = 'p', SignedIn = 's' };

/// Kills the application with SIGKILL at a moment of its work, and starts it again on what it left.
class Killed : public testing::Test {
protected:
    /// Runs the child until it reaches `moment`, and kills it `delay` later. The child lives as `Live` does, unless
    /// it is given another life.
    void KillAt(Moment moment, std::chrono::milliseconds delay, void (Killed::*life)(int parent) = &Killed::Live) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            (this->*life)(pipeEnds[1]);
        }
        close(pipeEnds[1]);
        char reached = 0;
        const auto isLast = [&] {
            return reached == static_cast<char>(moment) || reached == static_cast<char>(Moment::WritingPreferences);
        };
        while (read(pipeEnds[0], &reached, 1) == 1 && !isLast()) {
        }
        close(pipeEnds[0]);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended before it was killed, with " << status;
        ASSERT_EQ(reached, static_cast<char>(moment)) << "the child did not get that far";
    }

    /// In the child: downloads a model over a slow line unless it has it, and then writes preferences until it is
    /// killed.
    [[noreturn]] void Live(int parent) {
        // The parent stops listening once it has heard its moment.
        const auto tell = [parent](Moment moment) { std::ignore = write(parent, &moment, 1); };
        Life life(_data.GetPath());
        try {
            life.Start();
            life.SignIn();
            if (!exists(life.CellFile())) {
                life._server.SetFault(ServerPaths::AssetFiles, Fault::Throttle(3 << 20));
                life.DownloadCell();
                life.User().WaitUntil([&] { return !life._server.Requests(ServerPaths::AssetFiles).empty(); });
                tell(Moment::Downloading);
                life.User().Settle();
            }

            tell(Moment::WritingPreferences);
            auto& preferences = Service<Preferences>();
            for (int n = 1;; ++n) {
                preferences.SetString(Probe, Written(n));
                preferences.Save();
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "The child failed: {}\n{}", error.what(), life.User().Tree());
        }
        _exit(1);
    }

public:
    /// In the child: chooses Bokmål, signs in as a remembered teacher, and carries on until it is killed.
    [[noreturn]] void ChooseAndSignIn(int parent) {
        Life life(_data.GetPath());
        try {
            life.Start();
            life.User().Click("LanguageDropdown");
            life.User().Click(Text("Norsk bokmål"));
            life.User().Click("Button_Varnek");
            life.User().Click("tgl_Remember");
            life.SignIn("teacher");
            const Moment moment = Moment::SignedIn;
            std::ignore = write(parent, &moment, 1);
            for (;;) life.User().Wait(1);
        } catch (const std::exception& error) {
            fmt::print(stderr, "The child failed: {}\n{}", error.what(), life.User().Tree());
        }
        _exit(1);
    }

protected:
    /// The cached model is whole or missing, the preferences are whole, and the next start can download it.
    void ExpectWholeAndStartAgain() {
        const auto preferencesFile = _data.GetPath() / "preferences.json";
        const auto files = [&] {
            std::vector<Path> all;
            for (const auto& entry : fs::recursive_directory_iterator(_data.GetPath())) all.push_back(entry.path());
            return all;
        }();
        for (const Path& file : files) EXPECT_FALSE(file.filename().string().ends_with(".damaged")) << file;
        std::string probe;
        if (exists(preferencesFile)) {
            const Value preferences = ParseJson(ReadFile(preferencesFile));
            if (const Value* written = preferences.Find(Probe)) probe = written->AsText();
        }
        if (!probe.empty()) EXPECT_EQ(probe, Written(std::stoi(probe))) << "a preference was cut short";

        Life life(_data.GetPath());
        life.Start();
        life.SignIn();
        const Path cached = life.CellFile();
        const Bytes whole = ReadFile(InstallFolder() / "samples/animal-cell/model.glb");
        if (exists(cached)) EXPECT_TRUE(ReadFile(cached) == whole) << "the cache kept part of the model";
        for (const Path& folder : {_data.GetPath(), cached.parent_path()}) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                EXPECT_FALSE(entry.path().filename().string().starts_with(".partial")) << entry.path();
            }
        }
        const Path incoming = cached.parent_path().parent_path() / "Incoming";
        EXPECT_TRUE(!exists(incoming) || fs::is_empty(incoming)) << "what the killed download wrote stayed";
        if (!exists(cached)) {
            life.DownloadCell();
            life.User().Settle();
        }
        EXPECT_TRUE(exists(cached) && ReadFile(cached) == whole);
        EXPECT_EQ(Service<Preferences>().GetString(Probe), probe);
    }

    TemporaryFolder _data;
};

TEST_F(Killed, DuringADownloadLeavesTheWholeFileOrNone) {
    for (const auto delay : {0ms, 150ms, 300ms, 450ms, 600ms, 750ms, 900ms, 1000ms, 1100ms}) {
        SCOPED_TRACE(fmt::format("{} ms into the download", delay.count()));
        KillAt(Moment::Downloading, delay);
        ExpectWholeAndStartAgain();
        fs::remove_all(_data.GetPath() / "CacheData");
    }
}

TEST_F(Killed, AfterChoosingALanguageAndSigningInKeepsBoth) {
    KillAt(Moment::SignedIn, 0ms, &Killed::ChooseAndSignIn);
    Life life(_data.GetPath());
    life.Start();
    life.User().Click(Text("Logg inn med Varnek"));
    EXPECT_EQ(life.User().Expect("input_Login")->Get<InputField>()->Text(), "teacher");
    EXPECT_TRUE(life.User().Expect("tgl_Remember")->Get<Toggle>()->IsOn());
}

TEST_F(Killed, DuringPreferenceWritesLeavesTheOldOrTheNew) {
    for (const auto delay : {0ms, 1ms, 2ms, 5ms, 10ms, 20ms, 40ms}) {
        SCOPED_TRACE(fmt::format("{} ms into the writes", delay.count()));
        KillAt(Moment::WritingPreferences, delay);
        ExpectWholeAndStartAgain();
    }
}

} // namespace
} // namespace VRK::Testing
