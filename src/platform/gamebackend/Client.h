#pragma once
// The game-backend client library's client: where the server is, how it is asked, and the
// sign-in, session and account calls.
//   Sections: construction and settings; sign-in (each with a create flag); links of further
//   identities to a signed-in account; session refresh and logout; the account, other users and
//   remote calls; storage objects; notifications; groups; leaderboards; chat history; the realtime
//   socket.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/gamebackend/ApiAccount.h"
#include "platform/gamebackend/ApiSocial.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/gamebackend/Logger.h"
#include "platform/gamebackend/RetryConfiguration.h"
#include "platform/gamebackend/Session.h"
#include "platform/gamebackend/Socket.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Platform::GameBackend {

/// The profile fields an account update changes; a field left none keeps the server's value.
struct AccountUpdate {
    std::optional<std::string> Username;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    std::optional<std::string> Location;
    std::optional<std::string> Timezone;
};

/// Every call fails as the adapter says (ApiResponseException, WebTransportException, the
/// cancellation error), after the retries its retry configuration allows: the one given to the
/// call, else the client's global one. Ids, tokens and the server key travel in headers and
/// bodies, never in a path or query; what does go into a query is escaped. Main thread.
class Client {
public:
    /// Within this much of its expiry a session is refreshed before a call, when auto-refresh is on.
    static constexpr std::int64_t AutoRefreshMarginSeconds = 300;

    Client(std::string scheme, std::string host, int port, std::string serverKey, std::shared_ptr<IHttpAdapter> adapter,
           bool autoRefreshSession = true);

    const std::string& Scheme() const { return _scheme; }
    const std::string& Host() const { return _host; }
    int Port() const { return _port; }
    /// "scheme://host:port".
    std::string BaseUri() const;
    bool AutoRefreshSession() const { return _autoRefreshSession; }
    const std::shared_ptr<IHttpAdapter>& Adapter() const { return _adapter; }
    const RetryConfiguration& GlobalRetryConfiguration() const { return _globalRetry; }
    void SetGlobalRetryConfiguration(RetryConfiguration retry) { _globalRetry = std::move(retry); }
    /// Of each request (retries each get their own).
    TimeSpan Timeout() const { return _timeout; }
    void SetTimeout(TimeSpan timeout) { _timeout = timeout; }
    /// The library's logger of its HTTP traffic, given to the adapter too; null: none.
    const std::shared_ptr<ILogger>& Logger() const { return _logger; }
    void SetLogger(std::shared_ptr<ILogger> logger);

    using Retry = std::optional<RetryConfiguration>;

    Task<std::shared_ptr<Session>> AuthenticateDeviceAsync(std::string id, std::string username = {}, bool create = true,
                                                           Retry retry = std::nullopt, CancellationToken token = {});
    Task<std::shared_ptr<Session>> AuthenticateCustomAsync(std::string id, std::string username = {}, bool create = true,
                                                           Retry retry = std::nullopt, CancellationToken token = {});
    /// With the game service's one-time server code.
    Task<std::shared_ptr<Session>> AuthenticateGoogleAsync(std::string token, std::string username = {},
                                                           bool create = true, Retry retry = std::nullopt,
                                                           CancellationToken cancellation = {});
    /// With the other mobile platform's identity signature (salt and signature are bytes).
    Task<std::shared_ptr<Session>> AuthenticateGameCenterAsync(std::string bundleId, std::string playerId,
                                                               std::string publicKeyUrl, std::string salt,
                                                               std::string signature, std::uint64_t timestampSeconds,
                                                               std::string username = {}, bool create = true,
                                                               Retry retry = std::nullopt, CancellationToken token = {});

    Task<void> LinkDeviceAsync(std::shared_ptr<Session> session, std::string id, Retry retry = std::nullopt,
                               CancellationToken token = {});
    Task<void> LinkCustomAsync(std::shared_ptr<Session> session, std::string id, Retry retry = std::nullopt,
                               CancellationToken token = {});
    Task<void> LinkGoogleAsync(std::shared_ptr<Session> session, std::string token, Retry retry = std::nullopt,
                               CancellationToken cancellation = {});
    Task<void> LinkGameCenterAsync(std::shared_ptr<Session> session, std::string bundleId, std::string playerId,
                                   std::string publicKeyUrl, std::string salt, std::string signature,
                                   std::uint64_t timestampSeconds, Retry retry = std::nullopt,
                                   CancellationToken token = {});

