/*
 * Serves signed-in users' storage objects, notifications, groups, leaderboards and chat history
 * over HTTP. Register binds the paths to handlers of one Routes object, and Add wraps them all
 * alike: faults first, then the check for an open store, then the caller's token, then the
 * handler. A handler reads its input with the helpers at the top, calls the store and builds JSON;
 * refusals are thrown as ApiError and answered in the wrapper. Open must have run before requests
 * can succeed. The storage faults are shared between their setters and the request threads under
 * one mutex.
 */
#include "server/SocialEndpoint.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"
#include "platform/core/SecureRandom.h"
#include "server/AccountsEndpoint.h"
#include "server/BackendRefusals.h"
#include "server/GroupRules.h"
#include "server/ServerClock.h"
#include "server/StopSignal.h"

namespace Server {
namespace {

using nlohmann::json;

using namespace GrpcCode;

// Lengths are compared with std::string::size, so they count UTF-8 bytes: a letter of two bytes
// counts twice.
constexpr std::size_t MaxNameLength = 128;
// 1,048,576 bytes, measured on the value's JSON text before it is parsed.
constexpr std::size_t MaxValueLength = 1 << 20;
constexpr std::size_t MaxObjectsPerRequest = 1000;
/// A channel's type, a dot and its target.
constexpr std::size_t MaxChannelIdLength = 255;

// `what` becomes part of a sentence, so callers pass a noun phrase: "field 'key'" gives "Invalid
// field 'key'."
ApiError Invalid(const std::string& what) { return {400, InvalidArgument, "Invalid " + what + "."}; }
// Also thrown for banned users and for targets the caller does not outrank.
const ApiError NotAMember{403, PermissionDenied, "Not allowed for this group."};
const ApiError GroupNotFound{404, NotFound, "Group not found."};

// Rows hold whole seconds, so the milliseconds are always zero: 0 gives
// "1970-01-01T00:00:00.000Z".
std::string IsoTime(UnixSeconds seconds) {
    return ServerClock::ToIso8601(std::chrono::system_clock::time_point(std::chrono::seconds(seconds)));
}

// With exceptions switched off, broken JSON parses to a discarded value, which is no object.
// Broken text and a valid array such as [1] therefore meet the same refusal.
json Body(const httplib::Request& request) {
    auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object()) throw ApiError{400, InvalidArgument, "Request body could not be parsed."};
    return body;
}

/// A required text member of 1 to `limit` characters.
std::string Name(const json& object, const char* name, std::size_t limit = MaxNameLength) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty() || it->get<std::string>().size() > limit)
        throw Invalid(std::string("field '") + name + "'");
    return it->get<std::string>();
}

/// An optional text member (none when missing or null).
std::optional<std::string> OptionalText(const json& object, const char* name, std::size_t limit = 512) {
    auto it = object.find(name);
    // An empty text is not the same as none: it is returned as "". UpdateGroup relies on this, as
    // a missing field keeps the stored text while "" clears it.
    if (it == object.end() || it->is_null()) return std::nullopt;
    if (!it->is_string() || it->get<std::string>().size() > limit) throw Invalid(std::string("field '") + name + "'");
    return it->get<std::string>();
}

// A missing or null member gives the fallback. A number written with a fraction is refused, even
// 1.0, because the parser stores it as floating point.
std::int64_t Number(const json& object, const char* name, std::int64_t fallback) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return fallback;
    if (!it->is_number_integer()) throw Invalid(std::string("field '") + name + "'");
    return it->get<std::int64_t>();
}

// The result refers into `object`, so the caller must keep the parsed body in a variable while it
// loops; with a temporary body the loop would read a destroyed document. An empty list is
// accepted.
const json& List(const json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || !it->is_array() || it->size() > MaxObjectsPerRequest)
        throw Invalid(std::string("field '") + name + "'");
    return *it;
}

// A missing parameter and an empty one look the same here. Where the difference matters, callers
// ask has_param first.
std::string Param(const httplib::Request& request, const char* name) {
    return request.has_param(name) ? request.get_param_value(name) : std::string();
}

/// The text as a whole number without sign; none for anything else.
std::optional<std::size_t> WholeNumber(const std::string& text) {
    // Nine digits allow at most 999,999,999, so the sum below cannot overflow and the result fits
    // the int that ListGroups casts it to.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::size_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // "42" goes 0 * 10 + 4 = 4, then 4 * 10 + 2 = 42. Leading zeros are accepted, so "007" is
        // 7.
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return value;
}

// The default is also the largest page allowed. A parameter that is present but empty, zero or too
// large is refused, not adjusted.
std::size_t Limit(const httplib::Request& request) {
    if (!request.has_param("limit")) return SocialEndpoint::DefaultLimit;
    auto value = WholeNumber(request.get_param_value("limit"));
    if (!value || *value < 1 || *value > SocialEndpoint::DefaultLimit) throw Invalid("limit");
    return *value;
}

/// Cursors are row offsets as decimal text; empty: the first page.
std::size_t Offset(const std::string& cursor) {
    if (cursor.empty()) return 0;
    auto value = WholeNumber(cursor);
    if (!value) throw Invalid("cursor");
    return *value;
}

