#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/di/factory.h"
#include "platform/scene/runtime.h"

namespace VRK::Models {

/// The tiles that the grid has borrowed from their pools, of whatever kinds, in the order taken.
///
///     const auto tile = home.Tiles.Spawn(_topicPool, home.TopicsSubtopicsContent);
///     for (const auto& tile : home.Tiles.All<IThumbnailView>()) ...
class ShownTiles {
public:
    /// A tile at the end of `parent`. The pool must outlive its showing.
    template <class View>
    Ref<View> Spawn(ViewPool<View>& pool, const Ref<SceneObject>& parent) {
        const Ref<View> tile = pool.Spawn(parent);
        _loans.push_back({tile, [&pool, tile] { pool.Despawn(tile); }});
        return tile;
    }

    /// Those that are a `T`: a tile class, a base of one, or an interface.
    template <class T>
    std::vector<Ref<T>> All() const {
        std::vector<Ref<T>> tiles;
        for (const Loan& loan : _loans) {
            if (Ref<T> tile = loan.tile.As<T>()) tiles.push_back(std::move(tile));
        }
        return tiles;
    }

    /// The first `T` that `matches(const T&)`; empty when there is none.
    template <class T, class Predicate>
    Ref<T> Find(Predicate matches) const {
        for (const Loan& loan : _loans) {
            if (const Ref<T> tile = loan.tile.As<T>(); tile && matches(*tile)) return tile;
        }
        return {};
    }

    /// Keeps a tile hidden until the frames after this one, which show a few of those held back each, in the order
    /// held: a grid of hundreds of tiles then opens in a short frame with its first screenful, and lays out the rest
    /// while the user looks at it. The runtime counts as busy until all are shown.
    void HoldBack(const Ref<Component>& tile);

    /// Gives one tile back to its pool. Ignores one that is not on show.
    void Despawn(const Ref<Component>& tile);
    /// Gives them all back.
    void Clear();

    bool IsEmpty() const { return _loans.empty(); }

private:
    struct Loan {
        Ref<Component> tile;
        std::function<void()> giveBack;
    };

    void ShowHeldBack();

    std::vector<Loan> _loans;
    std::deque<Ref<Component>> _heldBack;
    /// Listens to the frames once a tile has been held back.
    Owner _frames;
    bool _isListening = false;
    bool _isHeldThisFrame = false;
    Runtime::BusyToken _busy;
};

} // namespace VRK::Models
