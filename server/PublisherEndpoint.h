#pragma once
// The publisher services' REST routes under "/api/{appKey}" (and the group kick at
// "/v2/group/{id}/kick"), as the game's publisher client calls them:
//   user        PUT /v1/user, GET /v1/user/money
//   configs     GET /v1/game_custom_configs/{id} (no session): "<dataDir>/game_custom_configs/<appKey>/<id>.json"
//   storage     POST /v1/storage/keys {"cursor","limit"}: the user's storage objects of the game backend
//               (every collection, by collection then key), paged
//   groups      GET /v1/groups/list, GET|POST /v1/groups, PUT /v1/groups/{id}, POST /v1/groups/{id}/join|add|
//               promote|demote|transfer, GET /v1/groups/{id}/list, POST /v2/group/{id}/kick
//   lives       GET /v1/lives, POST /v1/lives/request|remove|response
//   leaderboards GET /v1/leaderboards/list, GET /v1/static/leaderboards (ETag, 304 on a match),
//               POST /v1/static/leaderboards/by_names, POST /v1/leaderboards/{name}/join,
//               GET /v1/leaderboards/{name}/owner_state, POST /v1/leaderboards/{id}
//   mail        GET /v1/mails/list, PUT /v1/mails/{id}/read|claimed, GET /v1/mails/reset
//   offers      GET /v1/offers/generate, GET /v1/offers/reset
//   quests      GET /v1/quests/profiles, GET /v1/quests, GET /v1/quests/info, POST /v1/quests/take|reset|
//               decline|complete|time/shift, DELETE /v1/quests/remove/last
//   room designs POST /v1/room_design, POST /v1/room_design/submit, GET /v1/room_design/voting,
//               GET /v1/room_design, GET /v1/room_design/leaderboard
// State lives in "publisher.sqlite3" of the data folder (in memory without one): designs and
// votes, letters read and claimed, groups and members, resource requests, quests per
// user. Letters, offers, leaderboards, purchases and quest profiles come from the JSON fixtures
// "<dataDir>/publisher/<name>.json", read at Open (one that does not parse stops the server,
// named). Every route but the configuration read needs a live session of the game backend, else
// 401 {"code":16,"message":"Auth token invalid"}; refusals answer {"code","message"} (400/3, 404/5)
// and write nothing. Bodies are JSON whatever their Content-Type, inflated when gzip-compressed
// (and bounded, as every request, by the server's RequestGate); the journal keeps them.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/PublisherDatabase.h"

namespace httplib {
class Server;
}

namespace Server {

class AccountsEndpoint;
class ServerClock;
class SocialEndpoint;
class StopSignal;

/// How the next calls of one route misbehave.
struct PublisherFault {
    enum class Kind { Status, EmptyBody, NonJsonBody, Delay };
    Kind Mode = Kind::Status;
    /// The calls it applies to.
    int Count = 1;
    /// Kind::Status: the status answered, with {"code","message"}.
    int Status = 500;
    /// Kind::Delay: how long the answer waits (503 when the server stops meanwhile).
    std::chrono::milliseconds Delay{0};
};

/// Handlers run on the server's threads; the switches may be used from any thread.
class PublisherEndpoint {
public:
    static constexpr const char* DatabaseFileName = "publisher.sqlite3";
    static constexpr const char* FixtureFolder = "publisher";
    /// Other players' designs read at Open: "<data dir>/seed/room_designs.json", a list of
    /// {"design_id", "room_id", "username", "avatar_id", "data", "total_votes", "winning_votes"};
    /// added in one transaction (ids already there are kept as they are).
    static constexpr const char* SeedFolder = "seed";
    static constexpr const char* SeedDesignsFileName = "room_designs.json";
    /// A seeded design's text is at most this long.
    static constexpr std::size_t MaxSeedDataBytes = 256 * 1024;
    /// The fixtures read at Open, each "<name>.json"; a missing one is empty.
    static const std::vector<std::string>& FixtureNames();

    /// The storage listing reports the game backend's storage objects of `social`.
    PublisherEndpoint(StopSignal& stop, AccountsEndpoint& accounts, SocialEndpoint& social, ServerClock& clock,
                      std::filesystem::path dataDir);
    ~PublisherEndpoint();

    void Register(httplib::Server& http);
    /// Reads the fixtures, opens the database and seeds its designs. InvalidDataException naming a
    /// fixture that does not parse (or is not of its kind) or the seed's file and entry that does
    /// not fit, IOException for a database that cannot be opened.
    void Open();

    // Switches for tests and tools.
    /// The route as "<METHOD> <template>", such as "GET /v1/room_design/voting" or
    /// "PUT /v1/mails/{id}/read".
    void SetFault(const std::string& route, PublisherFault fault);
    /// Replaces a fixture (checked as at Open; InvalidDataException when it does not fit).
    void SetFixture(const std::string& name, const std::string& json);
    /// The letters one user is sent instead of the "letters" fixture (until a reset call of the user
    /// clears them): a JSON array of objects with "id" and "expired_at" (ISO 8601 text) and
    /// optionally "title", "description", "hash" (texts), "read", "claimed" (booleans), "code" (an
    /// integer) and "attachment". Replaces the user's letters; an entry that does not fit is refused
    /// with an InvalidDataException naming it and its field, and nothing is stored.
    void SetUserLetters(const std::string& userId, const std::string& json);
    /// The same for offers instead of the "offers" fixture: "id", "uniqueId" and "version", and
    /// optionally "offerType" (left out for an offer without a type), "expireAt", "start" (Unix
    /// seconds), "priority", "hash", "productId" and "loot".
    void SetUserOffers(const std::string& userId, const std::string& json);
    /// Serves `json` as the game configuration `id` of `appKey` until the server stops.
    void SetGameConfig(const std::string& appKey, const std::string& id, std::string json);
    /// Stores an object "{}" of the user (the game backend's storage), as the listing reports it.
    void PutStorageKey(const std::string& userId, const std::string& collection, const std::string& key);
    /// The designs voting hands a user, as the route does: up to `count` of other users' that the
    /// user has not voted, none of `excluded`, fewest votes first, then oldest.
    std::vector<std::string> PickForVoting(const std::string& userId, int count, const std::vector<std::string>& excluded);
    /// A design as another player made it (for tests and benchmarks); its id.
    std::string AddDesign(const std::string& userId, const std::string& roomId, const std::string& username,
                          int avatarId, const std::string& data);

    class Routes;

private:
    std::optional<PublisherFault> TakeFault(const std::string& route);
    /// A fixture or game configuration as set now, copied under the lock.
    std::optional<std::string> Kept(const std::map<std::string, std::string>& texts, const std::string& name);
    void SeedDesigns(PublisherDatabase::Connection& db, const std::filesystem::path& file);
    /// Replaces the user's rows of the table with these (letter id, or empty for offers; body).
    void SetUserEntries(const char* table, const std::string& userId,
                        const std::vector<std::pair<std::string, std::string>>& entries);

    StopSignal& _stop;
    AccountsEndpoint& _accounts;
    SocialEndpoint& _social;
    ServerClock& _clock;
    std::filesystem::path _dataDir;
    /// Guards the fixtures, configurations and faults; the database has its own connections.
    std::mutex _mutex;
    std::unique_ptr<PublisherDatabase> _db;
    std::map<std::string, std::string> _fixtures;
    std::map<std::string, std::string> _configs;
    std::map<std::string, PublisherFault> _faults;
    std::shared_ptr<Routes> _routes;
};

}  // namespace Server
