#pragma once

#include "home/home_command.h"
#include "home/tiles/tile_view.h"

namespace VRK::Commands {

class UpdateAssetsFontSizeCommand final : public HomeCommand {
public:
    using HomeCommand::HomeCommand;

    void Execute() override {
        for (const auto& tile : _home.Tiles.All<Views::TileView>()) tile->ApplyFontSize();
    }
};

} // namespace VRK::Commands
