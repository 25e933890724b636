#pragma once
// The base of every backend client: one connection with its library client, the signed-in
// account kept in step with the connection, and the operations the game uses.
//   Sections: set-up and checks (for derived clients); the connection; the account and users;
//   storage objects; notifications, groups, chat and leaderboards; calls, HTTP and remote calls;
//   the request layer the HTTP members run on.
#include <memory>
#include <string>

#include "app/storage/IDataProvider.h"
#include "backend/client/BackendClientConfig.h"
#include "backend/client/IBackendClient.h"
#include "backend/connection/BackendClientData.h"
#include "backend/connection/Connection.h"

namespace Galvora {

class Account;

/// Constructed without arguments and set up by a derived client's run (RunInternalAsync), after
/// which it is ready for good. It must be owned by a shared_ptr (the container's): its background
/// work holds it weakly. Until the run, every checked operation fails with "Service not ready."
/// and the connection's own operations must not be called. When the connection opens, the
/// account is loaded (read again every second until it comes, for as long as that connection
/// lasts); when it closes, the account is reset. Main thread.
class BackendBaseClient : public virtual IBackendClient, public std::enable_shared_from_this<BackendBaseClient> {
public:
    using DataProvider = Vornis::Storage::IDataProvider<BackendClientData>;
    /// The id the session record's provider is registered under with the storage service.
    static constexpr const char* StorageId = "tl-backend-service";
    static constexpr std::int32_t AccountReloadDelayMs = 1000;

    BackendBaseClient();
    ~BackendBaseClient() override;
    BackendBaseClient(const BackendBaseClient&) = delete;
    BackendBaseClient& operator=(const BackendBaseClient&) = delete;

    /// Set once the run has set the client up.
    bool IsReady() const { return _isReady; }

    // --- IBackendClient: the connection ------------------------------------------------------
    Platform::ConcurrentEvent<Galvora::ConnectionStatus>& ConnectionStatusChanged() override { return _statusChanged; }
    bool Connected() const override;
    Galvora::ConnectionStatus ConnectionStatus() const override;
    Platform::Task<void> OpenAsync() override;
    Platform::Task<void> CloseAsync() override;
    Platform::Task<void> LoginAsync() override;
    Platform::Task<void> LogoutAsync() override;

    // --- The account and users ---------------------------------------------------------------
    Platform::ConcurrentEvent<AccountPtr>& AccountChanged() override { return _accountChanged; }
    AccountPtr Account() const override;
    bool HasAccount() const override { return _account != nullptr; }
    Platform::Task<BackendAccountPtr> GetAccountAsync(Platform::CancellationToken ct = {}) override;
    Platform::Task<std::string> GetUserMetadataJsonAsync(Platform::CancellationToken ct = {}) override;
    Platform::Task<BackendUsersPtr> GetUsersAsync(std::vector<std::string> ids, std::vector<std::string> usernames = {},
                                                  std::vector<std::string> facebookIds = {},
                                                  Platform::CancellationToken ct = {}) override;
    Platform::Task<BackendUserPtr> GetUserAsync(std::string userId, Platform::CancellationToken ct = {}) override;

