/*
 * Writes a two-asset library into a temporary folder, starts a LocalServer on it and sends it
 * requests through the HTTP client of a Runtime. SignIn keeps the token it is given, and Prepare
 * puts that token on later requests, so a test acts as whoever signed in last. The library and the
 * data folder both outlast Restart, which lets a test see what the server has saved.
 */
#pragma once

#include "content/server/records/asset_detail.h"
#include "content/server/records/catalogue.h"
#include "content/server/records/sign_in.h"
#include "platform/net/http_client.h"
#include "platform/scene/runtime.h"
#include "server/local_server.h"

namespace VRK::Testing {

/// A local server with a small library of its own, and a client that talks to it over HTTP.
class ServerTest : public testing::Test {
protected:
    static constexpr int EyeId = 1;
    static constexpr int FilmId = 2;

    ServerTest() {
        WriteLibraryFile("eye/model.glb", "0123456789");
        WriteLibraryFile("eye/picture.png", "a picture");
        // The first place is four levels deep and the second only two. Tests therefore find the
        // eye under a subtopic of the first grade and straight under the subject of the second.
        WriteLibraryFile("eye/asset.yaml", R"(
            id: 1
            name: {en-US: Eye, nb-NO: Øyet}
            type: 3d model
            file: model.glb
            places: [[Grade 8, Science, Body, Senses], [Grade 9, Science]]
            thumbnail: picture.png
            target: picture.png
            description: {en-US: It sees., nb-NO: Det ser.}
            teacherDescription: {en-US: Ask what it does.}
            narrated: [nb-NO]
            labels:
              - {name: {en-US: Lens}, position: [1, 2, 3], hotSpots: [film]}
              - {name: {en-US: Iris}, position: [4, 5, 6]}
            quizzes: [{name: {en-US: Find the iris}, labels: [Iris]}]
        )");
        WriteLibraryFile("film/film.mp4", "a film");
        WriteLibraryFile("film/asset.yaml",
                         "{id: 2, name: {en-US: Film}, type: 2d video, file: film.mp4, hosted: true,"
                         " place: [Grade 8, Science, Body]}");
        // Nora starts with the eye as a favourite, so a test can show that removing it is
        // remembered over what this file says.
        WriteLibraryFile("accounts.yaml",
                         "[{user: nora, password: n, favourites: [eye]}, {user: ola, password: o},"
                         " {user: teacher, password: t, role: Teacher}]");
        // Comes last, as the server is started on the files written above.
        Restart();
    }

    void WriteLibraryFile(const Path& name, std::string_view content) {
        WriteFileAtomically(folder / "library" / name, content);
    }

    void Restart() {
        // The old server is gone before a new one starts on the same folders. The token is left as
        // it was.
        server.reset();
        server.emplace(LocalServer::Options{{folder / "library"}, false, folder / "data"});
    }

    Url At(const std::string& path) const { return Url(server->Origin() + path); }

    std::shared_ptr<HttpRequest> Prepare(HttpMethod method, const Url& url, HttpForm form = {}) {
        auto request = runtime.Get<HttpClient>().Create(method, url);
        request->form = std::move(form);
        // Without a token no header is sent at all, as before the first SignIn.
        if (!token.empty()) request->headers = {{"Authorization", token}};
        return request;
    }

    /// Status 0 where no response came.
    HttpResponse Send(const std::shared_ptr<HttpRequest>& request) {
        request->Send();
        // Blocks the test until the request is done: the runtime's frames are run here, as nothing
        // else in the test runs them.
        while (runtime.IsBusy()) {
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return request->Response() ? *request->Response() : HttpResponse{};
    }

    HttpResponse Get(const Url& url) { return Send(Prepare(HttpMethod::Get, url)); }
    HttpResponse Post(const Url& url, HttpForm form = {}) { return Send(Prepare(HttpMethod::Post, url, form)); }

    template <class T>
    static T As(const HttpResponse& response) {
        return Decode<T>(ParseJson(response.body), Reader::Mode::Lenient);
    }

    /// Each password is the first letter of its user.
    Server::LoginResponse SignIn(const std::string& user) {
        const auto reply = As<Server::LoginResponse>(
            Post(At(ServerPaths::Login), {{{"userName", user}, {"password", user.substr(0, 1)}}}));
        // A refused sign-in brings an empty token, so it also signs out whoever was signed in
        // before.
        token = reply.AuthorizationToken;
        return reply;
    }

    Server::ContentRoot Catalogue() {
        return *As<Server::ContentResponse>(Get(At(ServerPaths::Catalogue))).ContentRoot;
    }

    // Takes the first file of the first detail; at() throws where the reply lists none.
    Server::AssetFile FileOf(int assetId) {
        const auto reply = Get(At(ServerPaths::AssetDetails).With("assetId", assetId));
        return *As<std::vector<Server::AssetDetail>>(reply).at(0).AssetContents.at(0);
    }

    // Members are destroyed in reverse order: the runtime with its client goes before the server,
    // and the server before the folder it works in.
    TemporaryFolder folder;
    std::optional<LocalServer> server;
    Runtime runtime;
    std::string token;
};

} // namespace VRK::Testing
