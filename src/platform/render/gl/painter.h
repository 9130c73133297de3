#pragma once

#include <chrono>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "platform/render/gl/closed_surfaces.h"
#include "platform/render/gl/drafts.h"
#include "platform/render/gl/plan.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/resources.h"
#include "platform/render/screen.h"

namespace VRK::Gl {

using Target = std::shared_ptr<RenderTexture>;

/// Of a call's triangles, in the order of its indices.
struct Triangles {
    std::size_t first = 0;
    std::size_t count = std::numeric_limits<std::size_t>::max();
};

/// Carries out plans, and owns all the GL objects that this takes. Its context must be current.
class Painter {
public:
    Painter();

    /// Readies a view for `Plan`: sorts its draws, puts its background before them, and gives a moving view the
    /// drafts of its large meshes and of its small ones merged. A moving view is drawn as at rest while a draft of its
    /// large meshes is still to come.
    void Prepare(View& view);
    /// For a frame that draws none of the large meshes anew: begins the draft of one that a view showed. Those of
    /// merged small meshes wait for the next moving picture: made at rest, they kept the loop awake after every turn,
    /// for meshes that the next may find elsewhere.
    void MakeDraftsAhead() { _drafts.MakeNext(false); }
    /// Sends the textures handed to `Texture::SendAhead` whose pictures have arrived, until `seconds` have gone by.
    void SendAhead(double seconds);
    /// For a frame at rest, half a second after the textures handed to `Texture::SendAhead` have all been sent: the
    /// files that their pictures were decoded from, and the pictures, were freed into the heap, which keeps what it is
    /// given back; it hands them on to the system, so that a model that has arrived holds only what it shows. Once
    /// meshes or textures have gone after a heavy picture, a software driver is also made to let go of what its scenes
    /// hold of it.
    void GiveBackHeap();
    /// Waits first for the pictures of textures that are still to come, sending each as it arrives.
    void Paint(const Target& target, std::span<const Stretch> stretches);
    /// Leaves the pixels outside `area` as they are in whatever is painted, cleared or copied until the next call.
    void SetClip(std::optional<PixelRect> area) { _clip = area; }

    void Clear(const Target& target, Color color, bool withDepth = false);
    /// The two have one size. A null `to` is the window, which takes no depth.
    void Copy(const Target& from, const Target& to, bool withDepth = false);
    void CopyAsGrey(const Target& from, const Target& to);
    /// With alpha as the GPU has it: premultiplied.
    Picture Read(const Target& target);

    /// Whether the driver has drawn every call of the stretches before as they would draw it, multisampled or not,
    /// with the same program, state and kinds of texture, and has their meshes and textures. A software driver
    /// compiles the code for each such way of drawing when it is first drawn, which in a first picture of many takes
    /// longer than drawing it.
    bool IsReadyFor(std::span<const Stretch> stretches);
    /// Has the driver compile what those calls, drawn on `target`, and their resolve take, and sends their meshes and
    /// textures, until `seconds` have gone by: the pictures of textures that are still to come are asked for, and sent
    /// as they arrive in this call or a later one. Each new way is tried with one triangle over one pixel: of the
    /// multisample buffer, which a multisampled stretch clears and covers before its calls, or of a picture of its
    /// own. True once none is left.
    bool GetReadyFor(const Target& target, std::span<const Stretch> stretches, double seconds);
    /// Does one piece of what the first multisampled picture on a target like this one would otherwise do in its
    /// frame: makes the multisample buffer, and has the driver compile its copy and resolve. False when none is left.
    /// For frames that draw nothing.
    bool WarmUp(const Target& like);

    /// Whether a multisampled stretch may be drawn through the layer: each of its calls covers what lies under it as an
    /// opaque or alpha-blended surface does, so that the stretch drawn on a clear picture and laid over what lies
    /// under it comes out as it would drawn over that.
    static bool CanLayer(const Stretch& stretch);
    /// Has `Paint` draw `stretch` through the layer, a picture of its calls alone that is kept while their fingerprint
    /// stays the same, so that what lies under them can change, as a backdrop that fades in under a model does,
    /// without their being drawn again. Where `mayClip`, the layer holds the stretch of the last picture, and a clip
    /// set draws it again only there. Null for none.
    void SetLayer(const Stretch* stretch, std::string fingerprint, bool mayClip);
    /// What the layer holds whole; empty for nothing.
    const std::string& LayerFingerprint() const { return _layer.fingerprint; }
    /// What is being drawn into it in pieces; empty for nothing.
    const std::string& LayerInProgress() const { return _layer.drawing; }
    /// Whether the stretch shows meshes that have not been drawn before: the first picture of a model.
    bool IsFirstPictureOf(const Stretch& stretch) const;
    /// Draws the calls of a layer for `stretch`, on a target like `like`, up to about `triangles` of them from where
    /// the last piece left off, so that a heavy first picture can take several frames. Until it is whole, nothing
    /// else may be drawn multisampled. True once it is.
    bool DrawLayer(const Target& like, const Stretch& stretch, const std::string& fingerprint, int triangles);

