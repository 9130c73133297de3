/*
 * Downloads files and descriptions, and hands them on by signal or callback. Assets go straight to
 * a file on disk, while thumbnails and backgrounds travel as bytes inside a signal. The warning
 * picture and recordings are decoded in the background through `Decoding` before the caller sees
 * them. Descriptions share `GetText`, which puts the token into the address. The methods differ in
 * what a failure does, from a popup to complete silence, so check that before waiting on a
 * callback.
 */
#include "content/popups/failure_keys.h"
#include "content/server/api_client.h"
#include "content/server/records/resources.h"
#include "content/server/reply.h"
#include "content/server/server_service.h"
#include "core/constants/server_constants.h"
#include "core/signals/description_signals.h"
#include "core/signals/download_signals.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/texture.h"
#include "platform/scene/task.h"

namespace VRK::Services {

namespace {

/// A long file has its ten minutes, but a line that stays silent gives up after one, as every other request does.
constexpr HttpTimeouts FileTimeouts{.processing = std::chrono::minutes(10), .silence = std::chrono::minutes(1)};

ApiCall::Failure ReportMissing(const Notifier& notifier, std::string_view operation, const std::string& itemId,
                               const std::string& url) {
    // The text is put together when the request is built, so the handler needs no copies of the id
    // and the address. The notifier is held by reference and has to outlive the request.
    return [&notifier, report = fmt::format("{} http response | NULL for itemId: {}, url: {}", operation, itemId, url)](
               const HttpResponse*) { notifier.Report(report); };
}

/// The server expects the token in the address of a description, and not in a header.
ApiCall GetText(const ApiClient& api, const Models::UserLoginModel& login, const std::string& url) {
    return api.Get(url).Query("token", login.BareToken());
}

/// Decodes off the main thread. `done` gets null for a file that is damaged.
template <class Decode, class Done>
ApiCall::Success Decoding(const Models::UserLoginModel& login, Decode decode, Done done) {
    // The decoder and `done` are copied because the handler runs long after this function has
    // returned. The login model is only referenced and must still exist by then.
    return [&login, decode, done](Bytes file) {
        // The sign-in is read when the file arrives, not when it was requested. The bytes are
        // moved into the task, which spares a copy of a large file.
        RunInBackground(
            login.SignIn(), [decode, file = std::move(file)] { return decode(file); },
            [done](auto& decoded) {
                if (!decoded) Log::Error("A downloaded file cannot be read: {}", decoded.Reason());
                // `Take` moves the result out, so it can be called only once. A failed decoding
                // reaches `done` as null, after its reason was logged.
                done(decoded ? decoded.Take() : nullptr);
            });
    };
}

} // namespace

std::shared_ptr<HttpRequest> ServerService::DownloadAsset(int itemId, const std::string& url, Path intoFile,
                                                          Callback<> failed) {
    // `Prepare` does not send anything: the caller gets the request and has to start it.
    return _api.Get(url)
        .Authorized()
        .Within(FileTimeouts)
        .IntoFile(intoFile)
        .OnDownloadProgress([this, itemId](std::int64_t done, std::int64_t total) {
            _signals.Fire(UpdateDownloadProgressCommandSignal{.ItemId = itemId, .Downloaded = done, .Length = total});
        })
        .OnSuccess([this, itemId, intoFile](const Bytes&) {
            // The bytes are ignored because the content is already in `intoFile`; the signal
            // passes on the path.
            _signals.Fire(SaveAssetInCacheCommandSignal{.Id = itemId, .DownloadedFile = intoFile});
        })
        .OnFailure([this, failed](const HttpResponse* reply) {
            // Without a reply there is no reason to quote, so nothing is reported, but `failed` is
            // still called.
            if (reply) _notifier.Report("DownloadAsset http response | " + reply->reason);
            failed();
        })
        .Prepare();
}

void ServerService::DownloadThumbnail(const std::string& itemId, const std::string& itemName, const std::string& url,
                                      Callback<bool, const std::string&> isDownload) {
    // The handlers copy the strings, since the caller's references may be gone when the reply
    // comes.
    _api.Get(url)
        .Authorized()
        .Within(FileTimeouts)
        .OnSuccess([=, this](Bytes picture) {
            _signals.Fire(SaveThumbnailInCacheCommandSignal{
                .ItemId = itemId, .ItemName = itemName, .DataResponse = std::move(picture)});
            // Comes after the signal, so the picture has been handed to the cache's handler before
            // the caller hears of success.
            isDownload(true, itemName);
        })
        .OnFailure([isDownload, report = ReportMissing(_notifier, "DownloadThumbnail", itemId, url)](auto* reply) {
            report(reply);
            // The name is empty, so a callback shared by several thumbnails cannot tell from it
            // which one failed.
            isDownload(false, "");
        })
        .Send();
}

void ServerService::DownloadBackground(const std::string& itemId, const std::string& itemName, const std::string& url) {
    // The picture goes out only by signal. A failure is reported, but the caller is not told.
    _api.Get(url)
        .Authorized()
        .Within(FileTimeouts)
        .OnSuccess(
            _api.Fire(&SaveBackgroundInCacheCommandSignal::DataResponse, {.ItemId = itemId, .ItemName = itemName}))
        .OnFailure(ReportMissing(_notifier, "DownloadBackground", itemId, url))
        .Send();
}

void ServerService::DownloadWarningARImage(const std::string& cultureCode, Callback<std::shared_ptr<Texture>> done) {
    const auto decode = [](const Bytes& file) { return std::make_shared<Texture>(Picture::Decode(file)); };
    // Drops the null that `Decoding` gives for a damaged picture, so `done` never receives one.
    const auto show = [done](const std::shared_ptr<Texture>& picture) {
        if (picture) done(picture);
    };
    // Works in two steps: the first reply names the address of the picture, the second is the
    // picture. `done` runs only if both requests and the decoding succeed. After any failure it is
    // not called at all, so nothing should wait for it.
    _api.Get(&ServerSettings::WarningAR)
        .Query(ServerConstants::LanguageCodeQuery, cultureCode)
        .Authorized()
        .Within(FileTimeouts)
        .OnSuccess([=, this](const Bytes& reply) {
            const auto warning = Server::ReadReply<Server::WarningARResponse>(reply);
            if (!warning) return;
            _api.Get(warning->ImageUrl).Within(FileTimeouts).OnSuccess(Decoding(_login, decode, show)).Send();
        })
        .Send();
}

std::shared_ptr<HttpRequest> ServerService::GetDescription(const std::string& assetId, const std::string& labelId,
                                                           const std::string& title, const std::string& cultureCode,
                                                           const std::string& descriptionUrl,
                                                           bool includeTeacherAudioFile, bool isMultiViewSecond) {
    // Everything but the text is known beforehand. `Fire` gets this half-filled signal and adds
    // the description when it arrives.
    const CreateDescriptionViewCommandSignal window{
        .AssetId = assetId,
        .LabelId = labelId,
        .Title = title,
        .CultureCode = cultureCode,
        .IncludeTeacherAudioFile = includeTeacherAudioFile,
        .IsMultiViewSecond = isMultiViewSecond,
    };
    return GetText(_api, _login, descriptionUrl)
        .OnSuccess([this, open = _api.Fire(&CreateDescriptionViewCommandSignal::Description, window)](Bytes text) {
            // The overlay goes first, so that it does not cover the window that the signal opens.
            _notifier.HideOverlay();
            open(std::move(text));
        })
        .OnFailure(_api.Report("GetDescription", [this] { _notifier.ShowMessage(FailureKeys::Description); }))
        .Start();
}

void ServerService::GetLanguageChangedDescription(const std::string& assetId, const std::string& labelId,
                                                  const std::string& title, const std::string& cultureCode,
                                                  const std::string& descriptionUrl) {
    // Has no failure handler, so without an answer no signal follows and the caller learns
    // nothing.
    GetText(_api, _login, descriptionUrl)
        .OnSuccess(_api.Fire(&ChangeLanguageDescriptionViewCommandSignal::Description,
                             {.AssetId = assetId, .LabelId = labelId, .Title = title, .CultureCode = cultureCode}))
        .Send();
}

void ServerService::GetLabelDescription(const std::string& labelDescriptionUrl, Callback<const std::string&> done) {
    // `done` is called after success and failure alike. A description that is really empty looks
    // the same as a failed request.
    GetText(_api, _login, labelDescriptionUrl)
        .OnSuccess(done)
        // Also without a reply, since the caller may be waiting under the overlay.
        .OnFailure([done](const HttpResponse*) { done(""); })
        .Send();
}

// `done` gets null both when the request fails and when the recording arrives but cannot be
// decoded, so a caller has one case to handle.
void ServerService::GetAudioFile(const std::string& audioFileUrl, Callback<std::shared_ptr<AudioClip>> done) {
    // A recording may take long on a slow line, but one that stays silent ends: the lesson and the description wait
    // for it under the overlay.
    _api.Get(audioFileUrl)
        .Authorized()
        .Within({.processing = {}, .silence = FileTimeouts.silence})
        .OnSuccess(Decoding(_login, &AudioClip::Decode, done))
        .OnFailure([done](const HttpResponse*) { done(nullptr); })
        .Send();
}

} // namespace VRK::Services
