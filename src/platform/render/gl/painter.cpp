#include "platform/render/gl/painter.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>

#include "platform/base/heap.h"
#include "platform/base/log.h"
#include "platform/render/batch_renderer.h"
#include "platform/render/gl/software_driver.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK::Gl {
namespace {

GLenum ToGl(Comparison comparison) {
    return GL_NEVER + static_cast<int>(comparison) - static_cast<int>(Comparison::Never);
}

GLenum ToGl(BlendFactor factor) {
    constexpr std::array factors{GL_ZERO,
                                 GL_ONE,
                                 GL_DST_COLOR,
                                 GL_SRC_COLOR,
                                 GL_ONE_MINUS_DST_COLOR,
                                 GL_SRC_ALPHA,
                                 GL_ONE_MINUS_SRC_COLOR,
                                 GL_DST_ALPHA,
                                 GL_ONE_MINUS_DST_ALPHA,
                                 GL_SRC_ALPHA_SATURATE,
                                 GL_ONE_MINUS_SRC_ALPHA};
    return factors[static_cast<int>(factor)];
}

void Switch(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

void Apply(const RenderState& state) {
    Switch(GL_DEPTH_TEST, state.depthTest != Comparison::Always || state.writesDepth);
    glDepthFunc(ToGl(state.depthTest));
    glDepthMask(state.writesDepth);
    glColorMask(state.writesColor, state.writesColor, state.writesColor, state.writesColor);

    Switch(GL_BLEND, state.source != BlendFactor::One || state.destination != BlendFactor::Zero);
    glBlendFuncSeparate(ToGl(state.source), ToGl(state.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_CULL_FACE, state.culling != Culling::Off);
    glCullFace(state.culling == Culling::Front ? GL_FRONT : GL_BACK);

    Switch(GL_STENCIL_TEST, state.stencilTest != Comparison::Always || state.writesStencil);
    glStencilFunc(ToGl(state.stencilTest), state.stencil, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, state.writesStencil ? GL_REPLACE : GL_KEEP);
}

void Scissor(const PixelRect& area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

void ClearColor(const PixelRect& area, Color color) {
    Scissor(area);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth(const PixelRect& area) {
    Scissor(area);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Blit(GLuint from, GLuint to, const PixelRect& area, GLbitfield buffers = GL_COLOR_BUFFER_BIT) {
    const int right = area.x + area.width;
    const int top = area.y + area.height;
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, buffers, GL_NEAREST);
}

PixelRect WholeOf(const Target& target) {
    return {0, 0, target->Size().x, target->Size().y};
}

/// A software driver resolves some 30 pixels of four samples in the time that it draws a triangle.
std::size_t ResolveCost(const PixelRect& area) {
    constexpr int PixelsPerTriangle = 32;
    return static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height) / PixelsPerTriangle;
}

/// Sent ahead of the picture that shows it: a software driver takes tens of milliseconds over a picture of 1,024 by
/// 1,024 and its mipmaps.
bool IsLarge(const std::shared_ptr<Texture>& texture) {
    constexpr int LargeTexture = 512 * 512;
    return texture && !texture->GetPicture().Pixels().empty() && texture->Size().x * texture->Size().y >= LargeTexture;
}

} // namespace

Painter::Painter()
    : _isSoftwareDriver(IsSoftwareDriver()),
      _batch(_isSoftwareDriver ? SoftwareDriverBatchOn(SoftwareDriverThreads()) : std::numeric_limits<int>::max()),
      _wideBatch(SoftwareDriverThreads()) {}

void Painter::Prepare(View& view) {
    // A view that waits for the draft of a large mesh is drawn as at rest, and so is given no merged drafts either.
    bool mayMerge = view.isMoving;
    for (const Draw& draw : view.draws) {
        if (!mayMerge) break;
        if (draw.mesh && !draw.draft && _drafts.Of(draw.mesh) == nullptr) mayMerge = !_drafts.IsToCome(draw.mesh);
    }
    // Before culling, so that a merged draft stays the same while its meshes come into sight and leave it.
    MergeSmall(view, mayMerge);
    view.CullAndSort();
    JoinAlike(view);
    bool isWaiting = false;
    for (Draw& draw : view.draws) {
        if (draw.draft) {
            if (view.isMoving) draw.mesh = draw.draft;
        } else if (auto draft = _drafts.Of(draw.mesh); draft && view.isMoving) {
            draw.mesh = std::move(draft);
        } else if (view.isMoving) {
            isWaiting |= _drafts.IsToCome(draw.mesh);
            // Until its copy is there, it is drawn whole.
            if (auto small = _drafts.OfSmall(draw.mesh, view.AreaOf(draw))) draw.mesh = std::move(small);
        }
    }
    // Those of small meshes take little time and memory to make.
    if (view.isMoving && !isWaiting) _drafts.MakeNext();
    if (isWaiting) {
        // Until then it is drawn as at rest, which takes the driver no more memory than the pictures at rest took:
        // the whole meshes drawn without multisampling took it 12 MB more for the library's brain, on top of what
        // the drafts take to make.
        _drafts.MakeNext();
        view.isMoving = false;
    }
    if (view.background) view.draws.insert(view.draws.begin(), Covering(view.background));
}

void Painter::SendAhead(double seconds) {
    std::ranges::move(Texture::TakeSentAhead(), std::back_inserter(_ahead));
    if (_ahead.empty()) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // In the order that they were handed over, which is that of the meshes that show them.
    std::erase_if(_ahead, [&](const std::weak_ptr<Texture>& held) {
        const std::shared_ptr<Texture> texture = held.lock();
        if (!texture) return true;
        if (texture->IsToCome() || std::chrono::steady_clock::now() >= end) return false;
        _textures.Of(texture);
        _lastSentAhead = std::chrono::steady_clock::now();
        return true;
    });
    _isHeapToGiveBack |= _ahead.empty();
}

void Painter::GiveBackHeap() {
    // It takes the heap's lock for up to a few tens of milliseconds: not while a model's pictures are still coming, as
    // when the decoder falls behind for a moment, nor while its first pictures are drawn.
    constexpr auto Settled = std::chrono::milliseconds(500);
    // Heavy pictures take the driver's scenes up one after another, so that emptying them between two, as bodies that
    // creep at rest have them drawn, would only spend two passes over the multisample buffer on each: they are emptied
    // once the pictures are light again. Emptied half a second after the last heavy one, they took a viewer at rest
    // 2.2 % of a core.
    if (_areDriverScenesToEmpty && _counters.triangles < SoftwareDriverBatch) {
        _areDriverScenesToEmpty = false;
        EmptyDriverScenes();
    }
    if (!_isHeapToGiveBack || std::chrono::steady_clock::now() - _lastSentAhead < Settled) return;
    _isHeapToGiveBack = false;
    ReleaseUnusedMemory();
}

void Painter::Paint(const Target& target, std::span<const Stretch> stretches) {
    WaitForPictures(stretches);
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        if (!stretch.multisampled.IsEmpty()) {
            PaintMultisampled(target, stretch);
        } else if (i + 1 < stretches.size() && IsDrawnInSamples(stretch, stretches[i + 1])) {
            PaintAround(target, stretch, Clipped(stretches[i + 1].multisampled.Intersection(WholeOf(target))));
            _stageInSamples = &stretch;
        } else {
            PaintStretch(target, stretch);
        }
    }
    _stageInSamples = nullptr;
}

bool Painter::IsDrawnInSamples(const Stretch& stretch, const Stretch& next) const {
    const View& view = *stretch.view;
    if (next.multisampled.IsEmpty() || &next == _layered || next.view != &view || !stretch.beginsView ||
        view.clearColor || stretch.calls.size() != 1)
        return false;
    const Call& call = stretch.calls.front();
    const Draw& draw = *call.draw;
    const RenderState& state = call.state;
    const bool isPlainBackground = draw.coversView && draw.material == view.background && !IsPictured(*draw.material);
    const bool isOpaque = state.source == BlendFactor::One && state.destination == BlendFactor::Zero &&
                          state.writesColor && !state.UsesDepth() && draw.clip.empty();
    return isPlainBackground && isOpaque;
}

void Painter::PaintAround(const Target& target, const Stretch& stretch, const PixelRect& hole) {
    const std::optional<PixelRect> clip = _clip;
    const PixelRect whole = Clipped(WholeOf(target));
    const int right = hole.x + hole.width, top = hole.y + hole.height;
    const PixelRect bands[] = {
        {whole.x, whole.y, whole.width, hole.y - whole.y},
        {whole.x, top, whole.width, whole.y + whole.height - top},
        {whole.x, hole.y, hole.x - whole.x, hole.height},
        {right, hole.y, whole.x + whole.width - right, hole.height},
    };
    for (const PixelRect& band : bands) {
        _clip = band.Intersection(whole);
        if (!_clip->IsEmpty()) PaintStretch(target, stretch);
    }
    _clip = clip;
}

void Painter::PaintStretch(const Target& target, const Stretch& stretch) {
    const View& view = *stretch.view;
    const bool needsDepth = std::ranges::any_of(
        stretch.calls, [](const Call& call) { return call.state.UsesDepth() || !call.draw->clip.empty(); });
    const PixelRect viewport = Clipped(view.viewport);
    if (viewport.IsEmpty()) return;
    const GLuint framebuffer = FramebufferOf(target, needsDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (stretch.beginsView && view.clearColor) ClearColor(viewport, *view.clearColor);
    // One that goes on with its view's calls keeps the depth that those before it left.
    if (needsDepth && stretch.beginsView) ClearDepth(viewport);
    _marked.clear();
    for (const Call& call : stretch.calls) {
        const bool isBackground = stretch.beginsView && &call == &stretch.calls.front() && view.background &&
                                  call.draw->material == view.background;
        if (isBackground) {
            PaintBackground(target, framebuffer, view, call);
        } else {
            Submit(view, call, target.get());
        }
    }
}

void Painter::PaintBackground(const Target& target, GLuint framebuffer, const View& view, const Call& call) {
    if (!IsPictured(*view.background)) return Submit(view, call, target.get());

    std::string fingerprint;
    AddBackgroundToFingerprint(view, call, fingerprint);
    Target& kept = _background.picture;
    if (fingerprint == _background.kept && kept && kept->Size() == target->Size()) {
        // Its pixels as they are: a copy that a software driver makes in a fraction of the time that drawing them
        // over the whole view takes it.
        Blit(FramebufferOf(kept), framebuffer, Clipped(call.area));
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        return;
    }

    Submit(view, call, target.get());
    // A picture drawn only in part would hold another's pixels elsewhere.
    if (fingerprint != std::exchange(_background.last, fingerprint) || _clip) return;
    if (!kept || kept->Size() != target->Size()) kept = std::make_shared<RenderTexture>(target->Size());
    Blit(framebuffer, FramebufferOf(kept), view.viewport.Intersection(WholeOf(target)));
    _background.kept = std::move(fingerprint);
    _background.material = view.background;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void Painter::PaintMultisampled(const Target& target, const Stretch& stretch) {
    if (&stretch == _layered) return PaintLayered(target, stretch);
    const PixelRect area = Clipped(stretch.multisampled.Intersection(WholeOf(target)));
    if (area.IsEmpty()) return;
    const GLuint resolved = FramebufferOf(target);
    const GLuint samples = Samples(target->Size());

    glBindFramebuffer(GL_FRAMEBUFFER, samples);
    _marked.clear();
    _isMultisampling = true;
    // What lies under the calls clears the depth and stencil as it covers their samples, in one pass over them: at the
    // far end of the depth range, where a clear leaves it.
    glDepthRangef(1, 1);
    if (const Stretch* under = std::exchange(_stageInSamples, nullptr)) {
        Call call = under->calls.front();
        call.area = area;
        Submit(*under->view, ClearingDepth(call), target.get());
    } else {
        DrawCopy(target, area, false, false, true);
    }
    glDepthRangef(0, 1);
    for (const Call& call : stretch.calls) Submit(*stretch.view, call, target.get());
    _isMultisampling = false;
    Blit(samples, resolved, area);
    _hasResolved = true;
    _counters.multisampledPixels += area.width * area.height;
}

void Painter::PaintLayered(const Target& target, const Stretch& stretch) {
    const PixelRect area = Clipped(stretch.multisampled.Intersection(WholeOf(target)));
    if (area.IsEmpty()) return;
    if (_layer.fingerprint != _layeredFingerprint || !_layer.picture || _layer.picture->Size() != target->Size()) {
        // Elsewhere it holds another picture's calls, unless it holds the last picture's.
        const std::optional<PixelRect> clip = std::exchange(_clip, _mayClipLayer ? _clip : std::nullopt);
        // Pieces are drawn whole, so only a whole one goes on where they left off.
        if (_clip) _layer.drawing.clear();
        DrawLayer(target, stretch, _layeredFingerprint, std::numeric_limits<int>::max());
        _clip = clip;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    DrawCopy(_layer.picture, area, false, true);
    _counters.multisampledPixels += area.width * area.height;
}

bool Painter::CanLayer(const Stretch& stretch) {
    return !stretch.multisampled.IsEmpty() && std::ranges::all_of(stretch.calls, [](const Call& call) {
        const RenderState& state = call.state;
        // The shaders write an alpha of 1 where they do not blend.
        const bool isOpaque = state.source == BlendFactor::One && state.destination == BlendFactor::Zero;
        const bool isOver = (state.source == BlendFactor::SrcAlpha || state.source == BlendFactor::One) &&
                            state.destination == BlendFactor::OneMinusSrcAlpha;
        return !state.writesColor || isOpaque || isOver;
    });
}

void Painter::SetLayer(const Stretch* stretch, std::string fingerprint, bool mayClip) {
    _layered = stretch;
    _layeredFingerprint = std::move(fingerprint);
    _mayClipLayer = mayClip;
}

bool Painter::IsFirstPictureOf(const Stretch& stretch) const {
    return std::ranges::any_of(stretch.calls, [&](const Call& call) {
        const MeshCopy* copy = _meshes.Find(call.draw->mesh);
        return !copy || !copy->IsDrawn();
    });
}

bool Painter::DrawLayer(const Target& like, const Stretch& stretch, const std::string& fingerprint, int triangles) {
    const PixelRect area = Clipped(stretch.multisampled.Intersection(WholeOf(like)));
    const GLuint samples = _multisample.Framebuffer(like->Size());
    glBindFramebuffer(GL_FRAMEBUFFER, samples);
    if (_layer.drawing != fingerprint) {
        _layer = {
            .picture = std::move(_layer.picture), .fingerprint = std::move(_layer.fingerprint), .drawing = fingerprint};
        ClearDepth(area);
        ClearColor(area, Color::Clear);
    }
    // The stencil may have been marked on another buffer since the last piece.
    _marked.clear();
    _isMultisampling = true;
    std::size_t drawn = 0;
    const auto most = static_cast<std::size_t>(triangles);
    while (_layer.call < stretch.calls.size() && drawn < most) {
        const Call& call = stretch.calls[_layer.call];
        const std::size_t count = TrianglesOf(*call.draw);
        const std::size_t part = std::min(count - std::min(count, _layer.triangle), most - drawn);
        if (part > 0) Submit(*stretch.view, call, _layer.picture.get(), {}, false, {_layer.triangle, part});
        drawn += part;
        _layer.triangle += part;
        if (_layer.triangle >= count) {
            ++_layer.call;
            _layer.triangle = 0;
        }
    }
    _isMultisampling = false;
    if (_layer.call < stretch.calls.size() || (drawn > 0 && drawn + ResolveCost(area) > most)) return false;

    if (!_layer.picture || _layer.picture->Size() != like->Size())
        _layer.picture = std::make_shared<RenderTexture>(like->Size());
    Blit(samples, FramebufferOf(_layer.picture), area);
    _layer.fingerprint = fingerprint;
    _layer.drawing.clear();
    _hasResolved = true;
    return true;
}

std::size_t Painter::CostOf(const Stretch& stretch, const Target& like) {
    std::size_t triangles = 0;
    for (const Call& call : stretch.calls) triangles += TrianglesOf(*call.draw);
    return triangles + ResolveCost(stretch.multisampled.Intersection(WholeOf(like)));
}

GLuint Painter::Samples(Vector2Int size) {
    _layer.drawing.clear();
    return _multisample.Framebuffer(size);
}

void Painter::Clear(const Target& target, Color color, bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target, withDepth));
    ClearColor(Clipped(WholeOf(target)), color);
    if (withDepth) ClearDepth(Clipped(WholeOf(target)));
}

void Painter::Copy(const Target& from, const Target& to, bool withDepth) {
    if (!withDepth) return Blit(FramebufferOf(from), to ? FramebufferOf(to) : 0, Clipped(WholeOf(from)));
    Blit(FramebufferOf(from, true), FramebufferOf(to, true), Clipped(WholeOf(from)),
         GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Painter::CopyAsGrey(const Target& from, const Target& to) {
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(to));
    DrawCopy(from, Clipped(WholeOf(from)), true);
}

Picture Painter::Read(const Target& target) {
    Picture picture(target->Size());
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
    glReadPixels(0, 0, picture.Width(), picture.Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    return picture;
}

bool Painter::IsReadyFor(std::span<const Stretch> stretches) {
    for (const Stretch& stretch : stretches) {
        const bool isMultisampled = !stretch.multisampled.IsEmpty();
        if (isMultisampled && !_hasResolved) return false;
        for (const Call& call : stretch.calls) {
            const Program* program = ProgramFor(*call.draw, *call.pass, Lighting(*stretch.view, call.draw->layer));
            if (!program || call.area.IsEmpty()) continue;
            if (!_ways.contains(WayOf(call, *program, isMultisampled))) return false;
            if (std::ranges::any_of(program->TexturesOf(*call.draw), [&](const auto& texture) {
                    return texture && (texture->IsToCome() || (IsLarge(texture) && !_textures.Has(texture)));
                }))
                return false;
        }
    }
    return true;
}

bool Painter::GetReadyFor(const Target& target, std::span<const Stretch> stretches, double seconds) {
    auto last = std::chrono::steady_clock::now();
    const auto end = last + std::chrono::duration<double>(seconds);
    // A piece is not begun that would take as long as the longest yet and end after the time.
    std::chrono::steady_clock::duration longest{};
    const auto isDue = [&] {
        const auto now = std::chrono::steady_clock::now();
        longest = std::max(longest, now - std::exchange(last, now));
        return now + longest >= end;
    };
    const std::optional<PixelRect> clip = _clip;
    const auto finish = [&](bool isReady) {
        _clip = clip;
        _isMultisampling = false;
        // The stencil that the trials marked is not that of any stretch.
        _marked.clear();
        return isReady;
    };
    // All at once, before the time runs out on the first: they are decoded meanwhile, while the driver gets ready.
    for (const auto& texture : TexturesToCome(stretches)) texture->Want();
    bool isReady = true;
    for (const Stretch& stretch : stretches) {
        const bool isMultisampled = !stretch.multisampled.IsEmpty();
        if (isMultisampled && !_hasResolved) {
            TryResolve(target);
            if (isDue()) return finish(false);
        }
        for (const Call& call : stretch.calls) {
            const Program* program = ProgramFor(*call.draw, *call.pass, Lighting(*stretch.view, call.draw->layer));
            if (!program || call.area.IsEmpty()) continue;
            bool isComing = false;
            for (const std::shared_ptr<Texture>& texture : program->TexturesOf(*call.draw)) {
                if (texture && texture->IsToCome()) {
                    // Sent in a later call, once it has arrived; it is not waited for here.
                    isComing = true;
                    continue;
                }
                if (!IsLarge(texture) || _textures.Has(texture)) continue;
                _textures.Of(texture);
                if (isDue()) return finish(false);
            }
            // Tried once its textures are there: the driver's code for a way of drawing depends on their formats.
            if (isComing) {
                isReady = false;
                continue;
            }
            std::string way = WayOf(call, *program, isMultisampled);
            if (_ways.contains(way)) continue;
            // A plain trial's pixel lies outside its picture of one pixel: the driver compiles all the same.
            glBindFramebuffer(GL_FRAMEBUFFER, isMultisampled ? Samples(target->Size()) : FramebufferOf(Trial(), true));
            _isMultisampling = isMultisampled;
            _clip = PixelRect{call.area.x, call.area.y, 1, 1};
            Submit(*stretch.view, call, nullptr, {}, true);
            // Tried once, even where the call turned out not to draw.
            _ways.insert(std::move(way));
            if (isDue()) return finish(false);
        }
    }
    return finish(isReady);
}

std::vector<std::shared_ptr<Texture>> Painter::TexturesToCome(std::span<const Stretch> stretches) {
    std::vector<std::shared_ptr<Texture>> toCome;
    for (const Stretch& stretch : stretches) {
        for (const Call& call : stretch.calls) {
            for (const auto& [property, value] : call.draw->material->Properties()) {
                const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
                if (texture && *texture && (*texture)->IsToCome()) toCome.push_back(*texture);
            }
        }
    }
    return toCome;
}

void Painter::WaitForPictures(std::span<const Stretch> stretches) {
    const std::vector<std::shared_ptr<Texture>> toCome = TexturesToCome(stretches);
    for (const auto& texture : toCome) texture->Want();
    for (const auto& texture : toCome) {
        texture->WaitForPicture();
        // Sent at once, which lets its picture go and makes room for the next.
        _textures.Of(texture);
    }
}

bool Painter::WarmUp(const Target& like) {
    const Vector2Int size = like->Size();
    if (_multisample.Size() != glm::max(_multisample.Size(), size)) {
        // Clearing it all has the driver take the memory now rather than in the first picture.
        glBindFramebuffer(GL_FRAMEBUFFER, Samples(size));
        ClearDepth(WholeOf(like));
        ClearColor(WholeOf(like), Color::Black);
        return true;
    }
    if (_hasResolved) return false;
    TryResolve(like);
    return true;
}

void Painter::TryResolve(const Target& like) {
    if (_hasResolved) return;
    const PixelRect pixel{0, 0, 1, 1};
    const GLuint samples = Samples(like->Size());
    glBindFramebuffer(GL_FRAMEBUFFER, samples);
    _isMultisampling = true;
    glDepthRangef(1, 1);
    DrawCopy(like, pixel, false, false, true);
    glDepthRangef(0, 1);
    _isMultisampling = false;
    Blit(samples, FramebufferOf(Trial()), pixel);
    // And laying a layer over a picture.
    glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(Trial()));
    DrawCopy(like, pixel, false, true);
    _hasResolved = true;
}

const Target& Painter::Trial() {
    if (!_trial) _trial = std::make_shared<RenderTexture>(Vector2Int(1));
    return _trial;
}

void Painter::Finish() {
    glFinish();
    _trianglesInHand = 0;
    _areaInHand = {};
    _batchDrawn.reset();
}

void Painter::MergeSmall(View& view, bool mayMerge) {
    // The frame's own time, where there is a runtime: on a virtual clock, a mesh stands as long as its frames say.
    const double now = Runtime::Exists()
                           ? Time::RealNow()
                           : std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    const auto isStill = [&](const Draw& draw) {
        const auto place = _stillPlaces.find({draw.mesh.get(), draw.transform});
        return place != _stillPlaces.end() && now - place->second.since >= StillFor;
    };
    const std::vector<std::vector<std::size_t>> groups = Drafts::Mergeable(view.draws, isStill);
    for (const Draw& draw : view.draws) {
        if (Drafts::MayMerge(draw))
            _stillPlaces.try_emplace({draw.mesh.get(), draw.transform}, StillPlace{.since = now}).first->second.age = 0;
    }
    std::vector<bool> isLeftOut(view.draws.size());
    std::vector<const Draw*> members;
    for (const std::vector<std::size_t>& group : groups) {
        members.clear();
        for (const std::size_t member : group) members.push_back(&view.draws[member]);
        // Until it is there, they are drawn as they are.
        std::shared_ptr<const Mesh> draft = _drafts.OfMerged(members);
        if (!mayMerge || !draft) continue;
        // In the place of the first, with its material; the draft lies in the world.
        Draw& first = view.draws[group.front()];
        first.mesh = draft;
        first.draft = std::move(draft);
        first.transform = Matrix4();
        first.subMesh = Draw::WholeMesh;
        first.sortPoint.reset();
        first.change.reset();
        first.opaqueAreas.clear();
        for (const std::size_t member : group) isLeftOut[member] = member != group.front();
    }
    if (std::ranges::find(isLeftOut, true) == isLeftOut.end()) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < view.draws.size(); ++i) {
        if (!isLeftOut[i]) view.draws[kept++] = std::move(view.draws[i]);
    }
    view.draws.resize(kept);
}

void Painter::JoinAlike(View& view) {
    for (Draw& draw : view.draws) {
        if (!draw.canJoin) continue;
        const auto [place, isNew] = _joinedPlaces.try_emplace(draw.mesh.get(), Place{draw.transform});
        if (!isNew && place->second.transform != draw.transform) draw.canJoin = false;
        place->second = {draw.transform};
    }
    const std::vector<std::vector<std::size_t>> runs = JoinableRuns(view);
    if (runs.empty()) return;
    std::vector<bool> isLeftOut(view.draws.size());
    for (const std::vector<std::size_t>& run : runs) {
        std::string key;
        std::vector<std::pair<const MeshData*, Matrix4>> parts;
        for (const std::size_t member : run) {
            const Draw& draw = view.draws[member];
            const auto address = reinterpret_cast<std::uintptr_t>(draw.mesh.get());
            const std::uint64_t revision = draw.mesh->Revision();
            key.append(reinterpret_cast<const char*>(&address), sizeof(address))
                .append(reinterpret_cast<const char*>(&revision), sizeof(revision))
                .append(reinterpret_cast<const char*>(&draw.transform), sizeof(draw.transform));
            parts.emplace_back(&draw.mesh->Data(), draw.transform);
            if (member != run.back()) isLeftOut[member] = true;
        }
        Joint& joint = _joints[key];
        if (!joint.mesh) joint.mesh = std::make_shared<Mesh>(Joined(parts));
        joint.age = 0;

        Draw& last = view.draws[run.back()];
        last.mesh = joint.mesh;
        last.transform = Matrix4();
        last.sortPoint.reset();
        last.change.reset();
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < view.draws.size(); ++i) {
        if (!isLeftOut[i]) view.draws[kept++] = std::move(view.draws[i]);
    }
    view.draws.resize(kept);
}

void Painter::Sweep() {
    _variants.clear();
    // Kept over the sweeps of one frame: that of a texture drawn into, and the frame's own.
    for (auto joint = _joints.begin(); joint != _joints.end();) {
        joint = ++joint->second.age > 2 ? _joints.erase(joint) : std::next(joint);
    }
    for (auto place = _joinedPlaces.begin(); place != _joinedPlaces.end();) {
        place = ++place->second.age > 2 ? _joinedPlaces.erase(place) : std::next(place);
    }
    for (auto place = _stillPlaces.begin(); place != _stillPlaces.end();) {
        place = ++place->second.age > 2 ? _stillPlaces.erase(place) : std::next(place);
    }
    if (_background.picture && _background.material.expired()) _background = {};
    _drafts.Sweep();
    _closed.Sweep();
    const std::size_t letGo = _meshes.Sweep() + _textures.Sweep();
    if (!_isSoftwareDriver) return;
    _heaviestFrame = std::max(_heaviestFrame, _counters.triangles);
    if (letGo >= SoftwareDriverHoldWorthEmptying) {
        EmptyDriverScenes();
    } else if (letGo > 0 && _heaviestFrame >= SoftwareDriverBatch) {
        // A scene that the light frames at rest do not take up again would keep it until the next heavy picture.
        _areDriverScenesToEmpty = true;
    }
}

void Painter::EmptyDriverScenes() {
    _heaviestFrame = 0;
    ++_scenesEmptied;
    if (_multisample.Size() == Vector2Int()) return;
    // The driver takes up a scene again only where those before it are busy: clearing the multisample buffer keeps
    // the first busy while each of the others is taken up for a clear of one pixel, which lets go of what it held.
    // Twice, in case the first clear is done before all have been taken up.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    for (int round = 0; round < 2; ++round) {
        glBindFramebuffer(GL_FRAMEBUFFER, Samples(_multisample.Size()));
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glFlush();
        glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(Trial()));
        for (int scene = 1; scene < SoftwareDriverScenes; ++scene) {
            glClear(GL_COLOR_BUFFER_BIT);
            glFlush();
        }
    }
    glFinish();
}

RenderStats Painter::Stats() const {
    RenderStats stats = _counters;
    stats.meshes = _meshes.Count();
    stats.textures = _textures.Count();
    stats.programs = static_cast<int>(_programs.size());
    stats.driverScenesEmptied = _scenesEmptied;
    return stats;
}

void Painter::DrawCopy(const Target& from, const PixelRect& area, bool isGrey, bool isLaidOver, bool clearsDepth) {
    const auto material = std::make_shared<Material>("Copy");
    material->Set("_MainTex", from);
    material->SetKeyword("GREY", isGrey);

    const Draw draw = Covering(material);
    const ShaderPass& pass = material->GetShader().passes.front();
    RenderState state = pass.StateFor(*material);
    if (isLaidOver) {
        // Its colours are premultiplied.
        state.source = BlendFactor::One;
        state.destination = BlendFactor::OneMinusSrcAlpha;
    }
    const Call call{&draw, &pass, state, area};
    Submit({.viewport = WholeOf(from)}, clearsDepth ? ClearingDepth(call) : call, nullptr);
}

Call Painter::ClearingDepth(Call call) {
    call.state.depthTest = Comparison::Always;
    call.state.writesDepth = true;
    call.state.stencilTest = Comparison::Always;
    call.state.stencil = 0;
    call.state.writesStencil = true;
    return call;
}

std::size_t Painter::TrianglesOf(const Draw& draw) {
    const Mesh& mesh = *draw.mesh;
    return (draw.subMesh == Draw::WholeMesh ? mesh.Data().indices.size() : mesh.IndicesOf(draw.subMesh).size()) / 3;
}

void Painter::Submit(const View& view, const Call& call, const Texture* target, std::optional<StencilStep> stencil,
                     bool isTrial, Triangles part) {
    const PixelRect area = Clipped(call.area);
    if (area.IsEmpty()) return;
    const Draw& draw = *call.draw;
    // A clipped pass gives up a stencil test of its own: the clip's is the one that counts.
    if (!draw.clip.empty() && !stencil) {
        MarkClip(view, draw, target);
        stencil = {GL_EQUAL, static_cast<int>(draw.clip.size()), GL_KEEP};
    } else if (call.state.writesStencil) {
        _marked.clear();
    }
    const Mesh& mesh = *draw.mesh;
    const Lighting lighting(view, draw.layer);
    const Program* program = ProgramFor(draw, *call.pass, lighting);
    MeshCopy& copy = _meshes.Of(draw.mesh);
    if (!program || !copy.Bind()) return;

    // GL leaves it undefined what a texture holds while it is being drawn into.
    program->Use(view, draw, lighting, [&](const std::shared_ptr<Texture>& texture) {
        _textures.Of(texture && texture.get() != target ? texture : _white);
    });
    const bool isFrontsOnly = !stencil && ShowsOnlyFronts(view, call);
    if (isFrontsOnly) {
        RenderState state = call.state;
        state.culling = Culling::Back;
        Apply(state);
    } else {
        Apply(call.state);
    }
    if (stencil) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(stencil->test, stencil->value, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, stencil->onPass);
    }
    glFrontFace(glm::determinant(glm::mat3(draw.transform)) < 0 ? GL_CCW : GL_CW);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.width, view.viewport.height);
    Scissor(area);

    auto indices = draw.subMesh == Draw::WholeMesh ? std::span(mesh.Data().indices) : mesh.IndicesOf(draw.subMesh);
    if (isTrial) part = {.count = 1};
    const std::size_t first = std::min(indices.size(), part.first * 3);
    indices = indices.subspan(first, std::min((indices.size() - first) / 3, part.count) * 3);
    const auto drawIndices = [&](std::span<const std::uint32_t> some) {
        if (some.empty()) return;
        const auto offset = (some.data() - mesh.Data().indices.data()) * copy.IndexBytes();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(some.size()), copy.IndexType(),
                       reinterpret_cast<const void*>(offset));
    };
    const auto triangles = static_cast<int>(indices.size() / 3);
    // The driver sets up all of a call's triangles on this thread before its own threads fill any of them. A large
    // call over many tiles goes in halves, the first handed over at once: they fill it while the second is set up.
    const bool isHalved = !isTrial && triangles / 2 >= _batch && IsWide(area);
    const std::size_t half = isHalved ? indices.size() / 6 * 3 : 0;
    drawIndices(indices.first(half));
    if (isHalved) {
        glFlush();
        ++_counters.batchesFlushed;
    }
    drawIndices(indices.subspan(half));
    if (isTrial) return;
    copy.NoteDrawn();
    _ways.insert(WayOf(call, *program, _isMultisampling));
    ++_counters.drawCalls;
    _counters.triangles += triangles;
    if (isFrontsOnly) _counters.frontsOnlyTriangles += triangles;
    Pace(triangles, area);
}

