#pragma once

#include <vector>

#include "core/settings/server_settings.h"
#include "core/settings/service_settings.h"
#include "core/settings/template_settings.h"
#include "platform/base/files.h"
#include "platform/di/fwd.h"

namespace VRK {

/// The configuration that is delivered with the application, as resources/settings.yaml spells it.
struct ApplicationSettingsInstaller {
    /// Throws, with file and line, for an unknown key or a value of the wrong type.
    static ApplicationSettingsInstaller Load(const std::vector<Path>& overrides);

    /// Makes each record injectable under its own type.
    void InstallBindings(Container& container) const;

    ServerSettings Server;
    SiteSettings Sites;
    SpeechSettings Speech;
    VideoSettings Video;
    RecognitionSettings Recognition;
    CameraSettings Camera;
    LocationSettings Location;
    MapSettings Map;
    SkyDebugSettings SkyDebug;
    Settings::ScreenTemplates ScreenTemplates;
    Settings::UIElementTemplates UIElementTemplates;
    AssetItemResources AssetItemResource;

    VRK_RECORD(ApplicationSettingsInstaller, (), Server, Sites, Speech, Video, Recognition, Camera, Location, Map,
               SkyDebug, ScreenTemplates, UIElementTemplates, AssetItemResource)
};

} // namespace VRK
