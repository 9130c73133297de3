#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/files.h"

namespace VRK::Models {

/// A picture or a video that a user uploaded.
struct UserContent {
    int Id = 0;
    std::string Name;
    /// 100 for a picture, 200 for a video.
    int ContentTypeId = 0;
    std::string ContentTypeName;
    int AssetId = 0;
    std::string AssetName;
    std::string ContentFile;
    std::string FileUrl;
    /// Where the cache keeps the file once it has been downloaded.
    Path FilePath;
    std::string ThumbnailUrl;
    int ContentFileId = 0;
};

/// The list that was fetched last: the user's own content, or what a teacher assigned.
struct UserContentAppModel {
    void UpdateUserContent(std::vector<UserContent> list) { UserContentList = std::move(list); }
    const std::vector<UserContent>& GetUserContentList() const { return UserContentList; }
    void SetCurrentUserContentId(int id) { CurrentUserContentId = id; }

    /// An empty record when the list has no such item.
    UserContent GetUserContentById(int id) const {
        const auto found = std::ranges::find(UserContentList, id, &UserContent::Id);
        return found == UserContentList.end() ? UserContent{} : *found;
    }

    bool IsTeacherContent = false;
    std::vector<UserContent> UserContentList;
    /// The item that the viewer shows.
    int CurrentUserContentId = 0;
};

} // namespace VRK::Models
