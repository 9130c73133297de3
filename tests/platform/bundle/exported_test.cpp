/*
 * Builds the same triangle in the forms that exporters write, with Draco meshes, meshopt views and
 * buffers embedded as data addresses, and checks that parsing gives what the plain model gives.
 * The builders fill a JSON template and pack it with its buffer by `MakeGlb`; braces are doubled
 * in these templates because they pass through `fmt::format`. `TrianglesOf` brings the results
 * into a comparable order, as compression may renumber corners. Further tests damage the streams
 * and the pictures: a damaged mesh refuses the whole model, a damaged picture only leaves a
 * warning.
 */
#include <draco/compression/encode.h>
#include <draco/mesh/triangle_soup_mesh_builder.h>
#include <meshoptimizer.h>

#include "models.h"
#include "platform/bundle/bundle_content.h"
#include "platform/bundle/gltf/compression.h"
#include "support/log_watch.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

using testing::HasSubstr;

/// The triangle of `TriangleModel`, with what it uses of the file.
const std::vector<float> Corners = {0, 0, 1, 2, 0, 1, 0, 1, 1};
// With `Corners` before it this makes 36 + 12 = 48 bytes, the lengths and the offset of 36 that
// the documents below state in figures.
const std::vector<std::uint32_t> Indices = {0, 1, 2};

// Copies the elements as they lie in memory. That fits glTF, whose buffers are little-endian, on
// machines of the same byte order, and only for types that are plain bytes.
template <class T>
Bytes BytesOf(const std::vector<T>& elements) {
    return {reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(T)};
}

// Fills up with zeros to a multiple of four, the alignment that floats and 32-bit indices need for
// what follows.
Bytes Padded(Bytes bytes) {
    // The size is unsigned, so its negative wraps and the remainder is what is missing: 5 gives 3,
    // and 8 gives 0.
    bytes.append(-bytes.size() % 4, '\0');
    return bytes;
}

/// With its corners moved along X by `offset`.
Bytes DracoTriangle(float offset = 0) {
    std::vector<float> corners = Corners;
    // X is every third value: 0, 3 and 6.
    for (std::size_t x = 0; x < corners.size(); x += 3) corners[x] += offset;
    draco::TriangleSoupMeshBuilder builder;
    builder.Start(1);
    // The first attribute gets the number 0, by which the models' Draco extension refers to it.
    const int positions = builder.AddAttribute(draco::GeometryAttribute::POSITION, 3, draco::DT_FLOAT32);
    builder.SetAttributeValuesForFace(positions, draco::FaceIndex(0), &corners[0], &corners[3], &corners[6]);
    draco::EncoderBuffer encoded;
    // No quantization is asked for, so the floats are kept exactly. The test of many meshes
    // compares X without a tolerance and depends on this.
    draco::Encoder().EncodeMeshToBuffer(*builder.Finalize(), &encoded);
    return {encoded.data(), encoded.size()};
}

Bytes CompressedMeshModel() {
    // The document has to state the padded length, as buffer and view both cover the whole of it.
    const Bytes mesh = Padded(DracoTriangle());
    // The accessors have no buffer view and only say what to expect; the values come from the
    // Draco stream. Inside the extension, `POSITION` is the number of the attribute in that stream
    // and not of an accessor.
    return MakeGlb(fmt::format(R"({{
        "asset": {{"version": "2.0"}}, "extensionsRequired": ["KHR_draco_mesh_compression"],
        "buffers": [{{"byteLength": {0}}}], "bufferViews": [{{"buffer": 0, "byteLength": {0}}}],
        "accessors": [{{"type": "VEC3", "componentType": 5126, "count": 3}},
                      {{"type": "SCALAR", "componentType": 5125, "count": 3}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1, "extensions":
            {{"KHR_draco_mesh_compression": {{"bufferView": 0, "attributes": {{"POSITION": 0}}}}}}}}]}}],
        "nodes": [{{"name": "Triangle", "mesh": 0}}]}})",
                               mesh.size()),
                   mesh);
}

