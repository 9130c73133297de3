/*
 * Fills a runtime with device services, passing over each interface that it already has, so what
 * was provided earlier wins. The two functions differ in keyring, browser and microphones, and
 * share the classes for gallery, position and attitude.
 */
#include "platform/device/device_services.h"

#include "platform/audio/microphone.h"
#include "platform/device/browser.h"
#include "platform/device/gallery.h"
#include "platform/device/keyring.h"
#include "platform/device/sensors.h"
#include "platform/device/user_folders.h"
#include "platform/scene/runtime.h"

namespace VRK {

namespace {

template <class T, class Implementation, class... Args>
void ProvideUnlessPresent(Runtime& runtime, Args&&... args) {
    if (!runtime.Find<T>()) runtime.Provide<T, Implementation>(std::forward<Args>(args)...);
}

} // namespace

void ProvideDesktopDevice(Runtime& runtime) {
    const UserFolders& folders = runtime.Get<UserFolders>();
    // The path of the data folder serves as the keyring's profile, so runs with different data
    // folders do not see each other's secrets.
    ProvideUnlessPresent<IKeyring, DesktopKeyring>(runtime, folders.Data().string());
    ProvideUnlessPresent<IBrowser, DesktopBrowser>(runtime);
    ProvideUnlessPresent<IMicrophones, SystemMicrophones>(runtime);
    // The gallery holds a reference to these folders, not a copy, so they must outlive it.
    ProvideUnlessPresent<IGallery, FolderGallery>(runtime, folders);
    ProvideUnlessPresent<ILocationService, DesktopLocationService>(runtime);
    ProvideUnlessPresent<IGyroscope, DragGyroscope>(runtime);
}

void ProvideSimulatedDevice(Runtime& runtime) {
    ProvideUnlessPresent<IKeyring, SimulatedKeyring>(runtime);
    ProvideUnlessPresent<IBrowser, SimulatedBrowser>(runtime);
    ProvideUnlessPresent<IMicrophones, NoMicrophones>(runtime);
    ProvideUnlessPresent<IGallery, FolderGallery>(runtime, runtime.Get<UserFolders>());
    ProvideUnlessPresent<ILocationService, DesktopLocationService>(runtime);
    ProvideUnlessPresent<IGyroscope, DragGyroscope>(runtime);
}

} // namespace VRK