/// The cursor of the next page: none when this one was not full.
std::string NextCursor(std::size_t offset, std::size_t count, std::size_t limit) {
    // Offset 40 with 20 rows of a limit of 20 gives "60"; with 19 rows it gives no cursor. A full
    // last page still gives one, and following it leads to an empty page without a cursor.
    return count < limit ? std::string() : std::to_string(offset + count);
}

std::optional<GroupState> StateParam(const httplib::Request& request) {
    if (!request.has_param("state")) return std::nullopt;
    const auto text = request.get_param_value("state");
    // Exactly one digit is accepted, so "01" and an empty value are refused. Only a missing
    // parameter means no filter.
    if (text.size() != 1 || text[0] < '0' || text[0] > '4') throw Invalid("state");
    return static_cast<GroupState>(text[0] - '0');
}

/// Where a page of chat history ends: the order of its listing (oldest first or not), which way
/// it goes from the boundary (on to the next page or back to the previous one) and the boundary
/// message's sequence number; as text "f"|"b", "n"|"p", the number.
struct ChatCursor {
    bool forward = true;
    bool next = true;
    std::int64_t sequence = 0;

    static std::optional<ChatCursor> Parse(const std::string& text) {
        if (text.empty()) return std::nullopt;
        // A cursor needs both letters and at least one digit. Shorter texts leave `sequence`
        // empty, and the test below then stops before it looks at the letters.
        auto sequence = text.size() > 2 ? WholeNumber(text.substr(2)) : std::nullopt;
        if (!sequence || (text[0] != 'f' && text[0] != 'b') || (text[1] != 'n' && text[1] != 'p')) throw Invalid("cursor");
        // "bn57" reads as newest first, on to the next page, from message 57.
        return ChatCursor{text[0] == 'f', text[1] == 'n', static_cast<std::int64_t>(*sequence)};
    }
    std::string Text() const { return std::string(forward ? "f" : "b") + (next ? "n" : "p") + std::to_string(sequence); }
};

json ObjectJson(const StorageObjectRow& row) {
    return {{"collection", row.Collection},
            {"key", row.Key},
            {"user_id", row.UserId},
            {"value", row.Value},
            {"version", row.Version},
            {"permission_read", row.PermissionRead},
            {"permission_write", row.PermissionWrite},
            {"create_time", IsoTime(row.CreateTime)},
            {"update_time", IsoTime(row.UpdateTime)}};
}

// The metadata is a constant empty object in text form, as the row's fields used here include none
// for it.
json GroupJson(const GroupRow& row) {
    return {{"id", row.Id},
            {"creator_id", row.CreatorId},
            {"name", row.Name},
            {"description", row.Description},
            {"lang_tag", row.LangTag},
            {"metadata", "{}"},
            {"avatar_url", row.AvatarUrl},
            {"open", row.Open},
            {"edge_count", row.EdgeCount},
            {"max_count", row.MaxCount},
            {"create_time", IsoTime(row.CreateTime)},
            {"update_time", IsoTime(row.UpdateTime)}};
}

}  // namespace

// Holds the handlers and what they share. Its only member is the reference to the endpoint, whose
// private parts it can use as a nested class; requests on several threads share the one object, so
// a handler must keep its working data in local variables.
class SocialEndpoint::Routes {
public:
    explicit Routes(SocialEndpoint& endpoint) : _e(endpoint) {}

    using Handler = std::function<void(Routes&, const std::string& userId, const httplib::Request&, httplib::Response&)>;

    // Wraps a handler with what every route needs. `storage` names the kind of storage fault that
    // applies to the route; without it the route takes part in none.
    void Add(httplib::Server& server, const char* method, const std::string& route, Handler handler,
             std::optional<StorageOperation> storage = std::nullopt) {
        // The handler and the operation are copied into the lambda, since Add has returned long
        // before a request comes. `this` is a plain pointer, which the endpoint's _routes keeps
        // valid.
        auto run = [this, handler, storage](const httplib::Request& request, httplib::Response& response) {
            // Faults are taken before the store and the token are looked at, so they hit
            // unauthenticated requests as well. A request answered by this first kind leaves a
            // waiting storage fault unused.
            if (_e._accounts.TakeFault(request.path, response)) return;
            if (storage && _e.TakeStorageFault(*storage, response)) return;
            try {
                if (!_e._store) throw ApiError{503, Unavailable, "The backend store is not open."};
                auto caller = _e._accounts.Authorize(request);
                if (!caller) throw ApiError{401, Unauthenticated, "Auth token invalid"};
                handler(*this, caller->UserId, request, response);
                // Handlers with nothing to report leave the body empty, and the client still
                // receives valid JSON.
                if (response.body.empty()) response.set_content("{}", "application/json");
            } catch (const ApiError& error) {
                Refuse(response, error.status, error.code, error.message);
            }
        };
        // Methods other than GET and POST are registered as PUT.
        const std::string m = method;
        if (m == "GET") server.Get(route, run);
        else if (m == "POST") server.Post(route, run);
        else server.Put(route, run);
    }

    // --- Storage objects -------------------------------------------------------------------------

