/*
 * Exercises the core services as the main scene's container wires them: waits, focus, release of
 * scene objects, windows, device type and stored preferences. Most tests act through a service or
 * a signal, let frames or time pass, and then look at what changed. The order of the steps is
 * often the point, since several services act some time after the call that triggers them.
 */
#include "core/main_scene_test.h"
#include "core/screens/module_entry_point.h"
#include "core/services/device_info.h"
#include "core/services/preferences_extension.h"
#include "platform/device/preferences.h"
#include "platform/render/texture.h"

namespace VRK::Services {
namespace {

using ServicesTest = Testing::MainSceneTest;
using testing::ElementsAre;

TEST_F(ServicesTest, AWaitEndsWithTheFrameOrAfterRealTime) {
    std::vector<int> order;
    const auto host = AsyncProcessorService::Instance();
    auto owner = std::make_unique<Owner>();
    // Game time stands still from here on, so a wait measured in it would never end.
    Time::SetScale(0);
    host->Wait(0.5f, [&] { order.push_back(2); });
    host->Wait(-1, [&] { order.push_back(1); });
    // The owner is gone before a frame runs, so its callback is dropped and -1 must not show up in
    // the order.
    host->Wait(0, owner.get(), [&] { order.push_back(-1); });
    owner.reset();
    EXPECT_THAT(order, ElementsAre());

    RunFor(0.4);
    EXPECT_THAT(order, ElementsAre(1));
    RunFor(0.2);
    EXPECT_THAT(order, ElementsAre(1, 2));
}

TEST_F(ServicesTest, AFocusListenerStillSeesThePreviousState) {
    const auto host = AsyncProcessorService::Instance();
    std::vector<bool> seen;
    // The listener records both the value it is given and the host's own state, which changes only
    // after the listeners have run.
    host->OnApplicationFocusAction.Add(this, [&](bool isInFocus) { seen = {isInFocus, host->ApplicationInFocus()}; });
    _runtime.FocusChanged.Fire(false);
    EXPECT_THAT(seen, ElementsAre(false, true));
    EXPECT_FALSE(host->ApplicationInFocus());
}

TEST_F(ServicesTest, WhatASceneRegisteredIsReleasedShortlyAfterItUnloads) {
    SignalBus& signals = _container->Signals();
    std::string report;
    signals.Subscribe<ShowDebugLogCommandSignal>(
        this, [&](const ShowDebugLogCommandSignal& signal) { report = signal.Message; });
    const auto add = [&](const char* scene, SceneItem item) {
        signals.Fire(AddObjectToMemoryManagerSignal{.SceneName = scene, .Item = std::move(item)});
    };

    auto picture = std::make_shared<Picture>();
    const std::weak_ptr<Picture> watched = picture;
    const Ref<SceneObject> late = SceneObject::Create("Late");
    const Ref<SceneObject> gone = SceneObject::Create("Gone");
    const Ref<SceneObject> foreign = SceneObject::Create("Foreign");
    add("Module", picture);
    // This second registration of the same picture also gives up the test's last reference, so the
    // weak pointer now follows what the services hold.
    add("Module", std::move(picture));
    add("Module", gone);
    add("Other", foreign);
    gone->DestroyImmediately();

    LoadModule("Module")->UnloadImmediately();
    RunFor(0.1);
    // The scene has already unloaded, but its release is still pending, so a late arrival is
    // released with the rest.
    add("Module", late);
    EXPECT_FALSE(watched.expired());
    RunFor(0.2);
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(late);
    EXPECT_TRUE(foreign);
    // The count of 4 covers every registration for "Module": the picture twice, gone and late. The
    // numbered lines leave out the repeat and the object that was already destroyed.
    EXPECT_EQ(report, "||| MemoryManager > DestroyObjectsInMemory = 4 \n[1] > Picture \n[2] > Late (SceneObject)  \n");
}

TEST_F(ServicesTest, AModuleHidesTheHomeScreenUntilItCloses) {
    auto& windows = _container->Resolve<IWindowService>();
    const Ref<SceneObject> home = SceneObject::Create("Home");
    home->SetActive(false);
    windows.AddWindow(WindowConstants::Home, home);
    // The name is already taken, so the first window stays registered, and it is home that
    // ShowWindow activates.
    windows.AddWindow(WindowConstants::Home, SceneObject::Create("Ignored"));
    windows.ShowWindow(WindowConstants::Home);
    EXPECT_TRUE(home->IsActiveSelf());

    int hides = 0;
    _container->Signals().Subscribe<PopupOverlaySignal>(
        this, [&](const PopupOverlaySignal& signal) { hides += !signal.Active; });
    Ref<Module::Common::ModuleEntryPoint> entry;
    const Ref<Scene> scene = LoadModule("Module", [&](Scene& module) {
        entry = module.CreateObject("Entry")->Add<Module::Common::ModuleEntryPoint>();
        Compose(module, [](Container&) {});
    });
    LoadModule("Another");
    // Two scenes were loaded, but only the one with an entry point hides the popup overlay.
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(home->IsActiveSelf());
    // Home is inactive but remains the current window.
    EXPECT_TRUE(windows.IsCurrentWindow(WindowConstants::Home));

    entry->CloseModule();
    RunFrames();
    EXPECT_TRUE(home->IsActiveSelf());
    EXPECT_FALSE(scene);
}

TEST_F(ServicesTest, OnlyAValidStoredDeviceTypeOverridesTheDevice) {
    using enum DeviceFormFactor;
    // -1 and 4 are not valid types and fall back to the device's own, which is a tablet here.
    const std::map<int, DeviceFormFactor> cases{{-1, Tablet}, {0, Tablet}, {1, Mobile}, {3, Chromebook}, {4, Tablet}};
    EXPECT_TRUE(DeviceInfo::IsTablet());
    for (const auto& [stored, formFactor] : cases) {
        PreferencesExtension::SetInt("DeviceType", stored);
        EXPECT_EQ(DeviceInfo::GetFormFactor(), formFactor) << stored;
        EXPECT_EQ(DeviceInfo::IsPCInterface(), formFactor != Mobile) << stored;
    }
}

TEST_F(ServicesTest, AMissingNumberIsOneButAMissingFlagIsOff) {
    EXPECT_EQ(PreferencesExtension::GetInt("Key"), 1);
    EXPECT_FALSE(PreferencesExtension::GetBool("Key"));
    PreferencesExtension::SetInt("Key", 2);
    // Only a stored 1 reads as true. Reading the 2 as a flag also leaves the key removed, as the
    // next check shows.
    EXPECT_FALSE(PreferencesExtension::GetBool("Key"));
    EXPECT_FALSE(Preferences().HasKey("Key"));

    PreferencesExtension::SetBool("Key", true);
    EXPECT_EQ(Preferences().GetInt("Key"), 1);
}

} // namespace
} // namespace VRK::Services
