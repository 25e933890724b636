// The library client's storage, notification, group, leaderboard and chat history calls.
#include "platform/core/ProcessState.h"
#include "platform/gamebackend/ApiJson.h"
#include "platform/gamebackend/Client.h"

namespace Platform::GameBackend {
namespace {

using namespace ApiJson;

// Holds the one storage-write query function of the process. As a function-local static it is
// built on first use, so a setter running during another file's static initialization still finds
// it constructed. Callers get a reference, and both the setter and the write path work on the same
// object without a lock, which relies on the main-thread rule of Client.
std::function<std::string()>& StorageWriteQuery() {
    static std::function<std::string()> query;
    // Declared after query, so it is also destroyed before it. The lambda needs no capture because
    // query is static; running it leaves the function empty, which the write path reads as "no
    // query".
    static const ProcessStateRegistration reset(ProcessLayer::Platform, [] { query = nullptr; });
    return query;
}

// Turns one JSON object into the struct by position. The neighbouring values are nearly all
// strings, so swapping two lines here, or two fields in the struct, would still compile and
// silently mix up the data.
ApiStorageObject StorageObjectOf(const json& object) {
    return {Text(object, "collection"),
            Text(object, "key"),
            Text(object, "user_id"),
            Text(object, "value"),
            Text(object, "version"),
            static_cast<std::int32_t>(Integer(object, "permission_read")),
            static_cast<std::int32_t>(Integer(object, "permission_write")),
            Text(object, "create_time"),
            Text(object, "update_time")};
}

std::vector<ApiStorageObject> StorageObjectsOf(const json& answer) {
    std::vector<ApiStorageObject> objects;
    // An entry that is not a JSON object is skipped instead of failing the whole page, so the
    // result can be shorter than the answer's array: three entries of which one is null give two
    // objects, in the same relative order.
    for (const auto& object : Array(answer, "objects"))
        if (object.is_object()) objects.push_back(StorageObjectOf(object));
    return objects;
}

// Builds the body shared by reading and deleting. Reading names the owner of each object; deleting
// passes false for withOwner, so the user_id of an id never leaves the client there.
json ObjectIdsJson(const std::vector<StorageObjectId>& ids, bool withOwner) {
    // Starts as an explicit array: a default json is null, and with no ids to push it would stay
    // null, while this sends an empty list.
    json list = json::array();
    for (const auto& id : ids) {
        json item = {{"collection", id.Collection}, {"key", id.Key}};
        if (withOwner) item["user_id"] = id.UserId;
        // The version key appears only when the id carries one; a version that is present but
        // empty is still sent, as empty text.
        if (id.Version) item["version"] = *id.Version;
        list.push_back(std::move(item));
    }
    return json{{"object_ids", std::move(list)}};
}

// Filled by position like the storage object, so the order must match ApiGroup's fields. The two
// counts are cast explicitly because brace initialization refuses an implicit narrowing. Group
// listings, a user's memberships and group creation all read their groups through here.
ApiGroup GroupOf(const json& group) {
    return {Text(group, "id"),
            Text(group, "creator_id"),
            Text(group, "name"),
            Text(group, "description"),
            Text(group, "lang_tag"),
            Text(group, "metadata"),
            Text(group, "avatar_url"),
            Flag(group, "open"),
            static_cast<std::int32_t>(Integer(group, "edge_count")),
            static_cast<std::int32_t>(Integer(group, "max_count")),
            Text(group, "create_time"),
            Text(group, "update_time")};
}

// The number is cast to the enum unchecked, so a state this build has no enumerator for is kept as
// its raw value. A switch over the state should therefore have a default branch.
GroupUserState StateOf(const json& item) { return static_cast<GroupUserState>(Integer(item, "state")); }

// The score, subscore and rank keep the full width that Integer gives, while num_score is cut to
// 32 bits. Order matters here too: rank comes last, after the two times.
ApiLeaderboardRecord RecordOf(const json& record) {
    return {Text(record, "leaderboard_id"),
            Text(record, "owner_id"),
            Text(record, "username"),
            Integer(record, "score"),
            Integer(record, "subscore"),
            static_cast<std::int32_t>(Integer(record, "num_score")),
            Text(record, "metadata"),
            Text(record, "create_time"),
            Text(record, "update_time"),
            Integer(record, "rank")};
}

// The name picks the array to read, because one leaderboard answer carries two of them with the
// same record shape: "records" and "owner_records".
std::vector<ApiLeaderboardRecord> RecordsOf(const json& answer, const char* name) {
    std::vector<ApiLeaderboardRecord> records;
    for (const auto& record : Array(answer, name))
        if (record.is_object()) records.push_back(RecordOf(record));
    return records;
}

/// Paging: the limit when given, the cursor when not empty.
void AddPage(std::vector<std::pair<std::string, std::string>>& query, std::optional<std::int32_t> limit,
             std::string cursor, const char* cursorName = "cursor") {
    // This tests whether a limit is present, not its value, so a limit of 0 is sent as "0" and
    // nothing is clamped here. With limit 20 and cursor "abc" the query gains limit=20 and
    // cursor=abc; with neither it is left unchanged.
    if (limit) query.emplace_back("limit", std::to_string(*limit));
    if (!cursor.empty()) query.emplace_back(cursorName, std::move(cursor));
}

}  // namespace

// Replaces any earlier function; an empty one switches the query off. It affects writes that build
// their path afterwards, not one whose path is already built.
void Client::SetStorageWriteQuery(std::function<std::string()> query) { StorageWriteQuery() = std::move(query); }

// Adapts a call that yields answer text to one that yields nothing. The parameters are taken by
// value and so live in the coroutine's frame, which lets the plain functions below build their
// arguments, return this task and end at once.
Task<void> Client::SessionCommandAsync(Http::HttpMethod method, std::string path, Query query, std::string body,
                                       std::shared_ptr<Session> session, Retry retry, CancellationToken token) {
    auto sending = SessionCallAsync(method, std::move(path), std::move(query), std::move(body), std::move(session),
                                    std::move(retry), token);
    // The answer text is dropped unparsed, so even a malformed body counts as success. Awaiting is
    // still needed: it is how a failure of the request reaches the caller.
    co_await std::move(sending);
}

// --- Storage objects -----------------------------------------------------------------------------

Task<std::shared_ptr<ApiStorageObjectList>> Client::ListUsersStorageObjectsAsync(
    std::shared_ptr<Session> session, std::string collection, std::string userId, std::optional<std::int32_t> limit,
    std::string cursor, Retry retry, CancellationToken token) {
    Query query{{"collection", std::move(collection)}};
    // An empty user id is left out entirely rather than sent as a blank value, which is what makes
    // the listing fall back to the caller.
    if (!userId.empty()) query.emplace_back("user_id", std::move(userId));
    AddPage(query, limit, std::move(cursor));
    // The path "/v2/storage" serves three calls told apart by the method alone: GET lists, POST
    // reads by id and PUT writes. Changing the method here would turn the listing into another
    // operation.
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/storage", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    // The cursor is handed back as received; passing it to the next call of this method asks for
    // the following page.
    co_return std::make_shared<ApiStorageObjectList>(ApiStorageObjectList{StorageObjectsOf(answer), Text(answer, "cursor")});
}

Task<std::shared_ptr<ApiStorageObjects>> Client::ReadStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                         std::vector<StorageObjectId> ids, Retry retry,
                                                                         CancellationToken token) {
    // The ids go in a POST body, so their number does not lengthen the address. The body is
    // already text before the request starts, and an empty id list still causes a request, with an
    // empty array.
    auto sending = SessionCallAsync(Http::HttpMethod::Post, "/v2/storage", {}, ObjectIdsJson(ids, true).dump(),
                                    std::move(session), std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    co_return std::make_shared<ApiStorageObjects>(ApiStorageObjects{StorageObjectsOf(answer)});
}

Task<std::shared_ptr<ApiStorageObjectAcks>> Client::WriteStorageObjectsAsync(std::shared_ptr<Session> session,
                                                                             std::vector<WriteStorageObject> objects,
                                                                             Retry retry, CancellationToken token) {
    json list = json::array();
    // The loop takes the objects by non-const reference because it moves their strings out. That
    // is allowed as the vector is this call's own copy, but the objects must not be read again
    // after the loop.
    for (auto& object : objects) {
        json item = {{"collection", std::move(object.Collection)}, {"key", std::move(object.Key)},
                     {"value", std::move(object.Value)}};
        if (object.Version) item["version"] = std::move(*object.Version);
        // Presence decides, not value: a permission of 0 is sent as 0, while one left none is
        // omitted so that the server chooses.
        if (object.PermissionRead) item["permission_read"] = *object.PermissionRead;
        if (object.PermissionWrite) item["permission_write"] = *object.PermissionWrite;
        list.push_back(std::move(item));
    }
    std::string path = "/v2/storage";
    // The text is appended to the path by hand, and the Query argument below stays empty, because
    // the text comes already escaped and escaping it again would garble it. For example, "a=1"
    // gives "/v2/storage?a=1", and empty text adds no question mark. The function runs once per
    // write call, before sending, so retries inside that call reuse the same text.
    if (const auto& query = StorageWriteQuery())
        if (auto text = query(); !text.empty()) path += "?" + text;
    auto sending = SessionCallAsync(Http::HttpMethod::Put, std::move(path), {}, json{{"objects", std::move(list)}}.dump(),
                                    std::move(session), std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto acks = std::make_shared<ApiStorageObjectAcks>();
    // Each ack is also filled by position, with the version before the user id, unlike the objects
    // above, where the user id comes third.
    for (const auto& ack : Array(answer, "acks"))
        if (ack.is_object())
            acks->Acks.push_back({Text(ack, "collection"), Text(ack, "key"), Text(ack, "version"), Text(ack, "user_id")});
    co_return acks;
}

Task<void> Client::DeleteStorageObjectsAsync(std::shared_ptr<Session> session, std::vector<StorageObjectId> ids,
                                             Retry retry, CancellationToken token) {
    // Deletion is a PUT to its own path with the ids in the body. This is a plain function, not a
    // coroutine, so an error while building the body leaves the call directly instead of arriving
    // through the task.
    return SessionCommandAsync(Http::HttpMethod::Put, "/v2/storage/delete", {}, ObjectIdsJson(ids, false).dump(),
                               std::move(session), std::move(retry), token);
}

// --- Notifications -------------------------------------------------------------------------------

Task<std::shared_ptr<ApiNotificationList>> Client::ListNotificationsAsync(std::shared_ptr<Session> session,
                                                                          std::optional<std::int32_t> limit,
                                                                          std::string cacheableCursor, Retry retry,
                                                                          CancellationToken token) {
    Query query;
    // This listing names its cursor differently both in the request and in the answer; with the
    // default name "cursor" the position would go out under the wrong key.
    AddPage(query, limit, std::move(cacheableCursor), "cacheable_cursor");
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/notification", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto list = std::make_shared<ApiNotificationList>();
    for (const auto& item : Array(answer, "notifications"))
        if (item.is_object())
            list->Notifications.push_back({Text(item, "id"), Text(item, "subject"), Text(item, "content"),
                                           static_cast<std::int32_t>(Integer(item, "code")), Text(item, "sender_id"),
                                           Text(item, "create_time"), Flag(item, "persistent")});
    // Kept even when the page holds no notifications, so a caller can store it and later pass it
    // back to continue from the same point.
    list->CacheableCursor = Text(answer, "cacheable_cursor");
    co_return list;
}

Task<void> Client::DeleteNotificationsAsync(std::shared_ptr<Session> session, std::vector<std::string> ids, Retry retry,
                                            CancellationToken token) {
    // The vector of ids becomes a JSON array under "ids", and one request covers them all.
    return SessionCommandAsync(Http::HttpMethod::Put, "/v2/notification/delete", {}, json{{"ids", std::move(ids)}}.dump(),
                               std::move(session), std::move(retry), token);
}

// --- Groups --------------------------------------------------------------------------------------

Task<std::shared_ptr<ApiGroupList>> Client::ListGroupsAsync(std::shared_ptr<Session> session, std::string name,
                                                            std::optional<std::int32_t> limit, std::string cursor,
                                                            std::string langTag, std::optional<std::int32_t> members,
                                                            std::optional<bool> open, Retry retry,
                                                            CancellationToken token) {
    Query query;
    if (!name.empty()) query.emplace_back("name", std::move(name));
    if (!langTag.empty()) query.emplace_back("lang_tag", std::move(langTag));
    if (members) query.emplace_back("members", std::to_string(*members));
    // The filter has three states: none leaves it out, true asks for open groups and false for
    // closed ones. The if tests presence and the inner test the value, so dropping the dereference
    // would turn false into true.
    if (open) query.emplace_back("open", *open ? "true" : "false");
    AddPage(query, limit, std::move(cursor));
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/group", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto list = std::make_shared<ApiGroupList>();
    // Non-object entries are skipped, so a page may hold fewer groups than the limit asked for.
    // Judge the end of the listing by the cursor, not by the count.
    for (const auto& group : Array(answer, "groups"))
        if (group.is_object()) list->Groups.push_back(GroupOf(group));
    list->Cursor = Text(answer, "cursor");
    co_return list;
}

Task<std::shared_ptr<ApiGroupUserList>> Client::ListGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId,
                                                                    std::optional<GroupUserState> state,
                                                                    std::optional<std::int32_t> limit,
                                                                    std::string cursor, Retry retry,
                                                                    CancellationToken token) {
    Query query{{"group_id", std::move(groupId)}};
    // Sent as the enumerator's number, since the server's states are numeric; an enumerator worth
    // 0 is still sent, because only presence is tested.
    if (state) query.emplace_back("state", std::to_string(static_cast<std::int32_t>(*state)));
    AddPage(query, limit, std::move(cursor));
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/group/user", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto list = std::make_shared<ApiGroupUserList>();
    // The checks must come in this order, before the member is read: item is const, and the const
    // operator[] of json must not be used with a missing key. An entry without a user object is
    // dropped whole, its state included.
    for (const auto& item : Array(answer, "group_users"))
        if (item.is_object() && item.contains("user") && item["user"].is_object())
            list->GroupUsers.push_back({UserOf(item["user"]), StateOf(item)});
    list->Cursor = Text(answer, "cursor");
    co_return list;
}

Task<std::shared_ptr<ApiUserGroupList>> Client::ListUserGroupsAsync(std::shared_ptr<Session> session, std::string userId,
                                                                    std::optional<GroupUserState> state,
                                                                    std::optional<std::int32_t> limit,
                                                                    std::string cursor, Retry retry,
                                                                    CancellationToken token) {
    Query query;
    if (!userId.empty()) query.emplace_back("user_id", std::move(userId));
    if (state) query.emplace_back("state", std::to_string(static_cast<std::int32_t>(*state)));
    AddPage(query, limit, std::move(cursor));
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/user/group", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto list = std::make_shared<ApiUserGroupList>();
    // The mirror of the group user listing: here the group is nested and the state sits beside it,
    // so StateOf gets the outer item and GroupOf the inner one. Passing the same object to both
    // would lose one of them.
    for (const auto& item : Array(answer, "user_groups"))
        if (item.is_object() && item.contains("group") && item["group"].is_object())
            list->UserGroups.push_back({GroupOf(item["group"]), StateOf(item)});
    list->Cursor = Text(answer, "cursor");
    co_return list;
}

Task<std::shared_ptr<ApiGroup>> Client::CreateGroupAsync(std::shared_ptr<Session> session, std::string name,
                                                         std::string description, std::string avatarUrl,
                                                         std::string langTag, bool open, std::int32_t maxCount,
                                                         Retry retry, CancellationToken token) {
    // Every field is sent, empty texts included, since a new group has no earlier values to keep.
    // UpdateGroupAsync differs in this.
    json body = {{"name", std::move(name)},         {"description", std::move(description)},
                 {"avatar_url", std::move(avatarUrl)}, {"lang_tag", std::move(langTag)},
                 {"open", open},                    {"max_count", maxCount}};
    auto sending = SessionCallAsync(Http::HttpMethod::Post, "/v2/group", {}, body.dump(), std::move(session),
                                    std::move(retry), token);
    // The group is the root of the answer, not nested under a key. The parsed json is a temporary
    // that lasts until the end of this statement, long enough for GroupOf to read it.
    co_return std::make_shared<ApiGroup>(GroupOf(ParseAnswer(co_await std::move(sending))));
}

Task<void> Client::UpdateGroupAsync(std::shared_ptr<Session> session, std::string groupId, std::string name, bool open,
                                    std::optional<std::string> description, std::optional<std::string> avatarUrl,
                                    std::optional<std::string> langTag, Retry retry, CancellationToken token) {
    // The name and the open flag are always sent, so a caller changing only the description must
    // still pass their current values or it will overwrite them.
    json body = {{"group_id", std::move(groupId)}, {"name", std::move(name)}, {"open", open}};
    // None leaves the key out, while a present but empty text is sent as empty. The two are
    // different requests: the first keeps the old description, the second replaces it with
    // nothing.
    if (description) body["description"] = std::move(*description);
    if (avatarUrl) body["avatar_url"] = std::move(*avatarUrl);
    if (langTag) body["lang_tag"] = std::move(*langTag);
    return SessionCommandAsync(Http::HttpMethod::Put, "/v2/group", {}, body.dump(), std::move(session), std::move(retry),
                               token);
}

Task<void> Client::DeleteGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry,
                                    CancellationToken token) {
    return SessionCommandAsync(Http::HttpMethod::Post, "/v2/group/delete", {}, json{{"group_id", std::move(groupId)}}.dump(),
                               std::move(session), std::move(retry), token);
}