    void ListObjects(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        const auto collection = Param(request, "collection");
        if (collection.empty() || collection.size() > MaxNameLength) throw Invalid("collection");
        auto owner = Param(request, "user_id");
        if (owner.size() > MaxNameLength) throw Invalid("user_id");
        // Without a user_id the caller's own objects are listed. The store is told below whether
        // the owner is somebody else.
        if (owner.empty()) owner = userId;
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cursor"));
        auto rows = Store().ListObjects(collection, owner, owner != userId, offset, limit);
        json objects = json::array();
        for (const auto& row : rows) objects.push_back(ObjectJson(row));
        response.set_content(json{{"objects", objects}, {"cursor", NextCursor(offset, rows.size(), limit)}}.dump(),
                             "application/json");
    }

    void ReadObjects(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        std::vector<StorageObjectRow> ids;
        const auto body = Body(request);
        for (const auto& id : List(body, "object_ids")) {
            if (!id.is_object()) throw Invalid("object id");
            StorageObjectRow row;
            row.Collection = Name(id, "collection");
            row.Key = Name(id, "key");
            // A missing, null or empty user_id stands for the caller.
            row.UserId = OptionalText(id, "user_id", MaxNameLength).value_or("");
            if (row.UserId.empty()) row.UserId = userId;
            ids.push_back(std::move(row));
        }
        auto rows = Store().ReadObjects(ids);
        // Only reads of several objects use up the drop and reverse faults; a read of one leaves
        // them waiting. They change the rows before the permission filter below.
        if (ids.size() > 1) _e.ApplyReadFaults(rows);
        json objects = json::array();
        for (const auto& row : rows) {
            // Another user's object only when anybody may read it; the server's own never.
            if (row.PermissionRead == 0 || (row.UserId != userId && row.PermissionRead < 2)) continue;
            objects.push_back(ObjectJson(row));
        }
        response.set_content(json{{"objects", objects}}.dump(), "application/json");
    }

    void WriteObjects(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        // The writes are collected and checked first and handed to the store in one call, so a bad
        // object at the end of the list stops the earlier ones from being written too.
        std::vector<StorageWrite> writes;
        const auto body = Body(request);
        for (const auto& object : List(body, "objects")) {
            if (!object.is_object()) throw Invalid("object");
            // Both permissions default to 1. A missing version stays none, apart from an empty
            // one, and is passed to the store that way.
            StorageWrite write{Name(object, "collection"), Name(object, "key"), {}, OptionalText(object, "version", 64),
                               static_cast<int>(Number(object, "permission_read", 1)),
                               static_cast<int>(Number(object, "permission_write", 1))};
            auto value = object.find("value");
            if (value == object.end() || !value->is_string() || value->get_ref<const std::string&>().size() > MaxValueLength)
                throw Invalid("field 'value'");
            write.Value = value->get<std::string>();
            if (write.PermissionRead < 0 || write.PermissionRead > 2) throw Invalid("field 'permission_read'");
            if (write.PermissionWrite < 0 || write.PermissionWrite > 1) throw Invalid("field 'permission_write'");
            // Stored values are JSON objects.
            if (!json::parse(write.Value, nullptr, false).is_object()) throw Invalid("value: not a JSON object");
            // The lookup uses the caller's id, since the writes go to the caller's own objects.
            // The permission that counts is the stored one, not the one in the request, so an
            // object locked with 0 cannot be unlocked here.
            auto stored = Store().ReadObject(write.Collection, write.Key, userId);
            if (stored && stored->PermissionWrite == 0) throw ApiError{403, PermissionDenied, "Storage object may not be written."};
            writes.push_back(std::move(write));
        }
        auto written = Store().WriteObjects(userId, writes, Now());
        // The store returns none when a version does not fit, and the client gets 409 for the
        // request as a whole.
        if (!written) throw ApiError{409, FailedPrecondition, "Storage write rejected - version check failed."};
        json acks = json::array();
        for (const auto& row : *written)
            acks.push_back({{"collection", row.Collection}, {"key", row.Key}, {"version", row.Version}, {"user_id", row.UserId}});
        response.set_content(json{{"acks", acks}}.dump(), "application/json");
    }

    // The rows carry only collection and key; the owner goes to the store separately as the
    // caller, so the request cannot name another user's object. The answer stays empty for Add to
    // fill.
    void DeleteObjects(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        std::vector<std::pair<StorageObjectRow, std::optional<std::string>>> ids;
        const auto body = Body(request);
        for (const auto& id : List(body, "object_ids")) {
            if (!id.is_object()) throw Invalid("object id");
            StorageObjectRow row;
            row.Collection = Name(id, "collection");
            row.Key = Name(id, "key");
            ids.emplace_back(std::move(row), OptionalText(id, "version", 64));
        }
        if (!Store().DeleteObjects(userId, ids))
            throw ApiError{409, FailedPrecondition, "Storage delete rejected - version check failed."};
    }

    // --- Notifications ---------------------------------------------------------------------------

    void ListNotifications(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cacheable_cursor"));
        // The cacheable cursor is a plain row offset like the other cursors, and is empty after a
        // page that was not full.
        auto rows = Store().ListNotifications(userId, offset, limit);
        json list = json::array();
        for (const auto& row : rows)
            list.push_back({{"id", row.Id},
                            {"subject", row.Subject},
                            {"content", row.Content},
                            {"code", row.Code},
                            {"sender_id", row.SenderId},
                            {"create_time", IsoTime(row.CreateTime)},
                            {"persistent", true}});
        response.set_content(
            json{{"notifications", list}, {"cacheable_cursor", NextCursor(offset, rows.size(), limit)}}.dump(),
            "application/json");
    }