    static std::size_t TrianglesOf(const Draw& draw);
    /// What a software driver takes to draw a layer for the stretch on `like`, as so many triangles.
    static std::size_t CostOf(const Stretch& stretch, const Target& like);

    /// Frees the GPU's copies of the meshes and textures that are gone, and sees that the driver lets go of them.
    void Sweep();
    /// Returns when all that was asked of the GPU has been drawn.
    void Finish();
    void ResetCounters() { _counters = {}; }
    RenderStats Stats() const;

private:
    static std::vector<std::shared_ptr<Texture>> TexturesToCome(std::span<const Stretch> stretches);
    void WaitForPictures(std::span<const Stretch> stretches);
    void PaintStretch(const Target& target, const Stretch& stretch);
    void PaintMultisampled(const Target& target, const Stretch& stretch);
    /// Whether a stretch lays only its view's plain background, opaque, under the next, which is multisampled and not
    /// the layer's: it is then drawn into the samples in place of a copy of the picture, and into the picture only
    /// around them.
    bool IsDrawnInSamples(const Stretch& stretch, const Stretch& next) const;
    /// Paints the stretch everywhere but in `hole`, which lies in the target and the clip.
    void PaintAround(const Target& target, const Stretch& stretch, const PixelRect& hole);
    void PaintLayered(const Target& target, const Stretch& stretch);
    /// Draws a view's background, or copies it where the view only moved since it was last drawn.
    void PaintBackground(const Target& target, GLuint framebuffer, const View& view, const Call& call);
    /// The multisample buffer, for anything but the layer that is being drawn there.
    GLuint Samples(Vector2Int size);
    /// With `isLaidOver`, blends what is copied over what is there, as its alpha says. With `clearsDepth`, as
    /// `ClearingDepth`.
    void DrawCopy(const Target& from, const PixelRect& area, bool isGrey, bool isLaidOver = false,
                  bool clearsDepth = false);
    /// The call, drawn so that it leaves the depth and stencil as a clear does wherever it covers, where the depth
    /// range is at its far end.
    static Call ClearingDepth(Call call);
    /// How a call tests and changes the stencil, in place of its own pass's way.
    struct StencilStep {
        GLenum test;
        int value;
        GLenum onPass;
    };
    /// A trial draws only the first triangle, over one pixel of the call's area, and counts as no drawing.
    void Submit(const View& view, const Call& call, const Texture* target, std::optional<StencilStep> stencil = {},
                bool isTrial = false, Triangles part = {});
    /// Whether the call may leave out the backs of its mesh, which it draws from both sides: they are all hidden, as
    /// the mesh is a closed surface seen from outside.
    bool ShowsOnlyFronts(const View& view, const Call& call);
    /// Leaves the stencil counting, over the clip's box, how many of its shapes cover each pixel; a pixel is inside
    /// when all do. The shapes of the last call stay marked until the stencil is cleared or written.
    void MarkClip(const View& view, const Draw& draw, const Texture* target);

    /// What decides the code that a software driver draws a call with, multisampled or not.
    static std::string WayOf(const Call& call, const Program& program, bool isMultisampled);
    /// Once: copies a target into the multisample buffer over one pixel, and resolves that pixel into `Trial`.
    void TryResolve(const Target& like);
    const Target& Trial();
    /// Has a software driver let go of what its scenes of triangles still hold of earlier pictures.
    void EmptyDriverScenes();

    /// Null for a variant that does not compile, which is reported once.
    const Program* ProgramFor(const Shader& shader, std::string defines);
    /// The same for a draw, through what the frame has already chosen for the same material, pass and mesh channels.
    const Program* ProgramFor(const Draw& draw, const ShaderPass& pass, const Lighting& lighting);
    GLuint FramebufferOf(const Target& target, bool needsDepth = false);
    /// Keeps the driver from holding more than two batches of triangles at a time, each wide enough to keep its
    /// threads busy.
    void Pace(int triangles, const PixelRect& area);
    /// Over at least as many of the driver's tiles as it has threads.
    bool IsWide(const PixelRect& area) const;
    Draw Covering(std::shared_ptr<const Material> material) const;
    PixelRect Clipped(const PixelRect& area) const { return _clip ? area.Intersection(*_clip) : area; }

    Copies<Mesh, MeshCopy> _meshes;
    Copies<Texture, TextureCopy> _textures;
    /// Handed to `Texture::SendAhead`, and not yet sent.
    std::vector<std::weak_ptr<Texture>> _ahead;
    Drafts _drafts;
    ClosedSurfaces _closed;
    std::map<std::pair<const Shader*, std::string>, std::optional<Program>> _programs;
    /// The program that a draw of the frame was given, by what decides it. The material is held weakly, so that none
    /// made later in the frame can be taken for it; `Sweep` empties it.
    struct Variant {
        std::weak_ptr<const Material> material;
        std::uint64_t revision;
        const ShaderPass* pass;
        unsigned channels;

