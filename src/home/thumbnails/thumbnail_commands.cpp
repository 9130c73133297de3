#include "home/thumbnails/thumbnail_commands.h"

#include "platform/scene/task.h"

namespace VRK::Commands {

void SaveBackgroundInCacheCommand::Execute(const SaveBackgroundInCacheCommandSignal& signal) {
    // The write waits for the disk, which a busy machine may keep for longer than a frame.
    RunInBackground(
        [file = _cache.GetPathToFile(Services::PictureFileName(signal.ItemName)), picture = signal.DataResponse] {
            WriteFileAtomically(file, picture, {}, FolderInPlace::Remove); // The cache's own name.
        });
}

} // namespace VRK::Commands