    void DeleteNotifications(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        std::vector<std::string> ids;
        const auto body = Body(request);
        // The ids are all checked before the store is called, so one that is no text leaves every
        // notification in place.
        for (const auto& id : List(body, "ids")) {
            if (!id.is_string()) throw Invalid("field 'ids'");
            ids.push_back(id.get<std::string>());
        }
        Store().DeleteNotifications(userId, ids);
    }

    // --- Groups ----------------------------------------------------------------------------------

    void ListGroups(const std::string&, const httplib::Request& request, httplib::Response& response) {
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cursor"));
        std::optional<bool> open;
        // Three cases reach the store: no filter when the parameter is missing, open groups for
        // "true", and closed ones for any other text.
        if (request.has_param("open")) open = request.get_param_value("open") == "true";
        std::optional<int> members;
        // Offset serves as the number parser here, so an empty value means 0.
        if (request.has_param("members")) members = static_cast<int>(Offset(request.get_param_value("members")));
        auto rows = Store().ListGroups(Param(request, "name"), Param(request, "lang_tag"), open, members, offset, limit);
        json groups = json::array();
        for (const auto& row : rows) groups.push_back(GroupJson(row));
        response.set_content(json{{"groups", groups}, {"cursor", NextCursor(offset, rows.size(), limit)}}.dump(),
                             "application/json");
    }

    void CreateGroup(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        auto body = Body(request);
        // Filled by position, so the order must match GroupRow's fields. The edge count starts at
        // 1 and the capacity defaults to 100.
        GroupRow group{Platform::Guid::NewGuid(),
                       userId,
                       Name(body, "name", 255),
                       OptionalText(body, "description", 255).value_or(""),
                       OptionalText(body, "lang_tag", 18).value_or(""),
                       OptionalText(body, "avatar_url", 512).value_or(""),
                       body.value("open", false),
                       static_cast<int>(Number(body, "max_count", 100)),
                       1,
                       Now(),
                       Now()};
        if (group.MaxCount < 1) throw Invalid("field 'max_count'");
        // The store refuses the row when the name is taken; the answer below is built from the
        // local row.
        if (!Store().CreateGroup(group)) throw ApiError{409, AlreadyExists, "Group name is in use."};
        response.set_content(GroupJson(group).dump(), "application/json");
    }

    void UpdateGroup(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        auto body = Body(request);
        auto group = AdministeredGroup(userId, Name(body, "group_id"), GroupState::Admin);
        // The name must be sent with every update. The other fields keep their stored value when
        // missing, because each falls back to the group just loaded.
        group.Name = Name(body, "name", 255);
        group.Open = body.value("open", group.Open);
        group.Description = OptionalText(body, "description", 255).value_or(group.Description);
        group.AvatarUrl = OptionalText(body, "avatar_url", 512).value_or(group.AvatarUrl);
        group.LangTag = OptionalText(body, "lang_tag", 18).value_or(group.LangTag);
        group.UpdateTime = Now();
        Store().UpdateGroup(group);
    }

    void DeleteGroup(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        // Deleting takes the highest rank, while updating and managing members is open to admins
        // as well.
        auto group = AdministeredGroup(userId, Name(Body(request), "group_id"), GroupState::Superadmin);
        Store().DeleteGroup(group.Id);
    }

    void JoinGroup(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        auto group = ExistingGroup(Name(Body(request), "group_id"));
        auto state = Store().MemberState(group.Id, userId);
        if (state == GroupState::Banned) throw NotAMember;
        // Joining again changes nothing: a member stays one and a waiting request is not repeated.
        // The answer is still a success.
        if (state) return;
        // Capacity counts only for open groups, where joining makes a member at once. In a closed
        // group a full house does not stop the join request.
        if (group.Open && group.EdgeCount >= group.MaxCount) throw ApiError{400, InvalidArgument, "Group is full."};
        Store().SetMember(group.Id, userId, group.Open ? GroupState::Member : GroupState::JoinRequest);
    }

    void LeaveGroup(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        auto group = ExistingGroup(Name(Body(request), "group_id"));
        // Without this check a banned user could leave, lose the ban along with the membership row
        // and join again.
        if (Store().MemberState(group.Id, userId) == GroupState::Banned) throw NotAMember;
        Store().RemoveMember(group.Id, userId);
    }

