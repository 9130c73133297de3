#pragma once

#include <string>

#include "platform/serial/record.h"

/// Where the outside services other than the content API are.
namespace VRK::inline Settings {

/// The platform's web sites, without a closing "/". Their pages are in `ServerConstants`.
struct SiteSettings {
    std::string Account;
    std::string Help;
    std::string Home;
    /// A whole address, which answers a HEAD request with 200 whenever the device is online.
    std::string Probe;

    VRK_RECORD(SiteSettings, (), Account, Help, Home, Probe)
};

struct SpeechSettings {
    /// Without the version.
    std::string Url;
    /// A secret: never to be logged.
    std::string Key;

    VRK_RECORD(SpeechSettings, (), Url, Key)
};

struct VideoSettings {
    /// An address at this host is a hosted video, not a file.
    std::string Host;

    VRK_RECORD(VideoSettings, (), Host)
};

struct RecognitionSettings {
    /// Answers with the pictures that the camera can recognize.
    std::string Url;

    VRK_RECORD(RecognitionSettings, (), Url)
};

struct CameraSettings {
    /// A camera device, or a picture or video file that stands in for one. Empty for the first camera.
    std::string Source;

    VRK_RECORD(CameraSettings, (), Source)
};

} // namespace VRK::inline Settings
