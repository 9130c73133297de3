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

/// Where a device without a position of its own stands, until the user says otherwise. Both 0: nowhere.
struct LocationSettings {
    double Latitude = 0;
    double Longitude = 0;

    VRK_RECORD(LocationSettings, (), Latitude, Longitude)
};

/// The map picture and address look-up of the sky view.
struct MapSettings {
    /// Answers with a PNG picture of the map; the question follows "?".
    std::string PictureUrl;
    /// Answers "?address=" and "?latlng=" with JSON.
    std::string GeocodeUrl;
    /// A secret: never to be logged.
    std::string Key;

    VRK_RECORD(MapSettings, (), PictureUrl, GeocodeUrl, Key)
};

/// The sky view's help for developers. All of it is off unless switched on here.
struct SkyDebugSettings {
    /// The debug console writes its log file.
    bool LogFile = false;
    /// The log shows on the screen.
    bool OnScreenLog = false;
    /// A trace of the sensors, then the log file goes to the server.
    bool SendLog = false;
    /// An "ftp://" address; the upload always asks for TLS, and is refused without it.
    std::string Server;
    std::string User;
    /// A secret: never to be logged.
    std::string Password;
    /// Shows the raw position, attitude and heading.
    bool SensorReadout = false;

    VRK_RECORD(SkyDebugSettings, (), LogFile, OnScreenLog, SendLog, Server, User, Password, SensorReadout)
};

} // namespace VRK::inline Settings
