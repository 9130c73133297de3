/*
 * Checks what the server keeps for each user: notes, uploads, favourites, recent assets and
 * accepted terms. The tests make changes over HTTP, then look at them through fresh requests after
 * a restart, after a move from one shared file to a file for each user, or as somebody else. The
 * server tells users apart by their token, so SignIn comes before the helpers and decides whose
 * data they touch.
 */
#include "content/server/records/notes.h"
#include "content/server/records/user_content.h"
#include "platform/render/picture.h"
#include "server/server_test.h"

namespace VRK::Testing {

namespace {

class UserRoutes : public ServerTest {
protected:
    int AddNote() {
        const auto reply = Post(At(ServerPaths::AddNote), {{{"AssetID", "1"}, {"note", ""}}});
        return As<Server::NoteEditResponse>(reply).assetNote->noteId;
    }
    // The id goes in the query and the text in the form. Long fields are allowed because the
    // restart test sends a note of over 20,000 characters.
    HttpResponse UpdateNote(int id, const std::string& text) {
        return Post(At(ServerPaths::UpdateNote).With("noteId", id),
                    {.fields = {{"note", text}}, .allowsLongFields = true});
    }
    auto Notes() { return As<Server::NoteResponse>(Get(At(ServerPaths::Notes).With("assetId", EyeId))).assetNote; }

