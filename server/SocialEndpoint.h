#pragma once
// The game backend's storage objects, notifications, groups, leaderboards and chat history, for
// the signed-in user (a bearer auth token of an open session on every route):
//   GET  /backend/v2/storage?collection=C[&user_id=U][&limit=N][&cursor=X]   a page of the user's
//        objects (another user's: only those anybody may read); {"objects":[...],"cursor"}
//   POST /backend/v2/storage          {"object_ids":[{"collection","key","user_id"}]}: the objects
//        that exist and may be read, in the order asked; {"objects":[...]}
//   PUT  /backend/v2/storage[?identity query]   {"objects":[{"collection","key","value","version",
//        "permission_read","permission_write"}]}: all or none; {"acks":[...]}; a stale version 409/9
//   PUT  /backend/v2/storage/delete   {"object_ids":[{"collection","key","version"}]}
//   GET  /backend/v2/notification[?limit&cacheable_cursor]; PUT /backend/v2/notification/delete {"ids"}
//   GET  /backend/v2/group[?name&lang_tag&members&open&limit&cursor]; POST /backend/v2/group (create);
//   PUT  /backend/v2/group (update); POST /backend/v2/group/{delete|join|leave} {"group_id"};
//   POST /backend/v2/group/{add|ban|kick|promote|demote} {"group_id","user_ids"};
//   GET  /backend/v2/group/user?group_id=G[&state&limit&cursor]; GET /backend/v2/user/group[?user_id...]
//   GET  /backend/v2/leaderboard?leaderboard_id=L[&owner_ids...&limit&cursor];
//   GET  /backend/v2/leaderboard/around?leaderboard_id=L&owner_id=O[&limit]; POST /backend/v2/leaderboard
//        {"leaderboard_id","score","subscore","metadata","operator"}; POST /backend/v2/leaderboard/delete
//   GET  /backend/v2/channel?channel_id=C[&limit=N][&forward=true|false][&cursor=X]   a page of the
//        channel's kept messages, the oldest first unless forward=false (a cursor goes on in the
//        order of its page); {"messages":[...],"next_cursor","prev_cursor"}; only for those who may
//        use the channel (MayUseChannel), else 403/7
// Object, group and user ids travel in bodies and queries whose names the journal redacts.
// Refusals answer {"code","message"}: 401/16, 400/3 for a request that does not fit, 403/7, 404/5,
// 409/6 (a group name taken), 409/9 (a stale version), with nothing written.
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/SocialStore.h"

namespace httplib {
class Server;
struct Response;
}

namespace Server {

class AccountsEndpoint;
class ServerClock;
class StopSignal;

/// The storage requests a test fault applies to.
enum class StorageOperation { Read, Write, Delete };

class SocialEndpoint {
public:
    static constexpr const char* Prefix = "/backend/v2";
    /// Rows a page holds when the request names no limit, and at most.
    static constexpr std::size_t DefaultLimit = 100;

    SocialEndpoint(ServerClock& clock, AccountsEndpoint& accounts, StopSignal& stop);
    ~SocialEndpoint();

    void Register(httplib::Server& server);
    /// Opens the store (in memory for an empty path); the routes answer 503 before.
    void Open(const std::filesystem::path& databaseFile);
    /// The open store; InvalidOperationException before Open.
    SocialStore& Store();

    /// Chat channels by type: 1 a room named by its target, 2 the direct messages of the caller
    /// and the target user ("2.<lower id>.<higher id>", the same from either side), 3 a group's.
    static std::string ChannelId(int type, const std::string& target, const std::string& userId);
    /// Who may join a channel and read or write its messages: anybody a room's, the two users
    /// their direct messages, the group's members (not requests, not the banned) its chat.
    bool MayUseChannel(const std::string& channelId, const std::string& userId);

    // Switches for tests; any thread.
    /// The next `count` requests of the kind answer `status` with {"code":13,"message"} and do
    /// nothing else.
    void FailNextStorage(StorageOperation operation, int count = 1, int status = 500);
    /// The next request of the kind waits, before it does anything, until ReleaseStorage (or
    /// the server stops: 503).
    void HoldNextStorage(StorageOperation operation);
    void ReleaseStorage();
    /// The next read of more than one key leaves out the object of this key.
    void DropFromNextRead(std::string key);
    /// The next read of more than one key returns its objects in the reverse order.
    void ReverseNextRead();

private:
    class Routes;
    struct StorageFaults {
        std::optional<StorageOperation> failing;
        int failCount = 0;
        int failStatus = 500;
        std::optional<StorageOperation> holding;
        bool held = false;
        bool released = false;
        std::optional<std::string> dropKey;
        bool reverse = false;
    };
    /// True when the request was answered by a fault; waits out a hold first.
    bool TakeStorageFault(StorageOperation operation, httplib::Response& response);
    /// The drop and the reversal set for the next multi-key read, taken.
    void ApplyReadFaults(std::vector<StorageObjectRow>& rows);

    std::mutex _faultMutex;
    std::condition_variable _faultChanged;
    StorageFaults _faults;
    ServerClock& _clock;
    AccountsEndpoint& _accounts;
    StopSignal& _stop;
    std::unique_ptr<SocialStore> _store;
    std::shared_ptr<Routes> _routes;
};

}  // namespace Server
