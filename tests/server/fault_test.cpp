/*
 * Makes the running server misbehave on purpose and checks what a client gets: an error status, no
 * answer, garbage, or a reply that stalls or trickles. The faults are set per route and last until
 * they are used up or cleared.
 */
#include "server/server_test.h"

namespace VRK::Testing {

using namespace std::chrono_literals;
using Faults = ServerTest;

TEST_F(Faults, HitOnlyTheirRouteAndAreLogged) {
    const Url languages = At(ServerPaths::Languages);
    // The newest fault answers first, and one set with Once then gives way to the one set before
    // it: 503, then a dropped connection, then garbage until the faults are cleared.
    server->SetFault(ServerPaths::Languages, Fault::Garbage());
    server->SetFault(ServerPaths::Languages, Fault::Drop().Once());
    server->SetFault(ServerPaths::Languages, Fault::Fail(503).Once());

    EXPECT_TRUE(SignIn("nora").Success);
    EXPECT_EQ(Get(languages).status, 503);
    EXPECT_EQ(Get(languages).status, 0);
    EXPECT_THROW(ParseJson(Get(languages).body), Error);
    server->ClearFaults();
    EXPECT_TRUE(As<Server::ResponseBase>(Get(languages)).Success);

    // One request for each of the three faults and one after they were cleared: a request that
    // fails is recorded too.
    EXPECT_EQ(server->Requests(ServerPaths::Languages).size(), 4);
    EXPECT_EQ(server->Requests().at(0).Field("userName"), "nora");
}

TEST_F(Faults, AStalledRequestIsAnsweredOnceTheFaultIsCleared) {
    server->SetFault("", Fault::Stall());
    const auto request = Prepare(HttpMethod::Get, At(ServerPaths::Languages));
    request->Send();
    while (server->Requests().empty()) runtime.RunFrame();
    // The server has the request by now; the pause and the frame give an early answer time to show
    // itself.
    std::this_thread::sleep_for(50ms);
    runtime.RunFrame();
    EXPECT_EQ(request->GetState(), HttpRequest::State::Running);

    server->ClearFaults();
    EXPECT_EQ(Send(request).status, 200);
}

TEST_F(Faults, AThrottledBodyArrivesWholeButSlowly) {
    SignIn("nora");
    const Url file(FileOf(EyeId).FileUrl);
    // Ten bytes at 100 a second take the 100 ms that are checked below.
    server->SetFault(ServerPaths::AssetFiles, Fault::Throttle(100));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Get(file).body, "0123456789");
    EXPECT_GE(std::chrono::steady_clock::now() - start, 100ms);
}

TEST_F(Faults, AServerThatWasDownComesBackWithItsTokens) {
    SignIn("nora");
    server->SetOnline(false);
    EXPECT_EQ(Get(At(ServerPaths::Catalogue)).status, 0);
    server->SetOnline(true);
    EXPECT_EQ(Get(At(ServerPaths::Catalogue)).status, 200);
}

} // namespace VRK::Testing
