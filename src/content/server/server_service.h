#pragma once

#include "content/fwd.h"
#include "content/server/feedback_request.h"
#include "platform/audio/fwd.h"
#include "platform/base/callback.h"
#include "platform/base/files.h"
#include "platform/di/fwd.h"
#include "platform/net/fwd.h"
#include "platform/render/fwd.h"

namespace VRK::Server {
struct Asset;
struct AssetNoteModel;
struct UserContentModel;
} // namespace VRK::Server

namespace VRK::Services {

/// How a change that was sent ended. `Unknown` where no whole reply that can be read came back, so that the server
/// may have carried it out: only what it holds afterwards can tell.
enum class Changed { Yes, No, Unknown };

/// The content API, a method for each operation. Each returns at once and answers in a later frame, by the signal that
/// its comment names or by its callback; never after the user who asked has signed out. Unless it says otherwise, a
/// failure hides the overlay and is reported.
class ServerService {
public:
    ServerService(ApiClient& api, FederatedSignIn& federated, SignalBus& signals, Notifier& notifier,
                  Models::UserLoginModel& login)
        : _api(api), _federated(federated), _signals(signals), _notifier(notifier), _login(login) {}

    // Start-up. Any failure leads to the no-connection popup.

    /// `DownloadAvailableResourcesCommandSignal`
    void GetAvailableResources();
    /// `SaveAvailableResourcesCommandSignal`
    void DownloadAvailableResources(const std::string& url);
    /// `SaveAvailableLanguagesCommandSignal`
    void GetAvailableLanguages();

    // Sign-in and the terms of use.

    /// `CreateUserLoginModelSignal`
    void GetLogin(const std::string& userName, const std::string& userPassword);
    /// Opens the identity service in the browser, and asks for the result when the application has the focus again.
    void GetLoginFeide();
    /// Stops waiting for the user to come back from the browser.
    void CancelLoginFeide();
    /// False also after a failure.
    void ValidateTerm(Callback<bool> isAccepted);
    /// Records the answer in the login model once the server has it.
    void AcceptTerm(bool isAccept, bool isShowLog);
    /// The text is empty after a failure.
    void GetTermText(const std::string& cultureCode, Callback<const std::string&> done);

    // The catalogue.

    /// `CreateContentModelSignal`
    void GetContent();
    /// `CreateMetaDataCommandSignal`
    void GetMetaData();
    /// `CreateAssetDetailsCommandSignal`, or `failed`. A negative grade id means none.
    void GetAssetDetails(int assetId, int gradeId, Callback<> failed = {});
    /// `ParseSearchResultsCommandSignal`
    std::shared_ptr<HttpRequest> GetSearch(const std::string& searchValue, const std::string& cultureCode);
    /// `CreateActivityContentCommandSignal`
    void GetActivity(const std::string& activityName, int activityId);
    /// `CreateClassificationDetailsModelCommandSignal`
    std::shared_ptr<HttpRequest> GetClassificationDetails(int itemId);
    /// `SaveAddedFavouriteAssetCommandSignal`, or `failed` with `No` or `Unknown`.
    void AddToFavourites(int gradeId, int itemId, Callback<Changed> failed = {});
    /// `RemovedFromFavouritesCommandSignal`, or `failed` with `No` or `Unknown`.
    void RemoveFromFavourites(int gradeId, int itemId, Callback<Changed> failed = {});
    /// `UpdateRecentAssetCommandSignal`, or `failed` with `No` or `Unknown`.
    void AddRecentAsset(int gradeId, int assetId, Callback<Changed> failed = {});
    /// The asset as the catalogue lists it for the user under the grade now; null when it cannot be had. Silent.
    void FindListing(int gradeId, int assetId, Callback<const Server::Asset*> found);

    // Files. A failure leaves the overlay alone.

    /// The unsent request, which fires `UpdateDownloadProgressCommandSignal` and then `SaveAssetInCacheCommandSignal`,
    /// or calls `failed`. An aborted one does neither. The file arrives in `intoFile`, which must not exist yet, and is
    /// removed again unless it arrives whole.
    std::shared_ptr<HttpRequest> DownloadAsset(int itemId, const std::string& url, Path intoFile, Callback<> failed);
    /// `SaveThumbnailInCacheCommandSignal`, and then `isDownload(true, itemName)`; after a failure only
    /// `isDownload(false, "")`.
    void DownloadThumbnail(const std::string& itemId, const std::string& itemName, const std::string& url,
                           Callback<bool, const std::string&> isDownload = {});
    /// `SaveBackgroundInCacheCommandSignal`
    void DownloadBackground(const std::string& itemId, const std::string& itemName, const std::string& url);
    /// A failure is silent.
    void DownloadWarningARImage(const std::string& cultureCode, Callback<std::shared_ptr<Texture>> done);

