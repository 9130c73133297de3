#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/di/factory.h"
#include "platform/scene/runtime.h"
#include "platform/ui/layout/grid_layout.h"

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

    /// Has `make` spawn a tile at the end of `parent` in one of the frames after this one, which make a few each, in
    /// the order asked: a grid of hundreds of tiles then opens in a short frame with its first screenful, and makes
    /// the rest while the user looks at it. The parent's grid keeps their room meanwhile, so that the scroll extent
    /// and the scroll bar stay where they are as they come, but for titles that wrap more than those before. The
    /// runtime counts as busy until all are made.
    void SpawnLater(const Ref<SceneObject>& parent, std::function<Ref<Component>()> make);

    /// Does `apply(const Ref<T>&)` to each tile on show that is a `T`, and to each that `SpawnLater` makes until the
    /// grid is cleared: for what every tile must have as soon as it shows, as its font size and its picture.
    template <class T, class Apply>
    void Each(Apply apply) {
        for (const Ref<T>& tile : All<T>()) apply(tile);
        if (_later.empty()) return;
        _orders.emplace_back([apply = std::move(apply)](const Ref<Component>& made) {
            if (const Ref<T> tile = made.As<T>()) apply(tile);
        });
    }

    /// Gives one tile back to its pool. Ignores one that is not on show.
    void Despawn(const Ref<Component>& tile);
    /// Gives them all back.
    void Clear();

    bool IsEmpty() const { return _loans.empty(); }
    /// Whether `SpawnLater` has tiles still to make.
    bool HasTilesToCome() const { return !_later.empty(); }

private:
    struct Loan {
        Ref<Component> tile;
        std::function<void()> giveBack;
    };

    /// A tile still to be made, and the grid that keeps its room.
    struct Later {
        std::function<Ref<Component>()> make;
        Ref<GridLayout> grid;
    };

    void MakeLater();
    void Release(const Later& later);

    std::vector<Loan> _loans;
    std::deque<Later> _later;
    std::vector<std::function<void(const Ref<Component>&)>> _orders;
    /// Listens to the frames once a tile is to be made later.
    Owner _frames;
    bool _isListening = false;
    bool _isAskedThisFrame = false;
    Runtime::BusyToken _busy;
};

} // namespace VRK::Models
