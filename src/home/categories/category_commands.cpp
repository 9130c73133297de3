/*
 * Walks the records of one catalogue level and adds a tile for each, with the selected node above
 * as its parent. For grades and subjects, the thumbnails are requested once the tiles exist.
 */
#include "home/categories/category_commands.h"

namespace VRK::Commands {

void CreateGradesCommand::Execute() {
    for (const auto& grade : _tiles.content.GetGrades()) AddTile(*grade->Grade);
    _tiles.signals.Fire(CreateThumbnailsForGradesCommandSignal{});
}

void CreateSubjectsCommand::Execute() {
    const auto grade = _tiles.content.SelectedGrade();
    if (!grade) return;
    for (const auto& subject : _tiles.content.GetSubjects(*grade)) AddTile(*subject->Subject, grade->Id);
    _tiles.signals.Fire(CreateThumbnailsForSubjectsCommandSignal{});
}

void CreateTopicsCommand::Execute() {
    // The selected subject is read inside the loop without a check, so topics may be listed only
    // while one is selected.
    for (const auto& topic : _tiles.content.GetTopics()) AddTile(*topic->Topic, _tiles.content.SelectedSubject()->Id);
}

void CreateSubtopicsCommand::Execute() {
    for (const auto& subtopic : _tiles.content.GetSubtopics()) {
        AddTile(*subtopic->Subtopic, _tiles.content.SelectedTopic()->Id);
    }
}

} // namespace VRK::Commands
