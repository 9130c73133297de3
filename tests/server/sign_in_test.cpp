/*
 * Checks what the server gives out with a good token, a forged one or none, and how a token is
 * come by. A password gives one directly; the federated way first ties a token to a user through a
 * page with a form, then lets it be redeemed.
 */
#include "server/server_test.h"

namespace VRK::Testing {

using SignInRoutes = ServerTest;
using testing::HasSubstr;

TEST_F(SignInRoutes, AWrongPasswordIsRefusedInEachLanguage) {
    // The password field is left out altogether, for a known user, an unknown one and an empty
    // name.
    for (const char* user : {"nora", "nobody", ""}) {
        const auto reply = As<Server::LoginResponse>(Post(At(ServerPaths::Login), {{{"userName", user}}}));
        EXPECT_FALSE(reply.Success);
        EXPECT_EQ(reply.AuthorizationToken, "");
        EXPECT_EQ(reply.LocalizedError.size(), 3);
    }
    EXPECT_THAT(SignIn("teacher").User->Roles, testing::ElementsAre("Teacher"));
}

TEST_F(SignInRoutes, ContentNeedsATokenAndTheLoginScreenNone) {
    SignIn("nora");
    const Server::AssetFile eye = FileOf(EyeId);
    const auto description = Catalogue().Grades->at(1)->Subjects.at(0)->Assets.at(0)->LocalizedDescription.at(1);
    const Url text(description.DescriptionUrl);
    // In the query the token goes without the "Bearer " that it carries in the header.
    EXPECT_EQ(Get(text.With("token", ReplaceAll(token, "Bearer ", ""))).body, "Det ser.");

    // The addresses above were fetched with a good token; from here Prepare sends the forged one.
    token = "Bearer forged";
    for (const Url& url : {At(ServerPaths::Catalogue), At(ServerPaths::UserContent), Url(eye.FileUrl),
                           Url(eye.ThumbnailUrl), Url(description.AudioFileUrl), text.With("token", "forged")}) {
        EXPECT_EQ(Get(url).status, 401) << url.Text();
    }
    for (const auto& path :
         {ServerPaths::Resources, ServerPaths::TranslationTable, ServerPaths::Languages, ServerPaths::TermText}) {
        EXPECT_EQ(Get(At(path)).status, 200) << path;
    }
    EXPECT_EQ(Send(Prepare(HttpMethod::Head, Url(server->Settings()["Sites"]["Probe"].AsText()))).status, 200);
}

TEST_F(SignInRoutes, AFederatedTokenWorksOnceAndOnlyAfterThePassword) {
    const auto redeem = [&] {
        return As<Server::LoginResponse>(Post(At(ServerPaths::FeideLogin), {{{"authToken", "abc"}}})).Success;
    };
    const Url page = At(ServerPaths::FeidePage).With("token", "abc");
    Post(page, {{{"userName", "nora"}, {"password", "wrong"}}});
    // A wrong password must not tie "abc" to nora, nor may this failed attempt spoil the token for
    // the right password below.
    EXPECT_FALSE(redeem());
    Post(page, {{{"userName", "nora"}, {"password", "n"}}});
    EXPECT_TRUE(redeem());
    EXPECT_FALSE(redeem());

    // The form is looked for too, so that an empty page or an error cannot pass for one without
    // the script.
    EXPECT_THAT(Get(At(ServerPaths::FeidePage).With("token", "\"><script>")).body,
                testing::AllOf(HasSubstr("<form"), testing::Not(HasSubstr("<script"))));
}

} // namespace VRK::Testing
