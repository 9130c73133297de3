#pragma once

#include "platform/render/gl/painter.h"

namespace VRK::Gl {

/// Makes the screen's picture with as little drawing as it can. A frame like the last is not drawn at all, one that
/// differs only in the UI over its models starts from a copy of them, and one whose calls are those of the last but
/// for some that changed, came or went is drawn again only where those lie, over the last picture. A camera's change
/// counts for a call only once it has moved the call by half a pixel since the call was drawn.
class Compositor {
public:
    /// False when the picture is as it was. A picture that the driver is not ready for, as it would draw in ways that
    /// the driver has not drawn before or send it large textures, is held back for a few frames while they get the
    /// driver ready, a piece at a time, and the last picture stays; then the whole picture is drawn in no more time
    /// than its drawing takes. So is the first picture of a heavy model on a software driver, whose multisampled
    /// calls are drawn in pieces, as many a frame as it has time for.
    bool Compose(std::vector<View> views, Vector2Int size, bool isGrey);
    /// Whether a picture is held back.
    bool IsWaiting() const { return _waiting.has_value(); }
    /// Draws at once a picture that is held back.
    void Complete();
    /// Does one piece of what the first multisampled picture would otherwise do in its frame, begins the drafts of the
    /// large meshes at rest, and gives back what the heap holds free once a model's pictures have all been sent. For
    /// frames at rest.
    void WarmUp();
    /// Begins the drafts of the large meshes at rest after a picture that laid a model from the layer that held it and
    /// drew none of them anew, as one under a panel fading over it does: such a frame has as much time to spare as one
    /// at rest.
    void MakeDraftsAhead();
    /// Sends for a while the pictures handed to `Texture::SendAhead` that have arrived. For every frame.
    void SendAhead();
    /// Null until something has been composed.
    const Target& Result() const { return _grey ? _grey : _picture; }
    int FramesDrawn() const { return _framesDrawn; }
    /// Where the last picture drawn differs from the one before it; none where it may differ anywhere.
    const std::optional<PixelRect>& LastChange() const { return _lastChange; }

    /// The views one over the other, as a frame draws them.
    void DrawInto(const Target& target, std::vector<View> views);

    Painter& GetPainter() { return _painter; }
    RenderStats Stats() const;

private:
    /// Each call's fingerprint and pixels, beside what the frame's stretches depend on besides their calls.
    struct Sketch {
        struct Call {
            std::string fingerprint;
            std::uint64_t meshRevision = 0;
            PixelRect area;
            std::uint64_t changedSince = 0;
            PixelRect changedArea;
            /// The camera that its pixels were drawn with, from the world to its view's clip space, half the size of
            /// that view in pixels, and the box in the world that the pixels lie in. No box where the camera's change
            /// is in its fingerprint, as a sky's is.
            Matrix4 seen;
            Vector2 halfSize;
            std::optional<Bounds> box;
            /// What it hides of the calls before it.
            std::vector<PixelRect> covers;
        };

        std::string outline;
        std::vector<Call> calls;
        /// Of the stretch drawn through the painter's layer; empty for none.
        std::string layer;

        /// Where the picture would change from this one's: empty where it would not, none when it may change
        /// anywhere. The calls of `next` that the camera's change leaves where they were drawn keep the camera of
        /// this one, so that a camera's drift counts once it adds up to half a pixel.
        std::optional<PixelRect> ChangedArea(Sketch& next) const;
    };

    /// What was last drawn into a texture. It is forgotten after a frame without a drawing.
    struct Drawing {
        std::string fingerprint;
        std::vector<View> views;
        bool isRecent = false;
    };

    /// A picture held back.
    struct Waiting {
        std::vector<View> views;
        Vector2Int size;
        bool isGrey = false;
        int frames = 0;
    };

    /// `Compose` for views that the painter has prepared.
    bool ComposePrepared(std::vector<View> views, Vector2Int size, bool isGrey, bool mayWait);
    void PaintBackdrop(std::span<const Stretch> stretches, const std::string& fingerprint, bool isWorthKeeping);
    /// Where what stands behind the last of them draws more than a copy of it would, as a picture laid over the stage
    /// does: paints them all over a copy of that, kept while it stays as it is on the screen, and is true. Else false.
    bool PaintOverBehind(std::span<const Stretch> stretches);
    /// For a picture drawn whole but for the call at `cover` of the plan, which is laid over the whole of a moving
    /// view, as a dimmer that fades behind what comes forward is: paints the calls under it over a copy of what they
    /// drew, its colour and depth, kept while that call changes and drawn again only where they changed, and is true.
    /// Else false.
    bool PaintOverUnder(std::span<const Stretch> plan, std::size_t cover, std::vector<Sketch::Call> under,
                        const Sketch::Call& over);
    /// For a new picture that may wait: a heavy multisampled stretch behind the layer, as a model's is behind the
    /// models of a list over it, would be drawn whole in the frame that shows the picture. The backdrop is made of the
    /// stretches behind the layer, that one through the layer: at once where the layer holds it from the last picture,
    /// and after its pieces, a frame's worth each, where it is new. False while the picture must wait for it.
    bool PaceBehind(std::span<const Stretch> back, const std::string& backFingerprint, Vector2Int size);
    /// Draws the pieces of a layer for the stretch that a frame has time for. True once it is whole.
    bool DrawPieces(const Stretch& stretch, const std::string& fingerprint);

    Painter _painter;
    Target _picture;
    Target _grey;
    /// The picture as it was after the last multisampled stretch.
    Target _backdrop;
    /// What stands behind the last multisampled stretch, where it draws more than its copy would. It is kept once it
    /// has been the same in two pictures, as its views see it: one that changes in each would pay for its copy too.
    struct Behind {
        Target picture;
        std::string kept;
        std::string last;
        /// Where the meshes of its calls lay, in their views' clip space.
        std::vector<Matrix4> keptPlaces;
        std::vector<Matrix4> lastPlaces;
    };
    Behind _behind;
    /// What lies under a call laid over the whole of a moving view, and that call, while it changes.
    struct Under {
        Target picture;
        Sketch sketch;
        std::string cover;
    };
    Under _under;

    std::string _fingerprint;
    Sketch _sketch;
    std::string _backdropFingerprint;
    /// Where the backdrop holds only the stretches behind the last multisampled one, as made for a picture that waits:
    /// theirs.
    std::string _behindFingerprint;
    /// Keeps alive what the fingerprints name.
    std::vector<View> _views;
    /// Whether each view of the picture being composed moves, though it may be drawn as at rest; whether one of them
    /// does, and one of the last picture's did.
    std::vector<bool> _movingViews;
    bool _isMoving = false;
    bool _wasMoving = false;
    /// Whether the last picture laid a model from the layer that held it, drawing none of it anew.
    bool _wasLaidFromLayer = false;
    std::map<std::weak_ptr<RenderTexture>, Drawing, std::owner_less<>> _drawings;
    int _framesDrawn = 0;
    int _framesSkipped = 0;
    int _redrawnPixels = 0;
    bool _isPartial = false;
    std::optional<PixelRect> _lastChange;
    std::optional<Waiting> _waiting;
    /// The layer whose pieces the last frame drew.
    std::string _paced;
    /// The backdrop made through a layer of its own for the picture that waits.
    std::string _pacedBackdrop;
};

} // namespace VRK::Gl
