/*
 * Turns clicks into selections of the content model, comparing ids so that a repeated click does
 * not select the same grade again. A click on a subject concerns two commands: SelectGradeCommand
 * notes the grade selected before it, and SelectSubjectCommand compares that grade with the
 * subject's parent.
 */
#include "content/catalogue/selection_commands.h"

namespace VRK::Commands {

namespace {

std::optional<int> IdOf(const std::shared_ptr<Models::ICategory>& node) {
    return node ? std::optional(node->Id) : std::nullopt;
}

std::optional<int> ClickedGrade(const AnySignal& signal) {
    if (const auto* grade = signal.As<GradeMenuItemClickCommandSignal>()) return grade->Id;
    if (const auto* subject = signal.As<SubjectMenuItemClickCommandSignal>()) return subject->ParentId;
    return std::nullopt;
}

} // namespace

void SelectGradeCommand::Execute(const AnySignal& signal) {
    const std::optional<int> gradeId = ClickedGrade(signal);
    if (!gradeId) return;
    // Must be stored before the selection changes, or the grade left behind would be lost.
    _content.PreviousGrade = _content.SelectedGrade();
    const auto grade = _content.GetGradeById(*gradeId);
    if (IdOf(grade) != IdOf(_content.SelectedGrade())) _content.SetSelectedGrade(grade);
}

void SelectSubjectCommand::Execute(const SubjectMenuItemClickCommandSignal& signal) {
    const auto subject = _content.GetSubjectById(signal.Id);
    // The same subject reached from grade 3 while its parent is grade 4 counts as another one.
    const bool isAnother =
        IdOf(subject) != IdOf(_content.SelectedSubject()) || IdOf(_content.PreviousGrade) != signal.ParentId;
    if (isAnother || signal.IsFromBreadcrumbs) _content.SetSelectedSubject(subject);
}

void SelectAssetCommand::Execute(const AssetItemClickCommandSignal& signal) {
    const auto asset = _content.GetAssetById(signal.Id);
    // A grade id of 0 or less leaves the selected grade alone.
    if (asset && signal.GradeId > 0) {
        _content.SetSelectedGrade(_content.GetGradeById(signal.GradeId));
        asset->Asset->GradeId = signal.GradeId;
    }
    _content.SetSelectedAsset(asset);
}

} // namespace VRK::Commands
