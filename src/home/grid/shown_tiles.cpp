#include "home/grid/shown_tiles.h"

namespace VRK::Models {

namespace {

/// Enough for a few rows of any grid, and few enough to leave most of a frame to the rest.
constexpr std::size_t MadeInAFrame = 40;

} // namespace

void ShownTiles::SpawnLater(const Ref<SceneObject>& parent, std::function<Ref<Component>()> make) {
    Later& later = _later.emplace_back(Later{std::move(make), parent->Find<GridLayout>()});
    if (later.grid) later.grid->SetReservedCells(later.grid->ReservedCells() + 1);
    _isAskedThisFrame = true;
    if (!_busy) _busy = Runtime::Current().MarkBusy();
    if (!std::exchange(_isListening, true)) Runtime::Current().On(Phase::Update).Add(&_frames, [this] { MakeLater(); });
}

void ShownTiles::MakeLater() {
    // Not in the frame that asked, which has enough to do with the first screenful.
    if (std::exchange(_isAskedThisFrame, false)) return;
    for (std::size_t made = 0; made < MadeInAFrame && !_later.empty(); ++made) {
        const Later later = std::move(_later.front());
        _later.pop_front();
        // In the same frame as the tile takes the cell, so that the grid's height stays.
        Release(later);
        const Ref<Component> tile = later.make();
        for (const auto& order : _orders) order(tile);
    }
    if (!_later.empty()) return;
    _orders.clear();
    _busy = nullptr;
}

void ShownTiles::Release(const Later& later) {
    if (later.grid) later.grid->SetReservedCells(later.grid->ReservedCells() - 1);
}

void ShownTiles::Despawn(const Ref<Component>& tile) {
    const auto loan = std::ranges::find(_loans, tile, &Loan::tile);
    if (loan == _loans.end()) return;

    const auto giveBack = std::move(loan->giveBack);
    _loans.erase(loan);
    giveBack();
}

void ShownTiles::Clear() {
    for (const Later& later : std::exchange(_later, {})) Release(later);
    _orders.clear();
    _busy = nullptr;
    for (const Loan& loan : std::exchange(_loans, {})) loan.giveBack();
}

} // namespace VRK::Models
