#pragma once

#include <deque>

#include "platform/base/files.h"
#include "platform/bundle/bundle_content.h"
#include "platform/bundle/gltf/document.h"

namespace VRK::Gltf {

struct DecodedMesh;

/// Counts something that a file may ask for only so much of.
class Allowance {
public:
    Allowance(std::size_t limit, std::string_view kind) : _left(limit), _kind(kind) {}

    /// Throws when that much is not left. To be called before the memory is taken.
    void Spend(std::size_t amount);

private:
    std::size_t _left;
    std::string_view _kind;
};

/// A binary glTF file that is being read: its document, and checked ways to the bytes that the document points at.
/// Everything throws for what lies outside the file. The file's bytes must outlive it.
class Source {
public:
    /// Its compressed meshes are decoded by `DecodeMeshes`, before anything reads them.
    Source(std::string_view file, const BundleLimits& limits);
    /// The same, over a file that stays mapped while the source is read: `LetGo` gives back the pages of what has
    /// been copied or decoded out of it.
    Source(const MappedFile& file, const BundleLimits& limits);
    /// Reads only the document, and throws for what it asks for beyond the limits: quick, whatever the meshes hold.
    static void CheckDemandOf(std::string_view file, const BundleLimits& limits);

    const Document* operator->() const { return &_document; }
    const BundleLimits& Limits() const { return _limits; }
    Allowance& Memory() { return _memory; }

    std::string_view BytesOfView(Index view) const;
    std::string_view BytesOfImage(Index image) const;
    /// For bytes of the file that nothing reads again, as an image's once its copy is with the decoder: the file's
    /// pages that hold them are given back. A large model's images would otherwise be held twice until it is read.
    void LetGo(std::string_view bytes) const {
        if (_mapped) _mapped->LetGo(bytes);
    }
    /// Once: the accessors of its compressed meshes then read what they hold.
    void DecodeMeshes();

private:
    /// A buffer that lacks its bytes is refused only when something is read from it.
    struct HeldBuffer {
        std::string_view bytes;
        bool isWhole = true;
    };

    explicit Source(const BundleLimits& limits) : _limits(limits), _memory(limits.memory, "much memory") {}

    void ReadDocument(std::string_view json);
    /// Refuses nodes and draws beyond the limits before anything is decoded for them.
    void CheckDemand() const;
    std::string_view Embedded(const std::string& uri);
    /// Keeps decoded bytes as a buffer of their own, and returns its index.
    Index AddBuffer(Bytes bytes);
    Index AddAccessor(Bytes bytes, ComponentType componentType, std::string type, std::uint32_t count);
    void DecompressViews();
    void Decompress(Primitive& primitive, const CompressedMesh& compressed, const DecodedMesh& decoded);

    BundleLimits _limits;
    Allowance _memory;
    const MappedFile* _mapped = nullptr;
    Document _document;
    std::vector<HeldBuffer> _buffers;
    std::vector<std::string_view> _images;
    std::deque<Bytes> _decoded;
};

/// Returns a name, or throws for one so long that copies of it would be a burden.
const std::string& CheckedName(const std::string& name);
/// The text under a key of `extras`; empty when it is missing or of another kind.
std::string ExtraText(const Value& extras, std::string_view key);

} // namespace VRK::Gltf