bool Painter::ShowsOnlyFronts(const View& view, const Call& call) {
    const RenderState& state = call.state;
    const Draw& draw = *call.draw;
    // Drawn from both sides, opaque and nearest first, by a shader that leaves no pixel out and no vertex elsewhere.
    const bool isOpaque = state.writesColor && state.source == BlendFactor::One &&
                          state.destination == BlendFactor::Zero && !state.writesStencil;
    const bool isNearestFirst =
        state.writesDepth && (state.depthTest == Comparison::Less || state.depthTest == Comparison::LessOrEqual);
    if (state.culling != Culling::Off || !isOpaque || !isNearestFirst || !draw.clip.empty() || draw.coversView ||
        draw.worldMargin != 0 || draw.pixelMargin != 0 || draw.material->HasKeyword("_ALPHATEST_ON"))
        return false;
    // Wholly beyond the near plane: the eye is outside it, and the plane cuts none of it away.
    const Matrix4 toClip = view.projection * view.worldToView * draw.transform;
    for (const Vector3& corner : draw.mesh->TrueBounds().Corners()) {
        const Vector4 at = toClip * Vector4(corner, 1);
        if (!(at.w > 0 && at.z > -at.w)) return false;
    }
    return _closed.AreClosed(draw.mesh, draw.subMesh);
}