    /// add, ban, kick, promote or demote the listed users: all or none, and only users ranked
    /// below the caller, so nobody raises themselves, promotes anyone to the superadmin or
    /// removes them.
    void GroupUsers(const std::string& action, const std::string& userId, const httplib::Request& request,
                    httplib::Response&) {
        auto body = Body(request);
        auto group = AdministeredGroup(userId, Name(body, "group_id"), GroupState::Admin);
        const int caller = static_cast<int>(*Store().MemberState(group.Id, userId));
        auto& store = Store();
        // The first loop checks every user and remembers their state; only the second one writes.
        // A refusal for the last user therefore leaves the group untouched.
        std::vector<std::pair<std::string, std::optional<GroupState>>> users;
        for (const auto& id : List(body, "user_ids")) {
            if (!id.is_string() || id.get<std::string>().empty() || id.get<std::string>().size() > MaxNameLength)
                throw Invalid("field 'user_ids'");
            if (!_e._accounts.Store().FindAccount(id.get<std::string>())) throw ApiError{404, NotFound, "User not found"};
            auto state = store.MemberState(group.Id, id.get<std::string>());
            // Somebody without a place in the group has no rank, and GroupRules decides whether
            // the caller outranks them. Adding skips that question.
            const auto rank = state ? std::optional(static_cast<int>(*state)) : std::nullopt;
            if (action != "add" && !GroupRules::Outranks(caller, rank)) throw NotAMember;
            // An admin is one step below the superadmin, so a further promotion is refused for the
            // whole request.
            if (action == "promote" && rank == GroupRules::Admin) throw NotAMember;
            users.emplace_back(id.get<std::string>(), state);
        }
        for (const auto& [id, state] : users) {
            if (action == "add") {
                // Adding accepts a waiting join request or brings in a newcomer. Members keep
                // their rank, and a banned user stays banned.
                if (!state || state == GroupState::JoinRequest) store.SetMember(group.Id, id, GroupState::Member);
            } else if (action == "ban") {
                // The ban is stored whatever the present state, so a user who never joined can be
                // kept out in advance.
                store.SetMember(group.Id, id, GroupState::Banned);
            } else if (action == "kick") {
                if (state) store.RemoveMember(group.Id, id);
            } else if (state && state != GroupState::Banned && state != GroupState::JoinRequest) {
                // A lower number is a higher rank, so promoting subtracts 1. States come from the
                // first loop, so a user listed twice still moves one step. Demoting a plain member
                // gives a number beyond Member and is ignored.
                int next = static_cast<int>(*state) + (action == "promote" ? -1 : 1);
                if (next >= GroupRules::Admin && next <= GroupRules::Member)
                    store.SetMember(group.Id, id, static_cast<GroupState>(next));
            }
        }
    }

    void ListGroupUsers(const std::string&, const httplib::Request& request, httplib::Response& response) {
        auto group = ExistingGroup(Param(request, "group_id"));
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cursor"));
        auto rows = Store().GroupMembers(group.Id, StateParam(request), offset, limit);
        json users = json::array();
        for (const auto& row : rows) {
            auto account = _e._accounts.Store().FindAccount(row.UserId);
            // Members whose account is gone are skipped, but the cursor below counts the store's
            // rows. Counting the shown users would make a full page look like the last and repeat
            // rows.
            if (!account) continue;
            users.push_back({{"user", {{"id", account->UserId}, {"username", account->Username},
                                       {"display_name", account->DisplayName}, {"avatar_url", account->AvatarUrl}}},
                             {"state", static_cast<int>(row.State)}});
        }
        response.set_content(json{{"group_users", users}, {"cursor", NextCursor(offset, rows.size(), limit)}}.dump(),
                             "application/json");
    }

    void ListUserGroups(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        auto owner = Param(request, "user_id");
        if (owner.empty()) owner = userId;
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cursor"));
        auto rows = Store().UserGroups(owner, StateParam(request), offset, limit);
        json groups = json::array();
        // A membership whose group no longer exists is left out, yet still counts for the cursor.
        for (const auto& row : rows)
            if (auto group = Store().FindGroup(row.GroupId))
                groups.push_back({{"group", GroupJson(*group)}, {"state", static_cast<int>(row.State)}});
        response.set_content(json{{"user_groups", groups}, {"cursor", NextCursor(offset, rows.size(), limit)}}.dump(),
                             "application/json");
    }

    // --- Leaderboards ----------------------------------------------------------------------------

    void ListRecords(const std::string&, const httplib::Request& request, httplib::Response& response) {
        const auto board = LeaderboardParam(request);
        const auto limit = Limit(request);
        const auto offset = Offset(Param(request, "cursor"));
        auto rows = Store().ListRecords(board, offset, limit);
        json owners = json::array();
        // owner_ids may be repeated in the query, with one lookup for each. Owners without a
        // record are left out, and the list does not depend on the page.
        for (std::size_t i = 0; i < request.get_param_value_count("owner_ids"); ++i)
            if (auto row = Store().FindRecord(board, request.get_param_value("owner_ids", i))) owners.push_back(RecordJson(*row));
        // The previous page starts one limit earlier but never below zero: with a limit of 20,
        // offset 50 gives "30", offset 10 gives "0" and offset 0 gives none.
        response.set_content(json{{"records", RecordsJson(rows)},
                                  {"owner_records", owners},
                                  {"next_cursor", NextCursor(offset, rows.size(), limit)},
                                  {"prev_cursor", offset == 0 ? std::string() : std::to_string(offset > limit ? offset - limit : 0)}}
                                 .dump(),
                             "application/json");
    }

    void ListRecordsAround(const std::string&, const httplib::Request& request, httplib::Response& response) {
        const auto board = LeaderboardParam(request);
        const auto limit = Limit(request);
        auto own = Store().FindRecord(board, Param(request, "owner_id"));
        // An owner without a record is treated as rank 1, so the page starts at the top of the
        // board.
        std::size_t rank = own ? static_cast<std::size_t>(own->Rank) : 1;
        // Puts the owner near the middle. Rank 51 with a limit of 10 gives 51 - 1 - 5 = 45, so the
        // page covers ranks 46 to 55. Up to rank 6 the offset is 0, and the test keeps the
        // unsigned subtraction from going below zero.
        std::size_t offset = rank > limit / 2 + 1 ? rank - 1 - limit / 2 : 0;
        auto rows = Store().ListRecords(board, offset, limit);
        response.set_content(json{{"records", RecordsJson(rows)},
                                  {"owner_records", json::array()},
                                  {"next_cursor", NextCursor(offset, rows.size(), limit)},
                                  {"prev_cursor", offset == 0 ? std::string() : std::to_string(offset > limit ? offset - limit : 0)}}
                                 .dump(),
                             "application/json");
    }

