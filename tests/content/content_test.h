#pragma once

#include "app/application.h"
#include "content/cache/cache_service.h"
#include "content/catalogue/content_model.h"
#include "content/downloads/download_model.h"
#include "content/signin/user_login_model.h"
#include "server/local_server.h"
#include "support/runtime_test.h"
#include "support/sample_assets.h"

namespace VRK::Testing {

/// The real application against the local server, driven by its signals and not through its screens.
class ContentTest : public RuntimeTest {
protected:
    static constexpr int Eye = SampleAssets::Eye;
    static constexpr int Cell = SampleAssets::Cell;
    static constexpr int Dna = SampleAssets::Dna;

    /// Starts the application and lets its start-up requests run.
    void Start();
    /// Starts it where need be, and goes on until nothing more happens.
    void SignIn(const std::string& user = "pupil", bool remember = false);
    /// Fires a signal and lets all that follows from it happen.
    void Do(const AnySignal& signal);
    void Fire(const AnySignal& signal) { _application->Signals().Fire(signal); }

    /// The keys of the messages that were shown since the last call.
    std::vector<std::string> TakeMessages();

    /// The signals of that class that are fired from now on.
    template <class Signal>
    const std::vector<Signal>& Record() {
        const auto fired = std::make_shared<std::vector<Signal>>();
        _application->Signals().Subscribe<Signal>(this, [fired](const Signal& signal) { fired->push_back(signal); });
        return *fired;
    }

    template <class T>
    T& Get() const {
        return _application->Get<T>();
    }

    Models::ContentModel& Content() const { return Get<Models::ContentModel>(); }
    Models::DownloadModel& Downloads() const { return Get<Models::DownloadModel>(); }
    Models::UserLoginModel& Login() const { return Get<Models::UserLoginModel>(); }
    Services::ICacheService& Cache() const { return Get<Services::ICacheService>(); }

    LocalServer _server;
    TemporaryFolder _folder;
    std::optional<Application> _application;
    bool _isLoginScreenReady = false;
    bool _isOverlayShown = false;

private:
    void WatchPopups();

    std::vector<std::string> _messages;
};

} // namespace VRK::Testing
