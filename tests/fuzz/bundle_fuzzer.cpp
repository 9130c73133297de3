/*
 * Feeds fuzzed GLB files to the bundle parser under tight limits and uses whatever it accepts as
 * the application would. An Error from the parser is an ordinary refusal and ends the run quietly;
 * anything that goes wrong afterwards counts as a crash. The custom mutator takes an input apart
 * into its JSON and its binary chunk, changes one of them and packs both again, so that most
 * inputs get as far as the code behind the JSON parser.
 */
#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "fuzz/seed_limit.h"
#include "platform/base/byte_reader.h"
#include "platform/bundle/bundle.h"
#include "platform/physics/physics.h"
#include "platform/render/animation.h"
#include "platform/render/renderer.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/runtime.h"
#include "platform/serial/json.h"
#include "support/glb.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace VRK::Testing {
namespace {

/// Small, so that whatever slips past them shows as a slow or a large run.
constexpr BundleLimits Limits{.nodes = 500, .draws = 500, .triangles = 20'000, .memory = 8 << 20};

/// Does to a model what the application does: copies it, poses it and casts a ray at each part.
void Use(BundleContent content) {
    // Comes first so that it is destroyed last, after the bundle and the models made from it.
    Runtime runtime;
    const Bundle bundle("fuzzed", std::make_shared<BundleContent>(std::move(content)));
    for (const auto& root : bundle.Roots()) {
        const auto model = Instantiate(*root);
        if (const auto animation = model->Find<Animation>()) animation->Seek(0.4f);

        for (const auto& renderer : model->FindAllInChildren<Renderer>()) {
            const auto mesh = renderer->ShownMesh();
            // Past the parser nothing may be refused any more, so a broken mesh or a wrong number
            // of materials has to end as a crash that libFuzzer reports.
            if (!mesh->Data().IsConsistent() || std::ssize(renderer->SharedMaterials()) != mesh->SubMeshCount()) {
                std::abort();
            }
            renderer->Object().Get<Collider>()->Raycast({renderer->WorldBounds().Center()}, Physics::Unlimited);
        }
    }
}

/// Unless the command line gives a limit of its own, inputs as long as the longest seed.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Both are static because libFuzzer goes on reading the arguments after this function has
    // returned.
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static std::string limit = fmt::format("-max_len={}", VRK::Testing::LargestSeed);
    if (std::ranges::none_of(arguments,
                             [](const char* each) { return std::string_view(each).starts_with("-max_len="); })) {
        arguments.insert(arguments.begin() + 1, limit.data());
    }
    *argc = static_cast<int>(arguments.size());
    // Added after the count was taken: argv ends in a null pointer that argc leaves out.
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

/// Changes a file and leaves it well formed. Changing bytes at random seldom gets past the JSON parser.
class Mutator {
public:
    // The same seed gives the same change.
    explicit Mutator(unsigned seed) : _random(seed) {}

    bool OneIn(std::size_t count) { return _random() % count == 0; }

    Bytes Mutate(std::string_view file) {
        ByteReader reader(file);
        reader.Take(12);
        // A chunk is its length, four bytes of type, then the data. For a length of 20 this takes
        // 24 bytes and drops the first 4. The length is widened before the addition, so that
        // 4294967295 does not wrap round to 3.
        const auto chunk = [&] { return reader.Take(std::size_t{reader.Read<std::uint32_t>()} + 4).substr(4); };
        Value document = ParseJson(chunk());
        Bytes buffer(reader.IsAtEnd() ? "" : chunk());

        if (!buffer.empty() && OneIn(3)) {
            // The present size is also the maximum, as the change is made in place and the buffer
            // keeps its length.
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(buffer.data()), buffer.size(), buffer.size());
        } else {
            Change(document);
        }
        return MakeGlb(ToJson(document), buffer);
    }

private:
    // The list must not be empty, or the remainder would divide by zero; callers check those that
    // can be.
    template <class List>
    auto& Pick(List& list) {
        return list[_random() % std::size(list)];
    }

    static void Collect(Value& value, std::vector<Value*>& all) {
        all.push_back(&value);
        if (value.IsList()) std::ranges::for_each(value.Items(), [&](Value& item) { Collect(item, all); });
        if (value.IsMap()) std::ranges::for_each(value.Entries(), [&](auto& entry) { Collect(entry.value, all); });
    }

    void Change(Value& document) {
        static constexpr std::array Numbers{"-1",   "255",  "65535", "2147483647", "4294967295", "1e-30", "1e9", "3e38",
                                            "5120", "5121", "5122",  "5123",       "5125",       "5126",  "0.5"};
        std::vector<Value*> all;
        Collect(document, all);
        Value& value = *Pick(all);
        // A copy, because the second pick may be the first one itself, or lie inside it or around
        // it.
        Value other = *Pick(all);

        if (value.GetKind() == Value::Kind::Number) {
            // Half the time a number from the table, otherwise one from 0 to 7, which is often a
            // valid index.
            value = Value::Scalar(Value::Kind::Number, OneIn(2) ? Pick(Numbers) : std::to_string(_random() % 8));
        } else if (value.IsList() && !value.Items().empty() && OneIn(2)) {
            value.Items().push_back(Value(Pick(value.Items())));
        } else if (value.IsMap() && other.IsMap() && !other.Entries().empty()) {
            const auto& [key, item] = Pick(other.Entries());
            value.Set(key, item);
        } else {
            value = value.GetKind() == other.GetKind() ? std::move(other) : Value();
        }
    }

    std::minstd_rand _random;
};

} // namespace
} // namespace VRK::Testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VRK::BundleContent content;
    try {
        content = VRK::BundleContent::Parse({reinterpret_cast<const char*>(data), size}, VRK::Testing::Limits);
    } catch (const VRK::Error&) {
        return 0;
    }
    // Outside the try block, so that an Error thrown while a parsed model is in use is not taken
    // for a refusal.
    VRK::Testing::Use(std::move(content));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    VRK::Testing::Mutator mutator(seed);
    if (mutator.OneIn(10)) return LLVMFuzzerMutate(data, size, maxSize);
    try {
        char* text = reinterpret_cast<char*>(data);
        // The new file is complete before it overwrites the old one, and is cut off at maxSize if
        // it is longer.
        return mutator.Mutate({text, size}).copy(text, maxSize);
    } catch (const VRK::Error&) {
        // Nothing has been written to the data when Mutate throws, so the input is still whole for
        // a plain change.
        return LLVMFuzzerMutate(data, size, maxSize);
    }
}
