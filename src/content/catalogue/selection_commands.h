#pragma once

#include "content/catalogue/content_model.h"
#include "core/signals/asset_signals.h"
#include "core/signals/browsing_signals.h"
#include "platform/di/command.h"

/// Clicks in the menus, the tiles and the breadcrumbs become the model's selection, whose events do the rest.
namespace VRK::Commands {

template <class Signal>
class SelectionCommand : public ICommandWithParameters<Signal> {
public:
    explicit SelectionCommand(Models::ContentModel& content) : _content(content) {}

protected:
    Models::ContentModel& _content;
};

/// For a click on a grade, or on a subject of one.
class SelectGradeCommand final : public SelectionCommand<AnySignal> {
public:
    using SelectionCommand::SelectionCommand;
    void Execute(const AnySignal& signal) override;
};

/// The subject that is being browsed is selected again only from the breadcrumbs.
class SelectSubjectCommand final : public SelectionCommand<SubjectMenuItemClickCommandSignal> {
public:
    using SelectionCommand::SelectionCommand;
    void Execute(const SubjectMenuItemClickCommandSignal& signal) override;
};

class SelectTopicCommand final : public SelectionCommand<TopicItemClickCommandSignal> {
public:
    using SelectionCommand::SelectionCommand;
    void Execute(const TopicItemClickCommandSignal& signal) override {
        _content.SetSelectedTopic(_content.GetTopicById(signal.Id));
    }
};

class SelectSubtopicCommand final : public SelectionCommand<SubtopicItemClickCommandSignal> {
public:
    using SelectionCommand::SelectionCommand;
    void Execute(const SubtopicItemClickCommandSignal& signal) override {
        _content.SetSelectedSubtopic(_content.GetSubtopicById(signal.Id));
    }
};

/// Selects the tile's grade too, where it has one.
class SelectAssetCommand final : public SelectionCommand<AssetItemClickCommandSignal> {
public:
    using SelectionCommand::SelectionCommand;
    void Execute(const AssetItemClickCommandSignal& signal) override;
};

class ClearSelectedCategoriesCommand final : public ICommand {
public:
    explicit ClearSelectedCategoriesCommand(Models::ContentModel& content) : _content(content) {}
    void Execute() override { _content.ClearSelectedCategories(); }

private:
    Models::ContentModel& _content;
};

} // namespace VRK::Commands
