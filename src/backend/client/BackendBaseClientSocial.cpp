// The base client's storage, notification, group, chat and leaderboard operations.
#include "backend/client/Account.h"
#include "backend/client/BackendBaseClient.h"
#include "backend/client/ChatSocket.h"
#include "platform/gamebackend/Client.h"

namespace Galvora {
namespace {

using Platform::CancellationToken;
using Platform::GameBackend::StorageObjectId;

// Pairs every key with the same collection and owner. Order and duplicates are kept: keys {"a",
// "b", "a"} give three ids in that order, and no keys give an empty list. The fourth field is left
// unset in each id.
std::vector<StorageObjectId> ObjectIds(const std::string& collection, const std::vector<std::string>& keys,
                                       const std::string& userId) {
    std::vector<StorageObjectId> ids;
    ids.reserve(keys.size());
    for (const auto& key : keys) ids.push_back({collection, key, userId, std::nullopt});
    return ids;
}

// Unwraps the response of a read into its plain list. The task is taken by value so that the
// coroutine frame owns it while it is suspended; a reference could dangle once the caller's
// expression ends. A failed read rethrows at the co_await and ends up in the returned task.
Platform::Task<StorageObjects> ObjectsOf(Platform::Task<std::shared_ptr<Platform::GameBackend::ApiStorageObjects>> read) {
    auto objects = co_await std::move(read);
    // Moves the list out instead of copying it, which empties the response object. That needs this
    // coroutine to be the response's last reader.
    co_return std::move(objects->Objects);
}

// Turns a batch read into a single result: the first object of the response, or null when the
// response holds none. A null result therefore means "not found", while a failed read still comes
// out as the task's exception.
Platform::Task<StorageObjectPtr> FirstObjectOf(
    Platform::Task<std::shared_ptr<Platform::GameBackend::ApiStorageObjects>> read) {
    auto objects = co_await std::move(read);
    // Must come before front(), which is undefined on an empty vector.
    if (objects->Objects.empty()) co_return nullptr;
    // Shares ownership of the whole response while pointing at its first element, so nothing is
    // copied and the object stays valid for as long as the caller holds the pointer. The rest of
    // the response is kept in memory with it.
    co_return StorageObjectPtr(objects, &objects->Objects.front());
}

// Drops the acknowledgements of a write, so that its task fits the void operations. Awaiting is
// still needed: it delays completion until the write is done and passes on its failure.
Platform::Task<void> Acknowledged(Platform::Task<std::shared_ptr<Platform::GameBackend::ApiStorageObjectAcks>> write) {
    co_await std::move(write);
}

/// A call of the library client, with the session and token the execution path hands it.
#define BACKEND_CALL(...) \
    [=](const BackendClientPtr& client, const BackendSessionPtr& session, CancellationToken token) { \
        return __VA_ARGS__;                                                                          \
    }

}  // namespace

// Must work without an account, because callers build their arguments before Checked has looked
// for one. The "" returned then goes no further, as those callers ask for the account check, which
// ends the operation unsent. An account whose user id has no value gives "" as well, and that one
// does pass the check.
std::string BackendBaseClient::OwnUserId() const { return _account ? _account->UserId().value_or("") : std::string(); }

// --- Storage objects -----------------------------------------------------------------------------

Platform::Task<StorageObjectListPtr> BackendBaseClient::ListStorageObjectsAsync(std::string collection,
                                                                                std::optional<std::int32_t> limit,
                                                                                std::string cursor, CancellationToken ct) {
    // Read now and copied into the action, so the request names the user who was signed in at the
    // time of the call, even if the account changes before the action runs.
    const auto userId = OwnUserId();
    // BACKEND_CALL captures by copy, so the action owns its collection, user id and cursor and can
    // run after this method has returned. It uses no member, so it does not hold the client
    // either.
    return Checked<StorageObjectListPtr>(
        true,
        BACKEND_CALL(client->ListUsersStorageObjectsAsync(session, collection, userId, limit, cursor, std::nullopt, token)),
        ct);
}

// The owner comes from the caller, so this needs a ready client but no account. Mind the order:
// this method takes the user id first, the library call takes the collection first. Both are
// strings, so a swap would compile.
Platform::Task<StorageObjectListPtr> BackendBaseClient::ListUsersStorageObjectsAsync(std::string userId,
                                                                                     std::string collection,
                                                                                     std::optional<std::int32_t> limit,
                                                                                     std::string cursor,
                                                                                     CancellationToken ct) {
    return Checked<StorageObjectListPtr>(
        false,
        BACKEND_CALL(client->ListUsersStorageObjectsAsync(session, collection, userId, limit, cursor, std::nullopt, token)),
        ct);
}

// Sends a batch read with one id and takes the first object of the answer. The id list is built
// before the checks run; without an account it holds an empty owner and is discarded when Checked
// fails.
Platform::Task<StorageObjectPtr> BackendBaseClient::ReadStorageObjectAsync(std::string collection, std::string key,
                                                                           CancellationToken ct) {
    const auto ids = ObjectIds(collection, {key}, OwnUserId());
    return Checked<StorageObjectPtr>(
        true, BACKEND_CALL(FirstObjectOf(client->ReadStorageObjectsAsync(session, ids, std::nullopt, token))), ct);
}

// Reads all keys in one library call. The objects are returned as the response lists them and are
// not matched to the keys here, so a caller should look at each object's own key rather than rely
// on positions or on the count.
Platform::Task<StorageObjects> BackendBaseClient::ReadStorageObjectsAsync(std::string collection,
                                                                          std::vector<std::string> keys,
                                                                          CancellationToken ct) {
    // Both checks come before the empty-list shortcut, so that an empty list on a client that is
    // not ready, or has no account, fails just as a filled one does.
    if (auto error = CheckServiceReady()) return Platform::Task<StorageObjects>::FromException(error);
    if (auto error = CheckHasAccount()) return Platform::Task<StorageObjects>::FromException(error);
    // Nothing to read: completes at once with an empty list and sends no request.
    if (keys.empty()) return Platform::FromResult(StorageObjects{});
    const auto ids = ObjectIds(collection, keys, OwnUserId());
    // Checked repeats the two checks from above. They give the same answer, since nothing between
    // them gives up the main thread.
    return Checked<StorageObjects>(
        true, BACKEND_CALL(ObjectsOf(client->ReadStorageObjectsAsync(session, ids, std::nullopt, token))), ct);
}

// Asks for no account, unlike the reads and deletes: those put the user's id into each object id,
// while nothing passed here names an owner.
Platform::Task<void> BackendBaseClient::WriteStorageObjectAsync(std::string collection, std::string key,
                                                                std::string value, ReadPermissions readPermissions,
                                                                WritePermissions writePermissions,
                                                                CancellationToken ct) {
    // The fields are filled by position, so this must follow the member order of
    // WriteStorageObject. The fourth is left unset, and both permissions go out as their enum's
    // numeric value. The three strings are moved from and must not be used below.
    std::vector<WriteStorageObject> objects{{std::move(collection), std::move(key), std::move(value), std::nullopt,
                                             static_cast<std::int32_t>(readPermissions),
                                             static_cast<std::int32_t>(writePermissions)}};
    // Acknowledged is what lets this use the void overload of Checked, as the library's write
    // returns acknowledgements.
    return Checked(false, BACKEND_CALL(Acknowledged(client->WriteStorageObjectsAsync(session, objects, std::nullopt, token))),
                   ct);
}

// All objects go into one library call, each with the permissions its caller gave it.
Platform::Task<void> BackendBaseClient::WriteStorageObjectsAsync(std::vector<WriteStorageObject> objects,
                                                                 CancellationToken ct) {
    // Checked ahead of the empty list, so writing nothing still fails on a client that is not
    // ready. With a ready client it completes without a request.
    if (auto error = CheckServiceReady()) return Platform::Task<void>::FromException(error);
    if (objects.empty()) return Platform::CompletedTask();
    return Checked(false, BACKEND_CALL(Acknowledged(client->WriteStorageObjectsAsync(session, objects, std::nullopt, token))),
                   ct);
}

// The id carries the current account's user id, so this targets the user's own object under that
// key. The library's delete already gives a task without a result, so no wrapper is needed.
Platform::Task<void> BackendBaseClient::DeleteStorageObjectAsync(std::string collection, std::string key,
                                                                 CancellationToken ct) {
    const auto ids = ObjectIds(collection, {key}, OwnUserId());
    return Checked(true, BACKEND_CALL(client->DeleteStorageObjectsAsync(session, ids, std::nullopt, token)), ct);
}

// Follows the same order as the batch read: ready, account, then the empty list, which completes
// without a request. The remaining keys go out together in one call.
Platform::Task<void> BackendBaseClient::DeleteStorageObjectsAsync(std::string collection, std::vector<std::string> keys,
                                                                  CancellationToken ct) {
    if (auto error = CheckServiceReady()) return Platform::Task<void>::FromException(error);
    if (auto error = CheckHasAccount()) return Platform::Task<void>::FromException(error);
    if (keys.empty()) return Platform::CompletedTask();
    const auto ids = ObjectIds(collection, keys, OwnUserId());
    return Checked(true, BACKEND_CALL(client->DeleteStorageObjectsAsync(session, ids, std::nullopt, token)), ct);
}

// --- Notifications -------------------------------------------------------------------------------

Platform::Task<NotificationListPtr> BackendBaseClient::ListNotificationsAsync(std::optional<std::int32_t> limit,
                                                                              std::string cursor, CancellationToken ct) {
    // A missing limit is passed on as missing; no default is put in here, unlike in the
    // leaderboard lists.
    return Checked<NotificationListPtr>(
        false, BACKEND_CALL(client->ListNotificationsAsync(session, limit, cursor, std::nullopt, token)), ct);
}

// An empty id list is not cut short here, as it is for storage objects: it is handed to the
// library like any other.
Platform::Task<void> BackendBaseClient::DeleteNotificationsAsync(std::vector<std::string> ids, CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->DeleteNotificationsAsync(session, ids, std::nullopt, token)), ct);
}

