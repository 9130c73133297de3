/*
 * Runs the content service inside the calling process. The constructor opens the listener, fills
 * the site's router with the groups of routes, and only then starts to serve. Listener and callers
 * share one traffic object, through which requests are looked up and faults are set. Going offline
 * drops only the listener, while the site, the keys and the traffic stay until the server ends.
 */
#include "server/local_server.h"

#include "server/http/listener.h"
#include "server/routes/site.h"

namespace VRK {

using namespace Serving;

namespace {

const std::string Host = "127.0.0.1";

std::vector<Path> LibrariesOf(const LocalServer::Options& options) {
    std::vector<Path> libraries = options.libraries;
    if (options.servesSamples) libraries.insert(libraries.begin(), InstallFolder() / "samples");
    return libraries;
}

} // namespace

// Members are initialized in the order of their declaration, and that order matters: `port` asks
// the open listener, which knows the real number when the options say 0, and `site` needs `port`
// for its address.
struct LocalServer::State {
    explicit State(const Options& options)
        : listener(std::in_place, options.port),
          port(listener->Port()),
          speechKey(options.hasSpeechKey ? MakeSecret() : ""),
          mapKey(MakeSecret()),
          traffic(options.keepsRequests),
          site(fmt::format("http://{}:{}", Host, port), LibrariesOf(options),
               options.dataFolder.empty() ? scratch.emplace().GetPath() : options.dataFolder,
               InstallFolder() / "server/thumbnails") {}

    // Filled only when the options name no data folder. It stands before `site`, whose initializer
    // fills it, and so it also outlives the site.
    std::optional<TemporaryFolder> scratch;
    std::optional<Listener> listener;
    // Kept apart from the listener, which is empty while offline, so that the server can come back
    // on the port that the site's address contains.
    const int port;
    const std::string speechKey;
    const std::string mapKey;
    Traffic traffic;
    Site site;
};

LocalServer::LocalServer() : LocalServer(Options{}) {}

LocalServer::LocalServer(const Options& options) : _state(std::make_unique<State>(options)) {
    Site& site = _state->site;
    AddResourceRoutes(site);
    AddSignInRoutes(site);
    AddCatalogueRoutes(site);
    AddNoteRoutes(site);
    AddUserContentRoutes(site);
    AddSpeechRoutes(site, _state->speechKey);
    AddMapRoutes(site, _state->mapKey);
    AddWebPages(site);
    // This comes last because requests can arrive on other threads from here on, and the router
    // must be complete by then.
    _state->listener->Start(site.router, _state->traffic);
}

LocalServer::~LocalServer() {
    // Members are destroyed in reverse order, so without this the site and the traffic would be
    // gone before the listener that was started with them.
    SetOnline(false);
}

std::string LocalServer::Origin() const {
    return _state->site.router.AddressOf("");
}

// The two keys are the ones that the constructor handed to the speech and map routes, so settings
// and routes agree.
Value LocalServer::Settings() const {
    using Section = std::map<std::string, std::string>;
    const std::string origin = Origin();
    return Encode(std::map<std::string, Section>{
        {"Server", {{"ApiUrl", origin}, {"ApiTestUrl", origin}, {"ProductionHost", origin}}},
        {"Sites", {{"Account", origin}, {"Help", origin}, {"Home", origin}, {"Probe", origin + ServerPaths::About}}},
        {"Speech", {{"Url", origin + ServerPaths::Speech}, {"Key", _state->speechKey}}},
        {"Video", {{"Host", Host}}},
        {"Recognition", {{"Url", origin + ServerPaths::RecognitionTargets}}},
        {"Map",
         {{"PictureUrl", origin + ServerPaths::StaticMap},
          {"GeocodeUrl", origin + ServerPaths::Geocode},
          {"Key", _state->mapKey}}},
    });
}

void LocalServer::WriteSettings(const Path& file) const {
    WriteFileAtomically(file, ToJson(Settings()) + "\n"); // JSON is YAML too.
}

std::vector<std::string> LocalServer::Users() const {
    std::vector<std::string> users;
    for (const AccountRecord& account : _state->site.library.Accounts()) users.push_back(account.user);
    return users;
}

Serving::UserData LocalServer::Kept(const std::string& user) const {
    const auto& accounts = _state->site.library.Accounts();
    const auto account = std::ranges::find(accounts, user, &AccountRecord::user);
    if (account == accounts.end()) throw std::invalid_argument(fmt::format("the library has no user {}", user));
    return _state->site.users.Of(*account);
}

namespace {

// Turns the null for an unknown id into an exception, so that callers can use the result
// unchecked. The reference is to the library's own record.
const AssetRecord& AssetOf(const Library& library, int assetId) {
    const AssetRecord* asset = library.FindAsset(assetId);
    if (!asset) throw std::invalid_argument(fmt::format("the library has no asset {}", assetId));
    return *asset;
}

} // namespace

std::string LocalServer::AssetName(int assetId, const std::string& culture) const {
    return In(culture, AssetOf(_state->site.library, assetId).name);
}

int LocalServer::AssetVersion(int assetId) const {
    return AssetOf(_state->site.library, assetId).version;
}

std::string LocalServer::CategoryName(const std::string& name, const std::string& culture) const {
    const auto& categories = _state->site.library.Categories();
    const auto found = categories.find(name);
    if (found == categories.end()) throw std::invalid_argument(fmt::format("the library has no category {}", name));
    return In(culture, found->second.name);
}

void LocalServer::SetOnline(bool isOnline) {
    // Nothing to do when the state is already the wanted one, as when the destructor follows a
    // call that took the server offline.
    if (isOnline == _state->listener.has_value()) return;
    if (isOnline) return _state->listener.emplace(_state->port).Start(_state->site.router, _state->traffic);

    ClearFaults(); // Or a stalled request would never end.
    _state->listener.reset();
}

std::vector<Request> LocalServer::Requests(std::string_view route) const {
    return _state->traffic.Requests(route);
}

void LocalServer::ClearRequests() {
    _state->traffic.ClearRequests();
}

void LocalServer::SetFault(std::string route, Fault fault) {
    _state->traffic.SetFault(std::move(route), std::move(fault));
}

void LocalServer::ClearFaults() {
    _state->traffic.ClearFaults();
}

} // namespace VRK