    void WriteRecord(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        auto body = Body(request);
        const auto board = Name(body, "leaderboard_id");
        const auto score = Number(body, "score", 0);
        const auto subscore = Number(body, "subscore", 0);
        const auto op = Number(body, "operator", 0);
        if (op < 0 || op > 4) throw Invalid("field 'operator'");
        auto existing = Store().FindRecord(board, userId);
        // A first record starts from zeros, so adding 5 gives 5 and subtracting 5 gives -5.
        LeaderboardRow row = existing.value_or(LeaderboardRow{board, userId, 0, 0, 0, "{}", Now(), Now(), 0});
        const bool first = !existing;
        switch (op) {
            case 2: row.Score = score; row.Subscore = subscore; break;
            case 3: row.Score += score; row.Subscore += subscore; break;
            case 4: row.Score -= score; row.Subscore -= subscore; break;
            default:
                // Operators 0 and 1 keep the better result: the higher score, or the higher
                // subscore at equal scores. `first` is needed for negative scores, as a first -5
                // would otherwise lose against the starting 0.
                if (first || score > row.Score || (score == row.Score && subscore > row.Subscore)) {
                    row.Score = score;
                    row.Subscore = subscore;
                }
        }
        // Each write counts, including one that did not beat the stored score.
        row.NumScore += 1;
        // Missing or empty metadata keeps what is stored.
        if (auto metadata = OptionalText(body, "metadata", 4096); metadata && !metadata->empty()) row.Metadata = *metadata;
        row.UpdateTime = Now();
        Store().WriteRecord(row);
        // Read back from the store because the rank depends on the other records; the local row
        // holds the old rank, or 0 for a first record.
        response.set_content(RecordJson(*Store().FindRecord(board, userId)).dump(), "application/json");
    }

    void DeleteRecord(const std::string& userId, const httplib::Request& request, httplib::Response&) {
        Store().DeleteRecord(Name(Body(request), "leaderboard_id"), userId);
    }

    // --- Chat history ----------------------------------------------------------------------------

    void ListMessages(const std::string& userId, const httplib::Request& request, httplib::Response& response) {
        const auto channelId = Param(request, "channel_id");
        if (channelId.empty() || channelId.size() > MaxChannelIdLength) throw Invalid("channel_id");
        // Checked before any message is read. The channel id is the only thing that decides, so a
        // client cannot reach a channel by a cursor from another one.
        if (!_e.MayUseChannel(channelId, userId)) throw ApiError{403, PermissionDenied, "Not allowed for this channel."};
        // With messages 1 to 5, oldest first and a limit of 2, the first page fetches 1, 2, 3,
        // shows 1, 2 and gives next "fn2". That cursor fetches 3, 4, 5, shows 3, 4 and gives next
        // "fn4" and previous "fp3". Going back with "fp3" fetches 2, 1, turns them round to 1, 2
        // and gives next "fn2" but no previous.
        const auto limit = Limit(request);
        const auto forwardText = Param(request, "forward");
        if (!forwardText.empty() && forwardText != "true" && forwardText != "false") throw Invalid("forward");
        const auto cursor = ChatCursor::Parse(Param(request, "cursor"));
        // A cursor goes on in the order of the page it came with.
        const bool forward = cursor ? cursor->forward : forwardText != "false";
        // The rows are fetched walking away from the boundary. Going back through an oldest-first
        // listing thus walks toward older messages, as going on through a newest-first one does;
        // that is why the call compares `forward` with `next`.
        const bool next = !cursor || cursor->next;
        // One row more than a page tells whether more lie beyond it.
        auto rows = Store().ListMessages(channelId, cursor ? std::optional(cursor->sequence) : std::nullopt,
                                         forward == next, limit + 1);
        const bool more = rows.size() > limit;
        // The extra row lies farthest from the boundary and so comes last. It has to go before the
        // reversal, which would put the boundary's neighbour last and drop that instead.
        if (more) rows.pop_back();
        // A page fetched backwards is turned round so that every page of a listing shows the same
        // order.
        if (!next) std::reverse(rows.begin(), rows.end());
        json messages = json::array();
        for (const auto& row : rows)
            messages.push_back({{"channel_id", row.ChannelId},
                                {"message_id", row.MessageId},
                                {"code", 0},
                                {"sender_id", row.SenderId},
                                {"username", row.Username},
                                {"content", row.Content},
                                {"create_time", IsoTime(row.CreateTime)},
                                {"persistent", true}});
        // Both stay empty for a page without messages, as there is no row to serve as boundary.
        std::string nextCursor, prevCursor;
        if (!rows.empty()) {
            // A page reached by a cursor has the boundary's side behind it; the far side has
            // more only as the extra row showed.
            if (!next || more) nextCursor = ChatCursor{forward, true, rows.back().Sequence}.Text();
            if (next ? cursor.has_value() : more) prevCursor = ChatCursor{forward, false, rows.front().Sequence}.Text();
        }
        response.set_content(json{{"messages", messages}, {"next_cursor", nextCursor}, {"prev_cursor", prevCursor}}.dump(),
                             "application/json");
    }

private:
    // Dereferences without a check, because Add has refused the request when no store is open.
    // Handlers must therefore be reached through Add.
    SocialStore& Store() { return *_e._store; }