/// Its vertices and triangles, each compressed in a view of a buffer whose plain form the file leaves out.
Bytes CompressedViewModel() {
    // The encoder wants room for the worst case and returns what it used, to which the buffer is
    // then cut. Three vertices of 12 bytes go in.
    Bytes vertices(meshopt_encodeVertexBufferBound(3, 12), '\0');
    vertices.resize(meshopt_encodeVertexBuffer(reinterpret_cast<unsigned char*>(vertices.data()), vertices.size(),
                                               Corners.data(), 3, 12));
    Bytes triangles(meshopt_encodeIndexBufferBound(3, 3), '\0');
    triangles.resize(meshopt_encodeIndexBuffer(reinterpret_cast<unsigned char*>(triangles.data()), triangles.size(),
                                               Indices.data(), 3));
    // The length is taken before padding, as a vertex stream is decoded from its end too: zeros
    // counted as part of it would make it unreadable.
    const std::size_t verticesLength = vertices.size();
    // Lets the triangles begin at a multiple of four; this padded size is their `byteOffset`.
    vertices = Padded(vertices);
    // Each view names two places: buffer 1, which has a length of 48 but no bytes, for the plain
    // form, and in its extension buffer 0, where the compressed bytes lie. The arguments are the
    // whole buffer, the exact vertex stream, the triangle stream and the offset of the latter.
    return MakeGlb(fmt::format(R"({{
        "asset": {{"version": "2.0"}}, "extensionsRequired": ["EXT_meshopt_compression"],
        "buffers": [{{"byteLength": {0}}}, {{"byteLength": 48, "extensions": {{"EXT_meshopt_compression": {{"fallback": true}}}}}}],
        "bufferViews": [
            {{"buffer": 1, "byteLength": 36, "byteStride": 12, "extensions": {{"EXT_meshopt_compression":
                {{"buffer": 0, "byteLength": {1}, "byteStride": 12, "count": 3, "mode": "ATTRIBUTES"}}}}}},
            {{"buffer": 1, "byteOffset": 36, "byteLength": 12, "extensions": {{"EXT_meshopt_compression":
                {{"buffer": 0, "byteOffset": {3}, "byteLength": {2}, "byteStride": 4, "count": 3,
                  "mode": "TRIANGLES"}}}}}}],
        "accessors": [{{"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 3}},
                      {{"bufferView": 1, "type": "SCALAR", "componentType": 5125, "count": 3}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1}}]}}],
        "nodes": [{{"name": "Triangle", "mesh": 0}}]}})",
                               vertices.size() + triangles.size(), verticesLength, triangles.size(), vertices.size()),
                   vertices + triangles);
}

/// The plain triangle, with its buffer in the document under an address that begins with `prefix`.
Bytes EmbeddedBufferModel(std::string_view prefix, std::string_view data) {
    // The second buffer claims 100 bytes that are nowhere in the file. No view uses it, so the
    // model must still load.
    return MakeGlb(fmt::format(R"({{
        "asset": {{"version": "2.0"}},
        "buffers": [{{"byteLength": 48, "uri": "{}{}"}}, {{"byteLength": 100}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": 12}}],
        "accessors": [{{"bufferView": 0, "type": "VEC3", "componentType": 5126, "count": 3}},
                      {{"bufferView": 1, "type": "SCALAR", "componentType": 5125, "count": 3}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1}}]}}],
        "nodes": [{{"name": "Triangle", "mesh": 0}}]}})",
                               prefix, data));
}

/// The corners of each triangle in order, from the one that is listed first.
std::vector<Vector3> TrianglesOf(const BundleContent& content) {
    const MeshData& mesh = content.nodes.at(0).mesh->Data();
    std::vector<Vector3> corners;
    for (const std::uint32_t index : mesh.indices) corners.push_back(mesh.positions.at(index));
    // Written as a sum on the left because `size() - 2` would wrap for an empty list.
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        const auto start = corners.begin() + static_cast<std::ptrdiff_t>(first);
        // Turns the triangle until the corner with the least X + Y leads; the sums here are 0, 2
        // and 1, so there is one such corner. A rotation keeps the winding, which sorting would
        // lose, so a triangle turned the wrong way still shows.
        std::rotate(start,
                    std::min_element(start, start + 3, [](Vector3 a, Vector3 b) { return a.x + a.y < b.x + b.y; }),
                    start + 3);
    }
    return corners;
}

