/*
 * Loads and changes what the user owns on the server: uploaded files, notes and feedback. Lists
 * and new notes go out as signals carrying the raw reply, while the methods that take a result
 * callback read the reply here. Changes to existing items share one helper that answers yes, no or
 * unknown, because a lost reply does not show whether the server acted. Methods that return the
 * request let the caller keep hold of it while it runs.
 */
#include "content/popups/failure_keys.h"
#include "content/server/api_client.h"
#include "content/server/records/common.h"
#include "content/server/records/feedback.h"
#include "content/server/records/notes.h"
#include "content/server/records/user_content.h"
#include "content/server/reply.h"
#include "content/server/server_service.h"
#include "core/constants/content_constants.h"
#include "core/constants/server_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/feedback_signals.h"
#include "core/signals/note_signals.h"
#include "core/signals/user_content_signals.h"

namespace VRK::Services {

namespace {

/// However long a large file may take, a dead line must not keep the user behind the overlay.
constexpr HttpTimeouts TransferTimeouts{
    .connect = std::chrono::days(1), .processing = std::chrono::days(1), .silence = std::chrono::minutes(1)};

// Cuts off the fraction: 50 of 200 gives 25, and 199 of 200 gives 99. A total of zero or less
// gives 0, which also avoids a division by zero. A result of 100 does not mean that the transfer
// has succeeded; that is told separately.
int Percent(std::int64_t done, std::int64_t total) {
    return total > 0 ? static_cast<int>(static_cast<float>(done) / static_cast<float>(total) * 100) : 0;
}

// Goes by the content type id alone, not by the file's name or its bytes.
std::string MediaTypeOf(int contentTypeId) {
    if (contentTypeId == UserContentTypeIDConstants::Image) return ServerConstants::AssetFileAttachmentType_ImagePNG;
    if (contentTypeId == UserContentTypeIDConstants::Video) return ServerConstants::AssetFileAttachmentType_VideoMP4;
    return "";
}

/// The reply to a change need not say anything, so only one that says no is a refusal.
struct Verdict {
    bool Success = true;

