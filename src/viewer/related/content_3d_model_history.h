#pragma once

#include <optional>
#include <vector>

namespace VRK::Models {

/// The assets that the user has gone through in the viewer, the oldest first. It outlives the viewer's scene, which on
/// the phone is loaded anew for each of them.
class Content3DModelHistory {
public:
    void AddHistory(int id) { _ids.push_back(id); }
    void ClearHistory() { *this = {}; }
    void RemoveLastItem();
    /// Forgets the asset on show and the one before it.
    void UndoHistory();
    bool ContainItems() const { return !_ids.empty(); }
    int GetLastIndex() const { return static_cast<int>(_ids.size()) - 1; }
    int GetLastItem() const { return _ids.at(_ids.size() - 1); }

    /// Says whether the asset that is being opened is the one before. Nothing is forgotten until it is on show.
    void SetReturning(bool isReturning) { _isReturning = isReturning; }
    /// An asset has come on show. Gives the one to return to from there.
    std::optional<int> Visit(int id);

private:
    std::vector<int> _ids;
    bool _isReturning = false;
};

} // namespace VRK::Models