TEST(ExportedBundleTest, CompressedAndEmbeddedBuffersGiveThePlainTriangle) {
    const Bytes plain = BytesOf(Corners) + BytesOf(Indices);
    std::string percents;
    // Without the cast, a byte above 127 could be a negative `char` and come out with a minus
    // sign.
    for (const char byte : plain) percents += fmt::format("%{:02X}", static_cast<std::uint8_t>(byte));

    // The plain model goes through the same parser, so the flipped Z and the turned winding are on
    // both sides of the comparison.
    const std::vector<Vector3> expected = TrianglesOf(BundleContent::Parse(TriangleModel()));
    // The last three differ only in their address: scheme and `BASE64` may be in capitals, a
    // parameter may stand between, and without `base64` the bytes are percent-escaped.
    const std::pair<std::string, Bytes> cases[] = {
        {"a compressed mesh", CompressedMeshModel()},
        {"compressed buffer views", CompressedViewModel()},
        {"an embedded buffer", EmbeddedBufferModel("data:application/octet-stream;base64,", ToBase64(plain))},
        {"one of other names", EmbeddedBufferModel("DATA:application/gltf-buffer;name=a.bin;BASE64,", ToBase64(plain))},
        {"one of escaped bytes", EmbeddedBufferModel("data:application/octet-stream,", percents)},
    };
    for (const auto& [name, model] : cases) {
        const std::vector<Vector3> corners = TrianglesOf(BundleContent::Parse(model));
        ASSERT_EQ(corners.size(), expected.size()) << name;
        for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_THAT(corners[i], IsNear(expected[i])) << name;
    }
    // `G` is no hexadecimal digit. The second address, `a.bin`, is a file next to the model, which
    // is not fetched.
    EXPECT_THAT([&] { BundleContent::Parse(EmbeddedBufferModel("data:,", "%G0")); }, FailsWith("wrongly escaped"));
    EXPECT_THAT([&] { BundleContent::Parse(EmbeddedBufferModel("a.bin", "")); }, FailsWith("outside file"));
}

TEST(ExportedBundleTest, DamagedCompressionIsRefusedWithItsReason) {
    Bytes mesh = CompressedMeshModel();
    // A Draco stream begins with these letters. The replacement is as long, so the container's
    // lengths still hold and only the decoder can object; the extension's name in the JSON is in
    // small letters and is not found first.
    mesh.replace(mesh.find("DRACO"), 5, "BROKE");
    Bytes view = CompressedViewModel();
    // Again of equal length, so that the JSON chunk stays as long as its header says.
    view.replace(view.find("ATTRIBUTES"), 10, "ATTRIBUTEZ");

    EXPECT_THAT([&] { BundleContent::Parse(mesh); }, FailsWith("compressed mesh is damaged"));
    EXPECT_THAT([&] { BundleContent::Parse(view); }, FailsWith("has the mode ATTRIBUTEZ"));
}

/// Of `count` triangles, each a node of its own whose mesh is compressed, the one after another a unit further along X.
Bytes CompressedMeshesModel(std::size_t count) {
    Bytes buffer;
    std::string views, accessors, meshes, nodes;
    for (std::size_t i = 0; i < count; ++i) {
        const Bytes mesh = Padded(DracoTriangle(static_cast<float>(i)));
        const std::string_view comma = i == 0 ? "" : ",";
        // `buffer` does not yet hold this mesh, so its size is the offset at which the mesh will
        // begin.
        views +=
            fmt::format(R"({}{{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", comma, buffer.size(), mesh.size());
        accessors += fmt::format(R"({}{{"type": "VEC3", "componentType": 5126, "count": 3}},
                                    {{"type": "SCALAR", "componentType": 5125, "count": 3}})",
                                 comma);
        // Each mesh has two accessors, positions and then indices: mesh 3 uses 6 and 7. The view
        // has the mesh's own number.
        meshes += fmt::format(R"({}{{"primitives": [{{"attributes": {{"POSITION": {}}}, "indices": {}, "extensions":
            {{"KHR_draco_mesh_compression": {{"bufferView": {}, "attributes": {{"POSITION": 0}}}}}}}}]}})",
                              comma, 2 * i, 2 * i + 1, i);
        nodes += fmt::format(R"({}{{"name": "Triangle {}", "mesh": {}}})", comma, i, i);
        buffer += mesh;
    }
    return MakeGlb(fmt::format(R"({{
        "asset": {{"version": "2.0"}}, "extensionsRequired": ["KHR_draco_mesh_compression"],
        "buffers": [{{"byteLength": {}}}], "bufferViews": [{}], "accessors": [{}], "meshes": [{}], "nodes": [{}]}})",
                               buffer.size(), views, accessors, meshes, nodes),
                   buffer);
}

