/*
 * Handles the replies in the start-up chain, each in two steps: a background job parses the reply,
 * then a second function acts on the outcome. Success starts the next request or, at the end,
 * makes the login screen ready. Failure goes through the connection check, which carries the
 * signal that repeats the right part of the chain.
 */
#include "content/localization/resource_commands.h"

#include "content/server/reply.h"
#include "core/constants/content_constants.h"
#include "core/signals/connection_signals.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/task.h"
#include "platform/serial/xml.h"

namespace VRK::Commands {

namespace {

using Tables = Models::LocalizationModel::TranslationTables;

// Expects a root named "Data" whose children are named after cultures; each of their children is
// one text with the attributes "Key" and "Value". A culture without texts still gets an empty
// table, and so counts as having translations.
Tables ReadTables(std::string_view document) {
    XmlElement root = ParseXml(document);
    if (root.name != "Data" || root.children.empty()) throw Error("The translation table holds no culture");
    Tables tables;
    for (XmlElement& culture : root.children) {
        // A culture that occurs twice in the document adds to one table, and of two texts with the
        // same key the later one stays.
        auto& table = tables[culture.name];
        for (XmlElement& text : culture.children) table[text.attributes["Key"]] = std::move(text.attributes["Value"]);
    }
    return tables;
}

void OfferToBeginAgain(const SignalBus& signals) {
    // `HasAnswered` makes the popup speak of an unusable answer, whatever the connection check
    // finds.
    signals.Fire(CheckInternetConnectionCommandSignal{.SignalSource = GetAvailableResourcesCommandSignal{},
                                                      .HasAnswered = true});
}

// The translation tables are already in the model at this point, so only the language request is
// repeated.
void OfferToAskForLanguagesAgain(const SignalBus& signals) {
    signals.Fire(CheckInternetConnectionCommandSignal{.SignalSource = GetAvailableLanguagesCommandSignal{},
                                                      .HasAnswered = true});
}

} // namespace

void DownloadAvailableResourcesCommand::Execute(const DownloadAvailableResourcesCommandSignal& signal) {
    using Response = Server::AppResourceResponse;
    // The reply is copied into the job, which must not depend on the signal outliving this call.
    RunInBackground(
        this, [reply = signal.ResourcesResponse] { return Server::ReadResponse<Response>(reply); },
        [this](Outcome<Response>& outcome) {
            const Response response = outcome.Take();
            if (response.Success && !response.Resources.empty()) {
                // Only the first resource in the list is downloaded.
                return _server.DownloadAvailableResources(response.Resources.front().FileUrl);
            }
            if (!response.Success) _notifier.ReportRefusal("DownloadAvailableResourcesCommand", response.ErrorMessage);
            OfferToBeginAgain(_signals);
        });
}

void SaveAvailableResourcesCommand::Execute(const SaveAvailableResourcesCommandSignal& signal) {
    RunInBackground(
        this, [document = signal.ResourcesResponse] { return ReadTables(document); },
        [this](Outcome<Tables>& outcome) {
            // A document that `ReadTables` rejects ends up here, before the model has been
            // touched.
            if (!outcome) {
                _notifier.ReportRefusal("SaveAvailableResourcesCommand", outcome.Reason());
                return OfferToBeginAgain(_signals);
            }
            // Cultures that the document does not mention keep the tables they had.
            for (auto& [culture, table] : outcome.Take())
                _localization.AllSystemTranslations[culture] = std::move(table);
            // Asked for only now, so that the tables are in place before the login screen can
            // become ready.
            _signals.Fire(GetAvailableLanguagesCommandSignal{});
        });
}

void SaveAvailableLanguagesCommand::Execute(const SaveAvailableLanguagesCommandSignal& signal) {
    using Response = Server::ResourceResponse;
    RunInBackground(
        this, [reply = signal.LanguagesResponse] { return Server::ReadResponse<Response>(reply); },
        [this](Outcome<Response>& outcome) {
            Response response = outcome.Take();
            if (response.Success && !response.Resources.Languages.empty()) {
                // The list has to be in the model before the login screen is declared ready, since
                // the user chooses from it there.
                Keep(std::move(response.Resources.Languages));
                return _login.SetLoginScreenReady();
            }
            // A login screen without a language to choose would give no sign of what went wrong.
            _notifier.ReportRefusal("SaveAvailableLanguagesCommand",
                                    response.Success ? "The list holds no language" : response.ErrorMessage);
            OfferToAskForLanguagesAgain(_signals);
        });
}

void SaveAvailableLanguagesCommand::Keep(std::vector<Server::LanguageResource> languages) {
    // Written to the cache first, because the next line moves the list away.
    _cache.Store(_cache.GetPathToFile(FileName(CacheConstants::LanguagesFile)), ToJson(Encode(languages)));
    _localization.AvailableLanguages = std::move(languages);
}

} // namespace VRK::Commands
