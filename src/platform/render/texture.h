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

/// Where a texture's picture comes from when another thread makes it, once the texture is first wanted: a model's
/// pictures are decoded so. Its functions may be called on any thread.
class PictureSource {
public:
    struct Made {
        Picture picture;
        std::vector<Picture> levels; ///< Those below it, as `LevelsBelow` makes them.
    };

    virtual ~PictureSource() = default;
    /// Has the picture made, if it is not on its way already.
    virtual void Want() = 0;
    /// Whether it has been made, or given up.
    virtual bool IsDone() const = 0;
    /// Waits until it is done, wanting it.
    virtual void Wait() = 0;
    /// What was made, once done; none for a picture that could not be made. Given once.
    virtual std::optional<Made> Take() = 0;
    /// That the texture has let go of what it took: it was sent, or the texture is gone.
    virtual void NoteLetGo() = 0;
};

/// A picture that materials can show, held by `shared_ptr`. It is plain data, which may be made and dropped on any
/// thread: a `Screen` copies it to the GPU when it is first drawn, and frees that copy once the texture is gone.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {});
    /// With the levels below the picture that a texture of `TextureFilter::Mipmaps` is drawn with, made beforehand
    /// (see `LevelsBelow`), so that a `Screen` only copies them. Levels that do not fit the picture are made again.
    Texture(Picture picture, std::vector<Picture> levels, Sampling sampling);
    /// Drawn as `standIn` (of the format to come) until `source` has made the picture, which a `Screen` asks for when
    /// it first draws the texture; one that cannot be made leaves the stand-in for good. The picture is let go once
    /// sent, as with `LetGoOnceSent`.
    Texture(Picture standIn, std::shared_ptr<PictureSource> source, Sampling sampling);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    /// That of the stand-in while the picture is to come.
    Vector2Int Size() const {
        Arrive();
        return _size;
    }
    /// The picture's, also once it has been let go.
    PixelFormat Format() const { return _format; }
    const Sampling& GetSampling() const { return _sampling; }
    /// Empty for a `RenderTexture`, and for one that has let its picture go.
    const Picture& GetPicture() const {
        Arrive();
        return _picture;
    }
    /// Those made beforehand; none once the picture changes or is let go.
    std::span<const Picture> Levels() const {
        Arrive();
        return _levels;
    }

    /// Whether its picture is still being made elsewhere: it shows the stand-in meanwhile.
    bool IsToCome() const {
        Arrive();
        return _source && !_hasArrived;
    }
    /// Has the picture that is to come made, if it is not on its way already.
    void Want() const;
    /// Waits until the picture that is to come has been made or given up.
    void WaitForPicture() const;
    /// Has the picture that is to come made now, and sent to the GPU by the next frames of a `Screen` as soon as it has
    /// arrived, before anything draws it: for a model that is shown whole once it is read. Any thread may hand it over,
    /// once, and leave it to the `Screen`.
    static void SendAhead(const std::shared_ptr<Texture>& texture);
    /// Those handed to `SendAhead` since the last call, for a `Screen`.
    static std::vector<std::weak_ptr<Texture>> TakeSentAhead();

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

    /// Grows with every change, the arrival of a picture that was to come too.
    std::uint64_t Revision() const {
        Arrive();
        return _revision;
    }
    /// Grows with every change that may alter what is drawn with it: all but those of `EditUnseen`.
    std::uint64_t Appearance() const {
        Arrive();
        return _appearance;
    }
    /// A rectangle around all that changed after an earlier revision.
    PixelRect ChangesSince(std::uint64_t revision) const;

protected:
    Texture(Vector2Int size, Sampling sampling) : _size(size), _sampling(sampling) {}

    void NoteChange(const PixelRect& area, bool isSeen = true) const;

private:
    /// Takes the picture that was to come, once it has been made.
    void Arrive() const {
        if (_source && !_hasArrived && _source->IsDone()) TakeArrived();
    }
    void TakeArrived() const;

    // A picture that was to come changes them in a `const` texture as it arrives, as a cache fills.
    mutable Vector2Int _size;
    PixelFormat _format = PixelFormat::Rgba;
    Sampling _sampling;
    /// Let go by a `const` texture that the GPU has, as a cache is: what is drawn with it stays as it was.
    mutable Picture _picture;
    mutable std::vector<Picture> _levels;
    bool _letsGoOnceSent = false;
    std::shared_ptr<PictureSource> _source;
    mutable bool _hasArrived = false;
    /// Holds a picture that came from `_source` and is not yet let go.
    mutable bool _holdsArrival = false;
    mutable std::uint64_t _revision = 1;
    mutable std::uint64_t _appearance = 1;
    mutable std::deque<PixelRect> _latestChanges;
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
