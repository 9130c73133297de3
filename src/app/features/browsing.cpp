#include "app/features/features.h"
#include "content/catalogue/selection_commands.h"
#include "core/signals/browsing_signals.h"

namespace VRK::Core {

void InstallBrowsing(GameInstaller& app) {
    app.Declare<GradeMenuItemClickViewSignal, SubjectMenuItemClickViewSignal, TopicItemClickViewSignal,
                SubtopicItemClickViewSignal, SubjectHyperlinkClickViewSignal, TopicHyperlinkClickViewSignal,
                SubtopicHyperlinkClickViewSignal, ActivityHyperlinkClickViewSignal>();

    if (!app.IsPC) {
        app.On<CreateGradesContentCommandSignal>();
        app.On<CreateThumbnailsForGradesCommandSignal>();
        app.On<CreateSubjectsContentCommandSignal>();
        app.On<CreateThumbnailsForSubjectsCommandSignal>();
    }

    app.On<GradeMenuItemClickCommandSignal, SelectGradeCommand>();
    app.On<SubjectMenuItemClickCommandSignal, SelectGradeCommand, SelectSubjectCommand>();
    app.On<TopicItemClickCommandSignal, SelectTopicCommand>();
    app.On<SubtopicItemClickCommandSignal, SelectSubtopicCommand>();
    app.On<CreateTopicsContentCommandSignal>();
    app.On<CreateSubtopicsContentCommandSignal>();
    app.On<CreateAssetsCommandSignal>();
}

} // namespace VRK::Core
