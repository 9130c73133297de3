/*
 * Wires the description windows, their audio and their language changes. The shared state and the
 * pause command are installed on both platforms, while the popup and the commands that open, fill
 * and close it are for PC only.
 */
#include "app/features/features.h"
#include "ui/descriptions/description_commands.h"
#include "ui/descriptions/open_window_commands.h"

namespace VRK::Core {

void InstallDescriptions(GameInstaller& app) {
    app.Bind<OpenedDescriptions, DescriptionSources>();
    app.Declare<DescriptionClickViewSignal, OnDescriptionCloseClickViewSignal, LoadAndPlayDescriptionViewSignal,
                PauseAllExceptActiveDescriptionViewSignal, OnDescriptionBlockModelMovementsViewSignal>();

    // Subscribers are optional for this signal, so it can be fired when no description is there to
    // listen.
    app.Bindings.Declare<CloseDescriptionViewSignal>(SignalBus::Subscribers::Optional);
    // Modules speak on the phone too, and the synthesizer pauses the descriptions first.
    app.On<PauseAllDescriptionsAudioCommandSignal, PauseAllDescriptionsAudioCommand>();

    if (app.IsPC) {
        app.BindPopup<DescriptionView>(app.Screens.PopupDescriptionPC, "PopupDescriptionPC");
        app.On<GetLabelDescriptionCommandSignal, GetLabelDescriptionCommand>();
        app.On<GetDescriptionCommandSignal, GetDescriptionCommand>();
        app.On<GetAudioFileCommandSignal, GetAudioFileCommand>();
        // Pausing is listed before the new view is created, so older descriptions fall silent
        // first.
        app.On<CreateDescriptionViewCommandSignal, PauseAllDescriptionsAudioCommand, CreateDescriptionViewCommand>();
        app.On<GetLanguageChangedDescriptionViewCommandSignal, GetLanguageChangedDescriptionViewCommand>();
        // After the language change the audio is paused and then cleared, so clips in the former
        // language are not left playing or kept.
        app.On<ChangeLanguageDescriptionViewCommandSignal, ChangeLanguageDescriptionViewCommand,
               PauseAllDescriptionsAudioCommand, ClearAllDescriptionsAudioCommand>();
        app.On<UpdateDescriptionFontSizeCommandSignal, UpdateDescriptionFontSizeCommand>();
        app.On<LoadAndPlayDescriptionCommandSignal, LoadAndPlayDescriptionCommand>();
        app.On<PauseAllExceptActiveDescriptionCommandSignal, PauseAllExceptActiveDescriptionCommand>();
        app.On<RemoveDescriptionFromArrayCommandSignal, RemoveDescriptionFromArrayCommand>();
        // The second multi view has its own closing signal, apart from the one that closes all
        // descriptions.
        app.On<CloseAllOpenedDescriptionsOnSecondMultiViewCommandSignal,
               CloseAllOpenedDescriptionsOnSecondMultiViewCommand>();
        app.On<CloseAllOpenedDescriptionsCommandSignal, CloseAllOpenedDescriptionsCommand>();
    }
}

} // namespace VRK::Core