    // --- Storage objects ---------------------------------------------------------------------
    Platform::Task<StorageObjectListPtr> ListStorageObjectsAsync(std::string collection,
                                                                 std::optional<std::int32_t> limit = std::nullopt,
                                                                 std::string cursor = {},
                                                                 Platform::CancellationToken ct = {}) override;
    Platform::Task<StorageObjectListPtr> ListUsersStorageObjectsAsync(std::string userId, std::string collection,
                                                                      std::optional<std::int32_t> limit = std::nullopt,
                                                                      std::string cursor = {},
                                                                      Platform::CancellationToken ct = {}) override;
    Platform::Task<StorageObjectPtr> ReadStorageObjectAsync(std::string collection, std::string key,
                                                            Platform::CancellationToken ct = {}) override;
    Platform::Task<StorageObjects> ReadStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                                           Platform::CancellationToken ct = {}) override;
    Platform::Task<void> WriteStorageObjectAsync(std::string collection, std::string key, std::string value,
                                                 ReadPermissions readPermissions, WritePermissions writePermissions,
                                                 Platform::CancellationToken ct = {}) override;
    Platform::Task<void> WriteStorageObjectsAsync(std::vector<WriteStorageObject> objects,
                                                  Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DeleteStorageObjectAsync(std::string collection, std::string key,
                                                  Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DeleteStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                                   Platform::CancellationToken ct = {}) override;

    // --- Notifications, groups, chat and leaderboards ----------------------------------------
    Platform::Task<NotificationListPtr> ListNotificationsAsync(std::optional<std::int32_t> limit = std::nullopt,
                                                               std::string cursor = {},
                                                               Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DeleteNotificationsAsync(std::vector<std::string> ids, Platform::CancellationToken ct = {}) override;
    Platform::Task<GroupListPtr> ListGroupsAsync(std::string name, std::optional<std::int32_t> limit = std::nullopt,
                                                 std::string cursor = {}, std::string langTag = {},
                                                 std::optional<std::int32_t> members = std::nullopt,
                                                 std::optional<bool> open = std::nullopt,
                                                 Platform::CancellationToken ct = {}) override;
    Platform::Task<GroupUserListPtr> ListGroupUsersAsync(std::string groupId,
                                                         std::optional<BackendGroupUserState> state = std::nullopt,
                                                         std::optional<std::int32_t> limit = std::nullopt,
                                                         std::string cursor = {},
                                                         Platform::CancellationToken ct = {}) override;
    Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::optional<BackendGroupUserState> state = std::nullopt,
                                                         std::optional<std::int32_t> limit = std::nullopt,
                                                         std::string cursor = {},
                                                         Platform::CancellationToken ct = {}) override;
    Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::string userId, std::optional<BackendGroupUserState> state,
                                                         std::optional<std::int32_t> limit = std::nullopt,
                                                         std::string cursor = {},
                                                         Platform::CancellationToken ct = {}) override;
    Platform::Task<GroupPtr> CreateGroupAsync(std::string name, std::string description = {}, std::string avatarUrl = {},
                                              std::string langTag = {}, bool open = true, std::int32_t maxCount = 100,
                                              Platform::CancellationToken ct = {}) override;
    Platform::Task<void> UpdateGroupAsync(std::string groupId, std::string name, bool open,
                                          std::optional<std::string> description = std::nullopt,
                                          std::optional<std::string> avatarUrl = std::nullopt,
                                          std::optional<std::string> langTag = std::nullopt,
                                          Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DeleteGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) override;
    Platform::Task<void> JoinGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) override;
    Platform::Task<void> LeaveGroupAsync(std::string groupId, Platform::CancellationToken ct = {}) override;
    Platform::Task<void> AddGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                            Platform::CancellationToken ct = {}) override;
    Platform::Task<void> BanGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                            Platform::CancellationToken ct = {}) override;
    Platform::Task<void> KickGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                             Platform::CancellationToken ct = {}) override;
    Platform::Task<void> PromoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DemoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                               Platform::CancellationToken ct = {}) override;
    /// One user through AddGroupUsersAsync.
    Platform::Task<void> AddGroupUserAsync(std::string groupId, std::string userId, Platform::CancellationToken ct = {});
    Platform::Task<JoinedChat> JoinChatAsync(std::string channelId, ChannelType channelType,
                                             Platform::CancellationToken ct = {}) override;
    Platform::Task<void> LeaveChatAsync(std::string channelId, Platform::CancellationToken ct = {}) override;
    /// A missing limit is sent as DefaultLeaderboardLimit.
    Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAsync(
        std::string leaderboardId, std::vector<std::string> ownerIds = {}, std::optional<std::int64_t> expiry = std::nullopt,
        std::optional<std::int32_t> limit = std::nullopt, std::string cursor = {},
        Platform::CancellationToken ct = {}) override;
    Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAroundOwnerAsync(
        std::string leaderboardId, std::string ownerId, std::optional<std::int64_t> expiry = std::nullopt,
        std::optional<std::int32_t> limit = std::nullopt, std::string cursor = {},
        Platform::CancellationToken ct = {}) override;
    Platform::Task<LeaderboardRecordPtr> WriteLeaderboardRecordAsync(std::string leaderboardId, std::int64_t score,
                                                                     std::int64_t subScore = 0, std::string metadata = {},
                                                                     ApiOperator apiOperator = ApiOperator::NoOverride,
                                                                     Platform::CancellationToken ct = {}) override;
    Platform::Task<void> DeleteLeaderboardRecordAsync(std::string leaderboardId, Platform::CancellationToken ct = {}) override;
    static constexpr std::int32_t DefaultLeaderboardLimit = 50;

    // --- Calls, HTTP and remote calls --------------------------------------------------------
    std::string GetUrl(const std::string& path) const override;
    using IBackendClient::ExecuteAsync;
    Platform::Task<void> ExecuteAsync(Action action, Platform::CancellationToken ct = {}) override;
    Platform::Task<HttpResponsePtr> SendHttpRequestAsync(HttpRequestDataPtr requestData,
                                                         Platform::CancellationToken ct = {}) override;
    std::shared_ptr<IHttpRequest> CreateHttpRequest() override;
    Platform::Task<BackendRpcPtr> RpcAsync(std::string id, Platform::CancellationToken ct = {}) override;
    Platform::Task<BackendRpcPtr> RpcAsync(std::string id, std::string payload,
                                           Platform::CancellationToken ct = {}) override;

    // --- The request layer -------------------------------------------------------------------
    /// The publisher's request layer under SendHttpRequestAsync and CreateHttpRequest, installed
    /// once for the process by its owner. Until then both fail with InvalidOperationException
    /// "The HTTP request layer is not installed." (nothing sent).
    struct HttpRequestLayer {
        /// The standard send of the request data with the session (null: none).
        std::function<Platform::Task<HttpResponsePtr>(const BackendClientPtr&, const BackendSessionPtr&,
                                                      HttpRequestDataPtr, Platform::CancellationToken)>
            Send;
        /// A generic request whose send is the given function.
        std::function<std::shared_ptr<IHttpRequest>(HttpSendFunction)> CreateGenericRequest;
        explicit operator bool() const { return Send && CreateGenericRequest; }
    };
    static void SetHttpRequestLayer(HttpRequestLayer layer);
    static bool HasHttpRequestLayer();

    /// The library client; null before the run.
    const BackendClientPtr& LibraryClient() const { return _client; }
    const std::string& BaseUrl() const { return _baseUrl; }

