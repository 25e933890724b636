#pragma once
// The project's local server: the publisher's and the game's backends for a headless build.
// Tests start it in-process on free ports; the local-server executable runs it until a signal.
// It listens on 127.0.0.1 only. Endpoints:
//   GET /config/{appKey}   the SDK's configuration document (ConfigEndpoint)
//   GET /runtime           the server time as {"timestamp":"<ISO 8601 UTC>"} (RuntimeEndpoint)
//   GET /api/{appKey}/v1/game_custom_configs/gameVersionService
//                          the game's version record (GameVersionEndpoint)
//   GET /cdn/{platform}/{file}
//                          the game's remote content from the content folder (ContentEndpoint)
//   /backend/v1/...        the game backend's sign-in, sessions and accounts (AccountsEndpoint),
//                          kept in "backend.sqlite3" in the data folder (in memory without one)
//   /api/{appKey}/v1/...   the publisher services' REST routes (PublisherEndpoint), kept in
//                          "publisher.sqlite3" and the fixtures of "publisher/"
//   /backend/v2/...        storage objects, notifications, groups, leaderboards (SocialEndpoint),
//                          kept in "social.sqlite3" beside it; the realtime socket
//                          (RealtimeEndpoint) at /backend/v2/socket
//   /promo/v1...           the cross-promotion's apps and creatives (PromoEndpoint), from "promo/"
//   /debug/...             the debug configuration server's version list and binding
//                          (DebugConfigEndpoint), from "debug/configs.json"
//   /support/...           the support server's feedback routes (SupportEndpoint), kept in
//                          "support.sqlite3" and "support-files/"; the token from the environment
//   UDP sntpPort           an SNTP responder (SntpResponder), when asked for
// Every answered request is written to the journal (secrets redacted). Each connection carries
// one request, on a thread of its own, and must send it within a time limit, so slow or silent
// clients never hold up others (BoundedHttpServer).
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "server/AccountsEndpoint.h"
#include "server/BoundedHttpServer.h"
#include "server/ConfigEndpoint.h"
#include "server/ContentEndpoint.h"
#include "server/DebugConfigEndpoint.h"
#include "server/FaultMode.h"
#include "server/GameVersionEndpoint.h"
#include "server/PromoEndpoint.h"
#include "server/PublisherEndpoint.h"
#include "server/RealtimeEndpoint.h"
#include "server/RequestJournal.h"
#include "server/SocialEndpoint.h"
#include "server/ServerClock.h"
#include "server/SupportEndpoint.h"

namespace Server {

struct LocalServerOptions {
    /// HTTP port; 0 picks a free one (see Port()).
    int port = 0;
    /// Folder of the server's files (configuration documents under "config/", version records
    /// under "game_custom_configs/"); may be empty.
    std::filesystem::path dataDir;
    /// UDP port of the SNTP responder (0: a free one); none: no responder.
    std::optional<int> sntpPort;
    /// How long a client may take to send its request, and how many are served at once.
    ConnectionLimits connections;
    /// The remote content's folder (catalogue, its hash, bundles/); may be empty.
    std::filesystem::path contentDir;
    /// The game backend's server key and token lifetimes.
    BackendSettings backend;
};

/// Start and Stop belong to one thread; everything else may be used from any thread while the
/// server runs (handlers run on the server's own threads).
class LocalServer {
public:
    explicit LocalServer(LocalServerOptions options = {});
    /// Stops the server.
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// Opens the backend's database, binds the ports and starts serving. Throws IOException when
    /// a port cannot be bound or the database cannot be opened, InvalidDataException when the
    /// database file is not this server's (the file named, left untouched) or a fixture does not
    /// parse (the file named), and
    /// InvalidOperationException when called twice.
    void Start();
    /// Stops serving; requests being delayed are answered at once with 503 and connections
    /// still sending their request are closed. Idempotent.
    void Stop();
    bool IsRunning() const;

    /// The bound HTTP port (0 before Start).
    int Port() const;
    /// The bound SNTP port (0 without responder).
    int SntpPort() const;
    /// "http://127.0.0.1:<port>"
    std::string BaseUrl() const;

    /// Blocks until at least `count` connections are open; false when `limit` passed first.
    bool WaitForConnections(std::size_t count, std::chrono::milliseconds limit) const;

    RequestJournal& Journal();
    ServerClock& Clock();
    ConfigEndpoint& Config();
    GameVersionEndpoint& GameVersion();
    ContentEndpoint& Content();
    AccountsEndpoint& Accounts();
    PublisherEndpoint& Publisher();
    SocialEndpoint& Social();
    RealtimeEndpoint& Realtime();
    PromoEndpoint& Promo();
    DebugConfigEndpoint& DebugConfigs();
    SupportEndpoint& Support();
    void SetRuntimeFault(FaultSettings settings);
    /// While set, connections are closed unanswered (a server that cannot be reached).
    void SetRefuseConnections(bool refuse);
    void SetSntpFault(FaultSettings settings);

    /// The HTTP server, for routes added before Start (further endpoints, tests' own routes).
    /// Its pre- and post-routing handlers belong to the journal.
    httplib::Server& Http();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Server