    VRK_RECORD(Verdict, (), Success)
};

/// `isGoneDone` where a change that finds nothing to change has been made already, as a deletion has.
std::shared_ptr<HttpRequest> SendChange(ApiCall& call, std::function<void(Changed)> done, bool isGoneDone = false) {
    // Sets the handlers and starts the request, so anything else the call needs, such as an
    // observer or a field, must be added before it is passed in.
    return call.Authorized()
        .OnSuccess([done](const Bytes& reply) {
            // A blank body skips the reader and takes the default verdict, so it counts as Yes. A
            // body that says `Success` is false gives No, and one that cannot be read gives
            // Unknown.
            const auto verdict = Trim(reply).empty() ? Verdict{} : Server::ReadReply<Verdict>(reply);
            done(!verdict ? Changed::Unknown : verdict->Success ? Changed::Yes : Changed::No);
        })
        .OnFailure([done, isGoneDone](const HttpResponse* reply) {
            // Without a reply the server may or may not have acted, hence Unknown. The test also
            // has to precede the read of `status`. With a reply, 500 gives No, and 404 gives Yes
            // only if `isGoneDone` is set.
            if (!reply) return done(Changed::Unknown);
            done(isGoneDone && reply->status == 404 ? Changed::Yes : Changed::No);
        })
        .Start();
}

} // namespace

void ServerService::GetUserContent() {
    _api.Get(&ServerSettings::GetUserContent)
        .Authorized()
        .AcceptJson()
        .OnSuccess(_api.Fire(&CreateUserContentModelCommandSignal::UserContentResponse))
        .OnFailure(_api.Report("GetUserContent", [this] { FailToListUserContent(); }))
        .Send();
}

void ServerService::GetTeacherContent() {
    _api.Get(&ServerSettings::GetTeacherContent)
        .Authorized()
        .AcceptJson()
        .OnSuccess(_api.Fire(&CreateTeacherContentModelCommandSignal::ContentResponse))
        .OnFailure(_api.Report("GetTeacherContent", [this] { FailToListUserContent(); }))
        .Send();
}

// The common end of both list requests: the message tells the user, and the signal tells the code
// that waits for a list.
void ServerService::FailToListUserContent() const {
    _notifier.ShowMessage(FailureKeys::UserContent);
    _signals.Fire(UserContentListFailedSignal{});
}

// `report` takes whether the file is complete, the percentage and the file. A download may go
// (false, 25, null), (false, 80, null), (true, 100, file). The file is null until the first
// argument is true, so test that and not the percentage.
void ServerService::GetUserContentFile(const std::string& url, Callback<bool, int, std::shared_ptr<Bytes>> report,
                                       Callback<> failed) {
    _api.Get(url)
        .Authorized()
        .Within(TransferTimeouts)
        .OnDownloadProgress(
            [=](std::int64_t done, std::int64_t total) { report(false, Percent(done, total), nullptr); })
        .OnSuccess([=](Bytes file) { report(true, 100, std::make_shared<Bytes>(std::move(file))); })
        .OnFailure([=](const HttpResponse*) {
            // Takes the progress back to 0 before `failed` runs, so that no progress report
            // follows the caller's own handling of the failure.
            report(false, 0, nullptr);
            failed();
        })
        .Send();
}

// `found` gets null if the request fails or the reply cannot be read; a user without content gives
// a pointer to an empty list instead. The list is local to the handler, so the pointer is valid
// only during the call and the items must be copied to be kept.
void ServerService::FindUserContent(Callback<const std::vector<Server::UserContentModel>*> found) {
    _api.Get(&ServerSettings::GetUserContent)
        .Authorized()
        .AcceptJson()
        .OnSuccess([found](const Bytes& reply) {
            const auto items = Server::ReadReply<std::vector<Server::UserContentModel>>(reply);
            found(items ? &*items : nullptr);
        })
        .OnFailure([found](const HttpResponse*) { found(nullptr); })
        .Send();
}

// There are two ways to end. If the server's decision is known, a response signal carries it, be
// it good or bad. If it is not, because no reply came or it cannot be read, `lost` is called and
// no response is fired.
void ServerService::SaveUserContent(int contentTypeId, int assetId, const std::string& fileName,
                                    const std::string& assetName, Bytes fileBytes, Callback<> lost) {
    _api.Post(&ServerSettings::SaveUserContent)
        .Query(ServerConstants::AssetContentTypeKey, contentTypeId)
        .Query(ServerConstants::AssetIdKey, assetId)
        .Query(ServerConstants::FileNameQuery, fileName)
        .Attach({ServerConstants::AssetFileAttachmentKey, assetName, MediaTypeOf(contentTypeId), std::move(fileBytes)})
        .Authorized()
        .AcceptJson()
        .Within(TransferTimeouts)
        .OnUploadProgress([this](std::int64_t done, std::int64_t total) {
            _signals.Fire(SaveUserContentServerResponseSignal{.Progress = Percent(done, total)});
        })
        .OnSuccess([fire = _api.Fire(&SaveUserContentServerResponseCommandSignal::Response), lost](Bytes reply) {
            // A reply that cannot be read tells nothing of whether the file was kept.
            if (!Server::ReadReply<Server::ResponseBase>(reply)) return lost();
            // The reading above is only a test, and its result is dropped. The raw bytes go on to
            // the command, so they may be moved only after that test.
            fire(std::move(reply));
        })
        .OnFailure([this, lost](const HttpResponse* reply) {
            const std::string reason = reply ? reply->reason : "response is NULL";
            _notifier.Report(fmt::format("SaveUserContent: {}{}", reply ? "Error > " : "", reason));
            // Leaves after the report but before the signal, since there is no refusal to pass on.
            // A reply with the reason "Not Found" is reported as "SaveUserContent: Error > Not
            // Found" and goes on below as "Server Error: Not Found".
            if (!reply) return lost();
            const Server::ResponseBase failure{.ErrorMessage = "Server Error: " + reason};
            // `IsUploaded` is true although the request failed, so a listener has to look into
            // `Response` for the outcome.
            _signals.Fire(SaveUserContentServerResponseSignal{
                .Response = std::make_shared<Server::ResponseBase>(failure), .IsUploaded = true});
        })
        .Send();
}

void ServerService::DeleteUserContent(int id, Callback<Changed> done) {
    // The id is part of the path: 42 adds "/42" to the address.
    ApiCall call = _api.Post(fmt::format("{}/{}", _api.AddressOf(&ServerSettings::DeleteUserContent), id));
    call.Observe([this](const HttpRequest& ended) {
        // A request without a reply has no response to read, so this test must come before the
        // message is built.
        if (!ended.IsSuccess()) return;
        _signals.Fire(
            ShowDebugLogCommandSignal{.Message = fmt::format("Delete UserContent Response: msg = {} || data = {}",
                                                             ended.Response()->reason, ended.Response()->body)});
    });
    // An item that is no longer there has been deleted, by this try or by one whose reply was lost.
    SendChange(call, done, true);
}

void ServerService::GetAllNotes(int assetId, Callback<> failed) {
    _api.Get(&ServerSettings::GetNoteByAsset)
        .Query(ServerConstants::NoteAssetIdQuery, assetId)
        .Authorized()
        .OnSuccess(_api.Fire(&GetAllNotesResponseCommandSignal::Response))
        .OnFailure(_api.Report("GetAllNotes", failed))
        .Send();
}

// Asks the same address as `GetAllNotes`, but gives the notes to the caller instead of firing a
// signal. Null means a failed request, an unreadable reply or one without success. As the notes
// belong to the handler, the pointer ends with the call.
std::shared_ptr<HttpRequest> ServerService::FindNotes(int assetId,
                                                      Callback<const std::vector<Server::AssetNoteModel>*> found) {
    return _api.Get(&ServerSettings::GetNoteByAsset)
        .Query(ServerConstants::NoteAssetIdQuery, assetId)
        .Authorized()
        .OnSuccess([found](const Bytes& reply) {
            const auto notes = Server::ReadReply<Server::NoteResponse>(reply);
            found(notes && notes->Success ? &notes->assetNote : nullptr);
        })
        .OnFailure([found](const HttpResponse*) { found(nullptr); })
        .Start();
}

// Success is told by signal alone, so `failed` never gets Yes: it gets No when the server answered
// with a failure and Unknown when no answer came.
std::shared_ptr<HttpRequest> ServerService::AddNote(const std::string& note, int assetId, int gradeId, int subjectId,
                                                    int topicId, int subtopicId, Callback<Changed> failed) {
    ApiCall call = _api.Post(&ServerSettings::AddNote);
    call.Field(ServerConstants::AssetIdField, assetId).Field(ServerConstants::NoteField, note);
    // An id of zero or less means that the note has no such place, and its field is left out. With
    // grade 7 and subject 0, the grade is sent and the subject is not.
    if (gradeId > 0) call.Field(ServerConstants::NoteGradeIdField, gradeId);
    if (subjectId > 0) call.Field(ServerConstants::NoteSubjectIdField, subjectId);
    if (topicId > 0) call.Field(ServerConstants::NoteTopicIdField, topicId);
    if (subtopicId > 0) call.Field(ServerConstants::NoteSubtopicIdField, subtopicId);
    return call.Authorized()
        .OnSuccess(_api.Fire(&AddNoteResponseCommandSignal::Response))
        .OnFailure([report = _api.Report("AddNote"), failed](const HttpResponse* reply) {
            report(reply);
            failed(reply ? Changed::No : Changed::Unknown);
        })
        .Start();
}

// Leaves `isGoneDone` false: if the note no longer exists, the new text has not been kept, so a
// 404 has to give No.
std::shared_ptr<HttpRequest> ServerService::UpdateNote(int noteId, int assetId, const std::string& note,
                                                       Callback<Changed> done) {
    return SendChange(_api.Post(&ServerSettings::UpdateNote)
                          .Query(ServerConstants::NoteIdQuery, noteId)
                          .Field(ServerConstants::AssetIdField, assetId)
                          .Field(ServerConstants::NoteField, note)
                          .AlwaysUrlEncoded(),
                      done);
}

// A 404 counts as Yes here, because the note is gone, which is what was asked for.
void ServerService::DeleteNote(int noteId, Callback<Changed> done) {
    SendChange(_api.Post(&ServerSettings::DeleteNote).Query(ServerConstants::NoteIdQuery, noteId), done, true);
}

std::shared_ptr<HttpRequest> ServerService::SendFeedback(const Models::FeedbackRequest& feedback) {
    // Shared by a refusal, an unreadable reply and a failed request, so the user sees the same
    // message for all three. Both handlers keep a copy, as this local is gone by the time they
    // run.
    const auto fail = [this] {
        _signals.Fire(FeedbackSentFailResponseCommandSignal{});
        _notifier.ShowMessage(FailureKeys::Feedback);
    };
    ApiCall call = _api.Post(&ServerSettings::AddFeedback);
    // An idempotency key lets a server recognise a repeated request as the same one, so a resend
    // needs the key of the first try.
    if (!feedback.Key.empty()) call.Header(ServerConstants::IdempotencyKey, feedback.Key);
    call.Field(ServerConstants::FeedbackContentIdField, feedback.AssetContentId)
        .Field(ServerConstants::FeedbackMessageField, feedback.Message);
    // The four ids go together or not at all. Unlike in `AddNote`, an id of 0 within a place is
    // still sent.
    if (const auto& place = feedback.Place) {
        call.Field(ServerConstants::FeedbackGradeIdField, place->GradeId)
            .Field(ServerConstants::FeedbackSubjectIdField, place->SubjectId)
            .Field(ServerConstants::FeedbackTopicIdField, place->TopicId)
            .Field(ServerConstants::FeedbackSubtopicIdField, place->SubtopicId);
    }
    return call.Field(ServerConstants::FeedbackStatusField, feedback.Status)
        .Authorized()
        .OnSuccess([this, fail](const Bytes& reply) {
            // A reply that cannot be read tells nothing of whether the feedback arrived.
            const auto verdict = Server::ReadReply<Server::FeedbackResponse>(reply);
            // The null test comes first, as `Success` can be read only from a verdict that exists.
            if (!verdict || !verdict->Success) {
                fail();
                return _notifier.Report(verdict ? "SendFeedback server response | Success false"
                                                : "SendFeedback server response | The reply cannot be read");
            }
            _signals.Fire(FeedbackSentOkResponseCommandSignal{});
        })
        .OnFailure([fail, report = _api.Report("SendFeedback")](const HttpResponse* reply) {
            fail();
            report(reply);
        })
        .Start();
}

} // namespace VRK::Services
