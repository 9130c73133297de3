/*
 * Turns server replies into the list of pictures and videos to show, and follows an upload to the
 * signal that ends it. Both list commands find the cache folders first, build the list in the
 * background, then store it and ask for it to be shown. An upload notes the ids that the user
 * already has, sends the file, and where no reply tells the outcome, compares a fresh list with
 * those ids. The ids travel with the failure signal, so that a later try can look before it sends.
 */
#include "content/user_content/user_content_commands.h"

#include "content/popups/failure_keys.h"
#include "content/server/records/user_content.h"
#include "content/server/reply.h"
#include "core/constants/content_constants.h"
#include "core/signals/home_signals.h"
#include "platform/scene/task.h"

namespace VRK::Commands {

using Models::UserContent;

namespace {

/// Where the cache keeps the files of one list.
struct Folders {
    Path pictures;
    Path videos;
};

// The pointer to a member function picks the user's or the teacher's folders, so both lists share
// the rest of the code.
Folders FoldersOf(const Services::ICacheService& cache,
                  Path (Services::ICacheService::*folder)(std::string_view) const) {
    return {(cache.*folder)(UserContentTypeNameConstants::Image), (cache.*folder)(UserContentTypeNameConstants::Video)};
}

/// Empty for a type that the application does not know, and so never downloads.
Path CachePathOf(const UserContent& item, const Folders& folders) {
    // Item 7 of asset "Heart" named "Scan" gives "7_Heart_Scan", and a video adds ".mp4". The id
    // keeps items with equal names apart.
    const std::string name = fmt::format("{}_{}_{}", item.Id, item.AssetName, item.Name);
    switch (item.ContentTypeId) {
        case UserContentTypeIDConstants::Image: return folders.pictures / FileName(name);
        case UserContentTypeIDConstants::Video:
            return folders.videos / FileName(name + FileExtension::DefaultVideoExtension);
        default: return {};
    }
}

template <class Record>
std::vector<UserContent> ListOf(const std::vector<Record>& records, const Folders& folders) {
    std::vector<UserContent> list;
    for (const Record& record : records) {
        UserContent item{
            .Id = record.Id,
            .Name = record.Name,
            .ContentTypeId = record.ContentTypeId,
            .ContentTypeName = std::string(UserContentTypeNameConstants::GetName(record.ContentTypeId).value_or("")),
            .AssetName = record.AssetName,
            .ContentFile = record.ContentFile,
            .FileUrl = record.FileUrl,
            .ThumbnailUrl = record.ThumbnailUrl,
            .ContentFileId = record.ContentFileId,
        };
        // Comes after the item is filled, because the path is made from its id, names and type.
        item.FilePath = CachePathOf(item, folders);
        list.push_back(std::move(item));
    }
    return list;
}

} // namespace

// `build` runs in the background, so it must hold copies of what it needs. The work belongs to the
// current sign-in, so a list asked for by one user is not stored for the next.
void CreateContentListCommand::Create(std::function<std::vector<UserContent>()> build, bool isTeacherContent,
                                      std::string failureReport) {
    RunInBackground(
        _login.SignIn(), std::move(build),
        [this, isTeacherContent, report = std::move(failureReport)](Outcome<std::vector<UserContent>>& list) {
            if (!list) {
                _notifier.ShowFailure(FailureKeys::UserContent);
                _signals.Fire(UserContentListFailedSignal{});
                return _notifier.Report(report);
            }
            // The list and whose it is are both stored before the signal, so that whoever handles
            // it reads a matching pair.
            _userContent.UpdateUserContent(list.Take());
            _userContent.IsTeacherContent = isTeacherContent;
            _signals.Fire(ShowMyContentViewedCommandSignal{});
        });
}

void CreateUserContentModelCommand::Execute(const CreateUserContentModelCommandSignal& signal) {
    // Found before the background work starts, so that `build` carries plain paths and does not
    // call the cache service.
    const Folders folders = FoldersOf(_cache, &Services::ICacheService::GetPathToUserContentFolder);
    const auto build = [folders, reply = signal.UserContentResponse] {
        // A reply that cannot be read fails at `value()`, and `Create` gets it as a failed
        // outcome.
        return ListOf(Server::ReadReply<std::vector<Server::UserContentModel>>(reply).value(), folders);
    };
    Create(build, false, "CreateUserContentModelCommand server response: error during creation");
}

void CreateTeacherContentModelCommand::Execute(const CreateTeacherContentModelCommandSignal& signal) {
    const Folders folders = FoldersOf(_cache, &Services::ICacheService::GetPathToTeacherContentFolder);
    const auto build = [folders, reply = signal.ContentResponse] {
        const auto response = Server::ReadReply<Server::TeacherResponse>(reply).value();
        // A readable reply that reports no success gives an empty list, which replaces the old one
        // without a failure message.
        return response.Success ? ListOf(response.UserAssignedContent, folders) : std::vector<UserContent>();
    };
    Create(build, true, "Create Teacher Content error: ");
}

void SaveUserContentServerCommand::Execute(const SaveUserContentServerCommandSignal& signal) {
    // The callbacks run after `signal` may be gone. They share this one copy, so the file's bytes
    // are not copied again at each step.
    const auto upload = std::make_shared<const SaveUserContentServerCommandSignal>(signal);
    // `Listed` holds the ids noted before an earlier try whose end stayed unknown. The file may
    // have arrived since, so this looks first and sends only if it is missing.
    if (upload->Listed) return Look(upload, *upload->Listed, true);
    // What the user had before tells the upload apart from an earlier one of the same name. A list that cannot be had
    // leaves none out, and the upload still goes.
    const auto send = [this, upload](const std::vector<Server::UserContentModel>* items) {
        std::vector<int> listed;
        if (items) std::ranges::transform(*items, std::back_inserter(listed), &Server::UserContentModel::Id);
        Send(upload, listed);
    };
    _server.FindUserContent({this, send});
}

void SaveUserContentServerCommand::Send(const Upload& upload, const std::vector<int>& listed) {
    // Passes false, so a file still missing after this send ends as a failure rather than being
    // sent over and over.
    _server.SaveUserContent(upload->ContentTypeId, upload->AssetId, upload->FileName, upload->AssetName,
                            upload->FileBytes, {this, [this, upload, listed] { Look(upload, listed, false); }});
}

void SaveUserContentServerCommand::Look(const Upload& upload, const std::vector<int>& listed, bool isSentIfMissing) {
    const auto look = [this, upload, listed, isSentIfMissing](const std::vector<Server::UserContentModel>* items) {
        const auto isKept = [&](const Server::UserContentModel& item) {
            // With 4 and 9 listed, an item 9 of the same name and type is an earlier upload, while
            // an item 12 is this one.
            return item.Name == upload->FileName && item.ContentTypeId == upload->ContentTypeId &&
                   std::ranges::find(listed, item.Id) == listed.end();
        };
        if (items && std::ranges::any_of(*items, isKept)) {
            return _signals.Fire(SaveUserContentServerResponseSignal{
                .Response = std::make_shared<Server::ResponseBase>(Server::ResponseBase{.Success = true}),
                .IsUploaded = true,
                .Progress = 100});
        }
        // Without a list nobody knows whether the file is there, so it is not sent again, which
        // could store it twice.
        if (items && isSentIfMissing) return Send(upload, listed);
        const Server::ResponseBase failure{.ErrorMessage = "No reply told whether the file was kept"};
        _signals.Fire(SaveUserContentServerResponseSignal{
            .Response = std::make_shared<Server::ResponseBase>(failure), .IsUploaded = true, .Listed = listed});
    };
    _server.FindUserContent({this, look});
}

// `Progress` reaches 100 for a refusal too: it says that the exchange is over, and `Response` says
// how it went.
void SaveUserContentServerResponseCommand::Execute(const SaveUserContentServerResponseCommandSignal& signal) {
    _signals.Fire(SaveUserContentServerResponseSignal{
        .Response = std::make_shared<Server::ResponseBase>(Server::ReadResponse<Server::ResponseBase>(signal.Response)),
        .IsUploaded = true,
        .Progress = 100,
    });
}

} // namespace VRK::Commands