    // Descriptions. A failure is silent, but for the opening of a window.

    /// `CreateDescriptionViewCommandSignal`, after hiding the overlay; a failure says so.
    std::shared_ptr<HttpRequest> GetDescription(const std::string& assetId, const std::string& labelId,
                                                const std::string& title, const std::string& cultureCode,
                                                const std::string& descriptionUrl, bool includeTeacherAudioFile,
                                                bool isMultiViewSecond);
    /// `ChangeLanguageDescriptionViewCommandSignal`
    void GetLanguageChangedDescription(const std::string& assetId, const std::string& labelId, const std::string& title,
                                       const std::string& cultureCode, const std::string& descriptionUrl);
    /// The text is empty when the server refuses, or does not answer.
    void GetLabelDescription(const std::string& labelDescriptionUrl, Callback<const std::string&> done);
    /// The clip is null after any failure.
    void GetAudioFile(const std::string& audioFileUrl, Callback<std::shared_ptr<AudioClip>> done);

    // The user's pictures and videos, notes and feedback.

    /// `CreateUserContentModelCommandSignal`
    void GetUserContent();
    /// `CreateTeacherContentModelCommandSignal`
    void GetTeacherContent();
    /// Calls back with (false, percent, null) on the way, and with (true, 100, the file) at the end. After a failure,
    /// which is silent, the last call is (false, 0, null), and `failed` follows.
    void GetUserContentFile(const std::string& url, Callback<bool, int, std::shared_ptr<Bytes>> report,
                            Callback<> failed = {});
    /// The user's own pictures and videos as the server has them now; null when they cannot be had. Silent.
    void FindUserContent(Callback<const std::vector<Server::UserContentModel>*> found);
    /// `SaveUserContentServerResponseSignal` on the way, then `SaveUserContentServerResponseCommandSignal`; or `lost`
    /// where no whole reply that can be read came back, so that the server may have kept the file. After any other
    /// failure, the last `SaveUserContentServerResponseSignal` is a refusal that says why.
    void SaveUserContent(int contentTypeId, int assetId, const std::string& fileName, const std::string& assetName,
                         Bytes fileBytes, Callback<> lost);
    /// `GetAllNotesResponseCommandSignal`
    void GetAllNotes(int assetId, Callback<> failed = {});
    /// The asset's notes as the server has them now; null when they cannot be had. Silent.
    std::shared_ptr<HttpRequest> FindNotes(int assetId, Callback<const std::vector<Server::AssetNoteModel>*> found);
    /// `AddNoteResponseCommandSignal`, or `failed` with `No` or `Unknown`. Category ids below 1 mean none.
    std::shared_ptr<HttpRequest> AddNote(const std::string& note, int assetId, int gradeId, int subjectId, int topicId,
                                         int subtopicId, Callback<Changed> failed = {});
    /// Only tells `done` whether the server did it.
    /// A 404 is a deletion made already.
    void DeleteUserContent(int id, Callback<Changed> done = {});
    /// These two only tell `done` how the change ended. A note that the server no longer has counts as deleted.
    std::shared_ptr<HttpRequest> UpdateNote(int noteId, int assetId, const std::string& note,
                                            Callback<Changed> done = {});
    void DeleteNote(int noteId, Callback<Changed> done = {});
    /// `FeedbackSentOkResponseCommandSignal` or `FeedbackSentFailResponseCommandSignal`. The user is told of a failure.
    /// An `Abort` of the request hands on nothing.
    std::shared_ptr<HttpRequest> SendFeedback(const Models::FeedbackRequest& feedback);

private:
    /// Tells the user, and has the home screen's tabs show what is still in the grid.
    void FailToListUserContent() const;

    ApiClient& _api;
    FederatedSignIn& _federated;
    SignalBus& _signals;
    Notifier& _notifier;
    Models::UserLoginModel& _login;
};

} // namespace VRK::Services
