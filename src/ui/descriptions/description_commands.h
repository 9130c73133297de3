#pragma once

#include "content/localization/localization_model.h"
#include "content/popups/notifier.h"
#include "content/server/server_command.h"
#include "core/signals/description_signals.h"
#include "platform/net/http_request.h"
#include "ui/accessibility/accessibility_model.h"
#include "ui/descriptions/description_view.h"
#include "ui/descriptions/opened_descriptions.h"

/// Fetching descriptions, and opening and translating their windows. All belong to the PC interface.
namespace VRK::Commands {

/// Waits under the busy overlay, with a Cancel that forgets the request.
class GetDescriptionCommand final : public ServerCommand<GetDescriptionCommandSignal> {
public:
    GetDescriptionCommand(Services::ServerService& server, Services::Notifier& notifier)
        : ServerCommand(server), _notifier(notifier) {}

    void Execute(const GetDescriptionCommandSignal& signal) override {
        _notifier.ShowOverlay(LocalizationConstants::LoadingKey, {this, [this] { _request->Abort(); }});
        _request =
            _server.GetDescription(signal.AssetId, signal.LabelId, signal.Title, signal.CultureCode,
                                   signal.DescriptionUrl, signal.IncludeTeacherAudioFile, signal.IsMultiViewSecond);
    }

private:
    const Services::Notifier& _notifier;
    std::shared_ptr<HttpRequest> _request;
};

class GetLabelDescriptionCommand final : public ServerCommand<GetLabelDescriptionCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const GetLabelDescriptionCommandSignal& signal) override {
        _server.GetLabelDescription(signal.LabelDescriptionUrl, signal.Callback);
    }
};

class GetAudioFileCommand final : public ServerCommand<GetAudioFileCommandSignal> {
public:
    using ServerCommand::ServerCommand;
    void Execute(const GetAudioFileCommandSignal& signal) override {
        _server.GetAudioFile(signal.AudioFileUrl, signal.Callback);
    }
};

/// Opens a window in the place of any other, and starts to read it aloud if speech is on.
class CreateDescriptionViewCommand final : public ICommandWithParameters<CreateDescriptionViewCommandSignal> {
public:
    CreateDescriptionViewCommand(SignalBus& signals, Views::DescriptionView::Factory& factory,
                                 Models::OpenedDescriptions& opened, Models::DescriptionSources& sources,
                                 Models::AccessibilityModel& accessibility)
        : _signals(signals), _factory(factory), _opened(opened), _sources(sources), _accessibility(accessibility) {}
    void Execute(const CreateDescriptionViewCommandSignal& signal) override;

private:
    SignalBus& _signals;
    const Views::DescriptionView::Factory& _factory;
    Models::OpenedDescriptions& _opened;
    const Models::DescriptionSources& _sources;
    const Models::AccessibilityModel& _accessibility;
};

/// Fetches the same kind of description in another culture, for each open window of a view.
class GetLanguageChangedDescriptionViewCommand final
    : public ICommandWithParameters<GetLanguageChangedDescriptionViewCommandSignal> {
public:
    GetLanguageChangedDescriptionViewCommand(SignalBus& signals, Services::ServerService& server,
                                             Services::Notifier& notifier, Models::OpenedDescriptions& opened,
                                             Models::DescriptionSources& sources)
        : _signals(signals), _server(server), _notifier(notifier), _opened(opened), _sources(sources) {}
    void Execute(const GetLanguageChangedDescriptionViewCommandSignal& signal) override;

private:
    SignalBus& _signals;
    Services::ServerService& _server;
    const Services::Notifier& _notifier;
    const Models::OpenedDescriptions& _opened;
    const Models::DescriptionSources& _sources;
};

/// Gives a window, if it is still open, the text and the recording of another culture.
class ChangeLanguageDescriptionViewCommand final
    : public ICommandWithParameters<ChangeLanguageDescriptionViewCommandSignal> {
public:
    ChangeLanguageDescriptionViewCommand(Models::OpenedDescriptions& opened, Models::DescriptionSources& sources,
                                         Models::LocalizationModel& localization)
        : _opened(opened), _sources(sources), _localization(localization) {}
    void Execute(const ChangeLanguageDescriptionViewCommandSignal& signal) override;

private:
    const Models::OpenedDescriptions& _opened;
    const Models::DescriptionSources& _sources;
    const Models::LocalizationModel& _localization;
};

/// Has a description spoken, whether or not speech is on. The asker hides the overlay once it plays; if it never does,
/// this hides it.
class LoadAndPlayDescriptionCommand final : public ICommandWithParameters<LoadAndPlayDescriptionCommandSignal> {
public:
    LoadAndPlayDescriptionCommand(SignalBus& signals, Services::Notifier& notifier,
                                  Models::LocalizationModel& localization)
        : _signals(signals), _notifier(notifier), _localization(localization) {}
    void Execute(const LoadAndPlayDescriptionCommandSignal& signal) override;

private:
    Routine HideOverlayUnlessPlaying(Ref<AudioSource> source);

    SignalBus& _signals;
    const Services::Notifier& _notifier;
    const Models::LocalizationModel& _localization;
    RoutineHandle _watch;
};

} // namespace VRK::Commands
