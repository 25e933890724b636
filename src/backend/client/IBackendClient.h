#pragma once
// The backend client every feature talks to, and the signed-in account it keeps.
//   Sections: the connection; the account and users; storage objects; notifications; groups;
//   chat; leaderboards; calls and HTTP; remote calls.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "backend/client/HttpRequestTypes.h"
#include "backend/client/IAccount.h"
#include "backend/connection/ConnectionStatus.h"
#include "backend/connection/IBackendAuthenticator.h"
#include "framework/EnumUtils.h"
#include "platform/core/Errors.h"
#include "platform/core/Event.h"
#include "platform/data/RecordSerializer.h"
#include "platform/gamebackend/ApiAccount.h"
#include "platform/gamebackend/ApiSocial.h"
#include "platform/gamebackend/Socket.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

using AccountPtr = std::shared_ptr<IAccount>;
using BackendUsersPtr = std::shared_ptr<Platform::GameBackend::ApiUsers>;
using BackendUserPtr = std::shared_ptr<Platform::GameBackend::ApiUser>;
using BackendRpcPtr = std::shared_ptr<Platform::GameBackend::ApiRpc>;
using StorageObjectPtr = std::shared_ptr<Platform::GameBackend::ApiStorageObject>;
using StorageObjectListPtr = std::shared_ptr<Platform::GameBackend::ApiStorageObjectList>;
using StorageObjects = std::vector<Platform::GameBackend::ApiStorageObject>;
using WriteStorageObject = Platform::GameBackend::WriteStorageObject;
using NotificationListPtr = std::shared_ptr<Platform::GameBackend::ApiNotificationList>;
using GroupPtr = std::shared_ptr<Platform::GameBackend::ApiGroup>;
using GroupListPtr = std::shared_ptr<Platform::GameBackend::ApiGroupList>;
using GroupUserListPtr = std::shared_ptr<Platform::GameBackend::ApiGroupUserList>;
using UserGroupListPtr = std::shared_ptr<Platform::GameBackend::ApiUserGroupList>;
using BackendGroupUserState = Platform::GameBackend::GroupUserState;
using LeaderboardRecordPtr = std::shared_ptr<Platform::GameBackend::ApiLeaderboardRecord>;
using LeaderboardRecordListPtr = std::shared_ptr<Platform::GameBackend::ApiLeaderboardRecordList>;
using ApiOperator = Platform::GameBackend::ApiOperator;
using ChannelPtr = std::shared_ptr<Platform::GameBackend::Channel>;
using ChannelType = Platform::GameBackend::ChannelType;

/// Who may read a stored object; the numbers are the server's.
enum class ReadPermissions : std::int32_t { Nobody = 0, Owner = 1, Anybody = 2 };
/// Who may write it.
enum class WritePermissions : std::int32_t { Nobody = 0, Owner = 1 };

class IChatSocket;
/// A joined channel and the chat view of the socket it was joined on.
using JoinedChat = std::pair<ChannelPtr, std::shared_ptr<IChatSocket>>;

/// Every remote operation runs through the connection's execution path: it waits while the
/// connection opens or signs in, restores the session once after a rejected token, and closes the
/// connection for reconnection when the server cannot be reached; its failures reach the caller
/// unchanged. Operations that need a ready client fail with InvalidOperationException "Service not
/// ready." and those that need the signed-in account with "No account." (as failed tasks, nothing
/// sent). Every token is optional. Main thread; the events may be subscribed from any thread.
class IBackendClient {
public:
    /// An action of (library client, session, call token).
    using Action = std::function<Platform::Task<void>(const BackendClientPtr&, const BackendSessionPtr&,
                                                      Platform::CancellationToken)>;
    template <class T>
    using ActionOf = std::function<Platform::Task<T>(const BackendClientPtr&, const BackendSessionPtr&,
                                                     Platform::CancellationToken)>;

    virtual ~IBackendClient() = default;

