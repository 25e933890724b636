/*
 * Turns calls about accounts, groups, resource requests, leaderboards, mail, offers, quests and
 * room designs into HTTP requests and typed answers. A typical call checks its arguments, builds a
 * request, adds the query or body, and moves the request into a send. Argument errors travel as
 * exception_ptr values into Req::Fail, so they arrive through the returned task. The calls
 * themselves are plain functions; the coroutines are small helpers that take their inputs by value
 * and reshape an answer once it is there. Everything that touches the request must happen before
 * it is moved.
 */
#include "backend/publisher/PublisherCalls.h"

#include <algorithm>
#include <cctype>

#include "backend/publisher/ClientExtensions.h"
#include "backend/publisher/GalvoraServicesInternal.h"
#include "platform/core/Errors.h"
#include "platform/data/Members.h"
#include "platform/http/HttpClient.h"

namespace Galvora {
namespace {

using Platform::CancellationToken;
using Platform::JsonValue;
using Platform::Task;
using Req = PublisherRequests;

// Empty text counts as blank too, since all_of is true for an empty range. The lambda takes
// unsigned char because isspace is undefined for negative char values, which bytes above 127 can
// be.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Builds the exception without throwing it, so a check can return it as a value and the caller can
// pass it to Req::Fail.
std::exception_ptr ArgumentNull(const char* name) { return std::make_exception_ptr(Platform::ArgumentNullException(name)); }

// Refuses only a list that is absent. An empty list passes and is sent as such, unlike an empty
// string in PublisherRequests::Required.
template <class T>
std::exception_ptr RequiredList(const std::optional<T>& value, const char* name) {
    return value ? nullptr : ArgumentNull(name);
}

// Returns the first check that holds an error, or null when all passed. The list is fully
// evaluated before the loop starts, so each check must be harmless to run even when an earlier one
// failed; the order only decides which error is reported.
std::exception_ptr FirstOf(std::initializer_list<std::exception_ptr> checks) {
    for (const auto& check : checks)
        if (check) return check;
    return nullptr;
}

// For calls that need nothing but a method and a path: no query, no body, and the answer is
// dropped. Callers escape any id before they build the path.
Task<void> SendSimple(LibraryClient client, LibrarySession session, RetryOption retry, HttpMethod method,
                      const std::string& path, CancellationToken token) {
    return Req::SendIgnoringAsync(Req::Create(std::move(client), std::move(session), std::move(retry), method, path), token);
}

// Completes the answer with a figure derived from the amount that was asked for. The task is taken
// by value so that it lives in the coroutine frame while it is awaited.
Task<std::shared_ptr<const ISendRequestedResourceResult>> WithAmount(
    Task<std::optional<SendRequestedResourceResult>> sending, std::int32_t amount) {
    auto result = co_await std::move(sending);
    // No answer becomes a null pointer, so callers must test the result before use.
    if (!result) co_return nullptr;
    // Keeps what was really accepted: with 5 sent and 2 returned, the amount becomes 3.
    result->SetAmount(amount - result->ReturnedAmount());
    co_return std::make_shared<const SendRequestedResourceResult>(std::move(*result));
}

// Runs two requests strictly one after the other. Client, session and retry are held by value
// because the second request is built only after the first has finished, when the calling function
// has long returned.
Task<std::shared_ptr<const IResourceRequestData>> CloseThenRead(Task<void> closing, LibraryClient client,
                                                                 LibrarySession session, RetryOption retry,
                                                                 CancellationToken token) {
    // Awaited first so that the read below sees the state after the close. If the close throws,
    // the read is never started.
    co_await std::move(closing);
    co_return co_await BackendResourceRequestsExtensions::GetResourceRequestAsync(client, session, retry, token);
}

// Moves a config that was read by value into a shared const object, which is the form the
// interface hands out.
Task<std::shared_ptr<const IResourceRequestConfig>> SharedConfig(Task<ResourceRequestConfig> reading) {
    auto config = co_await std::move(reading);
    co_return std::make_shared<const ResourceRequestConfig>(std::move(config));
}

Task<std::optional<std::string>> NoneForNull(Task<std::string> reading) {
    auto text = co_await std::move(reading);
    // A body that is exactly the JSON literal null means there is no config. Any other text, an
    // empty one included, is passed on unchanged.
    if (text == "null") co_return std::nullopt;
    co_return text;
}

// Reduces a list answer to its first entry. TResult has to be a pointer-like type, because an
// empty list is reported as nullptr.
template <class TResult>
Task<TResult> FirstItem(Task<BackendLeaderboardsExtensions::ResponseItems> listing) {
    auto items = co_await std::move(listing);
    // This test must come before front(), which is undefined on an empty container.
    if (items.empty()) co_return nullptr;
    co_return items.front();
}

// Hands the raw JSON text to FetchLettersResult, whose constructor takes over from there. No
// record type is named for the send, unlike in most other calls.
Task<std::shared_ptr<const IFetchLettersResult>> Letters(Task<std::string> reading) {
    auto text = co_await std::move(reading);
    co_return std::make_shared<const FetchLettersResult>(text);
}

// The counterpart of Letters for offers: the whole answer text goes to the FetchOffersResult
// constructor.
Task<std::shared_ptr<const IFetchOffersResult>> Offers(Task<std::string> reading) {
    auto text = co_await std::move(reading);
    co_return std::make_shared<const FetchOffersResult>(text);
}

}  // namespace

void GroupUserModel::Describe(Platform::Members<GroupUserModel>& m) { m.Field("user", &GroupUserModel::User).Field("state", &GroupUserModel::State); }

// The keys are the names used in the JSON, so group_users keeps its underscore although the member
// is GroupUsers. The cursor is what a caller passes back to ListGroupUsersExAsync to go on with
// the listing.
void GroupUserListModel::Describe(Platform::Members<GroupUserListModel>& m) {
    m.Field("group_users", &GroupUserListModel::GroupUsers).Field("cursor", &GroupUserListModel::Cursor);
}

// Brings metadata given as JSON or as text into one form. Without usable content the result
// depends on allowNull: true gives nullopt, so the caller can leave the field unset, and false
// gives an empty object, so there is always something to send.
std::optional<JsonValue> QvxUtils::ConvertToJsonObject(const MetadataValue& value, bool allowNull) {
    const auto& held = value.Value();
    // A value that is already JSON is returned as it stands; the object test below applies to text
    // only.
    if (const auto* json = std::get_if<JsonValue>(&held)) return *json;
    // Blank text does not count as an error. It falls through to the allowNull choice, just like
    // metadata that holds neither JSON nor text.
    if (const auto* text = std::get_if<std::string>(&held); text && !IsBlank(*text)) {
        try {
            auto parsed = Platform::JsonText::Parse(*text);
            // Valid JSON is not enough: "[1,2]" or "5" parses but is refused here. The throw lands
            // in the catch below, so it too reaches the caller as the inner exception of the
            // conversion error.
            if (!parsed.is_object()) throw Platform::FormatException("The text is not a JSON object.");
            return parsed;
        } catch (...) {
            // Gives callers one exception type for both malformed text and text that is no object,
            // and keeps the cause attached.
            throw Platform::FormatException("Failed to convert string to json object.", std::current_exception());
        }
    }
    if (allowNull) return std::nullopt;
    // Built once on first use. The return below copies it, so a caller may change its result
    // without touching the shared object.
    static const JsonValue empty = JsonValue::object();
    return empty;
}

// --- Shared pieces --------------------------------------------------------------------------

std::shared_ptr<ClientSessionHttpRequest> PublisherRequests::Create(LibraryClient client, LibrarySession session,
                                                                   RetryOption retry, HttpMethod method,
                                                                   const std::string& path) {
    // Common start of the session calls. The query and body are left to the caller, who gets a
    // request that has not been sent yet.
    auto request = ClientExtensions::CreateHttpRequest(std::move(client), std::move(session), std::move(retry));
    request->SetMethod(method);
    // The path is set relative to the app key, so callers pass only the part from "/v1/" on. Ids
    // inside it must already be escaped.
    HttpRequestExtensions::SetAppKeyRelativePath(*request, path);
    return request;
}

// Needed for every id that becomes part of a path: a slash or question mark inside an id would
// otherwise change which address is called.
std::string PublisherRequests::Escape(const std::string& text) { return Platform::Http::HttpClient::EscapeUrl(text); }

// Treats an unset value and "" alike as missing. It returns null when the value is fine, which
// lets callers write the check and the early return in one if statement. Text made of spaces
// passes, as only the length is tested.
std::exception_ptr PublisherRequests::Required(const std::optional<std::string>& value, const char* name) {
    return value && !value->empty() ? nullptr : ArgumentNull(name);
}

// Awaits the send and discards what it yields, while an exception from it still reaches the
// caller. The shared pointer is taken by value so that the coroutine frame keeps the request alive
// until the send is over.
Task<void> PublisherRequests::SendIgnoringAsync(std::shared_ptr<IHttpRequest> request, CancellationToken token) {
    auto sending = request->SendAsync(token);
    co_await sending;
}

// --- Account and configuration ---------------------------------------------------------------

Task<void> BackendAccountExtensions::WriteUserMetadataAsync(LibraryClient client, LibrarySession session,
                                                            MetadataValue metadata, RetryOption retry, CancellationToken token) {
    std::optional<JsonValue> body;
    try {
        // With allowNull set to false, absent or blank metadata becomes {} and the body always
        // holds an object. The conversion runs before a request exists, so bad text costs no
        // traffic.
        body = QvxUtils::ConvertToJsonObject(metadata, false);
    } catch (...) {
        // The function is no coroutine, so an exception would leave it directly. Catching it here
        // makes conversion errors arrive through the task, like all other failures of the send.
        return Req::Fail<void>(std::current_exception());
    }
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Put, "/v1/user");
    HttpRequestExtensions::SetBody(*request, body);
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<std::shared_ptr<const IUserPurchaseData>> BackendAccountExtensions::GetUserPurchaseDataAsync(
    LibraryClient client, LibrarySession session, RetryOption retry, CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/user/money");
    // The first template argument is the record that is read from the answer, the second the
    // interface pointer the caller receives. The other typed calls follow the same pattern.
    return HttpRequestExtensions::SendAsync<UserPurchaseDataResponse, std::shared_ptr<const IUserPurchaseData>>(
        std::move(request), token);
}

Task<std::optional<std::string>> BackendGameConfigExtensions::GetCustomGameConfigJsonAsync(LibraryClient client, std::string id,
                                                                                          RetryOption retry,
                                                                                          CancellationToken token) {
    if (auto error = Req::Required(id, "id")) return Req::Fail<std::optional<std::string>>(error);
    // Built from the client alone: custom configs are read without a session. That is why
    // Req::Create, which requires one, is not used here.
    auto request = ClientExtensions::CreateHttpRequest(std::move(client), std::move(retry));
    request->SetMethod(HttpMethod::Get);
    HttpRequestExtensions::SetAppKeyRelativePath(*request, "/v1/game_custom_configs/" + Req::Escape(id));
    // The config is returned as text and not decoded. NoneForNull separates "no such content" (a
    // null body) from a config that is present.
    return NoneForNull(HttpRequestExtensions::SendAndExtractJsonAsync(std::move(request), token));
}

Task<std::shared_ptr<const IApiStorageDeclarationsList>> BackendStorageExtensions::ListUsersStorageDeclarationsAsync(
    LibraryClient client, LibrarySession session, std::int32_t limit, std::optional<std::string> cursor, RetryOption retry,
    CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/storage/keys");
    // The listing is a POST, so the page position travels in the body and not in the query. A
    // missing cursor is sent as "", which keeps the key present on the first page.
    JsonValue body = {{"cursor", cursor.value_or("")}, {"limit", limit}};
    HttpRequestExtensions::SetBody(*request, body);
    return HttpRequestExtensions::SendAsync<ApiStorageDeclarationsList, std::shared_ptr<const IApiStorageDeclarationsList>>(
        std::move(request), token);
}

// --- Groups -----------------------------------------------------------------------------------

Task<std::shared_ptr<const IListUserGroupsResult>> BackendGroupsExtentions::ListUserGroupsExAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> userId, std::optional<GroupUserState> state,
    std::optional<std::int32_t> limit, std::optional<std::string> cursor, RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const IListUserGroupsResult>;
    // The user id must be given; the call does not fall back to the user of the session.
    if (auto error = Req::Required(userId, "userId")) return Req::Fail<Result>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/groups/list");
    request->AddQueryValue("id", userId, true);
    // The enum is sent as its number. Without a state the key is left out altogether.
    if (state) HttpRequestExtensions::AddQueryValue(*request, "state", static_cast<std::int32_t>(*state));
    // A caller who gives no limit gets 50, the same default that ListGroupsExAsync uses.
    HttpRequestExtensions::AddQueryValue(*request, "limit", limit.value_or(50));
    request->AddQueryValue("cursor", cursor, true);
    return HttpRequestExtensions::SendAsync<ListUserGroupsModel, Result>(std::move(request), token);
}

