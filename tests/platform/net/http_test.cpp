/*
 * Drives the HTTP client against a real server in the same process, which listens on a local port
 * in its own thread. The fixture sets up the routes, starts listening and then creates the runtime
 * that owns the client. A test creates a request, sets its fields and callbacks, and passes it to
 * Run, which runs frames until the runtime is idle. State, response and callbacks are judged after
 * that, on the test's thread.
 */
#include <httplib.h>

#include "platform/net/http_client.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using State = HttpRequest::State;
using testing::HasSubstr;

/// Keeps a server listening on a free port.
class Listener {
public:
    // The port is bound before the thread starts, as members are initialised in the order of their
    // declaration. The wait makes sure that the server runs before a request is sent or the
    // destructor stops it.
    explicit Listener(httplib::Server& server)
        : _server(server), _port(server.bind_to_any_port("127.0.0.1")), _thread([&] { server.listen_after_bind(); }) {
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping makes listen_after_bind return, and the jthread then joins as it is destroyed. The
    // server must outlive this object.
    ~Listener() { _server.stop(); }

    Url At(std::string_view path, std::string_view origin = "http://127.0.0.1") const {
        return Url(fmt::format("{}:{}{}", origin, _port, path));
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

// The fixture is itself the owner to which most callbacks below are bound, so they stay valid for
// the length of a test.
class Http : public testing::Test, public Owner {
protected:
    Http() {
        server.Get("/large", [](const Request&, Response& reply) { reply.body.assign(LargeSize, 'x'); });
        server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(400ms); });
        server.Get("/cut", [](const Request&, Response& reply) {
            // The reply promises 40 MiB, sends one and then gives up, so the client sees the
            // connection end in the middle of a body.
            reply.set_content_provider(LargeSize, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write(Bytes(1 << 20, 'x').data(), 1 << 20);
                return false;
            });
        });
        server.Get("/status/(.*)", [](const Request& request, Response& reply) {
            reply.status = std::stoi(request.matches[1]);
            // A 304 reply carries no body by the HTTP standard.
            if (reply.status != 304) reply.body = "An error page";
        });
        server.Get("/whoami", [](const Request& request, Response& reply) {
            reply.body = request.get_header_value("Authorization");
        });
        const auto redirect = [](const Request& request, Response& reply) {
            // Status 307 asks the client to repeat the same method and body, so a redirected POST
            // must not turn into a GET.
            reply.set_redirect(request.get_param_value("to"), 307);
        };
        server.Get("/redirect", redirect).Post("/redirect", redirect);
        // Plain form fields come back as name=value; and multipart parts as
        // name[filename|type]size; so the reply tells which encoding the client chose.
        server.Post("/echo", [](const Request& request, Response& reply) {
            for (const auto& [name, value] : request.params) reply.body += fmt::format("{}={};", name, value);
            for (const auto& [name, part] : request.files) {
                reply.body += fmt::format("{}[{}|{}]{};", name, part.filename, part.content_type, part.content.size());
            }
        });
        listener.emplace(server);
    }

    std::shared_ptr<HttpRequest> Get(std::string_view path) { return http.Create(HttpMethod::Get, listener->At(path)); }
    std::shared_ptr<HttpRequest> Post(HttpForm form) {
        auto request = http.Create(HttpMethod::Post, listener->At("/echo"));
        request->form = std::move(form);
        return request;
    }

    std::shared_ptr<HttpRequest> Run(std::shared_ptr<HttpRequest> request) {
        // Some tests pass in a request that was already sent or has ended. They rely on a second
        // Send not starting it anew.
        request->Send();
        while (runtime.IsBusy()) runtime.RunFrame();
        return request;
    }

    static constexpr std::int64_t LargeSize = 40 << 20;

    // The order of these members matters: the runtime with its client goes first, then the
    // listener, and last the server that the listener refers to.
    httplib::Server server;
    std::optional<Listener> listener;
    Runtime runtime;
    HttpClient& http = runtime.Get<HttpClient>();
};

TEST_F(Http, KeepsTheStatusAndItsReason) {
    EXPECT_TRUE(Run(Get("/status/304"))->IsSuccess());

    const auto refused = Get("/status/401");
    refused->OnDownloadProgress = {this, [] { ADD_FAILURE() << "An error page is no progress"; }};
    EXPECT_FALSE(Run(refused)->IsSuccess());
    // Finished means only that an answer came. Whether it was a good one is told by IsSuccess,
    // which also accepts 304.
    EXPECT_EQ(refused->GetState(), State::Finished);
    EXPECT_EQ(refused->Response()->reason, "Unauthorized");
}

