/*
 * Starts whole applications without a display and checks what their options, stored preferences
 * and settings files lead to. Each test fills in the fixture's options first and then constructs
 * the application, which reads them as it starts.
 */
#include "app/application.h"

#include "core/services/async_processor_service.h"
#include "core/settings/server_settings.h"
#include "core/signals/browsing_signals.h"
#include "core/signals/description_signals.h"
#include "platform/base/error.h"
#include "platform/device/preferences.h"
#include "platform/render/screen.h"
#include "platform/templates/templates.h"
#include "support/runtime_test.h"

namespace VRK {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ApplicationTest : public Testing::RuntimeTest {
protected:
    // Makes the written file the only settings file in the options, so it must run before the
    // application is constructed. A second call overwrites the first file.
    void OverrideSettings(const std::string& yaml) {
        _options.settingsFiles = {_folder / "override.yaml"};
        WriteFileAtomically(_options.settingsFiles.front(), yaml);
    }

    // Tells the two interfaces apart by the screen's shape, the container in the active scene, and
    // two signals of which each interface declares just one.
    void ExpectInterface(const Application& application, bool isPC) {
        RunFrames(3);
        const Vector2Int size = application.Get<Screen>().Size();
        EXPECT_EQ(size.x > size.y, isPC);
        EXPECT_TRUE(_world.ActiveScene().Top().FindChild(isPC ? "UIContainer" : "UIContainerMobile"));
        EXPECT_EQ(application.Signals().IsDeclared(typeid(GetDescriptionCommandSignal)), isPC);
        EXPECT_EQ(application.Signals().IsDeclared(typeid(CreateGradesContentCommandSignal)), !isPC);
    }

    TemporaryFolder _folder;
    ApplicationOptions _options{.display = ApplicationOptions::Display::None};
};

TEST_F(ApplicationTest, ADesktopGetsThePCInterface) {
    // The temporary application lives until the call has returned, so the checks run while it is
    // alive.
    ExpectInterface(Application(_runtime, _options), true);
}

TEST_F(ApplicationTest, APhoneGetsThePhoneInterface) {
    _options.device = DeviceClass::Phone;
    ExpectInterface(Application(_runtime, _options), false);
}

TEST_F(ApplicationTest, TheStoredDeviceTypeOverridesTheOption) {
    // Stored before the application starts. The option asks for a phone, so only the stored value
    // can lead to the PC interface.
    Service<Preferences>().SetInt("DeviceType", 3);
    _options.device = DeviceClass::Phone;
    ExpectInterface(Application(_runtime, _options), true);
}

TEST_F(ApplicationTest, AnOverrideReplacesOnlyTheSettingsThatItNames) {
    OverrideSettings("Server: {UseApiTestUrl: true, ApiTestUrl: 'http://127.0.0.1:1'}");
    const Application application(_runtime, _options);

    const auto& server = application.Get<ServerSettings>();
    // The override names only the address and the switch that selects it. The version and the
    // resource path must therefore come from the defaults.
    EXPECT_EQ(server.ApiUrl() + server.ApiVersion + server.GetResources,
              "http://127.0.0.1:1/api/v1/Resource/getresources");
}

TEST_F(ApplicationTest, AMistakeInTheSettingsIsReportedWithItsLine) {
    // An unknown key, a list where a switch belongs, and an unknown section. Each sits on the
    // second line of its text, which is why one expected position fits all three.
    for (const char* mistake : {"Server:\n  ApiUlr: x", "Server:\n  UseApiTestUrl: [1]", "Sites: {}\nSever: {}"}) {
        OverrideSettings(mistake);
        EXPECT_THAT([&] { Application(_runtime, _options); }, ThrowsMessage<Error>(HasSubstr("override.yaml:2")));
    }
}

TEST_F(ApplicationTest, EveryTemplateBuildsOnBothInterfaces) {
    for (const DeviceClass device : {DeviceClass::Tablet, DeviceClass::Phone}) {
        _options.device = device;
        const Application application(_runtime, _options);
        auto& templates = Service<Templates>();
        for (const std::string& name : templates.TemplateNames()) {
            // Names the template in a failure. As EXPECT_NO_THROW does not end the test, one run
            // reports every template that fails.
            SCOPED_TRACE(name);
            EXPECT_NO_THROW(templates.Get(name));
        }
    }
}

TEST_F(ApplicationTest, EndingItAnnouncesTheQuitAndUnloadsTheScenes) {
    // Declared outside the block because the handler counts while the application is being
    // destroyed, at the block's end.
    int quits = 0;
    {
        const Application application(_runtime, _options);
        application.Get<Services::AsyncProcessorService>().OnApplicationQuitAction.Add(this, [&] { ++quits; });
    }
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(_world.FindScene("Main"));
}

} // namespace
} // namespace VRK
