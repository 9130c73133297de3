#pragma once

#include "platform/base/base64.h"
#include "platform/render/picture.h"
#include "platform/serial/json.h"
#include "support/glb.h"

namespace VRK::Testing {

/// A model of one triangle, with other JSON merged over its own. The triangle faces glTF's front, and points right.
///
/// Accessors: 0 positions, 1 indices, 2 texture coordinates, 3 joints, 4 weights, 5 times, 6 a quarter turn about Y,
/// 7 a bind pose for a joint at (0, 0, 1), 8 positions that are not finite, 9 indices out of range. The texture is red
/// at the top and blue at the bottom.
inline Bytes TriangleModel(std::string_view changes = "{}") {
    const float half = std::sqrt(0.5f);
    const Bytes buffer = Packed<float>({0, 0, 1, 2, 0, 1, 0, 1, 1}) + Packed<std::uint8_t>({0, 1, 2, 3}) +
                         Packed<float>({0, 1, 1, 1, 0, 0}) + Bytes(12, '\0') +
                         Packed<std::uint8_t>({200, 0, 0, 0, 200, 0, 0, 0, 200, 0, 0, 0}) + Packed<float>({0, 2}) +
                         Packed<float>({0, 0, 0, 1, 0, half, 0, half}) +
                         Packed<float>({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1, NAN});
    Value document = ParseJson(R"({
        "asset": {"version": "2.0"},
        "buffers": [{"byteLength": 196}],
        "bufferViews": [{"buffer": 0, "byteLength": 196}],
        "accessors": [
            {"bufferView": 0, "byteOffset": 0, "type": "VEC3", "componentType": 5126, "count": 3},
            {"bufferView": 0, "byteOffset": 36, "type": "SCALAR", "componentType": 5121, "count": 3},
            {"bufferView": 0, "byteOffset": 40, "type": "VEC2", "componentType": 5126, "count": 3},
            {"bufferView": 0, "byteOffset": 64, "type": "VEC4", "componentType": 5121, "count": 3},
            {"bufferView": 0, "byteOffset": 76, "type": "VEC4", "componentType": 5121, "count": 3, "normalized": true},
            {"bufferView": 0, "byteOffset": 88, "type": "SCALAR", "componentType": 5126, "count": 2},
            {"bufferView": 0, "byteOffset": 96, "type": "VEC4", "componentType": 5126, "count": 2},
            {"bufferView": 0, "byteOffset": 128, "type": "MAT4", "componentType": 5126, "count": 1},
            {"bufferView": 0, "byteOffset": 160, "type": "VEC3", "componentType": 5126, "count": 3},
            {"bufferView": 0, "byteOffset": 37, "type": "SCALAR", "componentType": 5121, "count": 3}],
        "images": [{}],
        "textures": [{"source": 0}],
        "materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}},
                       "extensions": {"KHR_materials_unlit": {}}}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 2, "JOINTS_0": 3, "WEIGHTS_0": 4},
                                    "indices": 1, "material": 0}]}],
        "nodes": [{"name": "Triangle", "mesh": 0}]})");

    Picture picture({8, 8}, Color{1, 0, 0});
    picture.Paste(Picture({8, 4}, Color{0, 0, 1}), {0, 0});
    document.Find("images")->Items()[0].Set("uri",
                                            Value::Text("data:image/png;base64," + ToBase64(picture.EncodePng())));
    document.Merge(ParseJson(changes));
    return MakeGlb(ToJson(document), buffer);
}

/// The triangle on a joint that is a root beside it, and that makes its quarter turn in two seconds.
inline Bytes RiggedModel() {
    return TriangleModel(R"({
        "nodes": [{"name": "Skin", "mesh": 0, "skin": 0}, {"name": "Joint", "translation": [0, 0, 1]}],
        "skins": [{"joints": [1], "inverseBindMatrices": 7}],
        "animations": [{"channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}],
                        "samplers": [{"input": 5, "output": 6}]}]})");
}

} // namespace VRK::Testing