// --- Groups --------------------------------------------------------------------------------------

Platform::Task<GroupListPtr> BackendBaseClient::ListGroupsAsync(std::string name, std::optional<std::int32_t> limit,
                                                                std::string cursor, std::string langTag,
                                                                std::optional<std::int32_t> members,
                                                                std::optional<bool> open, CancellationToken ct) {
    // The filters go on untouched, so a missing members or open value stays distinct from 0 or
    // false.
    return Checked<GroupListPtr>(
        false,
        BACKEND_CALL(client->ListGroupsAsync(session, name, limit, cursor, langTag, members, open, std::nullopt, token)),
        ct);
}

// A missing state is passed on as no value rather than replaced by a particular state.
Platform::Task<GroupUserListPtr> BackendBaseClient::ListGroupUsersAsync(std::string groupId,
                                                                        std::optional<BackendGroupUserState> state,
                                                                        std::optional<std::int32_t> limit,
                                                                        std::string cursor, CancellationToken ct) {
    return Checked<GroupUserListPtr>(
        false, BACKEND_CALL(client->ListGroupUsersAsync(session, groupId, state, limit, cursor, std::nullopt, token)), ct);
}

// Has no check of its own and relies on the overload it calls. That one asks for no account, so
// this works from the session alone.
Platform::Task<UserGroupListPtr> BackendBaseClient::ListUserGroupsAsync(std::optional<BackendGroupUserState> state,
                                                                        std::optional<std::int32_t> limit,
                                                                        std::string cursor, CancellationToken ct) {
    // The session's own user: the server takes it from the token.
    return ListUserGroupsAsync(std::string(), state, limit, std::move(cursor), ct);
}

