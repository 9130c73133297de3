#include "app/features/features.h"
#include "core/signals/catalogue_signals.h"

namespace VRK::Core {

void InstallCatalogue(GameInstaller& app) {
    app.On<CreateContentModelSignal>();
    app.On<CreateTeacherContentModelCommandSignal>();
    app.On<GetTeacherContentCommandSignal>();
    app.On<CreateMetaDataCommandSignal>();
    app.On<GetActivityContentCommandSignal>();
    app.On<GetClassificationDetailsCommandSignal>();
    app.On<CreateClassificationDetailsModelCommandSignal>();
}

} // namespace VRK::Core
