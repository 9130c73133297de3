#include "home/grid/shown_tiles.h"

namespace VRK::Models {

void ShownTiles::Despawn(const Ref<Component>& tile) {
    const auto loan = std::ranges::find(_loans, tile, &Loan::tile);
    if (loan == _loans.end()) return;

    const auto giveBack = std::move(loan->giveBack);
    _loans.erase(loan);
    giveBack();
}

void ShownTiles::Clear() {
    for (const Loan& loan : std::exchange(_loans, {})) loan.giveBack();
}

} // namespace VRK::Models
