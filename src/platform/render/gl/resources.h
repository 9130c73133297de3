#pragma once

#include <unordered_map>

#include "platform/render/gl/handle.h"
#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace VRK::Gl {

/// A mesh's copy on the GPU.
class MeshCopy {
public:
    void Update(const Mesh& mesh);
    /// False when the mesh is not consistent, and must not be drawn.
    bool Bind() const;
    /// Whether it has been drawn whole, beyond the one triangle that gets the driver ready for it.
    bool IsDrawn() const { return _isDrawn; }
    void NoteDrawn() { _isDrawn = true; }
    /// What the driver holds for it.
    std::size_t Bytes() const { return _bytes; }
    /// GL_UNSIGNED_SHORT or GL_UNSIGNED_INT, and the bytes of each index.
    GLenum IndexType() const { return _indexType; }
    std::size_t IndexBytes() const { return _indexType == GL_UNSIGNED_SHORT ? 2 : 4; }

private:
    std::uint64_t _revision = 0;
    std::size_t _bytes = 0;
    bool _isConsistent = false;
    bool _isDrawn = false;
    GLenum _indexType = GL_UNSIGNED_INT;
    VertexArrayHandle _layout;
    BufferHandle _vertices;
    BufferHandle _indices;
};

/// A texture's copy on the GPU.
class TextureCopy {
public:
    /// Leaves it bound to the active unit.
    void Update(const Texture& texture);
    /// What draws into it. Made at the first call, and given a depth and stencil buffer when one is first needed.
    GLuint Framebuffer(bool needsDepth);
    /// What the driver holds for it, its levels and depth apart.
    std::size_t Bytes() const;

private:
    void Allocate(const Texture& texture);

    std::uint64_t _revision = 0;
    Vector2Int _size;
    PixelFormat _format = PixelFormat::Rgba;
    /// Whether its storage is that of a whole mipmap.
    bool _hasLevels = false;
    TextureHandle _texture;
    std::optional<FramebufferHandle> _framebuffer;
    std::optional<RenderbufferHandle> _depth;
};

/// Colour, depth and stencil with four samples a pixel, shared by all targets.
class MultisampleBuffer {
public:
    /// It grows to hold `size`.
    GLuint Framebuffer(Vector2Int size);
    /// What it holds; none until it is first asked for.
    Vector2Int Size() const { return _size; }

private:
    Vector2Int _size;
    FramebufferHandle _framebuffer;
    RenderbufferHandle _color;
    RenderbufferHandle _depth;
};

/// The GPU's copies of the meshes or textures that have been drawn. The originals know nothing of them.
template <class Original, class Copy>
class Copies {
public:
    /// Makes the copy, or brings it up to date.
    Copy& Of(const std::shared_ptr<const Original>& original) {
        auto found = _entries.find(original.get());
        // An expired entry was made for an earlier original at the same address.
        if (found == _entries.end() || found->second.original.expired()) {
            found = _entries.insert_or_assign(original.get(), Entry{original, Copy()}).first;
        }
        found->second.copy.Update(*original);
        return found->second.copy;
    }

    /// Whether it has a copy, which may be out of date.
    bool Has(const std::shared_ptr<const Original>& original) const { return Find(original) != nullptr; }

    /// Frees the copies whose originals are gone, and tells what they held.
    std::size_t Sweep() {
        std::size_t bytes = 0;
        std::erase_if(_entries, [&](const auto& entry) {
            const bool isGone = entry.second.original.expired();
            if (isGone) bytes += entry.second.copy.Bytes();
            return isGone;
        });
        return bytes;
    }

    /// Null where it has no copy.
    const Copy* Find(const std::shared_ptr<const Original>& original) const {
        const auto found = _entries.find(original.get());
        return found == _entries.end() || found->second.original.expired() ? nullptr : &found->second.copy;
    }

    int Count() const { return static_cast<int>(_entries.size()); }

private:
    struct Entry {
        std::weak_ptr<const Original> original;
        Copy copy;
    };

    std::unordered_map<const Original*, Entry> _entries;
};

} // namespace VRK::Gl
