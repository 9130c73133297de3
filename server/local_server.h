#pragma once

#include <memory>
#include <vector>

#include "server/http/fault.h"
#include "server/http/messages.h"
#include "server/paths.h"
#include "server/users/user_store.h"

namespace VRK {

/// Stands in for the content service and the services around it, on the loopback interface. It listens, on threads of
/// its own, from its construction to its end, and needs no `Runtime`.
///
///     LocalServer server;
///     server.WriteSettings(folder / "settings.yaml"); // for `varnek --settings`
///     server.SetFault(ServerPaths::AssetFiles, Fault::Drop().Once());
///     EXPECT_EQ(server.Requests(ServerPaths::Login).back().Field("userName"), "pupil");
class LocalServer {
public:
    struct Options {
        std::vector<Path> libraries;
        bool servesSamples = true;
        /// Where what the users do is kept. Empty for a folder that ends with the server.
        Path dataFolder;
        /// 0 for any that is free.
        int port = 0;
        /// Whether speech takes a key, which is made at random and is in the settings.
        bool hasSpeechKey = true;
        /// Whether `Requests` has anything to tell. They are kept whole, passwords too, in memory only.
        bool keepsRequests = true;
    };

    LocalServer();
    /// Throws when it cannot start.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// "http://127.0.0.1:" and the port.
    std::string Origin() const;
    /// The settings that lead the application here, to be laid over its own.
    Value Settings() const;
    void WriteSettings(const Path& file) const;
    /// The names of those who can sign in.
    std::vector<std::string> Users() const;
    /// What a user has done, as the server keeps it. Throws for an unknown user.
    Serving::UserData Kept(const std::string& user) const;
    /// An asset's name as its tiles show it in a culture ("en-US", "nb-NO", "nn-NO"). Throws for an unknown asset.
    std::string AssetName(int assetId, const std::string& culture = "en-US") const;
    /// The version in which an asset's file is served, which names it in a cache. Throws for an unknown asset.
    int AssetVersion(int assetId) const;
    /// A grade's, subject's, topic's or subtopic's name, known by its English one, in a culture.
    std::string CategoryName(const std::string& name, const std::string& culture) const;

    /// A server that is down refuses connections. It comes back on the same port, and its tokens still hold.
    /// Going down clears the faults.
    void SetOnline(bool isOnline);

    /// A `route` is any piece of a path and its query, such as one of `ServerPaths`. "" is every request.
    std::vector<Serving::Request> Requests(std::string_view route = "") const;
    void ClearRequests();
    /// Where several faults fit a request, the newest holds.
    void SetFault(std::string route, Fault fault);
    /// Lets the stalled requests go, and returns once the server has carried them out.
    void ClearFaults();

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace VRK
