#include <CLI/CLI.hpp>

#include "platform/base/error.h"
#include "samples/kit/glb_writer.h"
#include "samples/models/models.h"

int main(int argc, char** argv) {
    using namespace VRK;
    using namespace VRK::Samples;

    Path library;
    CLI::App program("Makes the sample models", "varnek-samples");
    program.add_option("LIBRARY", library, "The folder that holds the samples' records")->required();
    CLI11_PARSE(program, argc, argv);

    try {
        for (const auto& [asset, make] : SampleModels)
            WriteFileAtomically(library / asset / "model.glb", ToGlb(make()));
        WriteFileAtomically(library / "inside-the-earth/background.jpg", StarrySky());
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-samples: {}\n", error.what());
        return 1;
    }
}