Task<std::shared_ptr<const IListGroupsResult>> BackendGroupsExtentions::ListGroupsExAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> name, std::optional<std::string> subname,
    std::optional<std::string> langTag, std::optional<std::int32_t> size, std::optional<bool> open, std::optional<bool> isFull,
    std::optional<bool> hasFilters, const GroupFiltersQuery* filters, std::optional<std::int32_t> limit,
    std::optional<std::string> cursor, std::optional<bool> checkUsersGroups, std::optional<bool> shuffleGroups,
    RetryOption retry, CancellationToken token) {
    using E = HttpRequestExtensions;
    // No argument is required here, as every one of them only narrows or orders the listing.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/groups");
    request->AddQueryValue("name", name, true).AddQueryValue("subname", subname, true).AddQueryValue("lang_tag", langTag, true);
    E::AddQueryValue(*request, "size", size);
    E::AddQueryValue(*request, "open", open);
    E::AddQueryValue(*request, "is_full", isFull);
    E::AddQueryValue(*request, "check_users_groups", checkUsersGroups);
    E::AddQueryValue(*request, "shuffle_groups", shuffleGroups);
    E::AddQueryValue(*request, "has_filters", hasFilters);
    E::AddQueryValue(*request, "limit", limit.value_or(50));
    request->AddQueryValue("cursor", cursor, true);
    // A null pointer means no filters. The pointer is read before the task is returned, so the
    // caller's query object need not outlive this call.
    if (filters) E::AddQueryValues(*request, "filter_fields", filters->GetSerializedFilters(), true);
    return E::SendAsync<ListGroupsResultModel, std::shared_ptr<const IListGroupsResult>>(std::move(request), token);
}