    /// A new session from the session's refresh token.
    Task<std::shared_ptr<Session>> SessionRefreshAsync(std::shared_ptr<Session> session, Retry retry = std::nullopt,
                                                       CancellationToken token = {});
    /// Ends the session on the server: its tokens are refused from then on.
    Task<void> SessionLogoutAsync(std::shared_ptr<Session> session, Retry retry = std::nullopt,
                                  CancellationToken token = {});
    Task<std::shared_ptr<ApiAccount>> GetAccountAsync(std::shared_ptr<Session> session, Retry retry = std::nullopt,
                                                      CancellationToken token = {});
    /// Changes the signed-in user's profile fields (see AccountUpdate).
    Task<void> UpdateAccountAsync(std::shared_ptr<Session> session, AccountUpdate update, Retry retry = std::nullopt,
                                  CancellationToken token = {});
    /// The users named by these ids, user names and ids of the social network the server may
    /// know, each user once; names that match nobody are left out.
    Task<std::shared_ptr<ApiUsers>> GetUsersAsync(std::shared_ptr<Session> session, std::vector<std::string> ids,
                                                  std::vector<std::string> usernames = {},
                                                  std::vector<std::string> facebookIds = {}, Retry retry = std::nullopt,
                                                  CancellationToken token = {});
    /// Runs the server's function `id` with the payload text (none: without one).
    Task<std::shared_ptr<ApiRpc>> RpcAsync(std::shared_ptr<Session> session, std::string id,
                                           std::optional<std::string> payload = std::nullopt,
                                           Retry retry = std::nullopt, CancellationToken token = {});

