#include "platform/bundle/gltf/source.h"

#include <algorithm>

#include "platform/base/base64.h"
#include "platform/base/byte_reader.h"
#include "platform/serial/json.h"

namespace VRK::Gltf {

namespace {

constexpr std::size_t MaxNameLength = 1024;

struct Chunks {
    std::string_view json;
    std::string_view binary;
};

Chunks SplitIntoChunks(std::string_view file) {
    using namespace std::string_view_literals;

    if (file.empty()) throw Error("The file is empty");
    ByteReader header(file);
    if (header.TakeAtMost(4) != "glTF") throw Error("The file is not a glTF binary");
    if (header.Read<std::uint32_t>() != 2) throw Error("The file is not of glTF version 2");

    ByteReader reader(ByteReader(file).Take(header.Read<std::uint32_t>()));
    reader.Take(12);
    const auto chunk = [&](std::string_view wantedType) {
        const auto size = reader.Read<std::uint32_t>();
        const std::string_view type = reader.Take(4);
        const std::string_view bytes = reader.Take(size);
        return type == wantedType ? bytes : "";
    };
    return {.json = chunk("JSON"), .binary = reader.IsAtEnd() ? "" : chunk("BIN\0"sv)};
}

/// Enough of a text of the file's own for a message of one line.
std::string Excerpt(std::string_view text) {
    std::string excerpt(text.substr(0, 60));
    std::ranges::replace_if(
        excerpt, [](char letter) { return letter < ' ' || letter > '~'; }, '?');
    return excerpt;
}

} // namespace

void Allowance::Spend(std::size_t amount) {
    if (amount > _left) throw Error("The model is too large: it needs too {}", _kind);
    _left -= amount;
}

Source::Source(std::string_view file, const BundleLimits& limits)
    : _limits(limits), _memory(limits.memory, "much memory") {
    const Chunks chunks = SplitIntoChunks(file);
    ReadDocument(chunks.json);

    for (const Buffer& buffer : _document.buffers) {
        const std::string_view bytes = buffer.uri ? Embedded(*buffer.uri) : _buffers.empty() ? chunks.binary : "";
        if (buffer.byteLength > bytes.size()) throw Error("Buffer {} is shorter than it claims", _buffers.size());
        _buffers.push_back(bytes.substr(0, buffer.byteLength));
    }
    for (const Image& image : _document.images) {
        _images.push_back(image.uri ? Embedded(*image.uri) : image.bufferView ? BytesOfView(*image.bufferView) : "");
    }
}

std::string_view Source::BytesOfView(Index view) const {
    const BufferView& range = At(_document.bufferViews, view, "buffer view");
    const std::string_view buffer = At(_buffers, range.buffer, "buffer");
    if (std::uint64_t{range.byteOffset} + range.byteLength > buffer.size()) {
        throw Error("Buffer view {} reaches beyond its buffer", view);
    }
    return buffer.substr(range.byteOffset, range.byteLength);
}

std::string_view Source::BytesOfImage(Index image) const {
    return At(_images, image, "image");
}

void Source::ReadDocument(std::string_view json) {
    // A parsed value takes fifty times the room of its shortest spelling, so they are counted first.
    const auto precedesValue = [](char letter) { return letter == ',' || letter == '[' || letter == '{'; };
    Allowance(_limits.jsonValues, "many values").Spend(std::ranges::count_if(json, precedesValue));

    const Value parsed = ParseJson(json);
    try {
        _document = Decode<Document>(parsed);
    } catch (const Error& error) {
        throw Error("The JSON is not valid glTF: {}", error.what());
    }

    if (!_document.asset.version.starts_with("2.")) throw Error("The file is not of glTF version 2");
    for (const std::string& extension : _document.extensionsRequired) {
        if (extension != UnlitExtension) throw Error("The extension {} is not supported", Excerpt(extension));
    }
}

std::string_view Source::Embedded(const std::string& uri) {
    constexpr std::string_view Marker = ";base64,";
    const std::size_t marker = uri.starts_with("data:") ? uri.find(Marker) : std::string::npos;
    if (marker == std::string::npos) throw Error("The model refers to an outside file: {}", Excerpt(uri));
    return _decodedUris.emplace_back(FromBase64(std::string_view(uri).substr(marker + Marker.size())));
}

const std::string& CheckedName(const std::string& name) {
    if (name.size() > MaxNameLength) throw Error("A name is too long: {}", Excerpt(name));
    return name;
}

std::string ExtraText(const Value& extras, std::string_view key) {
    return extras[key].GetKind() == Value::Kind::Text ? CheckedName(extras[key].AsText()) : "";
}

} // namespace VRK::Gltf