Task<std::shared_ptr<const IGroup>> BackendGroupsExtentions::CreateGroupExAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> name, std::optional<std::string> description,
    std::optional<std::string> avatarUrl, std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open,
    std::optional<bool> exclusive, MetadataValue metadata, const GroupFiltersModifier* filters, RetryOption retry,
    CancellationToken token) {
    using Result = std::shared_ptr<const IGroup>;
    // The name is the only text that must be present. Description, avatar and language may stay
    // unset and are copied into the model as they are.
    if (auto error = Req::Required(name, "name")) return Req::Fail<Result>(error);
    CreateGroupModel model;
    try {
        // With allowNull set to true, missing metadata stays unset in the model, and is not
        // replaced by an empty object.
        model.Metadata = QvxUtils::ConvertToJsonObject(metadata, true);
    } catch (...) {
        return Req::Fail<Result>(std::current_exception());
    }
    model.Name = name;
    model.Size = size;
    model.Description = description;
    model.AvatarUrl = avatarUrl;
    model.LangTag = langTag;
    model.Open = open;
    model.Exclusive = exclusive;
    // Only the filters to set are taken over. A new group has none to remove, so the modifier's
    // removed filters matter in UpdateGroupExAsync alone.
    if (filters) model.Filters = filters->GetFilters();
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/groups");
    HttpRequestExtensions::SetBody(*request, model);
    return HttpRequestExtensions::SendAsync<GroupModel, Result>(std::move(request), token);
}

Task<void> BackendGroupsExtentions::UpdateGroupExAsync(LibraryClient client, LibrarySession session,
                                                       std::optional<std::string> groupId, std::optional<std::string> name,
                                                       std::optional<std::string> description,
                                                       std::optional<std::string> avatarUrl, std::optional<std::string> langTag,
                                                       std::optional<std::int32_t> size, std::optional<bool> open,
                                                       MetadataValue metadata, const GroupFiltersModifier* filters,
                                                       RetryOption retry, CancellationToken token) {
    // Checked before anything dereferences groupId for the path. The name is optional here, unlike
    // on creation, since an update may leave it alone.
    if (auto error = Req::Required(groupId, "groupId")) return Req::Fail<void>(error);
    UpdateGroupRequestModel model;
    try {
        // Absent metadata stays unset, so an update of, say, the name alone does not carry an
        // empty metadata object. WriteGroupMetadataAsync makes the opposite choice.
        model.Metadata = QvxUtils::ConvertToJsonObject(metadata, true);
    } catch (...) {
        return Req::Fail<void>(std::current_exception());
    }
    model.Name = name;
    model.Description = description;
    model.AvatarUrl = avatarUrl;
    model.LangTag = langTag;
    model.Open = open;
    model.Size = size;
    // Both halves of the modifier are needed: one lists the filters to set, the other those to
    // drop. Without the second, a removed filter would never be mentioned in the request.
    if (filters) {
        model.Filters = filters->GetFilters();
        model.RemoveFilters = filters->GetRemovedFilters();
    }
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Put,
                               "/v1/groups/" + Req::Escape(*groupId));
    HttpRequestExtensions::SetBody(*request, model);
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<void> BackendGroupsExtentions::WriteGroupMetadataAsync(LibraryClient client, LibrarySession session,
                                                            std::optional<std::string> groupId, MetadataValue metadata,
                                                            RetryOption retry, CancellationToken token) {
    if (auto error = Req::Required(groupId, "groupId")) return Req::Fail<void>(error);
    WriteGroupMetadataRequestModel model;
    try {
        // Here absent or blank metadata becomes {}, because writing metadata is the whole purpose
        // of the call and the body must say what to write.
        model.Metadata = QvxUtils::ConvertToJsonObject(metadata, false);
    } catch (...) {
        return Req::Fail<void>(std::current_exception());
    }
    // Same method and path as UpdateGroupExAsync. The two calls differ only in the body model,
    // which carries nothing but metadata here.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Put,
                               "/v1/groups/" + Req::Escape(*groupId));
    HttpRequestExtensions::SetBody(*request, model);
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<void> BackendGroupsExtentions::JoinGroupExclusivelyAsync(LibraryClient client, LibrarySession session,
                                                              std::optional<std::string> groupId, RetryOption retry,
                                                              CancellationToken token) {
    if (auto error = Req::Required(groupId, "groupId")) return Req::Fail<void>(error);
    // The id is escaped before it is joined: for the id g1 the path is /v1/groups/g1/join. The
    // call has no body, as the joining user is not named in it.
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                      "/v1/groups/" + Req::Escape(*groupId) + "/join", token);
}

