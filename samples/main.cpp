/*
 * Builds the sample models and writes them to the library as GLB files, followed by two
 * backgrounds and a thumbnail, and takes the shots last, when those files are in place. An
 * exception on the way ends the run with a message and exit code 1, and leaves what was already
 * written.
 */
#include <CLI/CLI.hpp>

#include "platform/base/error.h"
#include "samples/kit/glb_writer.h"
#include "samples/models/models.h"
#include "samples/shots.h"

int main(int argc, char** argv) {
    using namespace VRK;
    using namespace VRK::Samples;

    Path library;
    Path footage;
    int frames = 0;
    CLI::App program("Makes the sample models, and pictures of them", "varnek-samples");
    program.add_option("LIBRARY", library, "The folder that holds the samples' records")->required();
    program.add_option("FOOTAGE", footage, "Where to write the frames of the films")->required();
    program.add_option("FRAMES", frames, "How many frames a moving film has")->required()->check(CLI::PositiveNumber);
    // Returns from main on bad arguments or a request for help, before anything is written.
    CLI11_PARSE(program, argc, argv);

    try {
        for (const auto& [asset, make] : SampleModels)
            WriteFileAtomically(library / asset / "model.glb", ToGlb(make()));
        for (const auto& [asset, make] : ModuleModels)
            WriteFileAtomically(library / asset / "model.glb", ToGlb(make()));
        for (const char* asset : {"inside-the-earth", "layers-of-the-earth"})
            WriteFileAtomically(library / asset / "background.jpg", StarrySky());
        WriteFileAtomically(library / "astronomy/thumbnail.png", SkyViewTile());
        TakeShots(library, footage, frames);
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-samples: {}\n", error.what());
        return 1;
    }
}
