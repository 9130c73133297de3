#include "app/features/features.h"
#include "core/signals/description_signals.h"
#include "ui/descriptions/opened_descriptions.h"

namespace VRK::Core {

void InstallDescriptions(GameInstaller& app) {
    app.Bind<OpenedDescriptions>();
    app.Declare<DescriptionClickViewSignal, OnDescriptionCloseClickViewSignal, CloseDescriptionViewSignal,
                LoadAndPlayDescriptionViewSignal, PauseAllExceptActiveDescriptionViewSignal,
                OnDescriptionBlockModelMovementsViewSignal>();

    if (app.IsPC) {
        app.On<GetLabelDescriptionCommandSignal>();
        app.On<GetDescriptionCommandSignal>();
        app.On<GetAudioFileCommandSignal>();
        app.On<CreateDescriptionViewCommandSignal>();
        app.On<GetLanguageChangedDescriptionViewCommandSignal>();
        app.On<ChangeLanguageDescriptionViewCommandSignal>();
        app.On<UpdateDescriptionFontSizeCommandSignal>();
        app.On<LoadAndPlayDescriptionCommandSignal>();
        app.On<PauseAllExceptActiveDescriptionCommandSignal>();
        app.On<PauseAllDescriptionsAudioCommandSignal>();
        app.On<RemoveDescriptionFromArrayCommandSignal>();
        app.On<CloseAllOpenedDescriptionsOnSecondMultiViewCommandSignal>();
        app.On<CloseAllOpenedDescriptionsCommandSignal>();
    }
}

} // namespace VRK::Core