Task<std::shared_ptr<const GroupUserListModel>> BackendGroupsExtentions::ListGroupUsersExAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> groupId, bool onlyMembers,
    std::optional<std::int32_t> state, std::int32_t limit, std::optional<std::string> cursor, RetryOption retry,
    CancellationToken token) {
    using Result = std::shared_ptr<const GroupUserListModel>;
    if (auto error = Req::Required(groupId, "groupId")) return Req::Fail<Result>(error);
    // The group goes into the path and the paging values into the query. Limit is a plain number
    // without a default, so the caller always decides the page size.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get,
                               "/v1/groups/" + Req::Escape(*groupId) + "/list");
    HttpRequestExtensions::AddQueryValue(*request, "only_members", onlyMembers);
    // The state is a raw number here, not a GroupUserState, so the caller converts an enum value
    // before the call.
    HttpRequestExtensions::AddQueryValue(*request, "state", state);
    HttpRequestExtensions::AddQueryValue(*request, "limit", limit);
    request->AddQueryValue("cursor", cursor, true);
    return HttpRequestExtensions::SendAsync<GroupUserListModel, Result>(std::move(request), true, token);
}

Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> BackendGroupsExtentions::AddGroupUsersExclusivelyAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> groupId,
    std::optional<std::vector<std::string>> userIds, RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const IAddGroupUsersExclusivelyResult>;
    // Both checks run and a missing group is reported first. Passing them is what makes it valid
    // to dereference groupId and userIds below.
    if (auto error = FirstOf({Req::Required(groupId, "groupId"), RequiredList(userIds, "userIds")}))
        return Req::Fail<Result>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                               "/v1/groups/" + Req::Escape(*groupId) + "/add");
    HttpRequestExtensions::SetBody(*request, AddGroupUsersModel(*userIds));
    // The answer is read as a map of strings to strings and wrapped by the lambda. The plain
    // SendAsync form is not used because the map has to go through a constructor.
    return HttpRequestExtensions::SendAsync<std::map<std::string, std::string>, Result>(
        std::move(request), [](std::optional<std::map<std::string, std::string>> values) -> Result {
            // An answer without a map counts as an empty one, so the converter always yields an
            // object and callers can look into it without a null test.
            return std::make_shared<const AddGroupUsersExclusivelyResult>(values.value_or(std::map<std::string, std::string>{}));
        }, token);
}

// Shared body of promote and demote, which differ only in the last part of the path. The verb is
// joined without escaping, so it has to be a fixed word like the two literals passed below.
Task<void> BackendGroupsExtentions::SetStateAsync(const char* verb, LibraryClient client, LibrarySession session,
                                                  std::optional<std::string> groupId, GroupUserState state,
                                                  std::optional<std::vector<std::string>> ids, RetryOption retry,
                                                  CancellationToken token) {
    if (auto error = FirstOf({Req::Required(groupId, "groupId"), RequiredList(ids, "ids")})) return Req::Fail<void>(error);
    // With the group g1 and the verb promote this gives /v1/groups/g1/promote.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                               "/v1/groups/" + Req::Escape(*groupId) + "/" + verb);
    // Reached only with ids present, so the dereference is valid. The list may be empty and is
    // then sent empty.
    HttpRequestExtensions::SetBody(*request, GroupUsersStateModel(state, *ids));
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<void> BackendGroupsExtentions::PromoteGroupUsersAsync(LibraryClient client, LibrarySession session,
                                                           std::optional<std::string> groupId, GroupUserState state,
                                                           std::optional<std::vector<std::string>> ids, RetryOption retry,
                                                           CancellationToken token) {
    // Only the verb is decided here. Argument checks are left to SetStateAsync, so both directions
    // report the same errors in the same order.
    return SetStateAsync("promote", std::move(client), std::move(session), std::move(groupId), state, std::move(ids),
                         std::move(retry), token);
}

Task<void> BackendGroupsExtentions::DemoteGroupUsersAsync(LibraryClient client, LibrarySession session,
                                                          std::optional<std::string> groupId, GroupUserState state,
                                                          std::optional<std::vector<std::string>> ids, RetryOption retry,
                                                          CancellationToken token) {
    // The state is passed on untouched, so the verb in the path alone tells the server which
    // direction is meant.
    return SetStateAsync("demote", std::move(client), std::move(session), std::move(groupId), state, std::move(ids),
                         std::move(retry), token);
}

Task<void> BackendGroupsExtentions::TransferSuperadminRightsAsync(LibraryClient client, LibrarySession session,
                                                                  std::optional<std::string> groupId,
                                                                  std::optional<std::string> userId, RetryOption retry,
                                                                  CancellationToken token) {
    // Both ids are needed: the group ends up in the path, the user in the body.
    if (auto error = FirstOf({Req::Required(groupId, "groupId"), Req::Required(userId, "userId")}))
        return Req::Fail<void>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                               "/v1/groups/" + Req::Escape(*groupId) + "/transfer");
    // The new holder of the rights is named under the key "target", not under a user id key.
    HttpRequestExtensions::SetBody(*request, JsonValue{{"target", *userId}});
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<void> BackendGroupsExtentions::KickGroupUsersExAsync(LibraryClient client, LibrarySession session,
                                                          std::optional<std::string> groupId,
                                                          std::optional<std::vector<std::string>> userIds,
                                                          std::optional<bool> postMoreInfoToChat, RetryOption retry,
                                                          CancellationToken token) {
    if (auto error = FirstOf({Req::Required(groupId, "groupId"), RequiredList(userIds, "userIds")}))
        return Req::Fail<void>(error);
    // Assembled by hand and not through Req::Create, which would set the path relative to the app
    // key.
    auto request = ClientExtensions::CreateHttpRequest(std::move(client), std::move(session), std::move(retry));
    request->SetMethod(HttpMethod::Post);
    // This call uses a full path of its own: version 2 and "group" in the singular. Moving it to
    // the shared helper would change the address.
    request->SetPath("/v2/group/" + Req::Escape(*groupId) + "/kick");
    // The users are listed in the query although the method is POST, and the request has no body.
    // The order of these two additions does not matter, but both must precede the move below.
    HttpRequestExtensions::AddQueryValues(*request, "user_ids", *userIds, true);
    HttpRequestExtensions::AddQueryValue(*request, "with_more_info", postMoreInfoToChat);
    return Req::SendIgnoringAsync(std::move(request), token);
}

// --- Resource requests -------------------------------------------------------------------------

Task<std::shared_ptr<const IResourceRequestConfig>> BackendResourceRequestsExtensions::GetResourceRequestConfigAsync(
    LibraryClient client, RetryOption retry, CancellationToken token) {
    // The config is one of the custom game configs, read under a fixed id and without a session.
    // SharedConfig then turns the value into the shared interface pointer.
    return SharedConfig(BackendGameConfigExtensions::GetCustomGameConfigAsync<ResourceRequestConfig>(
        std::move(client), "lives_config", std::move(retry), token));
}

Task<std::shared_ptr<const IResourceRequestData>> BackendResourceRequestsExtensions::GetResourceRequestAsync(
    LibraryClient client, LibrarySession session, RetryOption retry, CancellationToken token) {
    // A plain read of the current state. CloseThenRead calls this method for its second step, so a
    // change here also affects what closing returns.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/lives");
    return HttpRequestExtensions::SendAsync<ResourceRequestData, std::shared_ptr<const IResourceRequestData>>(
        std::move(request), token);
}

Task<std::shared_ptr<const IResourceRequestData>> BackendResourceRequestsExtensions::CreateResourceRequestAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> channelId, std::optional<std::string> resourceId,
    RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const IResourceRequestData>;
    // The channel is checked before the resource, so with both missing the error names channelId.
    if (auto error = FirstOf({Req::Required(channelId, "channelId"), Req::Required(resourceId, "resourceId")}))
        return Req::Fail<Result>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/lives/request");
    // The resource id is sent under the key "itemKey", while the channel keeps its name.
    HttpRequestExtensions::SetBody(*request, JsonValue{{"channelId", *channelId}, {"itemKey", *resourceId}});
    return HttpRequestExtensions::SendAsync<ResourceRequestData, Result>(std::move(request), token);
}