    // Returns the first entry of the user's list, which is sure to be the new one only if they had
    // no uploads before. The file name points to a parent folder, and the upload must still be
    // kept and served.
    Server::UserContentModel Upload(const Bytes& picture) {
        Post(
            At(ServerPaths::SaveUserContent).With("contenttypeid", 100).With("assetid", EyeId).With("fileName", "../a"),
            {.file = {{"file", "../a.png", "image/png", picture}}});
        return Uploads().at(0);
    }
    std::vector<Server::UserContentModel> Uploads() {
        return As<std::vector<Server::UserContentModel>>(Get(At(ServerPaths::UserContent)));
    }
    HttpResponse Delete(int id) { return Post(At(ServerPaths::DeleteUserContent + std::to_string(id))); }
};

TEST_F(UserRoutes, WhatAUserDidOutlastsARestart) {
    // The first characters have a meaning of their own in an encoded form or lie outside ASCII, so
    // a slip in encoding or decoding would change the note.
    const std::string longNote = "a=b&å +\n" + std::string(20'000, 'x');
    const Bytes picture = Picture({1280, 320}, Color::White).EncodePng();
    // False at first, so that true after the restart can only come from the request below.
    EXPECT_FALSE(SignIn("nora").User->TermAccepted);
    const HttpForm eyeInGrade8{{{"GradeID", std::to_string(Catalogue().Grades->at(0)->id)}, {"AssetID", "1"}}};
    Post(At(ServerPaths::RemoveFavourite), eyeInGrade8);
    Post(At(ServerPaths::AddRecent), eyeInGrade8);
    Post(At(ServerPaths::AcceptTerm).With("termAccepted", "True"));
    Post(At(ServerPaths::Feedback), {{{"assetFileId", "1"}, {"feedback", "Splendid" + std::string(300, '!')}}});
    // The note is made empty and then filled, so both routes have to save for the text to last.
    UpdateNote(AddNote(), longNote);
    Upload(picture);

    // From here on, what the server knows can only come from its files.
    Restart();
    EXPECT_TRUE(SignIn("nora").User->TermAccepted);
    const auto eye = Catalogue().Grades->at(0)->Subjects.at(0)->Topics.at(0)->Subtopics.at(0)->Assets.at(0);
    // The accounts file still lists the eye as nora's favourite, so her saved removal has to win
    // over it.
    EXPECT_FALSE(eye->IsFavourite);
    EXPECT_TRUE(eye->IsRecent);
    EXPECT_GT(eye->RecentDate, DateTime{});
    EXPECT_EQ(Notes().at(0).notes, longNote);
    // Notes and uploads share one run of ids, and it goes on after a restart. The upload was the
    // last thing made before, so a new note must get a higher id.
    EXPECT_GT(AddNote(), Uploads().at(0).Id);
    EXPECT_EQ(Get(Url(Uploads().at(0).FileUrl)).body, picture);
    // Half of 1280 by 320 each way: the thumbnail is narrower but keeps the shape of four to one.
    EXPECT_EQ(Picture::Measure(Get(Url(Uploads().at(0).ThumbnailUrl)).body), Vector2Int(640, 160));
    // Feedback is looked up in the file itself. Only its start is compared, not how many of the
    // 300 exclamation marks were kept.
    EXPECT_THAT(ReadFile(folder / "data/users/nora.json"), testing::HasSubstr("Splendid!"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data/users/ola.json")) << "Only the user who changed is written";
}

TEST_F(UserRoutes, UsersKeptInOneFileAreTakenOver) {
    SignIn("nora");
    const int noteId = AddNote();
    SignIn("ola");
    // Gives ola something to save, so that there is an ola.json to read below.
    AddNote();
    // As an earlier server kept them.
    const auto read = [&](const char* user) { return ParseJson(ReadFile(folder / "data/users" / user))["data"]; };
    Value shared = Value::Map();
    // Set beyond the ids in use, to show that the count goes on from this number and not from the
    // highest id found. With a noteId of 1 it is 6, and the next note must get at least 7.
    shared.Set("lastId", Encode(noteId + 5));
    shared.Set("users", Value::Map()).Set("nora", read("nora.json"));
    shared.Find("users")->Set("ola", read("ola.json"));
    // Only after both users' files have been read into the shared value, as this deletes them.
    std::filesystem::remove_all(folder / "data");
    WriteFileAtomically(folder / "data/users.json", ToJson(shared));

    Restart();
    SignIn("nora");
    EXPECT_EQ(Notes().at(0).noteId, noteId);
    EXPECT_GT(AddNote(), noteId + 5);
    EXPECT_FALSE(std::filesystem::exists(folder / "data/users.json"));
    // Ola has not signed in since the restart, so the shared file is split for its other users too
    // and not just for the one who asks.
    EXPECT_TRUE(std::filesystem::exists(folder / "data/users/ola.json"));
}

TEST_F(UserRoutes, NobodyReachesWhatIsAnothersButPupilsSeeTheTeachersUploads) {
    const Bytes lesson = Picture({2, 2}, Color::White).EncodePng();
    SignIn("teacher");
    const int lessonId = Upload(lesson).Id;
    SignIn("nora");
    const int noteId = AddNote();
    const Server::UserContentModel selfie = Upload(Picture({2, 2}, Color::Black).EncodePng());

    SignIn("ola");
    EXPECT_TRUE(Notes().empty());
    // The requests are all sent as ola while this list is built, before the first check. The last
    // one shows that a pupil may see the teacher's upload but not delete it.
    for (const HttpResponse& reply : {UpdateNote(noteId, "x"), Post(At(ServerPaths::DeleteNote).With("noteId", noteId)),
                                      Get(Url(selfie.FileUrl)), Delete(selfie.Id), Delete(lessonId)}) {
        EXPECT_EQ(reply.status, 404);
    }
    const auto assigned = As<Server::TeacherResponse>(Get(At(ServerPaths::TeacherContent))).UserAssignedContent;
    // Just the teacher's upload, without nora's picture; the check also guards the index below.
    ASSERT_EQ(assigned.size(), 1);
    EXPECT_EQ(Get(Url(assigned[0].FileUrl)).body, lesson);

    SignIn("nora");
    // The same requests that got ola a 404 must work for the owner, which also shows that ola's
    // attempts did no harm.
    Post(At(ServerPaths::DeleteNote).With("noteId", noteId));
    Delete(selfie.Id);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Uploads().empty());

    // A video has no thumbnail of its own to ask for.
    Post(At(ServerPaths::SaveUserContent).With("contenttypeid", 200).With("assetid", EyeId).With("fileName", "v"),
         {.file = {{"file", "v.mp4", "video/mp4", Bytes(1000, 'v')}}});
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Get(At(ServerPaths::UserContentThumbnails + Uploads().at(0).ContentFile)).status, 404);
}

TEST_F(UserRoutes, BadInputIsRefusedAsSuch) {
    const std::string key = server->Settings()["Speech"]["Key"].AsText();
    SignIn("nora");
    // Sends a body as it stands under a type of the caller's choice, which a form could not do for
    // broken JSON. The type is added to the headers, so the token from Prepare stays.
    const auto send = [&](HttpMethod method, const Url& url, const std::string& type, Bytes body) {
        const auto request = Prepare(method, url);
        request->headers.push_back({"Content-Type", type});
        request->body = std::move(body);
        return Send(request);
    };
    const Url speech = At(ServerPaths::Synthesize).With("key", key);
    const Url addNote = At(ServerPaths::AddNote);
    // In turn: JSON that breaks off, a list in place of an object, an object in place of a name,
    // and a byte that is not valid UTF-8.
    for (const char* body : {"{\"input\": ", "[1, 2]", R"({"voice": {"name": {}}})", "\xff"}) {
        EXPECT_EQ(send(HttpMethod::Post, speech, "application/json", body).status, 400) << body;
    }
    // 2 << 20 is 2,097,152 characters, about a hundred times the long note that is accepted above.
    EXPECT_EQ(send(HttpMethod::Post, addNote, "application/x-www-form-urlencoded",
                   "AssetID=1&note=" + std::string(2 << 20, 'x'))
                  .status,
              400);
    // A thousand equal bytes are no PNG, whatever the name and type say.
    EXPECT_EQ(Post(At(ServerPaths::SaveUserContent).With("contenttypeid", 100).With("fileName", "a"),
                   {.file = {{"file", "a.png", "image/png", Bytes(1000, '\x89')}}})
                  .status,
              400);
    // A refusal must leave nothing half saved.
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Uploads().empty());

    // A video has no thumbnail of its own to ask for.
    Post(At(ServerPaths::SaveUserContent).With("contenttypeid", 200).With("assetid", EyeId).With("fileName", "v"),
         {.file = {{"file", "v.mp4", "video/mp4", Bytes(1000, 'v')}}});
    // Stops the test if the upload failed, as at(0) below would throw. It also shows that good
    // input is still taken after the refusals.
    ASSERT_EQ(Uploads().size(), 1u);
    EXPECT_EQ(Get(At(ServerPaths::UserContentThumbnails + Uploads().at(0).ContentFile)).status, 404);
}

} // namespace

} // namespace VRK::Testing
