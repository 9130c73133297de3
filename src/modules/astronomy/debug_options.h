#pragma once

#include <optional>

#include "core/settings/service_settings.h"
#include "platform/console/log_file.h"
#include "platform/device/device.h"
#include "platform/device/sensors.h"
#include "platform/device/user_folders.h"
#include "platform/net/ftp_upload.h"
#include "platform/scene/routine.h"
#include "platform/ui/text/label.h"

namespace VRK::Astronomic {

/// Sends a file to the developers' file server, always over TLS.
class Ftp {
public:
    Ftp(std::string host, std::string user, std::string pass)
        : _account{std::move(host), std::move(user), std::move(pass)} {}

    /// Off the main thread; a failure is logged as "Ftp > " and the reason, and nothing is retried.
    void upload(const std::string& remoteFile, const Path& localFile, const Owner* owner) const;

private:
    FtpAccount _account;
};

/// Help for developers of the sky view, all of it off unless the settings switch it on: the log file, the log on the
/// screen, and a trace of the gyroscope followed by the log file's upload.
class Dbg final : public Component {
public:
    void Inject(const SkyDebugSettings& settings, const UserFolders& folders, IGyroscope& gyroscope, Device& device);

    /// The object that shows the log on the screen; it starts inactive.
    Ref<SceneObject> onScreenLog;
    /// The object of the sensors' readout; it starts inactive.
    Ref<SceneObject> sensorReadout;

    void DbgOnScreen();
    void FtpSend();
    const LogFile* GetLogFile() const { return _logFile ? &*_logFile : nullptr; }

protected:
    void OnCreated() override;

private:
    Routine SendToFtp();

    const SkyDebugSettings* _settings = nullptr;
    const UserFolders* _folders = nullptr;
    IGyroscope* _gyroscope = nullptr;
    Device* _device = nullptr;
    std::optional<LogFile> _logFile;

    VRK_COMPONENT(Dbg, Component, onScreenLog, sensorReadout, DbgOnScreen)
};

/// Shows the raw position, the gyroscope's angles and the compass's heading twice a second.
class DebugMsg final : public Component {
public:
    void Inject(ILocationService& location, IGyroscope& gyroscope);

    Ref<Label> text;

    /// What the label shows now; it switches the compass on for the next turn when it is off.
    std::string Readout();

protected:
    void OnEnabled() override;

private:
    Routine Show();

    ILocationService* _location = nullptr;
    IGyroscope* _gyroscope = nullptr;
    RoutineHandle _showing;

    VRK_COMPONENT(DebugMsg, Component, text)
};

} // namespace VRK::Astronomic