Task<std::shared_ptr<const IResourceRequestData>> BackendResourceRequestsExtensions::CreateResourceRequestAsync(
    LibraryClient client, LibrarySession session, LibraryChannel channel, std::optional<std::string> resourceId,
    RetryOption retry, CancellationToken token) {
    // Has to come before channel->Id is read, as a null channel would be dereferenced otherwise.
    // The error names the channel and not its id.
    if (!channel) return Req::Fail<std::shared_ptr<const IResourceRequestData>>(ArgumentNull("channel"));
    // Wrapping the id in std::optional selects the overload that takes a channel id, which does
    // the remaining checks and the sending.
    return CreateResourceRequestAsync(std::move(client), std::move(session), std::optional(channel->Id),
                                      std::move(resourceId), std::move(retry), token);
}

Task<std::shared_ptr<const IResourceRequestData>> BackendResourceRequestsExtensions::CloseResourceRequestAsync(
    LibraryClient client, LibrarySession session, RetryOption retry, CancellationToken token) {
    // Client, session and retry are copied here, not moved, because the next line needs them again
    // for the read. Moving them now would leave the second request with emptied handles.
    auto closing = SendSimple(client, session, retry, HttpMethod::Post, "/v1/lives/remove", token);
    // The answer to the close is dropped, and the caller gets the state read afterwards.
    return CloseThenRead(std::move(closing), std::move(client), std::move(session), std::move(retry), token);
}

Task<std::shared_ptr<const ISendRequestedResourceResult>> BackendResourceRequestsExtensions::SendRequestedResourceAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> channelId, std::optional<std::string> resourceId,
    std::int32_t amount, std::optional<std::string> recipientUserId, RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const ISendRequestedResourceResult>;
    // Arguments are checked before the amount, so a missing recipient is an error even when the
    // amount is 0.
    if (auto error = FirstOf({Req::Required(channelId, "channelId"), Req::Required(resourceId, "resourceId"),
                              Req::Required(recipientUserId, "recipientUserId")}))
        return Req::Fail<Result>(error);
    // Nothing to send: an amount of 0 or less ends in a finished task with a null result and no
    // request. The same null stands for an answer without content, so it does not tell the two
    // cases apart.
    if (amount < 1) return Platform::FromResult(Result());
    // The values are given by position, so their order must match the order of the model's fields:
    // channel, resource, amount, recipient.
    SendRequestedResourcesModel model{*channelId, *resourceId, amount, *recipientUserId};
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/lives/response");
    HttpRequestExtensions::SetBody(*request, model);
    // The amount is passed along a second time because the final figure is worked out from the
    // answer: 5 asked for with 2 returned gives 3.
    return WithAmount(HttpRequestExtensions::SendAsync<SendRequestedResourceResult>(std::move(request), token), amount);
}

Task<std::shared_ptr<const ISendRequestedResourceResult>> BackendResourceRequestsExtensions::SendRequestedResourceAsync(
    LibraryClient client, LibrarySession session, LibraryChannel channel, std::optional<std::string> resourceId,
    std::int32_t amount, std::optional<std::string> recipientUserId, RetryOption retry, CancellationToken token) {
    // Tested first for the same reason as in the channel overload of CreateResourceRequestAsync:
    // the next statement reads channel->Id.
    if (!channel) return Req::Fail<std::shared_ptr<const ISendRequestedResourceResult>>(ArgumentNull("channel"));
    return SendRequestedResourceAsync(std::move(client), std::move(session), std::optional(channel->Id),
                                      std::move(resourceId), amount, std::move(recipientUserId), std::move(retry), token);
}

// --- Leaderboards ---------------------------------------------------------------------------

Task<BackendLeaderboardsExtensions::Leaderboards> BackendLeaderboardsExtensions::ListLeaderboardsAsync(
    LibraryClient client, LibrarySession session, RetryOption retry, CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/leaderboards/list");
    // The list arrives inside a LeaderboardsResponse record. The lambda takes it out and lets
    // ModelCast turn the models into the type the caller sees; without a response it passes
    // nullopt to the cast.
    return HttpRequestExtensions::SendAsync<LeaderboardsResponse, Leaderboards>(
        std::move(request), [](std::optional<LeaderboardsResponse> response) {
            return ModelCast<Leaderboards>::From(response ? std::optional(std::move(response->Leaderboards)) : std::nullopt);
        }, token);
}

Task<std::shared_ptr<const IResult<BackendLeaderboardsExtensions::Leaderboards>>>
BackendLeaderboardsExtensions::ListLeaderboardsAsync(LibraryClient client, LibrarySession session,
                                                     std::optional<std::string> etag, RetryOption /*retry*/,
                                                     CancellationToken token) {
    // The static leaderboard calls use the alternative request, built from client and session
    // only. Method and path are therefore set here one by one.
    auto request = ClientExtensions::CreateAlternativeHttpRequest(std::move(client), std::move(session));
    request->SetMethod(HttpMethod::Get);
    HttpRequestExtensions::SetAppKeyRelativePath(*request, "/v1/static/leaderboards");
    // The etag of an earlier answer goes out as If-None-Match, which in HTTP lets a server reply
    // that nothing has changed and leave the body out. This is why the return type is an IResult
    // around the list and not the bare list.
    HttpRequestExtensions::SetIfNoneMatch(*request, etag);
    return HttpRequestExtensions::SendAndExtractResultAsync<std::vector<LeaderboardModel>, Leaderboards>(std::move(request),
                                                                                                        token);
}

