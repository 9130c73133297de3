#include "home/thumbnails/thumbnail_loader.h"

#include "content/cache/picture_file.h"
#include "platform/net/url.h"
#include "platform/render/texture.h"
#include "platform/scene/task.h"

namespace VRK::Services {

namespace {

constexpr int MaxAtOnce = 4;
/// A picture is copied to the GPU in the frame that first draws it, which takes a busy machine several milliseconds
/// for one of a tile's size; the decoding keeps well below this pace, so none waits for more than a frame or two.
constexpr int ShownInAFrame = 2;
/// In pixels. No tile is larger, and a user's photograph may be many times that.
constexpr int MaxSide = 640;

FileName FileOf(const std::string& address) {
    return PictureFileName(Url(address).LastSegment());
}

std::shared_ptr<Texture> DecodeThumbnail(std::string_view file) {
    Picture picture = Picture::Decode(file);
    if (const int side = std::max(picture.Width(), picture.Height()); side > MaxSide) {
        picture = picture.Resized(glm::max(picture.Size() * MaxSide / side, 1));
    }
    return std::make_shared<Texture>(std::move(picture));
}

void Forget(const Path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

} // namespace

ThumbnailLoader::ThumbnailLoader(ICacheService& cache, ServerService& server, Models::UserLoginModel& user)
    : _cache(cache), _server(server) {
    // The requests of a sign-in end with it, unanswered.
    user.OnUserLogout.Add(this, [this] { _fetching.clear(); });
}

void ThumbnailLoader::Load(const Ref<Views::IThumbnailView>& tile) {
    const std::string& address = tile->ThumbnailUrl();
    if (Url(address).LastSegment().empty()) return;

    const FileName file = FileOf(address);
    const auto [wish, isNew] = _waiting.try_emplace(file, Wish{address});
    wish->second.tiles.push_back(tile);
    if (!isNew) return;

    if (_storing.contains(file)) return;
    if (_cache.IsFileExists(file)) return Show(file);
    if (!_fetching.contains(file)) _toFetch.push_back(file);
    FetchNext();
}

void ThumbnailLoader::Store(const FileName& file, Bytes picture) {
    // The write waits for the disk, which a busy machine may keep for longer than a frame.
    _storing.insert(file);
    const bool isWanted = _waiting.contains(file);
    const Path path = _cache.GetPathToFile(file);
    RunInBackground(
        this,
        [path, picture = std::move(picture), isWanted] {
            std::shared_ptr<Texture> texture = isWanted ? DecodeThumbnail(picture) : nullptr;
            WriteFileAtomically(path, picture, {}, FolderInPlace::Remove); // The cache's own name.
            return texture;
        },
        [this, file, path](auto& texture) {
            _storing.erase(file);
            if (!texture) {
                // Without the file, the next visit asks the server again.
                Log::Warning("The thumbnail {} is not kept: {}", file.Text(), texture.Reason());
                return Forget(path);
            }
            if (const std::shared_ptr<Texture> decoded = texture.Take()) return HandOut(file, decoded);
            // Someone asked for it while it was being written.
            Show(file);
        });
}

void ThumbnailLoader::Show(const FileName& file) {
    if (!_waiting.contains(file)) return;
    _toRead.push_back(file);
    ReadNext();
}

void ThumbnailLoader::Clear() {
    _waiting.clear();
    _toFetch.clear();
    _toRead.clear();
}

void ThumbnailLoader::FetchNext() {
    while (!_toFetch.empty() && std::ssize(_fetching) < MaxAtOnce) {
        const FileName file = TakeFirst(_toFetch);
        const auto wish = _waiting.find(file);
        if (wish == _waiting.end()) continue;

        _fetching.insert(file);
        const auto goOn = [this, file] {
            _fetching.erase(file);
            FetchNext();
        };
        _server.DownloadThumbnail(file.Text(), file.Text(), wish->second.address, {this, goOn});
    }
}

void ThumbnailLoader::ReadNext() {
    // Not while more are decoded than the next frames show, which would only make them later.
    for (; !_toRead.empty() && _readCount < MaxAtOnce && std::ssize(_ready) < MaxAtOnce; ++_readCount) {
        const FileName file = TakeFirst(_toRead);
        const Path path = _cache.GetPathToFile(file);
        RunInBackground(
            this, [path] { return DecodeThumbnail(ReadFile(path)); },
            [this, file, path](auto& texture) {
                if (texture) {
                    HandOut(file, texture.Take());
                } else {
                    // The server's copy stands in for one damaged on the disk. One that the server sends damaged is
                    // forgotten where it is stored, not read back, so it is not asked for again and again.
                    Log::Warning("The thumbnail {} cannot be read: {}", file.Text(), texture.Reason());
                    Forget(path);
                    if (_waiting.contains(file) && !_fetching.contains(file)) _toFetch.push_back(file);
                    FetchNext();
                }
                --_readCount;
                ReadNext();
            });
    }
}

void ThumbnailLoader::HandOut(const FileName& file, std::shared_ptr<Texture> texture) {
    _ready.emplace_back(file, std::move(texture));
    if (!_busy) _busy = Runtime::Current().MarkBusy();
    if (!std::exchange(_isListening, true))
        Runtime::Current().On(Phase::Update).Add(this, &ThumbnailLoader::HandOutReady);
}

void ThumbnailLoader::HandOutReady() {
    for (int given = 0; given < ShownInAFrame && !_ready.empty(); ++given) {
        const auto [file, texture] = TakeFirst(_ready);
        Give(file, texture);
    }
    ReadNext();
    if (_ready.empty()) _busy = nullptr;
}

void ThumbnailLoader::Give(const FileName& file, const std::shared_ptr<Texture>& texture) {
    const auto wish = _waiting.extract(file);
    if (!wish) return;
    for (const auto& tile : wish.mapped().tiles) {
        // A tile may have gone back to its pool meanwhile, and stand for something else by now.
        if (tile && FileOf(tile->ThumbnailUrl()) == file) tile->SetThumbnail(texture);
    }
}

} // namespace VRK::Services