    // Fractions of a second are dropped. The time comes from the server's clock, so rows follow a
    // time set by hand.
    UnixSeconds Now() const {
        return std::chrono::duration_cast<std::chrono::seconds>(_e._clock.Now().time_since_epoch()).count();
    }

    // Returns a copy, so a handler can change fields and nothing is stored until it calls the
    // store. An id of bad length gives 400, an unknown one 404.
    GroupRow ExistingGroup(const std::string& groupId) {
        if (groupId.empty() || groupId.size() > MaxNameLength) throw Invalid("group id");
        auto group = Store().FindGroup(groupId);
        if (!group) throw GroupNotFound;
        return *group;
    }

    /// The group when the caller stands at least at `needed` in it.
    GroupRow AdministeredGroup(const std::string& userId, const std::string& groupId, GroupState needed) {
        auto group = ExistingGroup(groupId);
        auto state = Store().MemberState(group.Id, userId);
        // Smaller numbers rank higher, so everything above `needed` is refused, and so is a caller
        // without any state in the group. A missing group was already answered with 404.
        if (!state || static_cast<int>(*state) > static_cast<int>(needed)) throw NotAMember;
        return group;
    }

    static std::string LeaderboardParam(const httplib::Request& request) {
        auto board = Param(request, "leaderboard_id");
        if (board.empty() || board.size() > MaxNameLength) throw Invalid("leaderboard_id");
        return board;
    }

    // The user name is looked up for each record as the answer is built, so it is the account's
    // present one. It is empty when the account is gone, while the record is still shown.
    json RecordJson(const LeaderboardRow& row) {
        auto account = _e._accounts.Store().FindAccount(row.OwnerId);
        return {{"leaderboard_id", row.LeaderboardId},
                {"owner_id", row.OwnerId},
                {"username", account ? account->Username : std::string()},
                {"score", row.Score},
                {"subscore", row.Subscore},
                {"num_score", row.NumScore},
                {"metadata", row.Metadata},
                {"create_time", IsoTime(row.CreateTime)},
                {"update_time", IsoTime(row.UpdateTime)},
                {"rank", row.Rank}};
    }

    json RecordsJson(const std::vector<LeaderboardRow>& rows) {
        json list = json::array();
        for (const auto& row : rows) list.push_back(RecordJson(row));
        return list;
    }

    SocialEndpoint& _e;
};

// All three are kept as references and must outlive the endpoint.
SocialEndpoint::SocialEndpoint(ServerClock& clock, AccountsEndpoint& accounts, StopSignal& stop)
    : _clock(clock), _accounts(accounts), _stop(stop) {}

SocialEndpoint::~SocialEndpoint() = default;

// Until this has run, the routes answer 503 and Store() throws.
void SocialEndpoint::Open(const std::filesystem::path& databaseFile) { _store = std::make_unique<SocialStore>(databaseFile); }

// For callers outside the routes: a closed store is a mistake in the order of calls here, and not
// an answer to a client.
SocialStore& SocialEndpoint::Store() {
    if (!_store) throw Platform::InvalidOperationException("The backend store is not open.");
    return *_store;
}

std::string SocialEndpoint::ChannelId(int type, const std::string& target, const std::string& userId) {
    if (type != 2) return std::to_string(type) + "." + target;
    // The two ids are sorted so that both users arrive at the same channel: "b" writing to "a" and
    // "a" writing to "b" both give "2.a.b".
    return "2." + std::min(target, userId) + "." + std::max(target, userId);
}

bool SocialEndpoint::MayUseChannel(const std::string& channelId, const std::string& userId) {
    // The type is a single character followed by a dot and at least one character of target, so
    // "1." is refused.
    if (channelId.size() < 3 || channelId[1] != '.') return false;
    const std::string target = channelId.substr(2);
    switch (channelId[0]) {
        case '1': return true;
        case '2': {
            // User ids hold no dot, so the two of them split at the one there is.
            const auto dot = target.find('.');
            // Exactly one dot is required and the caller must be one of the two halves: "2.a.b" is
            // open to a and b, while "2.a.b.c" is open to nobody.
            return dot != std::string::npos && target.find('.', dot + 1) == std::string::npos &&
                   (target.substr(0, dot) == userId || target.substr(dot + 1) == userId);
        }
        case '3': {
            // Group channels depend on stored membership, so without an open store nobody is let
            // in.
            if (!_store) return false;
            auto state = _store->MemberState(target, userId);
            return GroupRules::IsMember(state ? std::optional(static_cast<int>(*state)) : std::nullopt);
        }
        default: return false;
    }
}

// Replaces a failure set earlier, along with what was left of its count. A count of 0 fails
// nothing.
void SocialEndpoint::FailNextStorage(StorageOperation operation, int count, int status) {
    std::lock_guard lock(_faultMutex);
    _faults.failing = operation;
    _faults.failCount = count;
    _faults.failStatus = status;
}

