/*
 * Shares one way of making category tiles among four commands, which differ in the view they spawn
 * and the records they walk. Each `Execute` calls `AddTile` per record, and the tile keeps the
 * node's id and its parent's for the signal it sends when clicked.
 */
#pragma once

#include "content/catalogue/category_names.h"
#include "home/categories/category_views.h"
#include "home/tiles/tile_context.h"
#include "platform/di/command.h"

/// Each puts the tiles of one level of the catalogue into the grid: those below the selected node of the level above.
namespace VRK::Commands {

template <class View>
class CreateCategoriesCommand : public ICommand {
public:
    CreateCategoriesCommand(Views::TileContext& tiles, ViewPool<View>& pool) : _tiles(tiles), _pool(pool) {}

protected:
    // Works for any record with an id, a name that `CategoryName` can read and a thumbnail. Grades
    // pass no parent and so get 0.
    template <class Record>
    void AddTile(const Record& node, int parentId = 0) {
        const Ref<View> tile = _tiles.home.Tiles.Spawn(_pool, _tiles.home.TopicsSubtopicsContent);
        tile->ParentId = parentId;
        tile->Id = node.id;
        tile->SetTitle(Models::CategoryName(_tiles.localization, node));
        tile->SetThumbnailUrl(node.ThumbnailUrl);
        // Decided at compile time: a record type without `RecursiveTypeCount` still compiles, and
        // the counters of its tile are left as they are.
        if constexpr (requires { node.RecursiveTypeCount; }) tile->SetCounts(node.RecursiveTypeCount);
    }

    const Views::TileContext& _tiles;

private:
    ViewPool<View>& _pool;
};

class CreateGradesCommand final : public CreateCategoriesCommand<Views::GradeItemView> {
public:
    using CreateCategoriesCommand::CreateCategoriesCommand;
    void Execute() override;
};

class CreateSubjectsCommand final : public CreateCategoriesCommand<Views::SubjectItemView> {
public:
    using CreateCategoriesCommand::CreateCategoriesCommand;
    void Execute() override;
};

class CreateTopicsCommand final : public CreateCategoriesCommand<Views::TopicItemView> {
public:
    using CreateCategoriesCommand::CreateCategoriesCommand;
    void Execute() override;
};

class CreateSubtopicsCommand final : public CreateCategoriesCommand<Views::SubtopicItemView> {
public:
    using CreateCategoriesCommand::CreateCategoriesCommand;
    void Execute() override;
};

} // namespace VRK::Commands
