/*
 * Feeds cut, faulty, greedy and foreign models to `BundleContent::Parse` and checks that each is
 * either read into consistent meshes or refused with an `Error`. Faults are made by laying a
 * changed piece of JSON over the sound `TriangleModel`, so that one thing is wrong at a time.
 * Limits are tried at the value that just suffices and at one that does not. `UnshowableError`
 * marks files that no new download can mend, and the tests keep it apart from plain damage.
 */
#include "models.h"
#include "platform/base/error.h"
#include "platform/bundle/bundle_content.h"
#include "support/exported_model.h"
#include "support/matchers.h"

namespace VRK::Testing {
namespace {

TEST(HostileBundleTest, AFileCutAnywhereIsRefused) {
    const Bytes whole = RiggedModel();
    // Stops one short of the whole file. The rigged model is used so that the cuts fall into a
    // skin and an animation too.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(BundleContent::Parse(whole.substr(0, size)), Error) << size;
    }
}

TEST(HostileBundleTest, EachFaultIsRefusedWithItsReason) {
    // These beginnings are left open on purpose: each case adds the faulty member and closes the
    // brackets.
    const std::string onlyPositions = R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}], )";
    const std::string vectors = onlyPositions + R"("accessors": [{"type": "VEC3", "componentType": 5126, )";
    const std::string turning = R"("animations": [{"channels": [{"target": {"node": 0, "path": "rotation"}}], )";
    // Each case pairs a change with words of the reason. Several aim at arithmetic: an offset of
    // 4294967295 plus 2 would wrap to 1 in 32 bits, 1e39 exceeds the largest float, and two nested
    // scales of 1e6, each acceptable, multiply to 1e12. The reason for the unknown extension shows
    // its line break as a question mark, so that a file cannot start lines of its own in a log.
    const std::pair<std::string, std::string> cases[] = {
        {R"("asset": {"version": "1.0"})", "version 2"},
        {R"("extensionsRequired": ["KHR_draco\nmesh"])", "KHR_draco?mesh is not supported"},
        {R"("nodes": 7)", "not valid glTF"},

        {R"("buffers": [{"uri": "/etc/passwd", "byteLength": 4}])", "outside file"},
        {R"("images": [{"uri": "https://example.org/a.png"}])", "outside file"},
        {R"("buffers": [{"byteLength": 200}])", "shorter than it claims"},
        {R"("bufferViews": [{"byteOffset": 4294967295, "byteLength": 2}])", "beyond its buffer"},
        {R"("bufferViews": [{"byteLength": 196, "byteStride": 0}])", "overlap"},
        {vectors + R"("bufferView": 0, "byteOffset": 188, "count": 1}])", "beyond its buffer view"},
        {vectors + R"("count": 4000000000}])", "too much memory"},
        {vectors + R"("count": 3, "sparse": {"count": 4, "values": {"bufferView": 0},
                      "indices": {"bufferView": 0, "byteOffset": 36, "componentType": 5121}}}])",
         "no sparse element 3"},

        {R"("nodes": [])", "no objects"},
        {R"("nodes": [{"children": [1]}, {"children": [0]}])", "its own ancestor"},
        {R"("nodes": [{"children": [1, 1]}, {}])", "two parents"},
        {R"("scenes": [{"nodes": [0, 0]}])", "in the scene twice"},
        {R"("nodes": [{"children": [5]}])", "no node 5"},
        {R"("nodes": [{"mesh": -1}])", "out of range"},
        {R"("nodes": [{"scale": [1e39, 1, 1]}])", "out of range"},
        {R"("nodes": [{"scale": [1e6, 1, 1], "children": [1]}, {"scale": [1e6, 1, 1]}])", "absurdly large"},
        {R"("nodes": [{"matrix": [1]}])", "16 numbers"},

        {R"("meshes": [{"primitives": [{"attributes": {"POSITION": 8}}]}])", "not finite"},
        {R"("meshes": [{"primitives": [{"attributes": {"POSITION": 2}}]}])", "not of the type VEC3"},
        {R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 9}]}])", "no vertex 3"},
        {R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 6}}]}])", "differ in length"},
        {R"("nodes": [{"mesh": 0, "skin": 0}], "skins": [{"joints": []}])", "cannot have 0 joints"},
        {R"("nodes": [{"mesh": 0, "skin": 0}], "skins": [{"joints": [0, 0], "inverseBindMatrices": 7}])",
         "no bind pose 1"},
        {turning + R"("samplers": [{"input": 5, "output": 4}]}])", "do not match"},
    };
    for (const auto& [change, reason] : cases) {
        const std::string changes = "{" + change + "}";
        EXPECT_THAT([&] { BundleContent::Parse(TriangleModel(changes)); }, FailsWith(reason)) << change;
    }
    // A reader that calls itself for each bracket would run out of stack here, so the depth has to
    // be limited while reading.
    EXPECT_THAT([] { BundleContent::Parse(MakeGlb(Bytes(100'000, '['))); }, FailsWith("nested too deeply"));
}

TEST(HostileBundleTest, WhatIsRepeatedCountsEachTime) {
    // A chain of three nodes that draw one mesh: 3 nodes, 3 draws and 3 triangles though the file
    // has one, and a depth of 2 because the root counts as 0.
    const Bytes thrice = TriangleModel(R"({"nodes": [{"mesh": 0, "children": [1]}, {"mesh": 0, "children": [2]},
                                                     {"mesh": 0}]})");
    // The inner function copies `limits`, which is gone once the outer one has returned.
    const auto reading = [&](BundleLimits limits) { return [=] { BundleContent::Parse(thrice, limits); }; };
    // The limits are inclusive: exactly what the model needs is allowed. Each line below lowers a
    // single limit and leaves the others at their defaults.
    EXPECT_NO_THROW(reading({.nodes = 3, .depth = 2, .draws = 3, .triangles = 3})());
    EXPECT_THAT(reading({.jsonValues = 50}), FailsWith("too many values"));
    EXPECT_THAT(reading({.nodes = 2}), FailsWith("too many nodes"));
    EXPECT_THAT(reading({.depth = 1}), FailsWith("too deeply"));
    EXPECT_THAT(reading({.draws = 2}), FailsWith("too many parts"));
    EXPECT_THAT(reading({.triangles = 2}), FailsWith("too many triangles"));
}

TEST(HostileBundleTest, ASmallFileThatAsksForMoreDrawsThanAModelNeedsIsRefused) {
    // A mesh of one triangle listed 20,000 times is 1 MB, and drawn, picked and normalized part by part it holds a
    // module up for minutes.
    EXPECT_THAT([] { BundleContent::Parse(RepeatedPrimitiveModel()); }, FailsWith("too many parts"));
    // `CheckDemand` has to agree with `Parse` on both sides of the limit.
    EXPECT_THAT([] { BundleContent::CheckDemand(RepeatedPrimitiveModel()); }, FailsWith("too many parts"));
    const BundleLimits defaults;
    EXPECT_NO_THROW(BundleContent::Parse(RepeatedPrimitiveModel(static_cast<int>(defaults.draws))));
    EXPECT_NO_THROW(BundleContent::CheckDemand(RepeatedPrimitiveModel(static_cast<int>(defaults.draws))));

    // Before any copy is decoded: a primitive of a real model, decoded 20,000 times over, takes minutes and gigabytes.
    EXPECT_THAT([] { BundleContent::Parse(RepeatedPrimitiveModel(), {.memory = 64 << 10}); },
                FailsWith("too many parts"));
}

/// Whether the file is refused for what it is, which fetching it again cannot mend, rather than for damage.
bool IsUnshowable(const Bytes& file) {
    try {
        BundleContent::Parse(file);
    } catch (const UnshowableError&) {
        // Handlers are tried in order, so the narrower error must stand before `Error`, which
        // would otherwise catch it.
        return true;
    } catch (const Error&) {
        return false;
    }
    // A file that is read at all is a mistake of the test, and `false` alone would satisfy
    // `EXPECT_FALSE`.
    ADD_FAILURE() << "It is read";
    return false;
}

TEST(HostileBundleTest, AFileThatAsksForWhatIsNotShownIsToldFromADamagedOne) {
    for (const char* change :
         {R"({"extensionsRequired": ["KHR_other"]})", R"({"buffers": [{"uri": "/etc/passwd", "byteLength": 4}]})",
          R"({"nodes": [{"children": [1, 1]}, {}]})", R"({"nodes": [{"children": [0]}]})"}) {
        EXPECT_TRUE(IsUnshowable(TriangleModel(change))) << change;
    }
    EXPECT_TRUE(IsUnshowable(RepeatedPrimitiveModel()));

    // A download cut short or garbled: fetched again, it may be whole.
    const Bytes whole = TriangleModel();
    // Every seventh length, from the empty file on, is enough of a sample here.
    for (std::size_t size = 0; size < whole.size(); size += 7) EXPECT_FALSE(IsUnshowable(whole.substr(0, size)));
    EXPECT_FALSE(IsUnshowable("<\xFF{not what was asked for"));
    // The container is whole and only the JSON in it breaks off, inside a string. That counts as
    // damage too.
    EXPECT_FALSE(IsUnshowable(MakeGlb("{\"asset\": {\"version\": \"2.0\"}, \"nodes\": [{\"na")));
}

/// The same model as a binary, with the files that it refers to embedded.
Bytes Repacked(const Path& file) {
    Value document = ParseJson(ReadFile(file));
    for (const char* key : {"buffers", "images"}) {
        if (!document[key].IsList()) continue;
        for (Value& item : document.Find(key)->Items()) {
            // Without a usable `uri` this is the folder itself, which is no regular file, so the
            // item is left as it is. So is one whose data is already embedded.
            const Path outside = file.parent_path() / (item["uri"].IsScalar() ? item["uri"].AsText() : "");
            std::error_code notAPath;
            // The form with an error code does not throw, even for an embedded address that is far
            // too long to be a file name.
            if (!is_regular_file(outside, notAPath)) continue;
            item.Set("uri", Value::Text("data:;base64," + ToBase64(ReadFile(outside))));
        }
    }
    return MakeGlb(ToJson(document));
}

TEST(HostileBundleTest, ModelsOfOtherMakersLoadOrAreRefused) {
    const Path folder = "/usr/share/assimp/models/glTF2";
    std::set<std::string> loaded;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path& file = entry.path();
        if (!is_regular_file(file)) continue;
        try {
            // Every file in the folder is tried, including pictures and bare buffers, which have
            // to be refused like any other file that is no model.
            const auto content = BundleContent::Parse(file.extension() == ".gltf" ? Repacked(file) : ReadFile(file));
            for (const BundleNode& node : content.nodes) EXPECT_TRUE(!node.mesh || node.mesh->Data().IsConsistent());
            // The first part of the relative path is the model's folder, so a model counts as
            // loaded if one of its files is.
            loaded.insert(*file.lexically_relative(folder).begin());
        } catch (const Error&) {
            // Anything else that is thrown fails the test.
        }
    }
    EXPECT_THAT(loaded, testing::IsSupersetOf({"2CylinderEngine-glTF-Binary", "BoxTextured-glTF-Embedded",
                                               "glTF-Asset-Generator", "simple_skin", "textureTransform"}));
    for (const char* faulty : {"BoxWithInfinites-glTF-Binary", "IndexOutOfRange", "RecursiveNodes", "MissingBin"}) {
        // The folder must exist as well, or a model that is not installed would pass for one that
        // was refused.
        EXPECT_TRUE(exists(folder / faulty) && !loaded.contains(faulty)) << faulty;
    }
}

} // namespace
} // namespace VRK::Testing
