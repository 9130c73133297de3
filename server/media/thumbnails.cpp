/*
 * Makes thumbnails in two ways: by scaling down a given picture, or by having a model rendered
 * once and keeping the result in a cache folder under the model's stamp.
 */
#include "server/media/thumbnails.h"

#include "platform/render/picture.h"
#include "server/library/ids.h"
#include "server/media/program.h"

namespace VRK::Serving {

namespace {
constexpr Vector2Int Size{640, 480};
} // namespace

std::string StampOf(const Path& file) {
    const auto changed = std::filesystem::last_write_time(file).time_since_epoch().count();
    return fmt::format("{:016x}", Fingerprint(fmt::format("{} {}", file.string(), changed)));
}

Bytes ShrinkPicture(std::string_view file) {
    const Picture picture = Picture::Decode(file);
    const Vector2 room = Vector2(Size) / Vector2(picture.Size());
    // The smaller ratio keeps the proportions, and the 1 prevents enlarging: 1280x720 is scaled by
    // 0.5 to 640x360.
    const Vector2Int size(Vector2(picture.Size()) * std::min({room.x, room.y, 1.0f}));
    // A very flat picture could round down to a height of 0.
    return picture.Resized(glm::max(size, 1)).EncodePng();
}

Bytes Thumbnails::Of(const Path& model) {
    const Path cached = _cacheFolder / (StampOf(model) + ".png");
    if (std::filesystem::exists(cached)) return ReadFile(cached);

    const std::scoped_lock lock(_rendering); // One at a time, which leaves the application some cores.
    // Another thread may have made the picture while this one waited for the lock.
    if (!std::filesystem::exists(cached)) {
        const TemporaryFolder folder;
        const Path picture = folder / "thumbnail.png";
        const std::string size = fmt::format("{}x{}", Size.x, Size.y);
        RunProgram({InstallFolder() / "bin/varnek-render", model, picture, "--size", size});
        // Written atomically, because the first check above reads the cache without the lock.
        WriteFileAtomically(cached, ReadFile(picture));
    }
    return ReadFile(cached);
}

} // namespace VRK::Serving