void Painter::MarkClip(const View& view, const Draw& draw, const Texture* target) {
    if (_marked == draw.clip) return;
    const PixelRect area = Clipped(view.LimitOf(draw));
    if (area.IsEmpty()) return;
    Scissor(area);
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);

    const ShaderPass& pass = _stencilOnly->GetShader().passes.front();
    RenderState state = pass.StateFor(*_stencilOnly);
    state.depthTest = Comparison::Always;
    state.writesDepth = false;
    state.writesColor = false;
    state.source = BlendFactor::One;
    state.destination = BlendFactor::Zero;
    state.culling = Culling::Off;
    for (std::size_t i = 0; i < draw.clip.size(); ++i) {
        const Draw shape{.mesh = draw.clip[i].mesh, .material = _stencilOnly, .transform = draw.clip[i].transform};
        Submit(view, {&shape, &pass, state, area, area}, target, StencilStep{GL_EQUAL, static_cast<int>(i), GL_INCR});
    }
    _marked = draw.clip;
}

std::string Painter::WayOf(const Call& call, const Program& program, bool isMultisampled) {
    const Draw& draw = *call.draw;
    const RenderState& state = call.state;
    // A clipped call tests the stencil in place of its own state.
    std::string way = fmt::format("{}{}:{}{}{}{}{}{}{}{}{}", isMultisampled ? "samples " : "",
                                  static_cast<const void*>(&program), static_cast<int>(state.depthTest),
                                  state.writesDepth, state.writesColor, static_cast<int>(state.source),
                                  static_cast<int>(state.destination), static_cast<int>(state.culling),
                                  static_cast<int>(state.stencilTest), state.writesStencil, draw.clip.empty());
    // The driver's code reads each texture in a way of its own for its format, filter and wraps.
    for (const auto& [name, value] : draw.material->Properties()) {
        const auto* texture = std::get_if<std::shared_ptr<Texture>>(&value);
        if (!texture) continue;
        if (!*texture) {
            way += ":none";
            continue;
        }
        const Sampling sampling = (*texture)->GetSampling();
        const Vector2Int size = (*texture)->Size();
        way += fmt::format(":{}{}{}{}{}{}", static_cast<int>((*texture)->Format()), static_cast<int>(sampling.filter),
                           static_cast<int>(sampling.wrapU), static_cast<int>(sampling.wrapV),
                           std::has_single_bit(static_cast<unsigned>(size.x)),
                           std::has_single_bit(static_cast<unsigned>(size.y)));
    }
    return way;
}