TEST(ExportedBundleTest, ManyCompressedMeshesAreTakenInTheirOrderUntilTheFirstThatIsDamaged) {
    constexpr std::size_t Count = 60, Damaged = 37;
    // Decoded side by side as the meshes before them are made of them, each is still its own node's.
    const BundleContent content = BundleContent::Parse(CompressedMeshesModel(Count));
    ASSERT_EQ(content.nodes.size(), Count);
    for (std::size_t i = 0; i < Count; ++i) {
        const std::vector<Vector3>& positions = content.nodes[i].mesh->Data().positions;
        // The triangle's X values are `i`, `i + 2` and `i`, so the least one tells which mesh this
        // is.
        EXPECT_EQ(std::ranges::min(positions, {}, [](Vector3 at) { return at.x; }).x, static_cast<float>(i)) << i;
    }

    std::vector<Bytes> meshes;
    for (std::size_t i = 0; i < Count; ++i) meshes.push_back(DracoTriangle(static_cast<float>(i)));
    meshes[Damaged].replace(meshes[Damaged].find("DRACO"), 5, "BROKE");
    // A second damaged mesh, number 47, may be found out sooner when decoding runs side by side.
    // The result must still end at 37.
    meshes[Damaged + 10].replace(meshes[Damaged + 10].find("DRACO"), 5, "BROKE");
    std::vector<float> lowest;
    // The first function hands out the stream of a mesh, the second takes it decoded. `lowest` has
    // no lock, so the second must be called for one mesh at a time, in order.
    const auto decode = [&] {
        Gltf::DecodeCompressedMeshes(
            meshes.size(), [&](std::size_t index) { return std::string_view(meshes[index]); },
            [&](std::size_t index, Gltf::DecodedMesh mesh) {
                EXPECT_EQ(index, lowest.size());
                const std::vector<float>& values = mesh.attributes.begin()->second.values;
                // Takes the least of the three corners, as the codec may list them in another
                // order.
                lowest.push_back(std::min({values[0], values[3], values[6]}));
            });
    };
    EXPECT_THAT(decode, FailsWith("compressed mesh is damaged"));
    // Meshes 0 to 36 have been handed over when the failure of 37 arrives.
    ASSERT_EQ(lowest.size(), Damaged) << "none after the first damaged one";
    for (std::size_t i = 0; i < Damaged; ++i) EXPECT_EQ(lowest[i], static_cast<float>(i));
}

BundleContent WithPicture(const Bytes& file) {
    return BundleContent::Parse(
        TriangleModel(fmt::format(R"({{"images": [{{"uri": "data:image/png;base64,{}"}}]}})", ToBase64(file))));
}

TEST(ExportedBundleTest, APictureThatCannotBeDecodedIsLeftOutWithAWarning) {
    Picture picture({8, 8}, Color{1, 0, 0});
    Bytes vast = picture.EncodePng();
    // A PNG has its width at byte 16 and its height at byte 20, highest byte first, so this claims
    // 2,130,706,432 by 1 pixels. The length is given because the text contains zeros, which would
    // end it early.
    vast.replace(16, 8, std::string("\x7f\0\0\0\0\0\0\1", 8));
    for (const Bytes& file : {Bytes("GIF89a"), vast}) {
        // A new watch for each file, so that the warning about the first cannot pass for one about
        // the second.
        const LogWatch log;
        EXPECT_FALSE(WithPicture(file).nodes.at(0).materials.at(0)->GetTexture());
        EXPECT_THAT(log.Text(), HasSubstr("Image 0 of a model is left out")) << log.Text();
    }

    // Damaged past its size, which is read with the file, it is found out only as it is decoded: the model shows the
    // stand-in, as it would without the picture.
    Bytes damaged = picture.EncodePng();
    // Half the file still holds the header with its size, but not all of the pixels.
    damaged.resize(damaged.size() / 2);
    const LogWatch log;
    const auto texture = WithPicture(damaged).nodes.at(0).materials.at(0)->GetTexture();
    ASSERT_TRUE(texture);
    texture->WaitForPicture();
    EXPECT_FALSE(texture->IsToCome());
    EXPECT_EQ(texture->Size(), Vector2Int(1, 1));
    EXPECT_EQ(texture->GetPicture().At(0, 0), Color::White);
    EXPECT_THAT(log.Text(), HasSubstr("Image 0 of a model is left out")) << log.Text();
}

} // namespace
} // namespace VRK::Testing
