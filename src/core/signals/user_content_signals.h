#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/ref.h"
#include "platform/di/signal.h"

namespace VRK {

namespace Server {
struct ResponseBase;
} // namespace Server

namespace Views {
class UserContentItemView;
} // namespace Views

} // namespace VRK

/// Pictures and videos that the user has uploaded.
namespace VRK::inline Signals {

struct CreateUserContentModelCommandSignal : ISignal {
    std::string UserContentResponse;
};

/// A list of the user's or a teacher's content did not come or could not be read; the grid shows what it showed.
struct UserContentListFailedSignal : ISignal {};

struct UserContentItemClickViewSignal : ISignal {
    int Id = 0;
};

struct UserContentItemDeleteClickViewSignal : ISignal {
    Ref<Views::UserContentItemView> UserContentItem;
};

/// The content type is one of `UserContentTypeIDConstants`.
struct SaveUserContentServerCommandSignal : ISignal {
    int ContentTypeId = 0;
    int AssetId = 0;
    std::string FileName;
    std::string AssetName;
    Bytes FileBytes;
    /// Where an earlier try of this upload may have been kept: the ids of the items that the user had before it. The
    /// server's list is then read first, and an item of this name that is not among them is taken for it.
    std::optional<std::vector<int>> Listed;
};

struct SaveUserContentServerResponseCommandSignal : ISignal {
    std::string Response;
};

/// Progress of an upload, in percent. Only the last one has a response, and `IsUploaded` set.
struct SaveUserContentServerResponseSignal : ISignal {
    std::shared_ptr<const Server::ResponseBase> Response;
    bool IsUploaded = false;
    int Progress = 0;
    /// With a refusal where no reply told whether the file was kept: what the next try must hand on.
    std::optional<std::vector<int>> Listed;
};

struct GetUserContentCommandSignal : ISignal {};

} // namespace VRK::inline Signals
