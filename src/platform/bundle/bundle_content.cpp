/*
 * Turns a model file into the nodes that a `Bundle` is built from. `Parse` takes bytes in memory
 * with the caller's limits, and `Load` maps a file with the default ones; both end in `Import`.
 * `CheckDemand` only runs the source's check against the limits and imports nothing.
 */
#include "platform/bundle/bundle_content.h"

#include "platform/bundle/gltf/animations.h"
#include "platform/bundle/gltf/nodes.h"
#include "platform/bundle/gltf/source.h"

namespace VRK {

namespace {

BundleContent Import(Gltf::Source& source, BundlePictures pictures) {
    const Gltf::Hierarchy hierarchy(source);
    // Ensures that a file without objects is refused and never becomes a bundle without roots.
    if (hierarchy.Places().empty()) throw Error("The file holds no objects");

    BundleContent content{.nodes = Gltf::ImportNodes(source, hierarchy, pictures)};
    // Comes after the nodes are imported, because it works on that finished list.
    Gltf::ImportAnimations(source, hierarchy, content.nodes);
    return content;
}

} // namespace

BundleContent BundleContent::Parse(std::string_view file, const BundleLimits& limits, BundlePictures pictures) {
    Gltf::Source source(file, limits);
    return Import(source, pictures);
}

void BundleContent::CheckDemand(std::string_view file, const BundleLimits& limits) {
    Gltf::Source::CheckDemandOf(file, limits);
}

BundleContent BundleContent::Load(const Path& file, BundlePictures pictures) {
    // 268,435,456 bytes; a file of exactly that size still passes.
    constexpr std::uintmax_t MaxFileSize = 256 << 20;

    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // Tested before the size, which is the largest possible value after a failure and would pass
    // for a file that is too large.
    if (failure) throw Error("The file cannot be read: {}", failure.message());
    if (size > MaxFileSize) throw UnshowableError("The file is too large");
    // Read straight from the file, it leaves no hole of its size in the heap, which keeps what it frees.
    const MappedFile mapped(file);
    Gltf::Source source(mapped, {});
    return Import(source, pictures);
}

} // namespace VRK
