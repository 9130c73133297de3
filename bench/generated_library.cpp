#include "generated_library.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/base/files.h"
#include "samples/kit/glb_writer.h"
#include "samples/kit/noise.h"
#include "samples/kit/surfaces.h"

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

LargeModelLibrary::LargeModelLibrary() {
    constexpr int Stones = 12;
    constexpr int Segments = 210; // Some 44,000 triangles a stone.
    Samples::Model model{.name = "Column"};
    for (int i = 0; i < Stones; ++i) {
        Samples::Mesh stone = Samples::Ball(0.5f, Segments).Deform([i](Vector3 point) {
            return point * (1 + 0.12f * Samples::Noise(point * 6.0f + Vector3(static_cast<float>(i)), 3));
        });
        stone.Scale({1, 0.6f, 1}).Move({0, 0.62f * static_cast<float>(i), 0});
        model[fmt::format("Stone {}", i + 1)].Add(stone.Paint(Samples::Rgb(0xC8B8A0 + 0x060402 * (i % 4))));
    }
    model.Present(Quaternion(), 1);

    const Path folder = _folder / "column";
    std::filesystem::create_directory(folder);
    WriteFileAtomically(folder / "model.glb", Samples::ToGlb(model));
    std::filesystem::create_symlink(InstallFolder() / "samples" / Sample / "thumbnail.png", folder / "thumbnail.png");
    std::ofstream(folder / "asset.yaml") << fmt::format(
        "id: {}\n"
        "name: {{en-US: {}, nb-NO: {}, nn-NO: {}}}\n"
        "type: 3d model\n"
        "file: model.glb\n"
        "thumbnail: thumbnail.png\n"
        "place: [Grade 8, Science, {}]\n",
        FirstId - 1, LargeModelTitle, LargeModelTitle, LargeModelTitle, GeneratedTopic);
}

} // namespace VRK::Bench