Task<BackendLeaderboardsExtensions::ResponseItems> BackendLeaderboardsExtensions::ListLeaderboardsAsync(
    LibraryClient client, LibrarySession session, std::optional<std::vector<LeaderboardRequestItem>> items,
    RetryOption /*retry*/, CancellationToken token) {
    // Only an absent list is refused. An empty one is sent and leaves it to the server what to
    // answer.
    if (!items) return Req::Fail<ResponseItems>(ArgumentNull("items"));
    auto request = ClientExtensions::CreateAlternativeHttpRequest(std::move(client), std::move(session));
    request->SetMethod(HttpMethod::Post);
    HttpRequestExtensions::SetAppKeyRelativePath(*request, "/v1/static/leaderboards/by_names");
    // Writing the items into the body can throw, and the function is no coroutine. The catch turns
    // such an error into a failed task, so callers have a single place to handle it.
    try {
        HttpRequestExtensions::SetBody(*request, *items);
    } catch (...) {
        return Req::Fail<ResponseItems>(std::current_exception());
    }
    return HttpRequestExtensions::SendAsync<std::vector<LeaderboardResponseModel>, ResponseItems>(std::move(request), token);
}

Task<std::shared_ptr<const ILeaderboardResponseItem>> BackendLeaderboardsExtensions::ListLeaderboardsAsync(
    LibraryClient client, LibrarySession session, std::optional<LeaderboardRequestItem> item, RetryOption retry,
    CancellationToken token) {
    using Result = std::shared_ptr<const ILeaderboardResponseItem>;
    // Tested here because the item is dereferenced to build the list below.
    if (!item) return Req::Fail<Result>(ArgumentNull("item"));
    // Asks for a list of one and takes the first entry of the answer, or null when the list comes
    // back empty. The optional around the vector selects the list overload.
    return FirstItem<Result>(ListLeaderboardsAsync(std::move(client), std::move(session),
                                                   std::optional(std::vector<LeaderboardRequestItem>{std::move(*item)}),
                                                   std::move(retry), token));
}

Task<std::shared_ptr<const ILeaderboardResponseItem>> BackendLeaderboardsExtensions::ListLeaderboardsAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> leaderboardName, std::optional<std::string> eTag,
    RetryOption retry, CancellationToken token) {
    // Only the name is required. The etag may be unset and is moved into the request item as it
    // is.
    if (auto error = Req::Required(leaderboardName, "leaderboardName"))
        return Req::Fail<std::shared_ptr<const ILeaderboardResponseItem>>(error);
    // Builds a single item and passes it to the item overload, which in turn uses the list
    // overload. All three ways of asking therefore end in the same by_names request.
    return ListLeaderboardsAsync(std::move(client), std::move(session),
                                 std::optional(LeaderboardRequestItem(*leaderboardName, std::move(eTag))), std::move(retry),
                                 token);
}

Task<void> BackendLeaderboardsExtensions::JoinLeaderboardAsync(LibraryClient client, LibrarySession session,
                                                               std::optional<std::string> name, RetryOption retry,
                                                               CancellationToken token) {
    if (auto error = Req::Required(name, "name")) return Req::Fail<void>(error);
    // The name serves as the id in the path and is escaped for that reason.
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                      "/v1/leaderboards/" + Req::Escape(*name) + "/join", token);
}

Task<std::shared_ptr<const ILeaderboardAndOwnerState>> BackendLeaderboardsExtensions::GetLeaderboardAndOwnerStateAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> name, RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const ILeaderboardAndOwnerState>;
    if (auto error = Req::Required(name, "name")) return Req::Fail<Result>(error);
    // Leaderboard and owner state come in one answer. The owner is not an argument; only the
    // leaderboard is named.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get,
                               "/v1/leaderboards/" + Req::Escape(*name) + "/owner_state");
    return HttpRequestExtensions::SendAsync<LeaderboardAndOwnerState, Result>(std::move(request), token);
}

Task<void> BackendLeaderboardsExtensions::DBG_WriteLeaderboardAsync(LibraryClient client, LibrarySession session,
                                                                    std::optional<std::string> leaderboardId,
                                                                    std::optional<std::string> ownerId, std::int32_t score,
                                                                    std::optional<std::int32_t> subscore, RetryOption retry,
                                                                    CancellationToken token) {
    // Both ids are dereferenced below, the leaderboard's for the path and the owner's for the
    // body.
    if (auto error = FirstOf({Req::Required(leaderboardId, "leaderboardId"), Req::Required(ownerId, "ownerId")}))
        return Req::Fail<void>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                               "/v1/leaderboards/" + Req::Escape(*leaderboardId));
    // The "id" in the body is the owner, as the leaderboard is already in the path. Score and
    // subscore are sent as text: 120 becomes "120", and a missing subscore becomes "0".
    HttpRequestExtensions::SetBody(*request, JsonValue{{"id", *ownerId},
                                                       {"score", std::to_string(score)},
                                                       {"subscore", std::to_string(subscore.value_or(0))}});
    return Req::SendIgnoringAsync(std::move(request), token);
}

// --- Mail and offers ------------------------------------------------------------------------

Task<std::shared_ptr<const IFetchLettersResult>> BackendMailExtensions::FetchLettersAsync(
    LibraryClient client, LibrarySession session, std::optional<std::vector<std::int32_t>> versions,
    std::optional<bool> useDefaultLang, RetryOption retry, CancellationToken token) {
    // An empty list of versions is accepted; only an absent one is an error.
    if (!versions) return Req::Fail<std::shared_ptr<const IFetchLettersResult>>(ArgumentNull("versions"));
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/mails/list");
    // The versions are added twice, under "version" and under "versions". Both keys carry the same
    // list, so a change to one belongs in the other as well.
    HttpRequestExtensions::AddQueryValues(*request, "version", *versions);
    HttpRequestExtensions::AddQueryValues(*request, "versions", *versions);
    HttpRequestExtensions::AddQueryValue(*request, "force_locale", useDefaultLang);
    // The answer is fetched as text because Letters builds the result from the raw JSON.
    return Letters(HttpRequestExtensions::SendAndExtractJsonAsync(std::move(request), token));
}

