/*
 * Wires the content, metadata and classification models to the commands that fetch and build them.
 * Each signal here has exactly one command.
 */
#include "activities/classification/classification_commands.h"
#include "app/features/features.h"
#include "content/catalogue/catalogue_commands.h"
#include "content/catalogue/content_model.h"
#include "content/catalogue/meta_data_model.h"
#include "content/user_content/user_content_commands.h"
#include "core/signals/catalogue_signals.h"

namespace VRK::Core {

void InstallCatalogue(GameInstaller& app) {
    app.Bind<ContentModel, MetaDataModel, ClassificationDetailsModel>();

    app.On<CreateContentModelSignal, CreateContentModelCommand>();
    // Teacher content, activity content and classification details each have one signal for
    // getting and another for creating, so the two steps can be fired separately. The content
    // model and metadata have only a create signal here.
    app.On<CreateTeacherContentModelCommandSignal, CreateTeacherContentModelCommand>();
    app.On<GetTeacherContentCommandSignal, GetTeacherContentCommand>();
    app.On<CreateMetaDataCommandSignal, CreateMetaDataCommand>();
    app.On<GetActivityContentCommandSignal, GetActivityContentCommand>();
    app.On<CreateActivityContentCommandSignal, CreateActivityContentCommand>();
    app.On<GetClassificationDetailsCommandSignal, GetClassificationDetailsCommand>();
    app.On<CreateClassificationDetailsModelCommandSignal, CreateClassificationDetailsModelCommand>();
}

} // namespace VRK::Core
