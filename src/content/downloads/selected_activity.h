#pragma once

#include "content/catalogue/content_model.h"
#include "content/downloads/download_tile.h"

namespace VRK::Models {

/// The selected multi-asset activity, if tiles of that kind show it; else null.
inline std::shared_ptr<Server::ActivityItem> SelectedActivity(const ContentModel& content, TileKind kind) {
    const auto selected = content.SelectedAsset();
    if (!selected) return nullptr;
    const bool isOfKind = (kind == TileKind::MultipleQuiz && selected->IsMultipleQuizSelected) ||
                          (kind == TileKind::MultiplePuzzle && selected->IsMultiplePuzzleSelected) ||
                          (kind == TileKind::Classification && selected->IsClassificationSelected);
    return isOfKind ? selected->SelectedMultipleActivity() : nullptr;
}

} // namespace VRK::Models
