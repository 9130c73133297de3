/*
 * Runs the developers' aids of the sky view as far as the settings ask for them. On creation `Dbg`
 * opens the log file, then may log a banner and start a routine that traces the gyroscope and ends
 * in `FtpSend`, which hands the file to `Ftp` for upload in the background. That upload needs both
 * `SendLog` and `LogFile`: without the file, the trace still runs but ends in a logged line.
 * `DebugMsg` works apart from this, as a loop that rewrites one label.
 */
#include "modules/astronomy/debug_options.h"

#include <random>

#include "core/diagnostics/debug.h"
#include "platform/scene/component_type.h"
#include "platform/scene/task.h"
#include "platform/serial/date_time.h"

namespace VRK::Astronomic {

VRK_REGISTER_COMPONENT_NAMED(Dbg, "Astronomy.Dbg");
VRK_REGISTER_COMPONENT_NAMED(DebugMsg, "Astronomy.DebugMsg");

namespace {

constexpr float TraceSeconds = 5;
constexpr float TraceStep = 0.5f;

std::string DeviceClassName(DeviceClass deviceClass) {
    switch (deviceClass) {
        case DeviceClass::Phone: return "Phone";
        case DeviceClass::Tablet: return "Tablet";
        case DeviceClass::Chromebook: return "Chromebook";
    }
    return "";
}

std::string Quaternion3(Quaternion q) {
    return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", q.x, q.y, q.z, q.w);
}

} // namespace

// The background work gets its own copies of the account, the name and the path, because `FtpSend`
// calls this on a temporary that is gone as soon as the call returns.
void Ftp::upload(const std::string& remoteFile, const Path& localFile, const Owner* owner) const {
    RunInBackground(
        owner, [account = _account, remoteFile, localFile] { UploadOverFtp(account, remoteFile, localFile); },
        [](Outcome<void>& done) {
            if (!done) Module::Debug::Log("Ftp > " + done.Reason());
        });
}

void Dbg::Inject(const SkyDebugSettings& settings, const UserFolders& folders, IGyroscope& gyroscope, Device& device) {
    _settings = &settings;
    _folders = &folders;
    _gyroscope = &gyroscope;
    _device = &device;
}

void Dbg::OnCreated() {
    if (_settings->LogFile) _logFile.emplace(_folders->Data() / "astronomy" / "log.txt");
    if (_settings->SendLog) {
        const std::string rule(59, '#');
        Module::Debug::Log(rule);
        Module::Debug::Log(
            fmt::format("{} ||| {} ||| {}", DateTime::Now().ToLocalText(), ProductName, Device::ProcessorName()));
        Module::Debug::Log(fmt::format("{} ||| Linux", DeviceClassName(_device->Class())));
        Module::Debug::Log(rule);
        StartRoutine(this, SendToFtp());
    }
    // The log on the screen would show every visitor what developers read: only a setting shows it.
    if (_settings->OnScreenLog) DbgOnScreen();
    if (_settings->SensorReadout && sensorReadout) sensorReadout->SetActive(true);
}

void Dbg::DbgOnScreen() {
    if (onScreenLog) onScreenLog->SetActive(true);
}

Routine Dbg::SendToFtp() {
    // Logs ten lines: the timer falls from 5 by 0.5 a turn and reaches exactly 0 after the tenth.
    // The check comes after the wait, so the upload starts about five seconds after the first
    // line.
    for (float timer = TraceSeconds;;) {
        Module::Debug::Log(_gyroscope->IsEnabled()
                               ? "$$$ Gyro.attitude = " + Quaternion3(_gyroscope->Attitude())
                               : fmt::format("$$$ Input.gyro.enabled = {}", _gyroscope->IsEnabled()));
        timer -= TraceStep;
        co_await RealSeconds{TraceStep};
        if (timer <= 0) break;
    }
    FtpSend();
}

void Dbg::FtpSend() {
    if (!_logFile) {
        Module::Debug::Log("Ftp > there is no log file to send");
        return;
    }
    // The upload reads the file by its path, so lines still held in memory must be written out
    // first.
    _logFile->Flush();
    std::uniform_int_distribution<int> number(1, 999998);
    std::random_device random;
    const std::string remote = fmt::format("/dbg/VRK_Astronomic/log_Linux_{}.txt", number(random));
    Ftp(_settings->Server, _settings->User, _settings->Password).upload(remote, _logFile->File(), this);
}

void DebugMsg::Inject(ILocationService& location, IGyroscope& gyroscope) {
    _location = &location;
    _gyroscope = &gyroscope;
}

void DebugMsg::OnEnabled() {
    // Without this, a component enabled a second time could have two loops writing to the same
    // label.
    _showing.Stop();
    _showing = StartRoutine(this, Show());
}

std::string DebugMsg::Readout() {
    const GeoPosition position = _location->LastData();
    const Vector3 angles = ToEuler(_gyroscope->Attitude());
    std::string readout = fmt::format("Lat = {}  Long = {}\nGyro: x = {}  y = {}  z = {}\n", position.latitude,
                                      position.longitude, angles.x, angles.y, angles.z);
    // The heading is shown counted the other way round: 90 reads as 270.
    if (_gyroscope->IsCompassEnabled()) {
        readout += fmt::format("Compass True Heading = {}", 360 - _gyroscope->TrueHeading());
    } else {
        _gyroscope->SetCompassEnabled(true);
    }
    return readout;
}

Routine DebugMsg::Show() {
    while (true) {
        if (!text) text = Object().Find<Label>();
        if (text) text->SetText(Readout());
        co_await RealSeconds{0.5f};
    }
}

} // namespace VRK::Astronomic
