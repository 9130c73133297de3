/*
 * Keeps the trail of opened asset ids as a stack.
 */
#include "viewer/related/content_3d_model_history.h"

#include <utility>

namespace VRK::Models {

void Content3DModelHistory::RemoveLastItem() {
    if (ContainItems()) _ids.pop_back();
}

void Content3DModelHistory::UndoHistory() {
    RemoveLastItem();
    RemoveLastItem();
}

std::optional<int> Content3DModelHistory::Visit(int id) {
    // With 1, 2 kept, a return to 1 removes both and adds 1 again, so nothing is left to return
    // to.
    const bool isPrevious = _ids.size() > 1 && _ids[_ids.size() - 2] == id;
    if (std::exchange(_isReturning, false) && isPrevious) UndoHistory();

    const auto previous = ContainItems() ? std::optional(GetLastItem()) : std::nullopt;
    AddHistory(id);
    return previous;
}

} // namespace VRK::Models
