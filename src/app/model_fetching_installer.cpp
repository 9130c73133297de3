/*
 * Declares the download signal and its command in the container it is given, for a scene that
 * downloads by itself.
 */
#include "app/model_fetching_installer.h"

#include "content/downloads/download_asset_command.h"
#include "platform/di/container.h"

namespace VRK::Core {

void ModelFetchingInstaller(Container& container) {
    container.Declare<Commands::DownloadAssetCommandSignal, Commands::DownloadAssetCommand>();
}

} // namespace VRK::Core