TEST_F(Http, AFormBecomesMultipartWithALongValueOrAFile) {
    std::string longest;
    // The letter takes two bytes in UTF-8, so 256 of them make 512 bytes, the longest value that
    // still goes into a plain form. One more byte, 513, turns the whole form into multipart,
    // unless long fields are allowed.
    for (int i = 0; i < 256; ++i) longest += "å";

    EXPECT_EQ(Run(Post({}))->Response()->body, "");
    // The & and = inside the value must come back as part of it. Left unescaped, they would split
    // off a second field named b.
    EXPECT_EQ(Run(Post({{{"a", "1&b=+"}, {"b", longest}}}))->Response()->body, "a=1&b=+;b=" + longest + ";");
    EXPECT_EQ(Run(Post({{{"a", ""}, {"b", longest + "x"}}}))->Response()->body, "a[|]0;b[|]513;");
    EXPECT_THAT(Run(Post({.fields = {{"b", longest + "x"}}, .allowsLongFields = true}))->Response()->body,
                HasSubstr("b=å"));
    EXPECT_EQ(Run(Post({.file = {{"file", "cat.png", "image/png", Bytes(3, '\0')}}}))->Response()->body,
              "file[cat.png|image/png]3;");
}

TEST_F(Http, ProgressRisesToTheTotalInTheDirectionThatBytesGo) {
    std::vector<std::int64_t> steps;
    std::int64_t total = 0;
    const HttpRequest::Progress note{this, [&](std::int64_t done, std::int64_t all) {
                                         steps.push_back(done);
                                         total = all;
                                     }};
    const auto download = Get("/large");
    download->OnDownloadProgress = note;
    download->OnUploadProgress = {this, [] { ADD_FAILURE() << "A GET uploads nothing"; }};
    const auto upload = Post({.file = {{"file", "a.mp4", "video/mp4", Bytes(LargeSize, 'x')}}});
    upload->OnUploadProgress = note;

    for (const auto& request : {download, upload}) {
        steps.clear();
        EXPECT_TRUE(Run(request)->IsSuccess());
        ASSERT_GT(steps.size(), 1);
        // The search looks for a step that is not larger than the one before, so finding none
        // means that progress strictly rises.
        EXPECT_EQ(std::ranges::adjacent_find(steps, std::greater_equal()), steps.end());
        EXPECT_EQ(steps.back(), total);
        // The total of an upload also counts the multipart text around the file, so it may exceed
        // the file's size.
        EXPECT_GE(total, LargeSize);
    }
}

TEST_F(Http, ABodyFileIsWrittenAsTheBodyComesAndStaysOnlyWhenItCameWhole) {
    const TemporaryFolder folder;
    const auto into = [&](std::string_view path, const char* name) {
        auto request = Get(path);
        request->bodyFile = folder / name;
        return request;
    };

    const auto whole = into("/large", "whole");
    bool isOnDiskMeanwhile = false;
    whole->OnDownloadProgress = {this, [&](std::int64_t done, std::int64_t all) {
                                     // Looks at the disk while bytes are still missing, which
                                     // shows that the file grows with the download and is not
                                     // written at the end.
                                     if (done < all) isOnDiskMeanwhile = exists(whole->bodyFile);
                                 }};
    ASSERT_TRUE(Run(whole)->IsSuccess());
    EXPECT_TRUE(isOnDiskMeanwhile);
    EXPECT_EQ(whole->Response()->body, "");
    EXPECT_EQ(ReadFile(whole->bodyFile), Bytes(LargeSize, 'x'));

    const auto refused = Run(into("/status/404", "refused"));
    // The body of a refused request is kept in memory, where the caller can read the reason, and
    // no file is made of it.
    EXPECT_EQ(refused->Response()->body, "An error page");
    EXPECT_FALSE(exists(refused->bodyFile));

    const auto aborted = into("/large", "aborted");
    aborted->OnDownloadProgress = {this, [&] { aborted->Abort(); }};
    // One transfer is broken off by the server and the other by the client at its first progress.
    // Neither may leave a partial file behind.
    for (const auto& request : {Run(into("/cut", "cut")), Run(aborted)}) {
        EXPECT_NE(request->GetState(), State::Finished) << request->url.Text();
        EXPECT_FALSE(exists(request->bodyFile)) << request->url.Text();
    }

    const auto taken = into("/large", "taken");
    // A file that is already there is neither overwritten nor removed, though the request fails.
    WriteFileAtomically(taken->bodyFile, "someone else's");
    EXPECT_EQ(Run(taken)->GetState(), State::Error);
    EXPECT_EQ(ReadFile(taken->bodyFile), "someone else's");
}