Task<void> Client::JoinGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry,
                                  CancellationToken token) {
    // The answer is dropped, so success alone does not tell whether the caller became a member or
    // only filed a request; the state in ListUserGroupsAsync does.
    return SessionCommandAsync(Http::HttpMethod::Post, "/v2/group/join", {}, json{{"group_id", std::move(groupId)}}.dump(),
                               std::move(session), std::move(retry), token);
}

Task<void> Client::LeaveGroupAsync(std::shared_ptr<Session> session, std::string groupId, Retry retry,
                                   CancellationToken token) {
    return SessionCommandAsync(Http::HttpMethod::Post, "/v2/group/leave", {}, json{{"group_id", std::move(groupId)}}.dump(),
                               std::move(session), std::move(retry), token);
}

// Shared by the five membership changes, which differ only in the action word. One request carries
// all the ids, so there is a single outcome and no result per user.
Task<void> Client::GroupUsersCommandAsync(const char* action, std::shared_ptr<Session> session, std::string groupId,
                                          std::vector<std::string> ids, Retry retry, CancellationToken token) {
    json body = {{"group_id", std::move(groupId)}, {"user_ids", std::move(ids)}};
    // The action becomes the last path segment, as in "kick" giving "/v2/group/kick". The pointer
    // is read before the task is returned, so it need not outlive this call.
    return SessionCommandAsync(Http::HttpMethod::Post, std::string("/v2/group/") + action, {}, body.dump(),
                               std::move(session), std::move(retry), token);
}

