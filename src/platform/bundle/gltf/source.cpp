/*
 * Reads a glTF binary into a document and gives out the bytes of its views and images. The
 * constructor parses the JSON and checks its demands before it gathers any data, then decompresses
 * views, then finds the images, which may lie in those views. DecodeMeshes is a later step that
 * swaps compressed primitives for plain accessors, so that readers meet one kind only. Buffers are
 * held as views into the file or into _decoded, so the file must outlive the source and the
 * entries of _decoded must stay in place.
 */
#include "platform/bundle/gltf/source.h"

#include <algorithm>

#include "platform/base/base64.h"
#include "platform/base/byte_reader.h"
#include "platform/base/strings.h"
#include "platform/bundle/gltf/compression.h"
#include "platform/serial/json.h"

namespace VRK::Gltf {

namespace {

// Counted in bytes. It also bounds the texts of extras, which ExtraText passes through
// CheckedName.
constexpr std::size_t MaxNameLength = 1024;

struct Chunks {
    std::string_view json;
    std::string_view binary;
};

// The header is 12 bytes: the mark, the version and the whole length, read in that order. The
// chunks follow, each with a size, a type of four bytes and its data.
Chunks SplitIntoChunks(std::string_view file) {
    using namespace std::string_view_literals;

    if (file.empty()) throw Error("The file is empty");
    ByteReader header(file);
    if (header.TakeAtMost(4) != "glTF") throw Error("The file is not a glTF binary");
    if (header.Read<std::uint32_t>() != 2) throw Error("The file is not of glTF version 2");

    // Reading is confined to the length that the header states, so bytes after it are ignored. The
    // second reader starts again at the front, hence the 12 bytes skipped next.
    ByteReader reader(ByteReader(file).Take(header.Read<std::uint32_t>()));
    reader.Take(12);
    const auto chunk = [&](std::string_view wantedType) {
        const auto size = reader.Read<std::uint32_t>();
        const std::string_view type = reader.Take(4);
        const std::string_view bytes = reader.Take(size);
        // A chunk of another type reads as empty, though it has been stepped over.
        return type == wantedType ? bytes : "";
    };
    // The type's fourth character is a zero byte, which an ordinary literal would lose on becoming
    // a view; the sv suffix keeps it. Braces evaluate from left to right, so the JSON chunk is
    // read first.
    return {.json = chunk("JSON"), .binary = reader.IsAtEnd() ? "" : chunk("BIN\0"sv)};
}

int ComponentsOf(std::string_view type) {
    static const std::map<std::string_view, int> counts = {
        {"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3}, {"VEC4", 4}, {"MAT4", 16}};
    const auto found = counts.find(type);
    // Zero marks a type that is not in the table, such as MAT2.
    return found == counts.end() ? 0 : found->second;
}

// Copies the elements exactly as they lie in memory, so it suits plain numbers and structures of
// them.
template <class T>
Bytes BytesOf(const std::vector<T>& elements) {
    return {reinterpret_cast<const char*>(elements.data()), std::span(elements).size_bytes()};
}

/// The data of an address that is not in Base64: "%" and two hexadecimal digits stand for a byte.
Bytes DecodePercents(std::string_view text) {
    Bytes bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A position past the end reads as a space, which is no digit, so a text that breaks off
        // after "%4" is refused instead of read beyond its end.
        const auto digit = [&](std::size_t at) {
            const char letter = at < text.size() ? static_cast<char>(std::tolower(text[at])) : ' ';
            if (letter >= '0' && letter <= '9') return letter - '0';
            if (letter >= 'a' && letter <= 'f') return letter - 'a' + 10;
            throw Error("The model embeds data that is wrongly escaped");
        };
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // "%41" gives 4 * 16 + 1 = 65, the letter A. The loop then steps over both digits.
        bytes += static_cast<char>(digit(i + 1) * 16 + digit(i + 2));
        i += 2;
    }
    return bytes;
}

/// Enough of a text of the file's own for a message of one line.
std::string Excerpt(std::string_view text) {
    // Cuts to 60 bytes and replaces whatever is not printable ASCII, line breaks included. A
    // letter of several bytes becomes as many question marks.
    std::string excerpt(text.substr(0, 60));
    std::ranges::replace_if(
        excerpt, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return excerpt;
}

} // namespace

// Compared before subtracting, as the unsigned remainder would wrap round. A refused amount takes
// nothing away.
void Allowance::Spend(std::size_t amount) {
    if (amount > _left) throw UnshowableError("The model is too large: it needs too {}", _kind);
    _left -= amount;
}

Source::Source(std::string_view file, const BundleLimits& limits) : Source(limits) {
    const Chunks chunks = SplitIntoChunks(file);
    ReadDocument(chunks.json);
    CheckDemand();

    for (const Buffer& buffer : _document.buffers) {
        // Only the first buffer may stand for the file's binary chunk. A later one without an
        // address has no data.
        const std::string_view bytes = buffer.uri ? Embedded(*buffer.uri) : _buffers.empty() ? chunks.binary : "";
        // The data is cut to the stated length, as a chunk may end in padding: 10 bytes in a chunk
        // of 12 stay 10. A buffer that is too short is no error until something reads it, since a
        // compressed view may name an empty one as its fallback.
        _buffers.push_back({bytes.substr(0, buffer.byteLength), buffer.byteLength <= bytes.size()});
    }
    DecompressViews();
    for (const Image& image : _document.images) {
        // An image with neither an address nor a view gets empty data, and the material importer
        // leaves it out.
        _images.push_back(image.uri ? Embedded(*image.uri) : image.bufferView ? BytesOfView(*image.bufferView) : "");
    }
}

Source::Source(const MappedFile& file, const BundleLimits& limits) : Source(file.View(), limits) {
    // Keeps a pointer to the mapped file, which must therefore outlive this source.
    _mapped = &file;
}

// Reads the JSON and applies the same limits as the constructor, but decodes no buffers, meshes or
// pictures.
void Source::CheckDemandOf(std::string_view file, const BundleLimits& limits) {
    Source source(limits);
    source.ReadDocument(SplitIntoChunks(file).json);
    source.CheckDemand();
}

std::string_view Source::BytesOfView(Index view) const {
    const BufferView& range = At(_document.bufferViews, view, "buffer view");
    const HeldBuffer& buffer = At(_buffers, range.buffer, "buffer");
    if (!buffer.isWhole) throw Error("Buffer {} is shorter than it claims", range.buffer);
    // Added in 64 bits, because a 32-bit sum could wrap round: an offset of 4,294,967,295 and a
    // length of 2 would come to 1 and seem to fit.
    if (std::uint64_t{range.byteOffset} + range.byteLength > buffer.bytes.size()) {
        throw Error("Buffer view {} reaches beyond its buffer", view);
    }
    return buffer.bytes.substr(range.byteOffset, range.byteLength);
}

std::string_view Source::BytesOfImage(Index image) const {
    return At(_images, image, "image");
}

void Source::ReadDocument(std::string_view json) {
    // A parsed value takes fifty times the room of its shortest spelling, so they are counted first.
    const auto precedesValue = [](char letter) { return letter == ',' || letter == '[' || letter == '{'; };
    // Each value but the outermost follows one of these letters, so [1,2,3] counts three. Such
    // letters within texts count as well, so the count can come out too high but not too low by
    // more than that one.
    Allowance(_limits.jsonValues, "many values").Spend(std::ranges::count_if(json, precedesValue));

    const Value parsed = ParseJson(json);
    // Errors of decoding get this heading, while those of the parser, which ran before, keep their
    // own words.
    try {
        _document = Decode<Document>(parsed);
    } catch (const Error& error) {
        throw Error("The JSON is not valid glTF: {}", error.what());
    }

    if (!_document.asset.version.starts_with("2.")) throw Error("The file is not of glTF version 2");
    // Just the required extensions can refuse a file. One that is merely used passes without
    // notice.
    for (const std::string& extension : _document.extensionsRequired) {
        const bool isKnown = extension == UnlitExtension || extension == CompressedMeshExtension ||
                             extension == QuantizationExtension ||
                             std::ranges::count(CompressedViewExtensions, extension) > 0;
        if (!isKnown) throw UnshowableError("The extension {} is not supported", Excerpt(extension));
    }
}

void Source::CheckDemand() const {
    Allowance(_limits.nodes, "many nodes").Spend(_document.nodes.size());
    // A mesh may list one primitive thousands of times over, and each would be decoded before it is counted. A node
    // that is not in the scene counts too, which only a file that hides many parts comes to feel.
    Allowance draws(_limits.draws, "many parts");
    // Counted for each node that shows the mesh: five nodes with a mesh of three surfaces need 15
    // parts.
    for (const Node& node : _document.nodes) {
        if (node.mesh)
            draws.Spend(std::ranges::count_if(At(_document.meshes, *node.mesh, "mesh").primitives, IsSurface));
    }
}

std::string_view Source::Embedded(const std::string& uri) {
    // data:[<type>][;<parameter>]...[;base64],<data>, with a scheme and a marker of any case.
    const std::size_t comma = uri.find(',');
    // Without a comma there is no data part, so this check must precede the cut after it.
    if (!ToLowerAscii(uri.substr(0, 5)).starts_with("data:") || comma == std::string::npos) {
        throw UnshowableError("The model refers to an outside file: {}", Excerpt(uri));
    }
    const std::string_view data = std::string_view(uri).substr(comma + 1);
    // Spent before decoding. The encoded text is never shorter than its bytes, as Base64 takes
    // four letters for three and an escape three for one.
    _memory.Spend(data.size());
    if (ToLowerAscii(uri.substr(0, comma)).ends_with(";base64")) return _decoded.emplace_back(FromBase64(data));
    return _decoded.emplace_back(DecodePercents(data));
}

// Growing _buffers may move its entries, so a reference to one must not be used after this call.
// The bytes themselves belong to _decoded.
Index Source::AddBuffer(Bytes bytes) {
    _buffers.push_back({_decoded.emplace_back(std::move(bytes))});
    return static_cast<Index>(_buffers.size() - 1);
}

void Source::DecompressViews() {
    for (BufferView& view : _document.bufferViews) {
        // If a view carries several of the known extensions, the first in the list of names is
        // taken.
        const auto extension = std::ranges::find_if(
            CompressedViewExtensions, [&](const char* name) { return view.extensions.Find(name) != nullptr; });
        if (extension == CompressedViewExtensions.end()) continue;

        const auto compressed = Decode<CompressedView>(*view.extensions.Find(*extension));
        const HeldBuffer& buffer = At(_buffers, compressed.buffer, "buffer");
        if (!buffer.isWhole) throw Error("Buffer {} is shorter than it claims", compressed.buffer);
        if (std::uint64_t{compressed.byteOffset} + compressed.byteLength > buffer.bytes.size()) {
            throw Error("A compressed buffer view reaches beyond its buffer");
        }
        const std::size_t size = std::size_t{compressed.count} * compressed.byteStride;
        // Spent before decoding, so that a small view which claims a huge result is refused before
        // room is made for it.
        _memory.Spend(size);
        Bytes bytes = DecodeCompressedView(buffer.bytes.substr(compressed.byteOffset, compressed.byteLength),
                                           compressed.count, compressed.byteStride, compressed.mode, compressed.filter);
        // The view now points at the start of its own new buffer and no longer carries the
        // extension, so BytesOfView reads it like any other. Its stride stays as the file gave it.
        view = {.buffer = AddBuffer(std::move(bytes)),
                .byteLength = static_cast<std::uint32_t>(size),
                .byteStride = view.byteStride};
    }
}

// Gathers the compressed primitives first, then hands two callbacks to the decoder: one gives the
// bytes of a mesh, the other takes its result. The pointers to primitives stay valid because
// Decompress adds accessors, views and buffers, but no meshes or primitives.
void Source::DecodeMeshes() {
    // Found here, as `Decompress` adds views and buffers while the decoding threads read the bytes.
    struct Compressed {
        Primitive* primitive;
        CompressedMesh mesh;
        std::string_view bytes;
        std::exception_ptr failure;
    };
    std::vector<Compressed> all;
    for (MeshRecord& mesh : _document.meshes) {
        for (Primitive& primitive : mesh.primitives) {
            if (const Value* compressed = primitive.extensions.Find(CompressedMeshExtension)) {
                all.push_back({&primitive, Decode<CompressedMesh>(*compressed)});
                Compressed& found = all.back();
                try {
                    found.bytes = BytesOfView(found.mesh.bufferView);
                } catch (...) {
                    // Kept and thrown again when the decoder asks for this mesh's bytes, so the
                    // search itself goes on.
                    found.failure = std::current_exception();
                }
            }
        }
    }
    DecodeCompressedMeshes(
        all.size(),
        [&](std::size_t index) {
            if (all[index].failure) std::rethrow_exception(all[index].failure);
            return all[index].bytes;
        },
        [&](std::size_t index, DecodedMesh decoded) {
            Decompress(*all[index].primitive, all[index].mesh, decoded);
            LetGo(all[index].bytes);
        });
}

// Points the primitive's attributes at new accessors with the decoded values. Those that the
// compressed mesh does not list keep their old accessors, and those that only it lists are
// skipped.
void Source::Decompress(Primitive& primitive, const CompressedMesh& compressed, const DecodedMesh& decoded) {
    for (const auto& [name, id] : compressed.attributes) {
        const auto given = primitive.attributes.find(name);
        if (given == primitive.attributes.end()) continue;
        const auto found = decoded.attributes.find(id);
        const Accessor& accessor = At(_document.accessors, given->second, "accessor");
        if (found == decoded.attributes.end() || found->second.components != ComponentsOf(accessor.type)) {
            throw Error("A compressed mesh's {} does not match its accessor", Excerpt(name));
        }

        DecodedAttribute attribute = found->second;
        if (accessor.normalized && attribute.largest > 0) {
            // Maps whole numbers to fractions. With a largest value of 127, 127 becomes 1, while
            // -128 would fall just below -1 and is raised to it.
            for (float& value : attribute.values) value = std::max(value / attribute.largest, -1.0f);
        }
        // The type is copied into the parameter before AddAccessor extends the list of accessors,
        // which may leave the reference to this one dangling. Nothing may use it after this call.
        given->second =
            AddAccessor(BytesOf(attribute.values), ComponentType::Float, accessor.type, decoded.vertexCount);
    }
    // Replaced even if the primitive had indices, as the decoded triangles refer to the decoded
    // vertices.
    primitive.indices = AddAccessor(BytesOf(decoded.indices), ComponentType::UnsignedInt, "SCALAR",
                                    static_cast<std::uint32_t>(decoded.indices.size()));
}

Index Source::AddAccessor(Bytes bytes, ComponentType componentType, std::string type, std::uint32_t count) {
    _memory.Spend(bytes.size());
    // Taken before the bytes are moved into their buffer on the next line, as they have no
    // dependable size afterwards.
    const auto length = static_cast<std::uint32_t>(bytes.size());
    _document.bufferViews.push_back({.buffer = AddBuffer(std::move(bytes)), .byteLength = length});

    Accessor& accessor = _document.accessors.emplace_back();
    accessor.bufferView = static_cast<Index>(_document.bufferViews.size() - 1);
    accessor.componentType = componentType;
    accessor.type = std::move(type);
    accessor.count = count;
    return static_cast<Index>(_document.accessors.size() - 1);
}

// Returns the very name that it was given, so the result lasts no longer than the argument.
const std::string& CheckedName(const std::string& name) {
    if (name.size() > MaxNameLength) throw UnshowableError("A name is too long: {}", Excerpt(name));
    return name;
}

// A missing key or a value that is not a text gives an empty text, so callers cannot tell these
// apart from one left empty. A text that is too long throws.
std::string ExtraText(const Value& extras, std::string_view key) {
    return extras[key].GetKind() == Value::Kind::Text ? CheckedName(extras[key].AsText()) : "";
}

} // namespace VRK::Gltf
