#pragma once

#include <optional>

#include "platform/base/ref.h"

namespace VRK::Models {

/// The first three are known by their asset's id, the others by their activity's item id.
enum class TileKind { Asset, Quiz, Puzzle, MultipleQuiz, MultiplePuzzle, Classification };

/// A tile that shows how its download is doing.
class IDownloadTile {
public:
    virtual ~IDownloadTile() = default;

    virtual void ShowProgressSlider(bool isShown) = 0;
    virtual void UpdateProgressSlider(float percent) = 0;
    void ResetProgress() { UpdateProgressSlider(0); }
    /// Without a percentage, the slider is emptied and hidden.
    void ShowProgress(std::optional<float> percent) {
        UpdateProgressSlider(percent.value_or(0));
        ShowProgressSlider(percent.has_value());
    }
    /// Switches the download toggle, where there is one. Unless that is programmatic, the tile reports it as a tap.
    virtual void SetDownloadStatus(bool /*status*/, bool /*isProgrammaticallyClick*/) {}
};

/// The screen that has the tiles.
class IShownTiles {
public:
    virtual ~IShownTiles() = default;

    /// The first such tile on show; empty when there is none.
    virtual Ref<IDownloadTile> FindTile(TileKind kind, int id) const = 0;
};

} // namespace VRK::Models