Task<void> Client::AddGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                      Retry retry, CancellationToken token) {
    // The word must match the server's route exactly; the same holds for the four methods that
    // follow.
    return GroupUsersCommandAsync("add", std::move(session), std::move(groupId), std::move(ids), std::move(retry), token);
}

Task<void> Client::BanGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                      Retry retry, CancellationToken token) {
    return GroupUsersCommandAsync("ban", std::move(session), std::move(groupId), std::move(ids), std::move(retry), token);
}

Task<void> Client::KickGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId, std::vector<std::string> ids,
                                       Retry retry, CancellationToken token) {
    return GroupUsersCommandAsync("kick", std::move(session), std::move(groupId), std::move(ids), std::move(retry), token);
}

Task<void> Client::PromoteGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId,
                                          std::vector<std::string> ids, Retry retry, CancellationToken token) {
    return GroupUsersCommandAsync("promote", std::move(session), std::move(groupId), std::move(ids), std::move(retry),
                                  token);
}

Task<void> Client::DemoteGroupUsersAsync(std::shared_ptr<Session> session, std::string groupId,
                                         std::vector<std::string> ids, Retry retry, CancellationToken token) {
    return GroupUsersCommandAsync("demote", std::move(session), std::move(groupId), std::move(ids), std::move(retry),
                                  token);
}