// An empty user id is not refused: it is how the overload above asks for the session's own user. A
// caller that passes "" by mistake gets no error from here.
Platform::Task<UserGroupListPtr> BackendBaseClient::ListUserGroupsAsync(std::string userId,
                                                                        std::optional<BackendGroupUserState> state,
                                                                        std::optional<std::int32_t> limit,
                                                                        std::string cursor, CancellationToken ct) {
    return Checked<UserGroupListPtr>(
        false, BACKEND_CALL(client->ListUserGroupsAsync(session, userId, state, limit, cursor, std::nullopt, token)), ct);
}

// The name, description, avatar URL and language tag are neighbouring strings, so the compiler
// will not notice if two of them change places.
Platform::Task<GroupPtr> BackendBaseClient::CreateGroupAsync(std::string name, std::string description,
                                                             std::string avatarUrl, std::string langTag, bool open,
                                                             std::int32_t maxCount, CancellationToken ct) {
    return Checked<GroupPtr>(false,
                             BACKEND_CALL(client->CreateGroupAsync(session, name, description, avatarUrl, langTag, open,
                                                                   maxCount, std::nullopt, token)),
                             ct);
}

// The name and the open flag are sent on each update, so a caller that changes just the
// description must still give their current values. The optional texts keep "no value" apart from
// an empty string all the way to the library. Here the open flag comes before the texts; in
// CreateGroupAsync it follows them.
Platform::Task<void> BackendBaseClient::UpdateGroupAsync(std::string groupId, std::string name, bool open,
                                                         std::optional<std::string> description,
                                                         std::optional<std::string> avatarUrl,
                                                         std::optional<std::string> langTag, CancellationToken ct) {
    return Checked(false,
                   BACKEND_CALL(client->UpdateGroupAsync(session, groupId, name, open, description, avatarUrl, langTag,
                                                         std::nullopt, token)),
                   ct);
}

