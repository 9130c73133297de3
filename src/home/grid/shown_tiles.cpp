#include "home/grid/shown_tiles.h"

#include "platform/ui/layout/layout_queue.h"

namespace VRK::Models {

namespace {

/// Enough for a few rows of any grid, and few enough to leave most of a frame to the rest.
constexpr std::size_t ShownInAFrame = 40;

} // namespace

void ShownTiles::HoldBack(const Ref<Component>& tile) {
    tile->Object().SetActive(false);
    Service<LayoutQueue>().Withdraw(tile->Object());
    _heldBack.push_back(tile);
    _isHeldThisFrame = true;
    if (!_busy) _busy = Runtime::Current().MarkBusy();
    if (!std::exchange(_isListening, true))
        Runtime::Current().On(Phase::Update).Add(&_frames, [this] { ShowHeldBack(); });
}

void ShownTiles::ShowHeldBack() {
    // Not in the frame that made them, which has enough to do with the first screenful.
    if (std::exchange(_isHeldThisFrame, false)) return;
    for (std::size_t shown = 0; shown < ShownInAFrame && !_heldBack.empty(); ++shown) {
        const Ref<Component> tile = std::move(_heldBack.front());
        _heldBack.pop_front();
        if (tile) tile->Object().SetActive(true);
    }
    if (_heldBack.empty()) _busy = nullptr;
}

void ShownTiles::Despawn(const Ref<Component>& tile) {
    const auto loan = std::ranges::find(_loans, tile, &Loan::tile);
    if (loan == _loans.end()) return;
    std::erase(_heldBack, tile);

    const auto giveBack = std::move(loan->giveBack);
    _loans.erase(loan);
    giveBack();
}

void ShownTiles::Clear() {
    _heldBack.clear();
    _busy = nullptr;
    for (const Loan& loan : std::exchange(_loans, {})) loan.giveBack();
}

} // namespace VRK::Models