// --- Leaderboards --------------------------------------------------------------------------------

Task<std::shared_ptr<ApiLeaderboardRecordList>> Client::ListRecordsAsync(std::string path, Query query,
                                                                         std::shared_ptr<Session> session, Retry retry,
                                                                         CancellationToken token) {
    auto sending = SessionCallAsync(Http::HttpMethod::Get, std::move(path), std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    // The requested owners' records arrive apart from the page itself and are kept apart, so an
    // owner who is also on the page can appear in both lists. The cursors lead forward and back.
    co_return std::make_shared<ApiLeaderboardRecordList>(ApiLeaderboardRecordList{
        RecordsOf(answer, "records"), RecordsOf(answer, "owner_records"), Text(answer, "next_cursor"),
        Text(answer, "prev_cursor")});
}

Task<std::shared_ptr<ApiLeaderboardRecordList>> Client::ListLeaderboardRecordsAsync(
    std::shared_ptr<Session> session, std::string leaderboardId, std::vector<std::string> ownerIds,
    std::optional<std::int64_t> expiry, std::optional<std::int32_t> limit, std::string cursor, Retry retry,
    CancellationToken token) {
    Query query{{"leaderboard_id", std::move(leaderboardId)}};
    // One pair per owner under the same key, which works because the query is a list of pairs and
    // not a map: owners "a" and "b" give two owner_ids entries. No owners add nothing.
    for (auto& owner : ownerIds) query.emplace_back("owner_ids", std::move(owner));
    if (expiry) query.emplace_back("expiry", std::to_string(*expiry));
    AddPage(query, limit, std::move(cursor));
    return ListRecordsAsync("/v2/leaderboard", std::move(query), std::move(session), std::move(retry), token);
}

Task<std::shared_ptr<ApiLeaderboardRecordList>> Client::ListLeaderboardRecordsAroundOwnerAsync(
    std::shared_ptr<Session> session, std::string leaderboardId, std::string ownerId, std::optional<std::int64_t> expiry,
    std::optional<std::int32_t> limit, std::string cursor, Retry retry, CancellationToken token) {
    // Here the key is owner_id, singular, and it is sent even when empty, as the page is centred
    // on that one owner.
    Query query{{"leaderboard_id", std::move(leaderboardId)}, {"owner_id", std::move(ownerId)}};
    if (expiry) query.emplace_back("expiry", std::to_string(*expiry));
    AddPage(query, limit, std::move(cursor));
    return ListRecordsAsync("/v2/leaderboard/around", std::move(query), std::move(session), std::move(retry), token);
}

Task<std::shared_ptr<ApiLeaderboardRecord>> Client::WriteLeaderboardRecordAsync(
    std::shared_ptr<Session> session, std::string leaderboardId, std::int64_t score, std::int64_t subScore,
    std::string metadata, ApiOperator apiOperator, Retry retry, CancellationToken token) {
    // The operator goes out as its enum number even when it is the default NoOverride, so the
    // enumerator values are part of the wire format and must not be renumbered.
    json body = {{"leaderboard_id", std::move(leaderboardId)},
                 {"score", score},
                 {"subscore", subScore},
                 {"metadata", std::move(metadata)},
                 {"operator", static_cast<std::int32_t>(apiOperator)}};
    auto sending = SessionCallAsync(Http::HttpMethod::Post, "/v2/leaderboard", {}, body.dump(), std::move(session),
                                    std::move(retry), token);
    // The record comes from the server's answer, not from the arguments, so its score can differ
    // from the one just sent.
    co_return std::make_shared<ApiLeaderboardRecord>(RecordOf(ParseAnswer(co_await std::move(sending))));
}

Task<void> Client::DeleteLeaderboardRecordAsync(std::shared_ptr<Session> session, std::string leaderboardId, Retry retry,
                                                CancellationToken token) {
    // Names only the leaderboard; whose record goes is settled by the session, so no owner id is
    // sent.
    return SessionCommandAsync(Http::HttpMethod::Post, "/v2/leaderboard/delete", {},
                               json{{"leaderboard_id", std::move(leaderboardId)}}.dump(), std::move(session),
                               std::move(retry), token);
}

// --- Chat ----------------------------------------------------------------------------------------

Task<std::shared_ptr<ApiChannelMessageList>> Client::ListChannelMessagesAsync(std::shared_ptr<Session> session,
                                                                              std::string channelId,
                                                                              std::optional<std::int32_t> limit,
                                                                              bool forward, std::string cursor,
                                                                              Retry retry, CancellationToken token) {
    // The direction is always sent, also when it is the default, so the order does not depend on a
    // server default.
    Query query{{"channel_id", std::move(channelId)}, {"forward", forward ? "true" : "false"}};
    AddPage(query, limit, std::move(cursor));
    auto sending = SessionCallAsync(Http::HttpMethod::Get, "/v2/channel", std::move(query), {}, std::move(session),
                                    std::move(retry), token);
    auto answer = ParseAnswer(co_await std::move(sending));
    auto list = std::make_shared<ApiChannelMessageList>();
    for (const auto& message : Array(answer, "messages"))
        if (message.is_object()) list->Messages.push_back(ChannelMessageOf(message));
    // Both cursors are returned so that a caller can go on from this page either way.
    list->NextCursor = Text(answer, "next_cursor");
    list->PrevCursor = Text(answer, "prev_cursor");
    co_return list;
}

Task<std::shared_ptr<ApiChannelMessageList>> Client::ListChannelMessagesAsync(std::shared_ptr<Session> session,
                                                                              std::shared_ptr<const Channel> channel,
                                                                              std::optional<std::int32_t> limit,
                                                                              bool forward, std::string cursor,
                                                                              Retry retry, CancellationToken token) {
    // Checked before channel->Id is read below. As this is a coroutine, the exception comes
    // through the returned task when it is awaited.
    if (!channel) throw ArgumentNullException("channel");
    // The string id selects the other overload, so this does not call itself. The id is copied, as
    // the channel is const and shared, while the remaining arguments are moved on.
    auto listing = ListChannelMessagesAsync(std::move(session), channel->Id, limit, forward, std::move(cursor),
                                            std::move(retry), token);
    co_return co_await std::move(listing);
}

}  // namespace Platform::GameBackend
