/*
 * Turns a command line into one PNG of a model, drawn off-screen. The parser fills the options,
 * and Portray loads the bundle, starts the runtime, frames the model and returns the picture.
 * Exceptions on that path end as a line on stderr and exit code 1.
 */
#include <future>

#include <CLI/CLI.hpp>

#include "framing.h"
#include "platform/base/error.h"
#include "platform/render/screen.h"
#include "platform/scene/runtime.h"

namespace VRK {
namespace {

struct Options {
    Path model;
    Path output;
    // Width, then height. The parser keeps both within 1 to 4096, so the aspect never divides by
    // zero.
    std::array<int, 2> size{1280, 800};
    bool isTransparent = false;
    float time = 0;
};

void DescribeFlags(CLI::App& flags, Options& options) {
    flags.add_option("MODEL", options.model, "A glTF 2.0 binary, whatever its name")->required()->type_name("");
    flags.add_option("OUT.png", options.output, "Where to write the picture")->required()->type_name("");
    flags.add_option("--size", options.size, "In pixels; 1280x800 unless given")
        ->delimiter('x')
        ->check(CLI::Range(1, 4096).description(""))
        ->option_text("WxH");
    flags.add_flag("--transparent", options.isTransparent, "Leave out the stage behind the model");
    flags.add_option("--time", options.time, "How far into its animation the model is shown")
        ->check(CLI::NonNegativeNumber)
        ->option_text("SECONDS");
}

Picture Portray(const Options& options) {
    // Reading the file and starting GL take about as long as each other.
    auto content = std::async(std::launch::async, [&] { return BundleContent::Load(options.model); });
    // Declared before the bundle and camera, so it is destroyed after them.
    Runtime runtime;
    runtime.Provide<Screen>(ScreenOptions{.size = {1, 1}, .isOffscreen = true});
    // Waits for the load to finish; an exception thrown there is rethrown here.
    const Bundle bundle(options.model.filename(), std::make_shared<BundleContent>(content.get()));

    const Vector2Int size{options.size[0], options.size[1]};
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    // Casting before dividing keeps the fraction: 1280x800 gives 1.6, not 1.
    FrameModel(*camera, *PlaceModel(bundle, options.time), static_cast<float>(size.x) / static_cast<float>(size.y));
    if (options.isTransparent) {
        camera->SetClearMode(ClearMode::Color);
        camera->SetBackgroundColor(Color::Clear);
    }
    return camera->TakePicture(size);
}

} // namespace
} // namespace VRK

int main(int argc, char** argv) {
    VRK::Options options;
    CLI::App flags("Makes one framed picture of a model.", "varnek-render");
    VRK::DescribeFlags(flags, options);
    // Returns from main on bad arguments or --help.
    CLI11_PARSE(flags, argc, argv);

    try {
        // Rendering and encoding finish before writing starts, so their failure leaves an existing
        // output untouched.
        VRK::WriteFileAtomically(options.output, VRK::Portray(options).EncodePng());
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "varnek-render: {}: {}\n", options.model.string(), failure.what());
        return 1;
    }
}