void SocialEndpoint::HoldNextStorage(StorageOperation operation) {
    std::lock_guard lock(_faultMutex);
    _faults.holding = operation;
    _faults.held = false;
    // Cleared so that a release from an earlier hold does not let this one through.
    _faults.released = false;
}

// May be called before the held request arrives: the flag stays set and the request then passes
// without waiting.
void SocialEndpoint::ReleaseStorage() {
    {
        std::lock_guard lock(_faultMutex);
        _faults.released = true;
    }
    _faultChanged.notify_all();
}

// Stays set until the next read of several objects, and is used up there even when no row has the
// key.
void SocialEndpoint::DropFromNextRead(std::string key) {
    std::lock_guard lock(_faultMutex);
    _faults.dropKey = std::move(key);
}

void SocialEndpoint::ReverseNextRead() {
    std::lock_guard lock(_faultMutex);
    _faults.reverse = true;
}

// Returns true when the response is already filled and the handler must not run. A released hold
// does not end the check: the same request can still meet a failure set for its operation.
bool SocialEndpoint::TakeStorageFault(StorageOperation operation, httplib::Response& response) {
    std::unique_lock lock(_faultMutex);
    // `held` lets exactly one request wait. Others of the same kind that arrive meanwhile go past
    // the hold.
    if (_faults.holding == operation && !_faults.held) {
        _faults.held = true;
        // The stop signal has a wait of its own; a short poll notices it without tying the two.
        while (!_faults.released && !_stop.IsStopped()) _faultChanged.wait_for(lock, std::chrono::milliseconds(20));
        // Ends the hold in both cases, released or stopped, so later requests are not caught by
        // it.
        _faults.holding.reset();
        if (!_faults.released) {
            Refuse(response, 503, Unavailable, "The server is stopping.");
            return true;
        }
    }
    if (_faults.failing != operation || _faults.failCount <= 0) return false;
    // With a count of 2, the first request leaves 1 and the second leaves 0, which clears the
    // failure. The third runs normally.
    if (--_faults.failCount == 0) _faults.failing.reset();
    Refuse(response, _faults.failStatus, Internal, "Storage fault set by a test.");
    return true;
}

void SocialEndpoint::ApplyReadFaults(std::vector<StorageObjectRow>& rows) {
    std::lock_guard lock(_faultMutex);
    if (_faults.dropKey) {
        // Compares only the key, so rows of different collections or users with that key all
        // disappear from the answer.
        std::erase_if(rows, [&](const StorageObjectRow& row) { return row.Key == *_faults.dropKey; });
        _faults.dropKey.reset();
    }
    if (_faults.reverse) {
        std::reverse(rows.begin(), rows.end());
        _faults.reverse = false;
    }
}

void SocialEndpoint::Register(httplib::Server& server) {
    // One object is shared by all routes; the lambdas hold a plain pointer to it.
    auto routes = std::make_shared<Routes>(*this);
    const std::string p = Prefix;
    routes->Add(server, "GET", p + "/storage", &Routes::ListObjects);
    // Reading, writing and deleting can be made to fail or wait. The listing above names no
    // operation, so those faults pass it by.
    routes->Add(server, "POST", p + "/storage", &Routes::ReadObjects, StorageOperation::Read);
    routes->Add(server, "PUT", p + "/storage", &Routes::WriteObjects, StorageOperation::Write);
    routes->Add(server, "PUT", p + "/storage/delete", &Routes::DeleteObjects, StorageOperation::Delete);
    routes->Add(server, "GET", p + "/notification", &Routes::ListNotifications);
    routes->Add(server, "PUT", p + "/notification/delete", &Routes::DeleteNotifications);
    routes->Add(server, "GET", p + "/group", &Routes::ListGroups);
    routes->Add(server, "POST", p + "/group", &Routes::CreateGroup);
    routes->Add(server, "PUT", p + "/group", &Routes::UpdateGroup);
    routes->Add(server, "POST", p + "/group/delete", &Routes::DeleteGroup);
    routes->Add(server, "POST", p + "/group/join", &Routes::JoinGroup);
    routes->Add(server, "POST", p + "/group/leave", &Routes::LeaveGroup);
    // The five actions share one handler. Each lambda owns its action as a std::string, so
    // GroupUsers compares texts and not pointers.
    for (const char* action : {"add", "ban", "kick", "promote", "demote"})
        routes->Add(server, "POST", p + "/group/" + action,
                    [action = std::string(action)](Routes& r, const std::string& user, const httplib::Request& q,
                                                   httplib::Response& a) { r.GroupUsers(action, user, q, a); });
    routes->Add(server, "GET", p + "/group/user", &Routes::ListGroupUsers);
    routes->Add(server, "GET", p + "/user/group", &Routes::ListUserGroups);
    routes->Add(server, "GET", p + "/leaderboard", &Routes::ListRecords);
    routes->Add(server, "GET", p + "/leaderboard/around", &Routes::ListRecordsAround);
    routes->Add(server, "POST", p + "/leaderboard", &Routes::WriteRecord);
    routes->Add(server, "POST", p + "/leaderboard/delete", &Routes::DeleteRecord);
    routes->Add(server, "GET", p + "/channel", &Routes::ListMessages);
    // Keeps the object alive after this function returns; without it the registered lambdas would
    // point to a destroyed Routes. The endpoint must therefore live as long as the server takes
    // requests.
    _routes = routes;
}

}  // namespace Server
