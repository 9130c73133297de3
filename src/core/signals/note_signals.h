#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/callback.h"
#include "platform/di/signal.h"
#include "platform/net/http_request.h"

namespace VRK {

namespace Server {
struct NoteResponse;
} // namespace Server

} // namespace VRK

/// A student's notes on an asset.
namespace VRK::inline Signals {

struct GetAllNotesCommandSignal : ISignal {
    int AssetId = 0;
};

struct GetAllNotesResponseCommandSignal : ISignal {
    std::string Response;
};

/// The ids of its place in the catalogue are -1 where there is none.
struct AddNoteCommandSignal : ISignal {
    std::string Note;
    int AssetId = 0;
    int GradeId = -1;
    int SubjectId = -1;
    int TopicId = -1;
    int SubtopicId = -1;
    /// Whether an earlier try of this text may have made the note already. The asset's notes on the server are then
    /// read first, and one of this text that is not among `Listed` is taken for it; where there is none, the note is
    /// sent only when `IsSentIfMissing`.
    bool MayBeMade = false;
    bool IsSentIfMissing = true;
    std::vector<int> Listed;
    /// Gets each request that the save sends, for a Cancel: after an `Abort` nothing more is heard of it.
    Callback<std::shared_ptr<HttpRequest>> Sent;
};

struct AddNoteResponseCommandSignal : ISignal {
    std::string Response;
};

struct AddNoteSpawnSignal : ISignal {
    int AssetId = 0;
    int NoteId = 0;
};

/// The server has not made the note that was asked for, and the user has been told; or, when `MayBeMade`, no reply
/// told whether it did, and the user has not been told yet.
struct AddNoteFailedSignal : ISignal {
    bool MayBeMade = false;
};

struct UpdateNoteCommandSignal : ISignal {
    int NoteId = 0;
    int AssetId = 0;
    std::string Note;
    /// Gets whether the server has saved it.
    Callback<bool> Done;
    /// As that of `AddNoteCommandSignal`.
    Callback<std::shared_ptr<HttpRequest>> Sent;
};

struct DeleteNoteCommandSignal : ISignal {
    int NoteId = 0;
    int AssetId = 0;
    Callback<bool> Done;
};

struct ShowStudentNotesPanelViewSignal : ISignal {
    int AssetID = 0;
    std::string CultureCode;
};

struct GetAllNotesSpawnSignal : ISignal {
    std::shared_ptr<const Server::NoteResponse> NoteResponse;
};

} // namespace VRK::inline Signals