TEST_F(Http, ARequestAbortedFromItsOwnCallbackEndsOnceWithoutAResponse) {
    const auto request = Get("/large");
    int ends = 0;
    request->OnDownloadProgress = {this, [&] { request->Abort(); }};
    request->OnFinished = {this, [&] { ++ends; }};

    EXPECT_EQ(Run(request)->GetState(), State::Aborted);
    // The request is sent again after it was aborted, and the count below must still be one.
    EXPECT_EQ(Run(request)->Response(), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(Http, CallbacksWaitForAFrameAndDieWithTheirOwner) {
    const auto request = http.Create(HttpMethod::Get, Url("not an address"));
    {
        Owner owner;
        request->OnFinished = {&owner, [] { ADD_FAILURE(); }};
        // The address is invalid, but Send must not call back at once. By the time a frame runs
        // the owner is gone, and the callback with it.
        request->Send();
    }
    EXPECT_EQ(Run(request)->GetState(), State::Error);
}

TEST_F(Http, ASilentServerTimesOut) {
    const auto request = Get("/slow");
    request->timeouts.processing = 50ms;
    EXPECT_EQ(Run(request)->GetState(), State::TimedOut);
}

TEST_F(Http, ATimeOutRunsOnTheRuntimesClock) {
    auto& clock = runtime.Provide<IClock, VirtualClock>();
    // The second case leaves the processing limit empty and uses the one on silence. An empty
    // limit must not end the request at once.
    for (const HttpTimeouts timeouts :
         {HttpTimeouts{.processing = 1h}, HttpTimeouts{.processing = {}, .silence = 1h}}) {
        const auto request = Get("/slow");
        request->timeouts = timeouts;
        request->Send();
        // These frames take about 100 ms of real time, well within the 400 ms of the server's
        // delay. The request is thus still running when the virtual clock jumps two hours, past
        // the limit of one.
        for (int frame = 0; frame < 10; ++frame) {
            std::this_thread::sleep_for(10ms);
            runtime.RunFrame();
        }
        EXPECT_EQ(request->GetState(), State::Running);
        clock.Advance(2 * 3600);
        runtime.RunFrame();
        EXPECT_EQ(request->GetState(), State::TimedOut);
    }
}

TEST_F(Http, CredentialsStayWithTheirHost) {
    const auto redirected = [&](HttpMethod method, const Url& target) {
        const auto request = http.Create(method, listener->At("/redirect").With("to", target.Text()));
        request->headers = {{"Authorization", "Bearer secret"}};
        // The response is copied out, because the request is local to this lambda.
        return *Run(request)->Response();
    };
    EXPECT_EQ(redirected(HttpMethod::Get, listener->At("/whoami")).body, "Bearer secret");
    const HttpResponse elsewhere = redirected(HttpMethod::Get, listener->At("/whoami", "http://localhost"));
    EXPECT_TRUE(elsewhere.IsSuccess());
    EXPECT_EQ(elsewhere.body, "");
    // A POST is not repeated to another host, so the redirect itself comes back as the answer.
    EXPECT_EQ(redirected(HttpMethod::Post, listener->At("/echo", "http://localhost")).status, 307);
}

TEST_F(Http, RefusesLocalFilesAndForgedHeaders) {
    const auto forged = Get("/whoami");
    // The line break would end this header and start a second one, so the request must fail
    // instead of being sent.
    forged->headers = {{"Authorization", "a\r\nHost: b"}};
    // The local file is asked for both directly and through a redirect, as the scheme has to be
    // checked again at each hop.
    for (const auto& request :
         {forged, http.Create(HttpMethod::Get, Url("file:///etc/passwd")), Get("/redirect?to=file:///etc/passwd")}) {
        EXPECT_EQ(Run(request)->GetState(), State::Error) << request->url.Text();
    }
}

TEST_F(Http, RefusesAnUntrustedCertificate) {
    const TemporaryFolder folder;
    const Path certificate = folder / "certificate.pem";
    const Path key = folder / "key.pem";
    // The certificate names localhost, so the host matches and only its issuer is unknown. The key
    // is left without a passphrase for the server to load.
    const std::string sign =
        fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -out '{}' -keyout '{}' 2>/dev/null",
                    certificate.string(), key.string());
    ASSERT_EQ(std::system(sign.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const Listener secure(impostor);

    const auto request = Run(http.Create(HttpMethod::Get, secure.At("/", "https://localhost")));
    EXPECT_EQ(request->GetState(), State::Error);
    EXPECT_THAT(request->ErrorMessage(), HasSubstr("certificate"));
}

} // namespace

} // namespace VRK