    // --- Storage objects ---------------------------------------------------------------------
    /// One page of the user's objects in the collection that the caller may read (an empty
    /// `userId`: the caller's own); `limit` none: the server's (100).
    Task<std::shared_ptr<ApiStorageObjectList>> ListUsersStorageObjectsAsync(
        std::shared_ptr<Session> session, std::string collection, std::string userId,
        std::optional<std::int32_t> limit = std::nullopt, std::string cursor = {}, Retry retry = std::nullopt,
        CancellationToken token = {});
    /// The named objects that exist and may be read, in the order asked.
    Task<std::shared_ptr<ApiStorageObjects>> ReadStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                     std::vector<StorageObjectId> ids,
                                                                     Retry retry = std::nullopt,
                                                                     CancellationToken token = {});
    /// Writes the objects as the caller's, all or none; PUT "/backend/v2/storage" with the query
    /// of SetStorageWriteQuery.
    Task<std::shared_ptr<ApiStorageObjectAcks>> WriteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                         std::vector<WriteStorageObject> objects,
                                                                         Retry retry = std::nullopt,
                                                                         CancellationToken token = {});
    /// Deletes the caller's named objects (their user ids are not used).
    Task<void> DeleteStorageObjectsAsync(std::shared_ptr<Session> session, std::vector<StorageObjectId> ids,
                                         Retry retry = std::nullopt, CancellationToken token = {});
    /// The query text every storage write carries, made anew at each write (already escaped);
    /// none: no query. For the whole process.
    static void SetStorageWriteQuery(std::function<std::string()> query);

    // --- Notifications -----------------------------------------------------------------------
    Task<std::shared_ptr<ApiNotificationList>> ListNotificationsAsync(std::shared_ptr<Session> session,
                                                                      std::optional<std::int32_t> limit = std::nullopt,
                                                                      std::string cacheableCursor = {},
                                                                      Retry retry = std::nullopt,
                                                                      CancellationToken token = {});
    Task<void> DeleteNotificationsAsync(std::shared_ptr<Session> session, std::vector<std::string> ids,
                                        Retry retry = std::nullopt, CancellationToken token = {});

    // --- Groups ------------------------------------------------------------------------------
    /// Groups whose name starts with `name` (empty: any), with the optional filters.
    Task<std::shared_ptr<ApiGroupList>> ListGroupsAsync(std::shared_ptr<Session> session, std::string name,
                                                        std::optional<std::int32_t> limit = std::nullopt,
                                                        std::string cursor = {}, std::string langTag = {},
                                                        std::optional<std::int32_t> members = std::nullopt,
                                                        std::optional<bool> open = std::nullopt,
                                                        Retry retry = std::nullopt, CancellationToken token = {});
    Task<std::shared_ptr<ApiGroupUserList>> ListGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId,
                                                                std::optional<GroupUserState> state = std::nullopt,
                                                                std::optional<std::int32_t> limit = std::nullopt,
                                                                std::string cursor = {}, Retry retry = std::nullopt,
                                                                CancellationToken token = {});
    /// The groups of the user (an empty `userId`: the caller).
    Task<std::shared_ptr<ApiUserGroupList>> ListUserGroupsAsync(std::shared_ptr<Session> session, std::string userId,
                                                                std::optional<GroupUserState> state = std::nullopt,
                                                                std::optional<std::int32_t> limit = std::nullopt,
                                                                std::string cursor = {}, Retry retry = std::nullopt,
                                                                CancellationToken token = {});
    /// A new group with the caller as its superadmin.
    Task<std::shared_ptr<ApiGroup>> CreateGroupAsync(std::shared_ptr<Session> session, std::string name,
                                                     std::string description = {}, std::string avatarUrl = {},
                                                     std::string langTag = {}, bool open = false,
                                                     std::int32_t maxCount = 100, Retry retry = std::nullopt,
                                                     CancellationToken token = {});
    /// Changes the given fields (none: kept); admins only.
    Task<void> UpdateGroupAsync(std::shared_ptr<Session> session, std::string groupId, std::string name, bool open,
                                std::optional<std::string> description = std::nullopt,
                                std::optional<std::string> avatarUrl = std::nullopt,
                                std::optional<std::string> langTag = std::nullopt, Retry retry = std::nullopt,
                                CancellationToken token = {});
    /// Superadmins only.
    Task<void> DeleteGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry = std::nullopt,
                                CancellationToken token = {});
    /// A member of an open group, else a join request.
    Task<void> JoinGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry = std::nullopt,
                              CancellationToken token = {});
    Task<void> LeaveGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry = std::nullopt,
                               CancellationToken token = {});
    /// Admins only: the users become members (join requests accepted), are banned, removed, or
    /// moved one standing up or down.
    Task<void> AddGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                  Retry retry = std::nullopt, CancellationToken token = {});
    Task<void> BanGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                  Retry retry = std::nullopt, CancellationToken token = {});
    Task<void> KickGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                   Retry retry = std::nullopt, CancellationToken token = {});
    Task<void> PromoteGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId,
                                      std::vector<std::string> ids, Retry retry = std::nullopt,
                                      CancellationToken token = {});
    Task<void> DemoteGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                     Retry retry = std::nullopt, CancellationToken token = {});

    // --- Leaderboards ------------------------------------------------------------------------
    /// One page of records from the top; `expiry` is accepted for records that never expire here.
    Task<std::shared_ptr<ApiLeaderboardRecordList>> ListLeaderboardRecordsAsync(
        std::shared_ptr<Session> session, std::string leaderboardId, std::vector<std::string> ownerIds = {},
        std::optional<std::int64_t> expiry = std::nullopt, std::optional<std::int32_t> limit = std::nullopt,
        std::string cursor = {}, Retry retry = std::nullopt, CancellationToken token = {});
    /// The page of `limit` records around the owner's.
    Task<std::shared_ptr<ApiLeaderboardRecordList>> ListLeaderboardRecordsAroundOwnerAsync(
        std::shared_ptr<Session> session, std::string leaderboardId, std::string ownerId,
        std::optional<std::int64_t> expiry = std::nullopt, std::optional<std::int32_t> limit = std::nullopt,
        std::string cursor = {}, Retry retry = std::nullopt, CancellationToken token = {});
    Task<std::shared_ptr<ApiLeaderboardRecord>> WriteLeaderboardRecordAsync(
        std::shared_ptr<Session> session, std::string leaderboardId, std::int64_t score, std::int64_t subScore = 0,
        std::string metadata = {}, ApiOperator apiOperator = ApiOperator::NoOverride, Retry retry = std::nullopt,
        CancellationToken token = {});
    Task<void> DeleteLeaderboardRecordAsync(std::shared_ptr<Session> session, std::string leaderboardId,
                                            Retry retry = std::nullopt, CancellationToken token = {});

    // --- Chat ----------------------------------------------------------------------------------
    /// One page of the messages kept for the channel: the oldest first when `forward`, else the
    /// newest first, from the cursor of an earlier page when not empty (which goes on in that
    /// page's order); `limit` none: the server's (100).
    Task<std::shared_ptr<ApiChannelMessageList>> ListChannelMessagesAsync(
        std::shared_ptr<Session> session, std::string channelId, std::optional<std::int32_t> limit = std::nullopt,
        bool forward = true, std::string cursor = {}, Retry retry = std::nullopt, CancellationToken token = {});
    /// The same of the joined channel; ArgumentNullException "channel" without one.
    Task<std::shared_ptr<ApiChannelMessageList>> ListChannelMessagesAsync(
        std::shared_ptr<Session> session, std::shared_ptr<const Channel> channel,
        std::optional<std::int32_t> limit = std::nullopt, bool forward = true, std::string cursor = {},
        Retry retry = std::nullopt, CancellationToken token = {});

    /// A new realtime socket of this server; `useMainThread`: its callbacks run on the main thread.
    std::shared_ptr<Socket> NewSocket(bool useMainThread = true) const;

    /// Percent-encodes a path segment or query value (everything but unreserved characters).
    static std::string Escape(const std::string& text);

