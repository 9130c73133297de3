/*
 * Rewrites a binary glTF so that its meshes are Draco-compressed. The file is split into its JSON
 * and its binary buffer; each primitive is then rebuilt as a Draco mesh from its accessors,
 * encoded, and appended to the buffer under a new view that the primitive's extension names. Plain
 * data is read throughout that loop, so the accessors lose their views only after it. The JSON and
 * the grown buffer are joined again at the end.
 */
#include "samples/kit/compression.h"

#include <cstring>

#include <draco/compression/encode.h>
#include <draco/mesh/mesh.h>

#include "platform/serial/json.h"
#include "samples/kit/glb_writer.h"

namespace VRK::Samples {
namespace {

// How Draco names one component of an accessor, and its size in bytes.
struct Layout {
    draco::DataType type;
    int size;
};

Layout LayoutOf(long long component) {
    switch (component) {
        case 5120: return {draco::DT_INT8, 1};
        case 5121: return {draco::DT_UINT8, 1};
        case 5122: return {draco::DT_INT16, 2};
        case 5123: return {draco::DT_UINT16, 2};
        case 5125: return {draco::DT_UINT32, 4};
        case 5126: return {draco::DT_FLOAT32, 4};
    }
    throw std::runtime_error("an accessor of an unknown component type");
}

// Whatever is not listed counts as four components, as VEC4 has.
int ComponentsOf(const std::string& type) {
    if (type == "SCALAR") return 1;
    if (type == "VEC2") return 2;
    if (type == "VEC3") return 3;
    return 4;
}

// Matches by prefix because these names carry a set number, as in TEXCOORD_0. Names without a kind
// here, such as JOINTS_0, are stored as generic values.
draco::GeometryAttribute::Type KindOf(std::string_view attribute) {
    if (attribute == "POSITION") return draco::GeometryAttribute::POSITION;
    if (attribute == "NORMAL") return draco::GeometryAttribute::NORMAL;
    if (attribute.starts_with("TEXCOORD")) return draco::GeometryAttribute::TEX_COORD;
    if (attribute.starts_with("COLOR")) return draco::GeometryAttribute::COLOR;
    return draco::GeometryAttribute::GENERIC;
}

} // namespace

// Expects the JSON chunk first and the binary chunk right after it, and primitives that are
// indexed triangle lists with a POSITION.
Bytes WithCompressedMeshes(const Bytes& model) {
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, model.data() + at, sizeof(value));
        return std::size_t{value};
    };
    // The file header takes 12 bytes, then come the JSON chunk's length and type, so its text
    // starts at 20.
    const std::size_t length = number(12);
    Value document = ParseJson(model.substr(20, length));
    // With 100 bytes of JSON, the binary chunk's length is at 120 and its data, past the 8 bytes
    // of length and type, at 128.
    Bytes buffer = model.substr(20 + length + 8, number(20 + length));
    std::vector<Value>& accessors = document.Find("accessors")->Items();
    std::vector<Value>& views = document.Find("bufferViews")->Items();
    // The bytes of one element of an accessor, wherever its view lays them.
    const auto element = [&](const Value& accessor, std::size_t index) {
        const Value& view = views.at(accessor["bufferView"].AsInteger());
        const std::size_t size =
            LayoutOf(accessor["componentType"].AsInteger()).size * ComponentsOf(accessor["type"].AsText());
        // Without a byteStride the elements are packed, so a VEC3 of floats advances by 12 bytes.
        const std::size_t stride = view.Find("byteStride") ? view["byteStride"].AsInteger() : size;
        const std::size_t start = (view.Find("byteOffset") ? view["byteOffset"].AsInteger() : 0) +
                                  (accessor.Find("byteOffset") ? accessor["byteOffset"].AsInteger() : 0);
        // This points into `buffer`, so it must be used before the next append, which may move the
        // bytes.
        return std::string_view(buffer).substr(start + index * stride, size);
    };
    std::vector<std::size_t> compressed;
    for (Value& mesh : document.Find("meshes")->Items()) {
        for (Value& primitive : mesh.Find("primitives")->Items()) {
            const Value& indices = accessors.at(primitive["indices"].AsInteger());
            draco::Mesh draco;
            const std::size_t points =
                accessors.at(primitive["attributes"]["POSITION"].AsInteger())["count"].AsInteger();
            draco.set_num_points(points);
            Value ids = Value::Map();
            for (const Value::Entry& attribute : primitive["attributes"].Entries()) {
                const Value& accessor = accessors.at(attribute.value.AsInteger());
                const Layout layout = LayoutOf(accessor["componentType"].AsInteger());
                const int components = ComponentsOf(accessor["type"].AsText());
                draco::GeometryAttribute geometry;
                geometry.Init(KindOf(attribute.key), nullptr, components, layout.type,
                              accessor.Find("normalized") && accessor["normalized"].AsBool(), layout.size * components,
                              0);
                // The identity mapping makes value i belong to point i, so the indices can be used
                // as they are.
                const int id = draco.AddAttribute(geometry, true, points);
                for (std::size_t i = 0; i < points; ++i) {
                    draco.attribute(id)->SetAttributeValue(draco::AttributeValueIndex(i), element(accessor, i).data());
                }
                // The extension ties each attribute's name to its Draco id, by which a decoder
                // finds it.
                ids.Set(attribute.key, ParseJson(std::to_string(draco.attribute(id)->unique_id())));
                compressed.push_back(attribute.value.AsInteger());
            }
            const std::size_t corners = indices["count"].AsInteger();
            for (std::size_t i = 0; i + 2 < corners; i += 3) {
                draco::Mesh::Face face;
                for (int corner = 0; corner < 3; ++corner) {
                    // Starts at zero because indices of one or two bytes fill only the low bytes.
                    std::uint32_t index = 0;
                    const std::string_view bytes = element(indices, i + corner);
                    std::memcpy(&index, bytes.data(), bytes.size());
                    face[corner] = draco::PointIndex(index);
                }
                draco.AddFace(face);
            }
            compressed.push_back(primitive["indices"].AsInteger());
            draco::EncoderBuffer encoded;
            if (!draco::Encoder().EncodeMeshToBuffer(draco, &encoded).ok())
                throw std::runtime_error("a mesh that does not compress");
            Value view = Value::Map();
            view.Set("buffer", ParseJson("0"));
            // Taken before the append, so it is where the encoded bytes will start.
            view.Set("byteOffset", ParseJson(std::to_string(buffer.size())));
            view.Set("byteLength", ParseJson(std::to_string(encoded.size())));
            views.push_back(std::move(view));
            buffer.append(encoded.data(), encoded.size());
            // Pads to a multiple of four: at 10 bytes the unsigned negation leaves 2, at 12 it
            // leaves 0. The view's length leaves the padding out.
            buffer.append(-buffer.size() % 4, '\0');
            Value extension = Value::Map();
            extension.Set("bufferView", ParseJson(std::to_string(views.size() - 1)));
            extension.Set("attributes", std::move(ids));
            Value extensions = Value::Map();
            extensions.Set("KHR_draco_mesh_compression", std::move(extension));
            primitive.Set("extensions", std::move(extensions));
        }
    }
    // The plain vertices and triangles stay in the buffer, but no accessor points at them any more: only the
    // compressed views can be read.
    for (const std::size_t accessor : compressed) accessors.at(accessor).Erase("bufferView");
    document.Set("extensionsUsed", ParseJson(R"(["KHR_draco_mesh_compression"])"));
    document.Set("extensionsRequired", ParseJson(R"(["KHR_draco_mesh_compression"])"));
    document.Find("buffers")->Items().at(0).Set("byteLength", ParseJson(std::to_string(buffer.size())));
    return GlbOf(ToJson(document), std::move(buffer));
}

} // namespace VRK::Samples
