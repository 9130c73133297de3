/*
 * Puts the tiles of the activities section into the grid for topics and subtopics. One command
 * adds the single entry tile, the other up to five tiles, one per kind, each from a pool of its
 * own. Both ask the content model about the category at the moment they run, so the category must
 * be selected beforehand. Neither removes tiles that are already in the grid.
 */
#pragma once

#include "activities/section/section_views.h"
#include "home/tiles/tile_context.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// Adds the "Activities" tile behind those of the categories, unless it is there or would lead to nothing.
class CreateMainActivityAssetCommand final : public ICommand {
public:
    CreateMainActivityAssetCommand(Views::TileContext& tiles, ViewPool<Views::ActivityItemView>& pool)
        : _tiles(tiles), _pool(pool) {}

    void Execute() override {
        Models::HomeModel& home = _tiles.home;
        // The second test makes the command repeatable: once an `ActivityItemView` is among the
        // home screen's tiles, a further run spawns nothing.
        if (!_tiles.content.HasCategoryAnyActivity() || !home.Tiles.All<Views::ActivityItemView>().empty()) return;
        home.Tiles.Spawn(_pool, home.TopicsSubtopicsContent);
    }

private:
    const Views::TileContext& _tiles;
    ViewPool<Views::ActivityItemView>& _pool;
};

/// Adds a tile for each kind of activity that the selected category has.
class CreateScreenWithActivityAssetsCommand final : public ICommand {
public:
    CreateScreenWithActivityAssetsCommand(Views::TileContext& tiles, ViewPool<Views::ActivityQuizView>& quizzes,
                                          ViewPool<Views::ActivityPuzzleView>& puzzles,
                                          ViewPool<Views::ActivityMultipleQuizView>& multipleQuizzes,
                                          ViewPool<Views::ActivityMultiplePuzzlesView>& multiplePuzzles,
                                          ViewPool<Views::ActivityClassificationView>& classifications)
        : _tiles(tiles),
          _quizzes(quizzes),
          _puzzles(puzzles),
          _multipleQuizzes(multipleQuizzes),
          _multiplePuzzles(multiplePuzzles),
          _classifications(classifications) {}

    void Execute() override {
        const Models::ContentModel& content = _tiles.content;
        // The order of these lines is the order in which the tiles are spawned. A category with
        // only puzzles and classifications gets two tiles, the puzzles first. There is no test for
        // tiles from an earlier run, so the grid must be without them when this starts.
        if (content.HasCategoryAnyQuiz()) Add(_quizzes);
        if (content.HasCategoryAnyPuzzle()) Add(_puzzles);
        if (content.HasCategoryAnyMultipleQuiz()) Add(_multipleQuizzes);
        if (content.HasCategoryAnyMultiplePuzzle()) Add(_multiplePuzzles);
        if (content.HasCategoryAnyClassifications()) Add(_classifications);
    }

private:
    // A template, since each pool holds its own view type while the parent is the same for all.
    template <class View>
    void Add(ViewPool<View>& pool) const {
        _tiles.home.Tiles.Spawn(pool, _tiles.home.TopicsSubtopicsContent);
    }

    const Views::TileContext& _tiles;
    // The pools are held by reference, like the context, and must outlive the command.
    ViewPool<Views::ActivityQuizView>& _quizzes;
    ViewPool<Views::ActivityPuzzleView>& _puzzles;
    ViewPool<Views::ActivityMultipleQuizView>& _multipleQuizzes;
    ViewPool<Views::ActivityMultiplePuzzlesView>& _multiplePuzzles;
    ViewPool<Views::ActivityClassificationView>& _classifications;
};

} // namespace VRK::Commands
