#pragma once

#include <deque>
#include <memory>

#include "platform/render/picture.h"
#include "platform/serial/fwd.h"

namespace VRK {

enum class TextureWrap { Clamp, Repeat, Mirror };

enum class TextureFilter {
    Nearest,
    Linear,
    Mipmaps, ///< Stays calm when shown much smaller than it is. Dearer to draw and to change.
};

struct Sampling {
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrapU = TextureWrap::Clamp;
    TextureWrap wrapV = TextureWrap::Clamp;

    bool operator==(const Sampling&) const = default;
};

/// A picture that materials can show, held by `shared_ptr`. It is plain data, which may be made and dropped on any
/// thread: a `Screen` copies it to the GPU when it is first drawn, and frees that copy once the texture is gone.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {});
    /// With the levels below the picture that a texture of `TextureFilter::Mipmaps` is drawn with, made beforehand
    /// (see `LevelsBelow`), so that a `Screen` only copies them. Levels that do not fit the picture are made again.
    Texture(Picture picture, std::vector<Picture> levels, Sampling sampling);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    Vector2Int Size() const { return _size; }
    /// The picture's, also once it has been let go.
    PixelFormat Format() const { return _format; }
    const Sampling& GetSampling() const { return _sampling; }
    /// Empty for a `RenderTexture`, and for one that has let its picture go.
    const Picture& GetPicture() const { return _picture; }
    /// Those made beforehand; none once the picture changes or is let go.
    std::span<const Picture> Levels() const { return _levels; }

    /// For a picture that is only shown, as a model's are: once a `Screen` has copied it to the GPU, the copy in main
    /// memory is let go, and the texture is drawn as it was. A picture set later is let go once it is sent in turn.
    void LetGoOnceSent() { _letsGoOnceSent = true; }
    /// For a `Screen`, once the GPU holds the picture as it is now.
    void NoteSent() const;

    /// The new picture may have another size.
    void SetPicture(Picture picture);
    /// Replaces a part, and only that part is sent to the GPU again.
    void Write(const Picture& part, Vector2Int corner);
    /// The pixels, for changing those in `area` before the next frame. Their size and format must stay.
    Picture& Edit(const PixelRect& area);
    /// The same for pixels that nothing shows yet, such as the free room of a texture that pictures are packed into:
    /// what has been drawn with the texture looks as it did.
    Picture& EditUnseen(const PixelRect& area);

    /// Grows with every change.
    std::uint64_t Revision() const { return _revision; }
    /// Grows with every change that may alter what is drawn with it: all but those of `EditUnseen`.
    std::uint64_t Appearance() const { return _appearance; }
    /// A rectangle around all that changed after an earlier revision.
    PixelRect ChangesSince(std::uint64_t revision) const;

protected:
    Texture(Vector2Int size, Sampling sampling) : _size(size), _sampling(sampling) {}

    void NoteChange(const PixelRect& area, bool isSeen = true);

private:
    Vector2Int _size;
    PixelFormat _format = PixelFormat::Rgba;
    Sampling _sampling;
    /// Let go by a `const` texture that the GPU has, as a cache is: what is drawn with it stays as it was.
    mutable Picture _picture;
    mutable std::vector<Picture> _levels;
    bool _letsGoOnceSent = false;
    std::uint64_t _revision = 1;
    std::uint64_t _appearance = 1;
    std::deque<PixelRect> _latestChanges;
};

/// A texture that a camera draws into. Its pixels live on the GPU: `Screen::ReadPicture` fetches them.
class RenderTexture : public Texture {
public:
    /// Throws for an empty size, or one beyond a picture's limits.
    explicit RenderTexture(Vector2Int size);

    /// Tells what shows this texture that it was drawn into.
    void NoteDrawn() { NoteChange({0, 0, Size().x, Size().y}); }
};

/// The levels of a mipmap below the picture, each `Halved` from the one before, down to one pixel.
std::vector<Picture> LevelsBelow(const Picture& picture);

/// In a scene, a texture is the path of a picture below resources/.
void Read(const Value& value, std::shared_ptr<Texture>& out, const Reader&);

} // namespace VRK
