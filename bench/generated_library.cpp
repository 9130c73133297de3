#include "generated_library.h"

#include <fstream>

#include <fmt/format.h>

namespace VRK::Bench {
namespace {

/// Far from the ids of the samples.
constexpr int FirstId = 50'000;
constexpr char Sample[] = "human-eye";

} // namespace

GeneratedLibrary::GeneratedLibrary(int assetCount) {
    const Path sample = InstallFolder() / "samples" / Sample;
    for (int i = 1; i <= assetCount; ++i) {
        const Path folder = _folder / fmt::format("specimen-{}", i);
        std::filesystem::create_directory(folder);
        for (const char* file : {"model.glb", "thumbnail.png"})
            std::filesystem::create_symlink(sample / file, folder / file);
        std::ofstream(folder / "asset.yaml") << fmt::format(
            "id: {}\n"
            "name: {{en-US: Specimen {}, nb-NO: Prøve {}, nn-NO: Prøve {}}}\n"
            "type: 3d model\n"
            "file: model.glb\n"
            "thumbnail: thumbnail.png\n"
            "place: [Grade 8, Science, {}]\n",
            FirstId + i, i, i, i, GeneratedTopic);
    }
}

} // namespace VRK::Bench
