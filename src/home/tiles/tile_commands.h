#pragma once

#include "home/home_command.h"
#include "home/tiles/tile_view.h"

namespace VRK::Commands {

/// The chosen font size on every tile's title, and on each that the grid makes after.
class UpdateAssetsFontSizeCommand final : public HomeCommand {
public:
    using HomeCommand::HomeCommand;

    void Execute() override {
        _home.Tiles.Each<Views::TileView>([](const auto& tile) { tile->ApplyFontSize(); });
    }
};

} // namespace VRK::Commands