    // --- The connection ----------------------------------------------------------------------
    /// Raised with every status the connection reports; a listener's error is logged.
    virtual Platform::ConcurrentEvent<Galvora::ConnectionStatus>& ConnectionStatusChanged() = 0;
    /// The connection exists and is Open.
    virtual bool Connected() const = 0;
    /// Closed while there is no connection yet.
    virtual Galvora::ConnectionStatus ConnectionStatus() const = 0;
    /// The connection's own procedures, called directly; the client must have run.
    virtual Platform::Task<void> OpenAsync() = 0;
    virtual Platform::Task<void> CloseAsync() = 0;
    virtual Platform::Task<void> LoginAsync() = 0;
    virtual Platform::Task<void> LogoutAsync() = 0;

    // --- The account and users ---------------------------------------------------------------
    /// Raised after an account was loaded (with it) or reset (with null).
    virtual Platform::ConcurrentEvent<AccountPtr>& AccountChanged() = 0;
    /// The signed-in user's account from its load after the connection opened until the
    /// connection closes; null otherwise.
    virtual AccountPtr Account() const = 0;
    virtual bool HasAccount() const = 0;
    /// Ready.
    virtual Platform::Task<BackendAccountPtr> GetAccountAsync(Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: the metadata JSON text of the account's user.
    virtual Platform::Task<std::string> GetUserMetadataJsonAsync(Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: the metadata decoded into the record T (a text that does not fit fails).
    template <class T>
    Platform::Task<T> GetUserMetadataAsync(Platform::CancellationToken ct = {});
    /// Ready, account.
    virtual Platform::Task<BackendUsersPtr> GetUsersAsync(std::vector<std::string> ids,
                                                          std::vector<std::string> usernames = {},
                                                          std::vector<std::string> facebookIds = {},
                                                          Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: the user of this id, or null when the server knows none.
    virtual Platform::Task<BackendUserPtr> GetUserAsync(std::string userId, Platform::CancellationToken ct = {}) = 0;

    // --- Storage objects ---------------------------------------------------------------------
    // The own user id is the current account's, read when the operation is called. No version is
    // sent by the one-object forms: reads, writes and deletes are unconditional.
    /// Ready, account: a page of the own objects of the collection (limit none: the server's).
    virtual Platform::Task<StorageObjectListPtr> ListStorageObjectsAsync(std::string collection,
                                                                         std::optional<std::int32_t> limit = std::nullopt,
                                                                         std::string cursor = {},
                                                                         Platform::CancellationToken ct = {}) = 0;
    /// Ready: a page of another user's objects of the collection that anybody may read.
    virtual Platform::Task<StorageObjectListPtr> ListUsersStorageObjectsAsync(
        std::string userId, std::string collection, std::optional<std::int32_t> limit = std::nullopt,
        std::string cursor = {}, Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: the own object, or null when there is none.
    virtual Platform::Task<StorageObjectPtr> ReadStorageObjectAsync(std::string collection, std::string key,
                                                                    Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: those of the keys' objects that exist, in one call (none for no keys).
    virtual Platform::Task<StorageObjects> ReadStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                                                   Platform::CancellationToken ct = {}) = 0;
    /// Ready: one object with the permissions' numbers.
    virtual Platform::Task<void> WriteStorageObjectAsync(std::string collection, std::string key, std::string value,
                                                         ReadPermissions readPermissions,
                                                         WritePermissions writePermissions,
                                                         Platform::CancellationToken ct = {}) = 0;
    /// Ready: the objects as they are (with their versions), in one call; none for no objects.
    virtual Platform::Task<void> WriteStorageObjectsAsync(std::vector<WriteStorageObject> objects,
                                                          Platform::CancellationToken ct = {}) = 0;
    /// Ready, account.
    virtual Platform::Task<void> DeleteStorageObjectAsync(std::string collection, std::string key,
                                                          Platform::CancellationToken ct = {}) = 0;
    /// Ready, account: in one call; none for no keys.
    virtual Platform::Task<void> DeleteStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                                           Platform::CancellationToken ct = {}) = 0;

    // --- Notifications (ready) ---------------------------------------------------------------
    virtual Platform::Task<NotificationListPtr> ListNotificationsAsync(std::optional<std::int32_t> limit = std::nullopt,
                                                                       std::string cursor = {},
                                                                       Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> DeleteNotificationsAsync(std::vector<std::string> ids,
                                                          Platform::CancellationToken ct = {}) = 0;

    // --- Groups (ready) ----------------------------------------------------------------------
    virtual Platform::Task<GroupListPtr> ListGroupsAsync(std::string name, std::optional<std::int32_t> limit = std::nullopt,
                                                         std::string cursor = {}, std::string langTag = {},
                                                         std::optional<std::int32_t> members = std::nullopt,
                                                         std::optional<bool> open = std::nullopt,
                                                         Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<GroupUserListPtr> ListGroupUsersAsync(std::string groupId,
                                                                 std::optional<BackendGroupUserState> state = std::nullopt,
                                                                 std::optional<std::int32_t> limit = std::nullopt,
                                                                 std::string cursor = {},
                                                                 Platform::CancellationToken ct = {}) = 0;
    /// The session's own user.
    virtual Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::optional<BackendGroupUserState> state = std::nullopt,
                                                                 std::optional<std::int32_t> limit = std::nullopt,
                                                                 std::string cursor = {},
                                                                 Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::string userId,
                                                                 std::optional<BackendGroupUserState> state,
                                                                 std::optional<std::int32_t> limit = std::nullopt,
                                                                 std::string cursor = {},
                                                                 Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<GroupPtr> CreateGroupAsync(std::string name, std::string description = {},
                                                      std::string avatarUrl = {}, std::string langTag = {},
                                                      bool open = true, std::int32_t maxCount = 100,
                                                      Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> UpdateGroupAsync(std::string groupId, std::string name, bool open,
                                                  std::optional<std::string> description = std::nullopt,
                                                  std::optional<std::string> avatarUrl = std::nullopt,
                                                  std::optional<std::string> langTag = std::nullopt,
                                                  Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> DeleteGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> JoinGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> LeaveGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> AddGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                    Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> BanGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                    Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> KickGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                     Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> PromoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                        Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> DemoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                       Platform::CancellationToken ct = {}) = 0;

    // --- Chat (ready) ------------------------------------------------------------------------
    /// Over the connection's realtime socket (connected first when it is not): a new chat view
    /// of it joins the channel, persistent and not hidden.
    virtual Platform::Task<JoinedChat> JoinChatAsync(std::string channelId, ChannelType channelType,
                                                     Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> LeaveChatAsync(std::string channelId, Platform::CancellationToken ct = {}) = 0;

    // --- Leaderboards (ready, account) -------------------------------------------------------
    /// A missing limit is sent as 50.
    virtual Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAsync(
        std::string leaderboardId, std::vector<std::string> ownerIds = {}, std::optional<std::int64_t> expiry = std::nullopt,
        std::optional<std::int32_t> limit = std::nullopt, std::string cursor = {}, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAroundOwnerAsync(
        std::string leaderboardId, std::string ownerId, std::optional<std::int64_t> expiry = std::nullopt,
        std::optional<std::int32_t> limit = std::nullopt, std::string cursor = {}, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<LeaderboardRecordPtr> WriteLeaderboardRecordAsync(
        std::string leaderboardId, std::int64_t score, std::int64_t subScore = 0, std::string metadata = {},
        ApiOperator apiOperator = ApiOperator::NoOverride, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<void> DeleteLeaderboardRecordAsync(std::string leaderboardId,
                                                              Platform::CancellationToken ct = {}) = 0;

    // --- Calls and HTTP ----------------------------------------------------------------------
    /// The base URL for "" (or a path given as none), else the base URL, '/' when the path does
    /// not start with one, and the path. Throws "Service not ready." at once.
    virtual std::string GetUrl(const std::string& path) const = 0;
    /// The caller's action through the execution path.
    virtual Platform::Task<void> ExecuteAsync(Action action, Platform::CancellationToken ct = {}) = 0;
    template <class T>
        requires(!std::is_void_v<T>)
    Platform::Task<T> ExecuteAsync(ActionOf<T> action, Platform::CancellationToken ct = {});
    /// The request layer's standard send of `requestData` with the current session, through the
    /// execution path.
    virtual Platform::Task<HttpResponsePtr> SendHttpRequestAsync(HttpRequestDataPtr requestData,
                                                                 Platform::CancellationToken ct = {}) = 0;
    /// A new generic request of the request layer that is sent by SendHttpRequestAsync.
    virtual std::shared_ptr<IHttpRequest> CreateHttpRequest() = 0;

    // --- Remote calls ------------------------------------------------------------------------
    /// The server's function `id`, without or with a payload text.
    virtual Platform::Task<BackendRpcPtr> RpcAsync(std::string id, Platform::CancellationToken ct = {}) = 0;
    virtual Platform::Task<BackendRpcPtr> RpcAsync(std::string id, std::string payload,
                                                   Platform::CancellationToken ct = {}) = 0;

private:
    template <class T>
    static Platform::Task<T> DecodeMetadataAsync(Platform::Task<std::string> json);
    template <class T>
    static Platform::Task<void> StoreAsync(Platform::Task<T> call, std::shared_ptr<std::optional<T>> into);
    template <class T>
    static Platform::Task<T> ResultOfAsync(Platform::Task<void> run, std::shared_ptr<std::optional<T>> result);
};

template <class T>
Platform::Task<T> IBackendClient::GetUserMetadataAsync(Platform::CancellationToken ct) {
    return DecodeMetadataAsync<T>(GetUserMetadataJsonAsync(ct));
}

template <class T>
Platform::Task<T> IBackendClient::DecodeMetadataAsync(Platform::Task<std::string> json) {
    auto text = co_await std::move(json);
    auto record = Platform::RecordSerializer::FromJson<T>(text);
    if (!record) throw Platform::FormatException("The user's metadata is not a record of the expected kind.");
    co_return std::move(*record);
}

template <class T>
    requires(!std::is_void_v<T>)
Platform::Task<T> IBackendClient::ExecuteAsync(ActionOf<T> action, Platform::CancellationToken ct) {
    auto result = std::make_shared<std::optional<T>>();
    auto run = ExecuteAsync(
        [action = std::move(action), result](const BackendClientPtr& client, const BackendSessionPtr& session,
                                             Platform::CancellationToken token) -> Platform::Task<void> {
            return StoreAsync<T>(action(client, session, token), result);
        },
        ct);
    return ResultOfAsync<T>(std::move(run), std::move(result));
}

template <class T>
Platform::Task<void> IBackendClient::StoreAsync(Platform::Task<T> call, std::shared_ptr<std::optional<T>> into) {
    auto value = co_await std::move(call);
    *into = std::move(value);
}

template <class T>
Platform::Task<T> IBackendClient::ResultOfAsync(Platform::Task<void> run, std::shared_ptr<std::optional<T>> result) {
    co_await std::move(run);
    co_return std::move(**result);
}

}  // namespace Galvora

template <>
struct Wendax::EnumItems<Galvora::ReadPermissions> {
    static constexpr std::array Items{EnumItem{Galvora::ReadPermissions::Nobody, "Nobody"},
                                      EnumItem{Galvora::ReadPermissions::Owner, "Owner"},
                                      EnumItem{Galvora::ReadPermissions::Anybody, "Anybody"}};
};

template <>
struct Wendax::EnumItems<Galvora::WritePermissions> {
    static constexpr std::array Items{EnumItem{Galvora::WritePermissions::Nobody, "Nobody"},
                                      EnumItem{Galvora::WritePermissions::Owner, "Owner"}};
};
