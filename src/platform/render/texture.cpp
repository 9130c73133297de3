/*
 * Keeps a picture in main memory with a log of the rectangles that changed, so that a reader can
 * fetch just those. A picture may come late from a `PictureSource`: the accessors take it in
 * through `TakeArrived`, even in a `const` texture, and `NoteSent` or the destructor tells the
 * source once it is let go. New pixels go through `NoteChange`, which moves the revision on and
 * drops the levels made beforehand.
 */
#include "platform/render/texture.h"

#include <mutex>

#include "platform/base/error.h"
#include "platform/serial/value.h"

namespace VRK {
namespace {

constexpr std::size_t RememberedChanges = 256;

std::mutex AheadLock;
std::vector<std::weak_ptr<Texture>> Ahead;

} // namespace

Texture::Texture(Picture picture, Sampling sampling)
    : _size(picture.Size()), _format(picture.Format()), _sampling(sampling), _picture(std::move(picture)) {}

Texture::Texture(Picture picture, std::vector<Picture> levels, Sampling sampling)
    : Texture(std::move(picture), sampling) {
    _levels = std::move(levels);
}

Texture::Texture(Picture standIn, std::shared_ptr<PictureSource> source, Sampling sampling)
    : Texture(std::move(standIn), sampling) {
    _source = std::move(source);
    _letsGoOnceSent = true;
}

Texture::~Texture() {
    if (_holdsArrival) _source->NoteLetGo();
}

void Texture::Want() const {
    if (IsToCome()) _source->Want();
}

void Texture::WaitForPicture() const {
    if (IsToCome()) _source->Wait();
    Arrive();
}

void Texture::SendAhead(const std::shared_ptr<Texture>& texture) {
    // Not `Want`, which would take an arrival on this thread.
    if (!texture->_source) return;
    texture->_source->Want();
    const std::scoped_lock lock(AheadLock);
    Ahead.push_back(texture);
}

std::vector<std::weak_ptr<Texture>> Texture::TakeSentAhead() {
    const std::scoped_lock lock(AheadLock);
    return std::exchange(Ahead, {});
}

void Texture::TakeArrived() const {
    _hasArrived = true;
    std::optional<PictureSource::Made> made = _source->Take();
    if (!made) return;
    _holdsArrival = true;
    _size = made->picture.Size();
    _picture = std::move(made->picture);
    // Nothing has been drawn with the stand-in, as a `Screen` waits for a picture to come before it draws it.
    NoteChange(_picture.Area(), false);
    // After the change, which forgets the levels of the stand-in.
    _levels = std::move(made->levels);
}

void Texture::SetPicture(Picture picture) {
    _size = picture.Size();
    _format = picture.Format();
    _picture = std::move(picture);
    NoteChange(_picture.Area());
}

void Texture::NoteSent() const {
    _levels.clear();
    if (!_letsGoOnceSent) return;
    _picture = Picture();
    // Clearing the flag here keeps the destructor from telling the source of the same arrival
    // again.
    if (std::exchange(_holdsArrival, false)) _source->NoteLetGo();
}

void Texture::Write(const Picture& part, Vector2Int corner) {
    Edit({corner.x, corner.y, part.Width(), part.Height()}).Paste(part, corner);
}

Picture& Texture::Edit(const PixelRect& area) {
    NoteChange(area);
    return _picture;
}

Picture& Texture::EditUnseen(const PixelRect& area) {
    NoteChange(area, false);
    return _picture;
}

PixelRect Texture::ChangesSince(std::uint64_t revision) const {
    const std::uint64_t count = _revision - revision;
    // The log has its newest entry first. From revision 5 to 8 the first 3 are joined. A new
    // texture, at revision 1 with an empty log, asked about 0 has a count of 1, so the whole
    // picture is the answer, as it is for changes that have dropped out of the log.
    if (count > _latestChanges.size()) return _picture.Area();

    PixelRect area;
    for (std::size_t i = 0; i < count; ++i) area = area.Union(_latestChanges[i]);
    // A rectangle logged before a smaller picture was set may reach beyond this one.
    return area.Intersection(_picture.Area());
}

void Texture::NoteChange(const PixelRect& area, bool isSeen) const {
    _levels.clear();
    ++_revision;
    if (isSeen) ++_appearance;
    _latestChanges.push_front(area);
    if (_latestChanges.size() > RememberedChanges) _latestChanges.pop_back();
}

RenderTexture::RenderTexture(Vector2Int size) : Texture(size, {}) {
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > Picture::MaxSide) {
        throw Error("A render texture cannot be {}x{} pixels", size.x, size.y);
    }
}

std::vector<Picture> LevelsBelow(const Picture& picture) {
    std::vector<Picture> levels;
    // `above` is set anew after each push, as the vector may have moved its pictures. A 4x4
    // picture gives 2x2 and 1x1; an empty one, or a single pixel, gives none.
    for (const Picture* above = &picture; above->Size() != Vector2Int(1) && !above->IsEmpty(); above = &levels.back()) {
        levels.push_back(above->Halved());
    }
    return levels;
}

void Read(const Value& value, std::shared_ptr<Texture>& out, const Reader&) {
    if (value.IsNull()) return out.reset();

    const Path file = ResourceFolder() / value.AsText();
    // What reading or decoding throws is reported at the value that named the file.
    try {
        out = std::make_shared<Texture>(Picture::Decode(ReadFile(file)), Sampling{TextureFilter::Mipmaps});
    } catch (const std::exception& error) {
        value.Fail(error.what());
    }
}

} // namespace VRK
