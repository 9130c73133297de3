/*
 * Binds three managers as non-lazy, so that each is made at the start, even if nothing asks for it
 * by then.
 */
#include "app/features/features.h"
#include "core/services/file_manager.h"
#include "core/services/memory_manager.h"
#include "viewer/tools/capture/screen_recorder_manager.h"

namespace VRK::Core {

void InstallManagers(GameInstaller& app) {
    app.Bindings.BindNewComponent<ScreenRecorderManager>().NonLazy();
    app.Bindings.Bind<FileManager>().NonLazy();
    app.Bindings.Bind<MemoryManager>().NonLazy();
}

} // namespace VRK::Core