Task<void> BackendMailExtensions::ReadLetterAsync(LibraryClient client, LibrarySession session, std::optional<std::string> id,
                                                  RetryOption retry, CancellationToken token) {
    if (auto error = Req::Required(id, "id")) return Req::Fail<void>(error);
    // Marks the letter by its path alone: for the id 7 this is /v1/mails/7/read. Reading and
    // claiming are separate calls, so this one does not claim anything.
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Put,
                      "/v1/mails/" + Req::Escape(*id) + "/read", token);
}

Task<void> BackendMailExtensions::ClaimLetterAsync(LibraryClient client, LibrarySession session, std::optional<std::string> id,
                                                   RetryOption retry, CancellationToken token) {
    if (auto error = Req::Required(id, "id")) return Req::Fail<void>(error);
    // Differs from ReadLetterAsync only in the last word of the path, which is "claimed" and not
    // "claim".
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Put,
                      "/v1/mails/" + Req::Escape(*id) + "/claimed", token);
}

Task<void> BackendMailExtensions::ResetDevLettersAsync(LibraryClient client, LibrarySession session, RetryOption retry,
                                                       CancellationToken token) {
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/mails/reset", token);
}

Task<std::shared_ptr<const IFetchOffersResult>> BackendOffersExtensions::FetchOffersAsync(
    LibraryClient client, LibrarySession session, std::optional<std::vector<std::int32_t>> versions,
    std::optional<std::string> abGroup, RetryOption retry, CancellationToken token) {
    if (!versions) return Req::Fail<std::shared_ptr<const IFetchOffersResult>>(ArgumentNull("versions"));
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/offers/generate");
    // Offers take the versions under the single key "version", unlike letters, which send two.
    HttpRequestExtensions::AddQueryValues(*request, "version", *versions);
    // The device values come from the process-wide services object and not from the arguments, so
    // two callers with equal arguments send the same identity.
    const auto& identity = GalvoraServicesInternal::Instance();
    // Leaves out keys whose value is unset or empty, so the query does not carry blank entries.
    // The lambda captures request by reference and may only be called before request is moved into
    // the send below.
    auto addWhenSet = [&](const char* key, const std::optional<std::string>& value) {
        if (value && !value->empty()) request->AddQueryValue(key, value, true);
    };
    addWhenSet("deviceId", identity.DeviceId());
    addWhenSet("idfa", identity.Idfa());
    addWhenSet("abGroup", abGroup);
    return Offers(HttpRequestExtensions::SendAndExtractJsonAsync(std::move(request), token));
}

Task<void> BackendOffersExtensions::ResetDevOffersAsync(LibraryClient client, LibrarySession session, RetryOption retry,
                                                        CancellationToken token) {
    return SendSimple(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/offers/reset", token);
}

// --- Quests -----------------------------------------------------------------------------------

std::exception_ptr BackendQuestsExtensions::AddSubjectQuery(IHttpRequest& request, const std::optional<std::string>& subjectId,
                                                            const std::optional<std::string>& profileId) {
    // Both ids are checked before either is added, so on an error the query is left as it was. The
    // error is returned, and null means that both values were added.
    if (auto error = FirstOf({Req::Required(subjectId, "subjectId"), Req::Required(profileId, "profileId")})) return error;
    request.AddQueryValue("subject_id", subjectId, true).AddQueryValue("profile_id", profileId, true);
    return nullptr;
}

// Builds the POST shared by the calls on a single quest. The outcome has two parts: on success the
// request with error set to null, otherwise a null request with the error filled in. Callers must
// look at error first.
std::shared_ptr<ClientSessionHttpRequest> BackendQuestsExtensions::QuestRequest(
    LibraryClient client, LibrarySession session, RetryOption retry, const std::string& path,
    const std::optional<std::string>& questId, const std::optional<std::string>& subjectId,
    const std::optional<std::string>& profileId, std::exception_ptr& error) {
    error = FirstOf({Req::Required(questId, "questId"), Req::Required(subjectId, "subjectId"),
                     Req::Required(profileId, "profileId")});
    // Returning here keeps the dereferences in the body below valid.
    if (error) return nullptr;
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, path);
    HttpRequestExtensions::SetBody(*request,
                                   JsonValue{{"quest_id", *questId}, {"subject_id", *subjectId}, {"profile_id", *profileId}});
    return request;
}

Task<ReadOnlyList<IQuestsProfile>> BackendQuestsExtensions::ListQuestsProfilesAsync(LibraryClient client, LibrarySession session,
                                                                                     RetryOption retry, CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/quests/profiles");
    // The answer is a bare JSON list, read as a vector of QuestsProfile and handed out as a
    // read-only list of the interface.
    return HttpRequestExtensions::SendAsync<std::vector<QuestsProfile>, ReadOnlyList<IQuestsProfile>>(std::move(request), token);
}

Task<std::shared_ptr<const IQuestsInfo>> BackendQuestsExtensions::GetQuestsInfoAsync(LibraryClient client, LibrarySession session,
                                                                                     std::optional<std::string> subjectId,
                                                                                     std::optional<std::string> profileId,
                                                                                     RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const IQuestsInfo>;
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/quests/info");
    // The request already exists at this point because the ids are written straight into its
    // query. On an error it is simply released without being sent.
    if (auto error = AddSubjectQuery(*request, subjectId, profileId)) return Req::Fail<Result>(error);
    return HttpRequestExtensions::SendAsync<QuestsInfoModel, Result>(std::move(request), token);
}

namespace {
// Connects QuestRequest to the send for the calls that want no answer. The path may be a temporary
// string: it is used before this function returns and is not kept by a coroutine.
Task<void> QuestCall(const std::string& path, LibraryClient client, LibrarySession session, std::optional<std::string> questId,
                     std::optional<std::string> subjectId, std::optional<std::string> profileId, RetryOption retry,
                     CancellationToken token) {
    std::exception_ptr error;
    auto request = BackendQuestsExtensions::QuestRequest(std::move(client), std::move(session), std::move(retry), path,
                                                         questId, subjectId, profileId, error);
    // Has to be tested before the send, since request is null whenever error is set.
    if (error) return Req::Fail<void>(error);
    return Req::SendIgnoringAsync(std::move(request), token);
}
}  // namespace

