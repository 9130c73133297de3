/*
 * Turns the server's replies into changes of the catalogue, the metadata and the login's error
 * messages. The catalogue and single activities are read in the background and applied in the
 * completion step, whereas the small metadata reply is read on the spot. A catalogue reaches the
 * model only after the whole of it was built; a single activity changes one asset of the catalogue
 * that is already there.
 */
#include "content/catalogue/catalogue_commands.h"

#include "content/catalogue/catalogue_builder.h"
#include "content/popups/failure_keys.h"
#include "content/server/reply.h"
#include "core/constants/scene_constants.h"
#include "platform/scene/task.h"

namespace VRK::Commands {

namespace {

using Catalogue = Models::ContentModel::ContentModelStruct;
using CatalogueOrRefusal = std::variant<Catalogue, Server::ResponseBase>;

// A refusal by the server is returned as a value, because its translated messages are still
// needed. A reply without a catalogue, or with one that `BuildCatalogue` rejects, throws and
// arrives as a failed outcome.
CatalogueOrRefusal ReadCatalogue(std::string_view reply) {
    const auto response = Server::ReadResponse<Server::ContentResponse>(reply);
    if (!response.Success) return static_cast<const Server::ResponseBase&>(response);
    if (!response.ContentRoot) throw Error("The reply holds no catalogue");
    return Models::BuildCatalogue(*response.ContentRoot);
}

} // namespace

void CreateContentModelCommand::Execute(const CreateContentModelSignal& signal) {
    // The work holds its own copy of the reply, as the signal is only lent for this call.
    RunInBackground(
        _login.SignIn(), [reply = signal.ContentResponse] { return ReadCatalogue(reply); },
        [this](Outcome<CatalogueOrRefusal>& outcome) {
            if (!outcome) return Fail({.ErrorMessage = outcome.Reason()});
            CatalogueOrRefusal result = outcome.Take();
            if (const auto* refusal = std::get_if<Server::ResponseBase>(&result)) return Fail(*refusal);
            _content.UpdateMainContent(std::get<Catalogue>(std::move(result)));
        });
}

// Serves both kinds of failure. A refusal may bring translated messages, which go to the login
// model; a thrown error brings only its reason, so the user gets the general catalogue message
// instead.
void CreateContentModelCommand::Fail(const Server::ResponseBase& refusal) {
    if (!refusal.LocalizedError.empty()) _login.SetErrorMessages(refusal.LocalizedError);
    _notifier.ReportRefusal("CreateContentModelCommand", refusal.ErrorMessage);
    if (refusal.LocalizedError.empty()) _notifier.ShowMessage(FailureKeys::Catalogue);
}

void CreateMetaDataCommand::Execute(const CreateMetaDataCommandSignal& signal) {
    const auto resource = Server::ReadReply<Server::MetaDataResource>(signal.MetaDataResponse);
    if (!resource) return _notifier.ReportUnexpected("The metadata cannot be read");
    SaveLinks(resource->Links);
    SaveMaxFavoriteRecent(resource->MetaData);
}

// Only the first link counts. The old captions have to be cleared, because `emplace` would keep an
// earlier name for the same culture.
void CreateMetaDataCommand::SaveLinks(const std::vector<Server::LinkResource>& links) {
    if (links.empty()) return;
    _metaData.Link = links.front();
    _metaData.LinkLocal.clear();
    for (const auto& caption : links.front().LinkLocal) _metaData.LinkLocal.emplace(caption.Culture, caption.Name);
}

void CreateMetaDataCommand::SaveMaxFavoriteRecent(const std::vector<Server::MetaData>& values) {
    const auto entry = std::ranges::find(values, "maxRecent", &Server::MetaData::Name);
    if (entry == values.end()) return;
    const auto count = ParseInteger(Trim(entry->Value));
    // " 20 " gives 20. Text that is no integer, or a number that does not fit an int, leaves the
    // earlier value in place.
    if (count && std::in_range<int>(*count)) _metaData.MaxRecent = static_cast<int>(*count);
}

void CreateActivityContentCommand::Execute(const CreateActivityContentCommandSignal& signal) {
    RunInBackground(
        _login.SignIn(), [reply = signal.ContentResponse] { return Server::ReadReply<Server::ActivityItem>(reply); },
        [this, kind = signal.ActivityName](Outcome<std::optional<Server::ActivityItem>>& outcome) {
            if (const auto item = outcome.Take()) Apply(kind, *item);
            // The flags are never reset. The first announcement waits until a quiz, a puzzle and a
            // classification have all come, in whatever order; after that, each reply that gets
            // this far announces again.
            if (_isQuizReady && _isPuzzleReady && _isClassificationReady) _content.NotifyUpdated();
        });
}

void CreateActivityContentCommand::Apply(std::string_view kind, const Server::ActivityItem& item) {
    if (kind == ModuleConstants::Module_Quiz) {
        Attach(item, &Models::ClientAssetModel::Quiz);
        _isQuizReady = true;
    } else if (kind == ModuleConstants::Module_Puzzle) {
        Attach(item, &Models::ClientAssetModel::Puzzle);
        _isPuzzleReady = true;
    } else if (kind == ModuleConstants::Module_Classification) {
        // A classification is not attached to an asset; only its arrival is noted.
        _isClassificationReady = true;
    }
}

void CreateActivityContentCommand::Attach(const Server::ActivityItem& item,
                                          Models::ActivityItems Models::ClientAssetModel::*list) const {
    // The first entry names the asset, as in the catalogue builder. An item that is passed over
    // here, or whose asset is unknown, still marks its kind as ready in `Apply`.
    if (!item.isModelSpecific || item.assetContent.empty()) return;
    if (const auto asset = _content.GetAssetById(item.assetContent.front().assetId)) {
        (*asset).*list = {std::make_shared<Server::ActivityItem>(item)};
    }
}

} // namespace VRK::Commands