protected:
    /// Sets the client up without waiting for the network and returns a completed task: checks
    /// the arguments (ArgumentNullException "config", then "dataProvider") and the server URL
    /// (ArgumentException "Server url is invalid '<url>'"), all thrown at once and leaving the
    /// client not ready; registers the provider with the storage service under StorageId for
    /// autosave (a second client in the process fails there); makes the library client with
    /// automatic session refresh off; adds a DeviceIdAuthenticator to the configuration's own
    /// list when it has none (with the warning "Missing authenticators. Added DeviceIdAuthenticator
    /// by default."); makes the connection (kept connected) and starts the start-up open in the
    /// background. Called once, by the derived client's run.
    Platform::Task<void> RunInternalAsync(std::shared_ptr<BackendClientConfig> config, std::string baseUrl,
                                          std::shared_ptr<DataProvider> dataProvider,
                                          Platform::CancellationToken cancellationToken);
    /// The configuration's server URL without its trailing '/' characters (none: empty).
    static std::string TrimmedServerUrl(const BackendClientConfig& config);
    /// Null when ready, else InvalidOperationException "Service not ready." (returned, not thrown).
    std::exception_ptr CheckServiceReady() const;
    /// Null with an account, else InvalidOperationException "No account.".
    std::exception_ptr CheckHasAccount() const;

    /// The connection; null before the run.
    std::shared_ptr<Connection> _connection;

private:
    /// The operation pattern: the checks in order (ready, then account when `needsAccount`), the
    /// first failed one ends the operation unsent; else the action through the execution path.
    template <class T>
    Platform::Task<T> Checked(bool needsAccount, ActionOf<T> action, Platform::CancellationToken ct);
    Platform::Task<void> Checked(bool needsAccount, Action action, Platform::CancellationToken ct);

    static Platform::Task<BackendUserPtr> FirstUserAsync(Platform::Task<BackendUsersPtr> reading);
    /// The current account's user id ("" without one).
    std::string OwnUserId() const;
    void OnConnectionStatusChanged(Galvora::ConnectionStatus status);
    /// Loads the account for the connection session that just opened.
    static Platform::Task<void> LoadAccountAsync(std::weak_ptr<BackendBaseClient> client,
                                                 Platform::CancellationToken token);
    static Platform::Task<void> TryOpenConnectionAsync(std::shared_ptr<Connection> connection, LoggerPtr logger,
                                                       StartupConnectionMode mode, Platform::CancellationToken token);
    void SetAccount(std::shared_ptr<Galvora::Account> account);
    void ResetAccount();
    /// Raises an event; a listener's error goes to the engine log and no further.
    template <class Event, class Value>
    static void RaiseSafely(Event& event, const Value& value);
    void Log(Wendax::Loggers::LogLevel level, const std::string& message) const;

    std::string _baseUrl;
    LoggerPtr _logger;
    std::shared_ptr<Galvora::Account> _account;
    BackendClientPtr _client;
    bool _isReady = false;
    Platform::ConcurrentEvent<Galvora::ConnectionStatus> _statusChanged;
    Platform::ConcurrentEvent<AccountPtr> _accountChanged;
    /// Declared after the connection, so it goes first: no status reaches a client being destroyed.
    Platform::Subscription _statusSubscription;
};

template <class T>
Platform::Task<T> BackendBaseClient::Checked(bool needsAccount, ActionOf<T> action, Platform::CancellationToken ct) {
    if (auto error = CheckServiceReady()) return Platform::Task<T>::FromException(error);
    if (needsAccount)
        if (auto error = CheckHasAccount()) return Platform::Task<T>::FromException(error);
    return ExecuteAsync<T>(std::move(action), ct);
}

}  // namespace Galvora