private:
    using Query = std::vector<std::pair<std::string, std::string>>;
    /// Who the request is from: the server key (sign-in, refresh) or the session.
    enum class Credentials { ServerKey, Session };

    Task<std::string> SendAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                Credentials credentials, std::shared_ptr<Session> session, Retry retry,
                                CancellationToken token);
    Task<std::shared_ptr<Session>> SignInAsync(std::string kind, std::string body, std::string username, bool create,
                                               Retry retry, CancellationToken token);
    Task<void> LinkAsync(std::string kind, std::string body, std::shared_ptr<Session> session, Retry retry,
                         CancellationToken token);
    /// A call of the signed-in user: the session refreshed first when due, then sent with its token.
    /// A call without an answer to read.
    Task<void> SessionCommandAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                   std::shared_ptr<Session> session, Retry retry, CancellationToken token);
    Task<void> GroupUsersCommandAsync(const char* action, std::shared_ptr<Session> session, std::string groupId,
                                      std::vector<std::string> ids, Retry retry, CancellationToken token);
    Task<std::shared_ptr<ApiLeaderboardRecordList>> ListRecordsAsync(std::string path, Query query,
                                                                     std::shared_ptr<Session> session, Retry retry,
                                                                     CancellationToken token);
    Task<std::string> SessionCallAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                       std::shared_ptr<Session> session, Retry retry, CancellationToken token);
    /// Refreshes a session close to its expiry in place, when auto-refresh is on.
    Task<void> RefreshIfDueAsync(std::shared_ptr<Session> session, CancellationToken token);
    std::string Uri(const std::string& path, const Query& query) const;
    std::string BasicCredentials() const;

    std::string _scheme;
    std::string _host;
    int _port;
    std::string _serverKey;
    std::shared_ptr<IHttpAdapter> _adapter;
    bool _autoRefreshSession;
    RetryConfiguration _globalRetry;
    TimeSpan _timeout = TimeSpan::FromSeconds(10);
    std::shared_ptr<ILogger> _logger;
};

}  // namespace Platform::GameBackend