Task<void> BackendQuestsExtensions::ResetQuestTimerAsync(LibraryClient client, LibrarySession session,
                                                         std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                         std::optional<std::string> profileId, RetryOption retry,
                                                         CancellationToken token) {
    // Reset, decline and complete differ only in this path. The checks for the three ids are made
    // in QuestRequest, in the order quest, subject, profile.
    return QuestCall("/v1/quests/reset", std::move(client), std::move(session), std::move(questId), std::move(subjectId),
                     std::move(profileId), std::move(retry), token);
}

Task<void> BackendQuestsExtensions::DeclineQuestAsync(LibraryClient client, LibrarySession session,
                                                      std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                      std::optional<std::string> profileId, RetryOption retry,
                                                      CancellationToken token) {
    return QuestCall("/v1/quests/decline", std::move(client), std::move(session), std::move(questId), std::move(subjectId),
                     std::move(profileId), std::move(retry), token);
}

Task<void> BackendQuestsExtensions::CompleteQuestAsync(LibraryClient client, LibrarySession session,
                                                       std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                       std::optional<std::string> profileId, RetryOption retry,
                                                       CancellationToken token) {
    return QuestCall("/v1/quests/complete", std::move(client), std::move(session), std::move(questId), std::move(subjectId),
                     std::move(profileId), std::move(retry), token);
}

Task<void> BackendQuestsExtensions::Dev_RemoveAllQuestsSinceLastReset(LibraryClient client, LibrarySession session,
                                                                      std::optional<std::string> subjectId,
                                                                      std::optional<std::string> profileId,
                                                                      RetryOption retry, CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Delete,
                               "/v1/quests/remove/last");
    // Subject and profile go into the query of the DELETE request, and no body is set. As in
    // GetQuestsInfoAsync, a missing id drops the request unsent.
    if (auto error = AddSubjectQuery(*request, subjectId, profileId)) return Req::Fail<void>(error);
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<void> BackendQuestsExtensions::Dev_MoveAllQuestsToPast(LibraryClient client, LibrarySession session,
                                                            std::int32_t periodInHours, RetryOption retry,
                                                            CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/quests/time/shift");
    // The hours are wrapped in a record so that its codec decides the key in the body. No range is
    // applied here, and the number goes out as given.
    PeriodModel period;
    period.Hours = periodInHours;
    HttpRequestExtensions::SetBody(*request, period);
    return Req::SendIgnoringAsync(std::move(request), token);
}

// --- Room designs -----------------------------------------------------------------------------

Task<std::shared_ptr<const ICreateRoomDesignResult>> BackendRoomDesignsExtensions::CreateRoomDesignAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> roomId, std::string username,
    std::int32_t avatarId, std::optional<std::string> data, RetryOption retry, CancellationToken token) {
    using Result = std::shared_ptr<const ICreateRoomDesignResult>;
    // Room and data must be present and not empty. The username is a plain string and is not
    // checked, so an empty one is sent as it is.
    if (auto error = FirstOf({Req::Required(roomId, "roomId"), Req::Required(data, "data")})) return Req::Fail<Result>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post, "/v1/room_design");
    HttpRequestExtensions::SetBody(*request, CreateRoomDesignRequestModel(*roomId, std::move(username), avatarId, *data));
    // Extract is passed as the converter from the answer record to the result, so any change to
    // what callers receive belongs there.
    return HttpRequestExtensions::SendAsync<CreateRoomDesignResultModel, Result>(std::move(request),
                                                                                 &CreateRoomDesignResultModel::Extract, token);
}

Task<void> BackendRoomDesignsExtensions::VoteForRoomDesignAsync(LibraryClient client, LibrarySession session,
                                                                std::vector<RoomDesignVote> votes, RetryOption retry,
                                                                CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Post,
                               "/v1/room_design/submit");
    // The votes are sent as one list in a single request. The list is not optional, so there is
    // nothing to check, and an empty list is sent too.
    HttpRequestExtensions::SetBody(*request, votes);
    return Req::SendIgnoringAsync(std::move(request), token);
}

Task<BackendRoomDesignsExtensions::Designs> BackendRoomDesignsExtensions::GetRoomDesignsForVotingAsync(
    LibraryClient client, LibrarySession session, std::int32_t count, std::vector<std::string> excludeDesignIds,
    RetryOption retry, CancellationToken token) {
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/room_design/voting");
    // Count and exclusions go into the query because this is a GET. The excluded ids let a caller
    // keep designs it already has out of the next batch.
    HttpRequestExtensions::AddQueryValue(*request, "count", count);
    HttpRequestExtensions::AddQueryValues(*request, "exclude", excludeDesignIds, true);
    return HttpRequestExtensions::SendAsync<std::vector<RoomDesignRecord>, Designs>(std::move(request), token);
}

Task<BackendRoomDesignsExtensions::Designs> BackendRoomDesignsExtensions::GetRoomDesignsAsync(
    LibraryClient client, LibrarySession session, std::vector<std::string> designIds, RetryOption retry,
    CancellationToken token) {
    // Same path as CreateRoomDesignAsync; the method alone tells reading from creating.
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get, "/v1/room_design");
    HttpRequestExtensions::AddQueryValues(*request, "design_ids", designIds, true);
    return HttpRequestExtensions::SendAsync<std::vector<RoomDesignRecord>, Designs>(std::move(request), token);
}

Task<BackendRoomDesignsExtensions::Designs> BackendRoomDesignsExtensions::GetRoomDesignsLeaderboardAsync(
    LibraryClient client, LibrarySession session, std::optional<std::string> roomId, std::int32_t count,
    std::vector<std::string> excludeDesignIds, RetryOption retry, CancellationToken token) {
    // The ranking belongs to one room, hence the required id, while GetRoomDesignsForVotingAsync
    // takes no room at all.
    if (auto error = Req::Required(roomId, "roomId")) return Req::Fail<Designs>(error);
    auto request = Req::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get,
                               "/v1/room_design/leaderboard");
    // The room id goes into the query and not into the path, so it is not passed through
    // Req::Escape here.
    request->AddQueryValue("room_id", roomId, true);
    HttpRequestExtensions::AddQueryValue(*request, "count", count);
    HttpRequestExtensions::AddQueryValues(*request, "exclude", excludeDesignIds, true);
    return HttpRequestExtensions::SendAsync<std::vector<RoomDesignRecord>, Designs>(std::move(request), token);
}

}  // namespace Galvora

// The codecs stand outside the namespace, hence the full names. They belong to the two Describe
// methods above, and the listing in ListGroupUsersExAsync is read through the second one.
PLATFORM_RECORD_CODEC(Galvora::GroupUserModel);
PLATFORM_RECORD_CODEC(Galvora::GroupUserListModel);
