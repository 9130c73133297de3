/*
 * Lists, sends, saves and deletes the pictures and videos that users upload. An upload is a record
 * in its owner's UserData and a file named after its id. Save writes the file before the record,
 * and Delete drops the record before the file, so a failure between the two leaves no record
 * without its file. The downloads find an upload by its ContentFile, the name that UploadsOf puts
 * at the end of each address. Users can fetch their own uploads and those of teachers, but delete
 * only their own.
 */
#include <algorithm>

#include "core/constants/content_constants.h"
#include "platform/render/picture.h"
#include "server/paths.h"
#include "server/routes/site.h"

namespace VRK::Serving {

namespace {

using Upload = Server::UserContentModel;

bool IsPicture(const Upload& upload) {
    return upload.ContentTypeId == UserContentTypeIDConstants::Image;
}

// Fills in the addresses on the copy that Of returns, so they do not reach the store. A picture
// gets a thumbnail address of its own; any other upload borrows the thumbnail of its asset, if the
// library finds one.
std::vector<Upload> UploadsOf(const Site& site, const AccountRecord& user) {
    std::vector<Upload> uploads = site.users.Of(user).uploads;
    for (Upload& upload : uploads) {
        upload.FileUrl = site.router.AddressOf(ServerPaths::UserContentFiles + upload.ContentFile);
        if (IsPicture(upload)) {
            upload.ThumbnailUrl = site.router.AddressOf(ServerPaths::UserContentThumbnails + upload.ContentFile);
        } else if (const AssetRecord* asset = site.library.FindAsset(upload.AssetId.value_or(0))) {
            upload.ThumbnailUrl = site.shelf.Entry(*asset).ThumbnailUrl;
        }
    }
    return uploads;
}

std::vector<Upload> UploadsOfTeachers(const Site& site) {
    std::vector<Upload> uploads;
    for (const AccountRecord& account : site.library.Accounts()) {
        if (account.IsTeacher()) std::ranges::move(UploadsOf(site, account), std::back_inserter(uploads));
    }
    return uploads;
}

Reply ListOwn(Site& site, const Request&, const AccountRecord& user) {
    return Json(UploadsOf(site, user));
}

Reply ListAssigned(Site& site, const Request&, const AccountRecord&) {
    // The reply needs another record type, so the uploads are encoded and then decoded as that
    // type.
    const auto assigned = Decode<std::vector<Server::UserAssignedContentModel>>(Encode(UploadsOfTeachers(site)));
    return Json(Server::TeacherResponse{{.Success = true}, assigned});
}

/// The user's own upload, or a teacher's, of the name that the request ends in.
Upload UploadOf(Site& site, const Request& request, const AccountRecord& user) {
    // The user's own uploads are searched first. A name that belongs to another user who is no
    // teacher ends in the same refusal as a name that does not exist.
    for (const std::vector<Upload>& uploads : {UploadsOf(site, user), UploadsOfTeachers(site)}) {
        const auto upload = std::ranges::find(uploads, request.LastSegment(), &Upload::ContentFile);
        if (upload != uploads.end()) return *upload;
    }
    throw Refusal(Status::NotFound, "There is no such file for you");
}

Reply Download(Site& site, const Request& request, const AccountRecord& user) {
    const Upload upload = UploadOf(site, request, user);
    return {ReadFile(site.users.UploadFile(upload.Id)), IsPicture(upload) ? "image/png" : "video/mp4"};
}

Reply DownloadThumbnail(Site& site, const Request& request, const AccountRecord& user) {
    const Upload upload = UploadOf(site, request, user);
    if (!IsPicture(upload)) throw Refusal(Status::NotFound, "Only a picture has a thumbnail of its own");
    return {ShrinkPicture(ReadFile(site.users.UploadFile(upload.Id))), "image/png"};
}

Reply Save(Site& site, const Request& request, const AccountRecord& user) {
    const int type = request.Number("contenttypeid");
    const auto typeName = UserContentTypeNameConstants::GetName(type);
    if (!typeName) throw Refusal(Status::BadRequest, "Only pictures and videos can be saved");
    if (!request.upload || request.upload->content.empty()) throw Refusal(Status::BadRequest, "The file is missing");
    if (type == UserContentTypeIDConstants::Image) {
        try {
            // Decoding is only a test here: the result is dropped, and the bytes are stored as
            // they came.
            Picture::Decode(request.upload->content);
        } catch (const Error& error) {
            throw Refusal(Status::BadRequest, fmt::format("The file is not a picture: {}", error.what()));
        }
    }

    Upload upload{{site.users.NewId(), request.Field("fileName"), type, request.OptionalNumber("assetid")}};
    if (const AssetRecord* asset = site.library.FindAsset(upload.AssetId.value_or(0))) {
        upload.AssetName = asset->name.at(English);
    }
    upload.ContentTypeName = *typeName;
    upload.ContentFileId = upload.Id;
    // The secret keeps the name from being worked out from the id. A picture with id 12 becomes
    // "12-", 32 hexadecimal digits and ".png".
    upload.ContentFile = fmt::format("{}-{}.{}", upload.Id, MakeSecret(), IsPicture(upload) ? "png" : "mp4");
    upload.CreatedOn = upload.ModifiedOn = DateTime::Now();
    upload.CreatedBy = upload.ModifiedBy = user.user;

    WriteFileAtomically(site.users.UploadFile(upload.Id), request.upload->content);
    // The id had to be taken before this call: NewId and Change lock the same mutex, so calling
    // NewId inside the change would lock it twice.
    site.users.Change(user, [&](UserData& data) { data.uploads.push_back(upload); });
    return Done();
}

Reply Delete(Site& site, const Request& request, const AccountRecord& user) {
    // Kept wide until it has matched an upload. Narrowed to int first, 4294967301 would become 5
    // and delete upload 5.
    const long long id = ParseInteger(request.LastSegment()).value_or(0);
    site.users.Change(user, [&](UserData& data) {
        if (std::erase_if(data.uploads, [&](const Upload& upload) { return upload.Id == id; }) == 0) {
            // Thrown inside the change, this leaves the stored data as it was and skips the
            // removal of the file below.
            throw Refusal(Status::NotFound, "You have no such file");
        }
    });
    std::filesystem::remove(site.users.UploadFile(static_cast<int>(id)));
    return Done();
}

} // namespace

void AddUserContentRoutes(Site& site) {
    site.Get(ServerPaths::UserContent, ListOwn);
    site.Get(ServerPaths::TeacherContent, ListAssigned);
    // UploadsOf builds its addresses on this path and the next, so they must stay the ones
    // registered here.
    site.Get(ServerPaths::UserContentFiles, Download);
    site.Get(ServerPaths::UserContentThumbnails, DownloadThumbnail);
    site.Post(ServerPaths::SaveUserContent, Save);
    site.Post(ServerPaths::DeleteUserContent, Delete);
}

} // namespace VRK::Serving
