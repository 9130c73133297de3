/*
 * Calls the server service from a signed-in session and checks both ends of each operation: the
 * request as the local server received it, and the answer that the caller gets. Operations with a
 * callback go through Await, which runs the application until it is quiet and hands back the
 * result; the others answer by signals, which have to be recorded before the call. Faults on the
 * routes show how each operation reports a refusal, a lost connection or an unreadable reply.
 */
#include "content/content_test.h"
#include "content/server/records/notes.h"
#include "content/server/reply.h"
#include "content/server/server_service.h"
#include "core/signals/catalogue_signals.h"
#include "core/signals/feedback_signals.h"
#include "core/signals/note_signals.h"
#include "core/signals/search_signals.h"
#include "core/signals/user_content_signals.h"
#include "platform/render/texture.h"

namespace VRK {
namespace {

using namespace testing;

class Operations : public Testing::ContentTest {
protected:
    Operations() { SignIn(); }

    Services::ServerService& Api() const { return Get<Services::ServerService>(); }
    // With no request on the route the index is out of range and at() throws, so a request that
    // was never sent fails the test.
    Serving::Request Last(const std::string& route) const {
        return _server.Requests(route).at(_server.Requests(route).size() - 1);
    }

    /// What an operation calls back with; none when it does not.
    template <class Result, class Operation>
    std::optional<std::decay_t<Result>> Await(Operation operation) {
        // Stays empty if there is no call back before Settle returns. That keeps silence apart
        // from a null result: Optional(IsNull()) means that the caller was told there is nothing.
        std::optional<std::decay_t<Result>> result;
        operation(Callback<Result>(this, [&](Result value) { result = value; }));
        Settle();
        return result;
    }
};

TEST_F(Operations, ASearchTermStaysOneValueAndAFailedSearchSaysSo) {
    _server.SetFault(ServerPaths::Search, Fault::Garbage());
    // Without escaping, "a&b=c" would end the term at "a" and add a parameter b. The hash, the
    // space and the letter outside ASCII have to survive the address as well.
    Do(GetSearchAssetsCommandSignal{.SearchValue = "a&b=c #ø", .CultureCode = "nb-NO"});
    EXPECT_THAT(Last(ServerPaths::Search).query,
                ElementsAre(Pair("languageCode", "nb-NO"), Pair("searchTerm", "a&b=c #ø")));
    EXPECT_THAT(TakeMessages(), ElementsAre("Failure.Search"));
}

TEST_F(Operations, ADescriptionCarriesTheTokenInItsAddressAndAudioInItsHeader) {
    const auto description = Content().GetAssetLocalDesc(-1, Eye, false).at(0);
    const auto fetchText = [&] {
        return Await<const std::string&>(
            [&](auto done) { Api().GetLabelDescription(description.DescriptionUrl, done); });
    };
    EXPECT_THAT(fetchText(), Optional(Not(IsEmpty())));
    // The address carries the bare token, while the login model holds it with "Bearer " in front.
    EXPECT_EQ("Bearer " + Last(ServerPaths::Descriptions).Field("token"), Login().AuthorizationToken());
    EXPECT_EQ(Last(ServerPaths::Descriptions).Header("Authorization"), "");
    for (const Fault& fault : {Fault::Fail(), Fault::Drop()}) {
        _server.SetFault(ServerPaths::Descriptions, fault.Once());
        // A failure gives an empty text, not silence, so whoever waits for the text can go on.
        EXPECT_THAT(fetchText(), Optional(IsEmpty())) << "a waiting caller always hears back";
    }

    const auto fetchAudio = [&] {
        return Await<std::shared_ptr<AudioClip>>(
            [&](auto done) { Api().GetAudioFile(description.AudioFileUrl, done); });
    };
    EXPECT_THAT(fetchAudio(), Optional(NotNull()));
    // Unlike the text, the audio is fetched from an address without any parameters.
    EXPECT_THAT(Last(ServerPaths::Narrations).query, IsEmpty());
    for (const Fault& fault : {Fault::Fail(), Fault::Garbage()}) {
        _server.SetFault(ServerPaths::Narrations, fault);
        // A file that cannot be decoded ends like one that was refused: the callback comes, with a
        // null clip.
        EXPECT_THAT(fetchAudio(), Optional(IsNull()));
    }
}

TEST_F(Operations, AChangeOfANoteTellsWhetherItWasMade) {
    const auto& added = Record<AddNoteResponseCommandSignal>();
    // The new note's id is known only from the server's answer, which comes as a signal. The
    // changes and removals below all work on that id.
    Api().AddNote("Round", Eye, 5, 0, 3, -1);
    Settle();
    EXPECT_THAT(Last(ServerPaths::AddNote).form,
                ElementsAre(Key("AssetID"), Key("gradeId"), Key("note"), Key("topicId")));
    const int id = Server::ReadResponse<Server::NoteEditResponse>(added.at(0).Response).assetNote.value().noteId;

    using Services::Changed;
    const auto update = [&] { return Await<Changed>([&](auto done) { Api().UpdateNote(id, Eye, "Oval", done); }); };
    const auto remove = [&] { return Await<Changed>([&](auto done) { Api().DeleteNote(id, done); }); };
    // In both cases the server has answered that it did not do it, so the result is a definite No.
    for (const Fault& fault : {Fault::Fail(), Fault::Answer(R"({"Success": false})")}) {
        _server.SetFault("/Note/", fault);
        EXPECT_EQ(update(), Changed::No);
        EXPECT_EQ(remove(), Changed::No);
    }
    // What was sent may have been carried out.
    for (const Fault& fault : {Fault::Drop(), Fault::Garbage()}) {
        _server.SetFault("/Note/", fault);
        EXPECT_EQ(update(), Changed::Unknown);
    }
    _server.ClearFaults();
    EXPECT_EQ(update(), Changed::Yes);
    EXPECT_EQ(remove(), Changed::Yes);
    // A note that is gone already stays gone.
    EXPECT_EQ(remove(), Changed::Yes);
    // Removing a missing note reaches the wanted state, but changing one does not, so the same
    // missing note gives Yes above and No here.
    EXPECT_EQ(update(), Changed::No);
}

TEST_F(Operations, AnUploadFeedbackAndTheWarningPictureGetThrough) {
    const auto& uploads = Record<SaveUserContentServerResponseCommandSignal>();
    const auto& thanks = Record<FeedbackSentOkResponseCommandSignal>();
    Api().SaveUserContent(100, Eye, "My eye", "My eye.png", Picture({4, 4}).EncodePng(), {});
    Api().SendFeedback({.AssetContentId = Eye, .Message = "Nice"});
    // The upload and the feedback are already on their way, and the Settle within Await completes
    // them too. That is why their signals can be checked right after it.
    const auto warning =
        Await<std::shared_ptr<Texture>>([&](auto done) { Api().DownloadWarningARImage("nb-NO", done); });

    EXPECT_TRUE(Server::ReadResponse<Server::ResponseBase>(uploads.at(0).Response).Success);
    EXPECT_EQ(Last(ServerPaths::SaveUserContent).upload.value().contentType, "image/png");
    EXPECT_THAT(thanks, SizeIs(1));
    EXPECT_THAT(Last(ServerPaths::Feedback).form, ElementsAre(Key("assetFileId"), Key("feedback"), Key("status")));
    EXPECT_THAT(warning, Optional(NotNull()));
}

TEST_F(Operations, FetchedActivitiesReplaceThoseOfTheirAssetAndAreAnnouncedOnce) {
    int changes = 0;
    Content().OnContentModelChanged.Add(this, [&] { ++changes; });
    // Needs more than one quiz at the start; otherwise the single one left below would not show
    // that the old ones were replaced.
    ASSERT_THAT(Content().GetAssetById(Eye)->Quiz, SizeIs(Gt(1)));
    // Three activities of different kinds are fetched together, and the model may announce them
    // only once, after which the asset's quiz list holds just 1012.
    Do(GetActivityContentCommandSignal{.ActivityIds = {{"Quiz", 1012}, {"Puzzle", 9002}, {"Classification", 9003}}});
    EXPECT_THAT(Content().GetAssetById(Eye)->Quiz, ElementsAre(Pointee(Field(&Server::ActivityItem::itemId, 1012))));
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace VRK
