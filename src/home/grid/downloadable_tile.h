#pragma once

#include "content/downloads/download_tile.h"

namespace VRK::Views {

/// A tile of the grid that a download can find.
class IDownloadableTile : public Models::IDownloadTile {
public:
    virtual bool StandsFor(Models::TileKind kind, int id) const = 0;
};

} // namespace VRK::Views