        bool operator<(const Variant& other) const {
            if (material.owner_before(other.material)) return true;
            if (other.material.owner_before(material)) return false;
            return std::tie(revision, pass, channels) < std::tie(other.revision, other.pass, other.channels);
        }
    };
    std::map<Variant, const Program*> _variants;
    /// The meshes of the runs of draws drawn as one, by what they were made of, and how many sweeps ago they were
    /// last drawn.
    struct Joint {
        std::shared_ptr<Mesh> mesh;
        int age = 0;
    };
    std::map<std::string, Joint> _joints;
    /// Where each joinable mesh was drawn last, and how many sweeps ago: to find those that move.
    struct Place {
        Matrix4 transform;
        int age = 0;
    };
    std::unordered_map<const Mesh*, Place> _joinedPlaces;
    /// A draw that has moved since it was drawn last is drawn alone, so that the others keep the joint that they have
    /// rather than have it made anew in each frame of the motion.
    void JoinAlike(View& view);
    /// A small mesh shares a merged draft once it has stood where it is for so many seconds. The bodies of a view that
    /// creeps stand only a fifteenth of a second at a time: had they shared one whenever they stood for two pictures,
    /// their drafts would be made anew all the time, and the view would never rest.
    static constexpr double StillFor = 0.5;
    /// Where each small mesh was drawn lately: since when, and how many sweeps ago it was drawn there.
    struct StillPlace {
        double since = 0;
        int age = 0;
    };
    struct PlaceOrder {
        bool operator()(const std::pair<const Mesh*, Matrix4>& a, const std::pair<const Mesh*, Matrix4>& b) const {
            if (a.first != b.first) return std::less<>()(a.first, b.first);
            return std::memcmp(&a.second, &b.second, sizeof(Matrix4)) < 0;
        }
    };
    std::map<std::pair<const Mesh*, Matrix4>, StillPlace, PlaceOrder> _stillPlaces;
    /// Notes the merged drafts of a view's small meshes that stand still, and where `mayMerge`, draws each that is
    /// there in the place of the first of its group.
    void MergeSmall(View& view, bool mayMerge);
    MultisampleBuffer _multisample;
    struct Layer {
        Target picture;
        /// Of the stretch that the picture holds whole; empty for none.
        std::string fingerprint;
        /// Of the stretch being drawn in the multisample buffer, and where its next piece starts.
        std::string drawing;
        std::size_t call = 0;
        std::size_t triangle = 0;
    };
    Layer _layer;
    /// A background that samples a picture, as a panorama of the sky does, is dearer than a copy of it. It is kept
    /// once it has been the same in two pictures: a view that turns would pay for its copy in every one.
    struct Background {
        Target picture;
        std::string kept;
        std::string last;
        /// It is let go with its material.
        std::weak_ptr<const Material> material;
    };
    Background _background;
    const Stretch* _layered = nullptr;
    /// The stretch to draw into the samples of the next multisampled one, where `IsDrawnInSamples`.
    const Stretch* _stageInSamples = nullptr;
    std::string _layeredFingerprint;
    bool _mayClipLayer = false;
    /// `WayOf` each call drawn.
    std::set<std::string> _ways;
    bool _isMultisampling = false;
    /// What a trial is resolved into, and what plain trials are drawn on.
    Target _trial;
    bool _hasResolved = false;
    std::optional<PixelRect> _clip;
    std::vector<ClipShape> _marked;
    std::shared_ptr<Material> _stencilOnly = std::make_shared<Material>("Unlit");
    RenderStats _counters;
    const bool _isSoftwareDriver;
    const int _batch;
    /// Tiles of the driver's that a batch must span to be drawn on all of its threads.
    const int _wideBatch;
    int _trianglesInHand = 0;
    bool _isHeapToGiveBack = false;
    /// The most triangles that a frame has drawn since the driver's scenes were last emptied, and whether they are to
    /// be emptied at rest.
    int _heaviestFrame = 0;
    bool _areDriverScenesToEmpty = false;
    int _scenesEmptied = 0;
    std::chrono::steady_clock::time_point _lastSentAhead;
    PixelRect _areaInHand;
    std::unique_ptr<__GLsync, void (*)(GLsync)> _batchDrawn{nullptr, glDeleteSync};

    std::shared_ptr<Texture> _white = std::make_shared<Texture>(Picture({1, 1}, Color::White));
    std::shared_ptr<const Mesh> _cover = std::make_shared<Mesh>(Shapes::Quad());
};

} // namespace VRK::Gl