// Whether the user may delete the group is not checked here; a refusal by the server comes back as
// the task's failure.
Platform::Task<void> BackendBaseClient::DeleteGroupAsync(std::string groupId, CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->DeleteGroupAsync(session, groupId, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::JoinGroupAsync(std::string groupId, CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->JoinGroupAsync(session, groupId, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::LeaveGroupAsync(std::string groupId, CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->LeaveGroupAsync(session, groupId, std::nullopt, token)), ct);
}

// The whole list goes out in one call and, as in the four operations after it, an empty list is
// not cut short.
Platform::Task<void> BackendBaseClient::AddGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                           CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->AddGroupUsersAsync(session, groupId, userIds, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::BanGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                           CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->BanGroupUsersAsync(session, groupId, userIds, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::KickGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                            CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->KickGroupUsersAsync(session, groupId, userIds, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::PromoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                               CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->PromoteGroupUsersAsync(session, groupId, userIds, std::nullopt, token)),
                   ct);
}

Platform::Task<void> BackendBaseClient::DemoteGroupUsersAsync(std::string groupId, std::vector<std::string> userIds,
                                                              CancellationToken ct) {
    return Checked(false, BACKEND_CALL(client->DemoteGroupUsersAsync(session, groupId, userIds, std::nullopt, token)), ct);
}

Platform::Task<void> BackendBaseClient::AddGroupUserAsync(std::string groupId, std::string userId, CancellationToken ct) {
    return AddGroupUsersAsync(std::move(groupId), {std::move(userId)}, ct);
}

// --- Chat ----------------------------------------------------------------------------------------

Platform::Task<JoinedChat> BackendBaseClient::JoinChatAsync(std::string channelId, ChannelType channelType,
                                                            CancellationToken ct) {
    // The connection is null before the run, so this check must come before it is used. Checked is
    // no help here: its actions get the library client, while chat needs the socket, which the
    // connection's own execution path hands out.
    if (auto error = CheckServiceReady()) return Platform::Task<JoinedChat>::FromException(error);
    // The id is moved into the action, which is not mutable, so its captured id stays intact if
    // the action is run more than once.
    return _connection->ExecuteAsync(
        [channelId = std::move(channelId), channelType](const BackendSocketPtr& socket, const BackendSessionPtr& session,
                                                        CancellationToken token) {
            // Each run wraps the socket it was given in a new ChatSocket, so no wrapper from an
            // earlier socket is reused. The two flags are fixed here, and callers cannot change
            // them.
            return ChatSocket::JoinChatAsync(std::make_shared<ChatSocket>(socket), session, channelId, channelType, true,
                                             false, token);
        },
        ct);
}

// Needs the ready check for the same reason as joining: without it, a call before the run would go
// through a null connection.
Platform::Task<void> BackendBaseClient::LeaveChatAsync(std::string channelId, CancellationToken ct) {
    if (auto error = CheckServiceReady()) return Platform::Task<void>::FromException(error);
    // Leaves through the plain socket without a ChatSocket. The action takes neither session nor
    // token, so the cancellation token reaches the connection's execution path but not the socket
    // call itself.
    return _connection->ExecuteAsync(
        [channelId = std::move(channelId)](const BackendSocketPtr& socket) { return socket->LeaveChatAsync(channelId); }, ct);
}

// --- Leaderboards --------------------------------------------------------------------------------

Platform::Task<LeaderboardRecordListPtr> BackendBaseClient::ListLeaderboardRecordsAsync(
    std::string leaderboardId, std::vector<std::string> ownerIds, std::optional<std::int64_t> expiry,
    std::optional<std::int32_t> limit, std::string cursor, CancellationToken ct) {
    // Only a missing limit is replaced: no value becomes 50, while 10 stays 10 and an explicit 0
    // is sent as 0.
    const auto sentLimit = limit.value_or(DefaultLeaderboardLimit);
    // Requires an account although its id is not sent; the owners asked for are just those the
    // caller lists, and an empty list goes on as it is.
    return Checked<LeaderboardRecordListPtr>(true,
                                             BACKEND_CALL(client->ListLeaderboardRecordsAsync(
                                                 session, leaderboardId, ownerIds, expiry, sentLimit, cursor,
                                                 std::nullopt, token)),
                                             ct);
}

Platform::Task<LeaderboardRecordListPtr> BackendBaseClient::ListLeaderboardRecordsAroundOwnerAsync(
    std::string leaderboardId, std::string ownerId, std::optional<std::int64_t> expiry,
    std::optional<std::int32_t> limit, std::string cursor, CancellationToken ct) {
    // The same default as in the plain list: no value is sent as 50.
    const auto sentLimit = limit.value_or(DefaultLeaderboardLimit);
    // The owner is the caller's choice and is not filled in from the account, which is needed only
    // to pass the check.
    return Checked<LeaderboardRecordListPtr>(true,
                                             BACKEND_CALL(client->ListLeaderboardRecordsAroundOwnerAsync(
                                                 session, leaderboardId, ownerId, expiry, sentLimit, cursor,
                                                 std::nullopt, token)),
                                             ct);
}

Platform::Task<LeaderboardRecordPtr> BackendBaseClient::WriteLeaderboardRecordAsync(std::string leaderboardId,
                                                                                    std::int64_t score,
                                                                                    std::int64_t subScore,
                                                                                    std::string metadata,
                                                                                    ApiOperator apiOperator,
                                                                                    CancellationToken ct) {
    // No owner is passed, so the record is written under the session's user. The score and
    // sub-score are neighbours of the same type, so their order here matters.
    return Checked<LeaderboardRecordPtr>(true,
                                         BACKEND_CALL(client->WriteLeaderboardRecordAsync(
                                             session, leaderboardId, score, subScore, metadata, apiOperator,
                                             std::nullopt, token)),
                                         ct);
}

// Takes no owner: just the session and the leaderboard id are passed, so a caller cannot name
// another user's record. The account check still applies.
Platform::Task<void> BackendBaseClient::DeleteLeaderboardRecordAsync(std::string leaderboardId, CancellationToken ct) {
    return Checked(true, BACKEND_CALL(client->DeleteLeaderboardRecordAsync(session, leaderboardId, std::nullopt, token)),
                   ct);
}

#undef BACKEND_CALL

}  // namespace Galvora