const Program* Painter::ProgramFor(const Shader& shader, std::string defines) {
    const auto [entry, isNew] = _programs.try_emplace({&shader, std::move(defines)});
    std::optional<Program>& program = entry->second;
    if (isNew) Guarded([&] { program.emplace(shader, entry->first.second); });
    return program ? &*program : nullptr;
}

const Program* Painter::ProgramFor(const Draw& draw, const ShaderPass& pass, const Lighting& lighting) {
    const MeshData& mesh = draw.mesh->Data();
    const unsigned channels = (mesh.normals.empty() ? 0u : 1u) | (mesh.colors.empty() ? 0u : 2u) |
                              (lighting.count > 1 ? 4u : 0u) | (lighting.places[0].w != 0 ? 8u : 0u);
    const Variant variant{draw.material, draw.material->Revision(), &pass, channels};
    const auto [entry, isNew] = _variants.try_emplace(variant, nullptr);
    if (isNew) entry->second = ProgramFor(draw.material->GetShader(), DefinesFor(draw, pass, lighting));
    return entry->second;
}

GLuint Painter::FramebufferOf(const Target& target, bool needsDepth) {
    return _textures.Of(target).Framebuffer(needsDepth);
}

void Painter::Pace(int triangles, const PixelRect& area) {
    _trianglesInHand += triangles;
    _areaInHand = _areaInHand.IsEmpty() ? area : _areaInHand.Union(area);
    if (_trianglesInHand < _batch) return;
    if (!IsWide(_areaInHand) && _trianglesInHand < SoftwareDriverNarrowBatch) return;

    if (_batchDrawn) glClientWaitSync(_batchDrawn.get(), 0, GL_TIMEOUT_IGNORED);
    _batchDrawn.reset(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    ++_counters.batchesFlushed;
    _trianglesInHand = 0;
    _areaInHand = {};
}

bool Painter::IsWide(const PixelRect& area) const {
    const auto tiles = [](int pixels) { return (pixels + SoftwareDriverTile - 1) / SoftwareDriverTile; };
    return tiles(area.width) * tiles(area.height) >= _wideBatch;
}

Draw Painter::Covering(std::shared_ptr<const Material> material) const {
    return {.mesh = _cover, .material = std::move(material), .needsAntialiasing = false, .coversView = true};
}

} // namespace VRK::Gl
