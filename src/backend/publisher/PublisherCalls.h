/*
 * Turns typed arguments into HTTP requests and their answers into records, through classes of
 * static functions that keep no state between calls. Where the bodies are inline, the path is the
 * same: create the request, add the query or body while checking the arguments, then either return
 * an already failed task or move the request into HttpRequestExtensions::SendAsync. That send is
 * told two types, the model to decode and the read-only interface list to hand out. The templates
 * live here because their record types are chosen by the caller. Metadata travels as
 * MetadataValue, which keeps absence, text and JSON apart until it is converted.
 */
#pragma once
// The publisher's REST calls on a library client, by family: each builds one request under the
// application key's path, sends it with the session's bearer token (the game configuration
// without one) and decodes the answer into its record. Missing arguments end the call with
// ArgumentNullException naming them before anything is sent; every text placed in a path or a
// query is escaped as URI data (RFC 3986). Failures of the send pass through unchanged. Each call
// takes an optional retry configuration and token last. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "backend/publisher/AccountRecords.h"
#include "backend/publisher/FetchResults.h"
#include "backend/publisher/GroupFilters.h"
#include "backend/publisher/GroupRecords.h"
#include "backend/publisher/HttpRequestBase.h"
#include "backend/publisher/HttpRequestExtensions.h"
#include "backend/publisher/LeaderboardRecords.h"
#include "backend/publisher/QuestRecords.h"
#include "backend/publisher/ResourceRequestRecords.h"
#include "backend/publisher/RoomDesignRecords.h"
#include "backend/publisher/StorageRecords.h"
#include "platform/data/RecordSerializer.h"
#include "platform/gamebackend/Socket.h"

namespace Galvora {

using RetryOption = std::optional<Platform::GameBackend::RetryConfiguration>;
/// A joined chat channel of the library's socket.
using LibraryChannel = std::shared_ptr<const Platform::GameBackend::Channel>;

/// A caller's metadata: none, a JSON text, or a JSON value (a record as its JSON).
class MetadataValue {
public:
    // Leaves the variant on its first alternative, std::monostate, which stands for no metadata.
    MetadataValue() = default;
    // Lets a caller pass std::nullopt for no metadata. This is not the same state as an empty
    // text, which is stored as a std::string of length 0.
    MetadataValue(std::nullopt_t) {}
    // The text is stored unparsed, so malformed JSON is not noticed here but only when the value
    // is converted.
    MetadataValue(std::string text) : _value(std::move(text)) {}
    // Needed for string literals: going from const char* to std::string to MetadataValue would
    // take two user-defined conversions, and the language applies at most one implicitly. The
    // pointer must not be null, since a std::string cannot be built from a null pointer.
    MetadataValue(const char* text) : _value(std::string(text)) {}
    MetadataValue(Platform::JsonValue value) : _value(std::move(value)) {}
    // For records, which have no converting constructor of their own. Being a named function, it
    // makes the serialisation visible at the call, while texts and JSON values convert implicitly.
    template <class TRecord>
    static MetadataValue Of(const TRecord& record) {
        // Goes through text: the record is written as JSON and parsed back, so the variant ends up
        // holding a JSON value rather than a string. Large records pay for both steps.
        return MetadataValue(Platform::JsonText::Parse(Platform::RecordSerializer::ToJson(record)));
    }
    // Refers to the member itself, so the reference must not outlive this object; take care with
    // temporaries such as the result of Of.
    const std::variant<std::monostate, std::string, Platform::JsonValue>& Value() const { return _value; }

private:
    // The order matters: std::monostate has to stay first, because a default-constructed variant
    // takes its first alternative and two of the constructors rely on that to mean none.
    std::variant<std::monostate, std::string, Platform::JsonValue> _value;
};

// Brings the three states of MetadataValue down to one optional JSON value. An empty optional and
// an optional holding a JSON null are different results, so test the optional itself before using
// what it holds.
class QvxUtils {
public:
    /// A JSON value unchanged; a text that is not blank parsed as a JSON object (FormatException
    /// "Failed to convert string to json object." with the parse error inside otherwise); none,
    /// an empty or a blank text: none when `allowNull`, else an empty object.
    static std::optional<Platform::JsonValue> ConvertToJsonObject(const MetadataValue& value, bool allowNull);
};

/// One group-user of a group's listing, as the server sends it.
struct GroupUserModel {
    // Kept as raw JSON, not decoded into a user record, so whoever reads the listing has to pick
    // the fields out.
    Platform::JsonValue User;
    // A plain integer rather than GroupUserState, so it can hold a number the enum does not name;
    // check the range before casting. The initialiser gives a newly built record a defined value.
    std::int32_t State = 0;
    // Describes the record's fields for its codec, so a field added to the struct needs attention
    // here too.
    static void Describe(Platform::Members<GroupUserModel>& m);
};
/// A page of a group's users.
struct GroupUserListModel {
    std::vector<GroupUserModel> GroupUsers;
    // A plain string, so the lack of a cursor can only show as empty text. ListGroupUsersExAsync
    // takes an optional: handing an empty Cursor straight to it gives an optional that holds "",
    // not std::nullopt, so test for empty before asking for another page.
    std::string Cursor;
    static void Describe(Platform::Members<GroupUserListModel>& m);
};

/// Pieces every family shares.
class PublisherRequests {
public:
    /// A session request (bearer token) with the method and the path under the application key.
    static std::shared_ptr<ClientSessionHttpRequest> Create(LibraryClient client, LibrarySession session, RetryOption retry,
                                                           HttpMethod method, const std::string& path);
    /// The text escaped as URI data.
    static std::string Escape(const std::string& text);
    /// Null when the text is there and not empty, else ArgumentNullException naming it.
    static std::exception_ptr Required(const std::optional<std::string>& value, const char* name);
    // Turns a failed argument check into a task, so that the error reaches the caller where the
    // task is awaited and not as a throw from the call itself. T appears only in the return type
    // and has to be written out, as in Fail<ReadOnlyList<I>>(error).
    template <class T>
    static Platform::Task<T> Fail(std::exception_ptr error) {
        // The pointer must hold an exception; the quest helpers below test it before coming here,
        // since a null pointer is their sign of success.
        return Platform::Task<T>::FromException(std::move(error));
    }
    // For calls whose answer has no record: the task reports completion or failure and gives no
    // access to the content. It accepts the request by its base interface, so requests with and
    // without a session both fit.
    static Platform::Task<void> SendIgnoringAsync(std::shared_ptr<IHttpRequest> request, Platform::CancellationToken token);
};

// Account calls, one writing and one reading. Both take the session by value, and its user is the
// only one they can name: there is no user id among the arguments.
class BackendAccountExtensions {
public:
    // A literal, a std::string, a JSON value or std::nullopt can be passed directly as metadata; a
    // record first goes through MetadataValue::Of.
    static Platform::Task<void> WriteUserMetadataAsync(LibraryClient client, LibrarySession session, MetadataValue metadata,
                                                       RetryOption retry = {}, Platform::CancellationToken token = {});
    // The result is a shared pointer to a const interface, a form many calls here use: the record
    // can be handed around without copying, but not changed through the pointer.
    static Platform::Task<std::shared_ptr<const IUserPurchaseData>> GetUserPurchaseDataAsync(
        LibraryClient client, LibrarySession session, RetryOption retry = {}, Platform::CancellationToken token = {});
};

// Reads configuration in two layers: one call gives the raw text, the other decodes that text into
// T. The typed layer folds several cases into T's default, so use the text call when a missing
// configuration must be told apart from one that equals the default.
class BackendGameConfigExtensions {
public:
    /// The content as sent; the text "null" gives none. No session.
    static Platform::Task<std::optional<std::string>> GetCustomGameConfigJsonAsync(LibraryClient client, std::string id,
                                                                                   RetryOption retry = {},
                                                                                   Platform::CancellationToken token = {});
    /// T's default for none or an empty answer, else the content decoded into T.
    template <class T>
    static Platform::Task<T> GetCustomGameConfigAsync(LibraryClient client, std::string id, RetryOption retry = {},
                                                      Platform::CancellationToken token = {}) {
        // Not a coroutine itself: it starts the read and hands the task to Decode, which does the
        // waiting. T cannot be deduced from the arguments, so the caller names it.
        return Decode<T>(GetCustomGameConfigJsonAsync(std::move(client), std::move(id), std::move(retry), token));
    }

private:
    // Takes the task by value so that the coroutine's frame owns it across the suspension; a
    // reference could dangle once the caller's full expression ends. Traced: a content of "null"
    // is read as no text and gives T{}, an empty content also gives T{}, and other text goes to
    // the deserialiser.
    template <class T>
    static Platform::Task<T> Decode(Platform::Task<std::optional<std::string>> reading) {
        // A failed read throws again at this co_await, so a failed send ends the returned task
        // with that error and is not mistaken for an absent configuration.
        auto text = co_await std::move(reading);
        // The optional is tested first because calling empty() through an optional without a value
        // is undefined. T must be default-constructible for this return.
        if (!text || text->empty()) co_return T{};
        auto value = BackendApiUtils::DeserializeObject<T>(*text);
        // A decode that yields nothing also falls back to the default. The value is moved out,
        // since the local is finished with and a large configuration need not be copied.
        co_return value ? std::move(*value) : T{};
    }
};

class BackendStorageExtensions {
public:
    // The limit is a plain integer and the cursor an optional, and neither has a default: a caller
    // without a cursor passes std::nullopt explicitly.
    static Platform::Task<std::shared_ptr<const IApiStorageDeclarationsList>> ListUsersStorageDeclarationsAsync(
        LibraryClient client, LibrarySession session, std::int32_t limit, std::optional<std::string> cursor,
        RetryOption retry = {}, Platform::CancellationToken token = {});
};

// Group calls lean on std::optional so that "not given" stays distinct from a real value: open as
// std::nullopt and open as false are different arguments. Many neighbouring parameters share a
// type, so two swapped names or flags still compile; check the order against the declaration when
// editing a call.
class BackendGroupsExtentions {
public:
    // The state is typed as GroupUserState here, while ListGroupUsersExAsync takes a bare integer
    // for its state.
    static Platform::Task<std::shared_ptr<const IListUserGroupsResult>> ListUserGroupsExAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> userId, std::optional<GroupUserState> state,
        std::optional<std::int32_t> limit, std::optional<std::string> cursor, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // The filters pointer is borrowed and may be null as far as its type goes; nothing in the
    // signature keeps the object alive, so hold it until the task completes. The two trailing
    // flags come before the retry option, so a caller giving a retry configuration must also write
    // values for checkUsersGroups and shuffleGroups, for example {} for each.
    static Platform::Task<std::shared_ptr<const IListGroupsResult>> ListGroupsExAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> name, std::optional<std::string> subname,
        std::optional<std::string> langTag, std::optional<std::int32_t> size, std::optional<bool> open,
        std::optional<bool> isFull, std::optional<bool> hasFilters, const GroupFiltersQuery* filters,
        std::optional<std::int32_t> limit, std::optional<std::string> cursor, std::optional<bool> checkUsersGroups = {},
        std::optional<bool> shuffleGroups = {}, RetryOption retry = {}, Platform::CancellationToken token = {});
    // The size is a plain integer, so a new group cannot be requested without one, whereas
    // UpdateGroupExAsync makes it optional. Filters are a GroupFiltersModifier here and a
    // GroupFiltersQuery when listing, so the compiler rejects one used for the other.
    static Platform::Task<std::shared_ptr<const IGroup>> CreateGroupExAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> name, std::optional<std::string> description,
        std::optional<std::string> avatarUrl, std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open,
        std::optional<bool> exclusive, MetadataValue metadata, const GroupFiltersModifier* filters, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // Takes the same descriptive fields as creation, with the group's id in front and the size
    // optional. There is no exclusive flag, so that choice cannot be passed through this call.
    static Platform::Task<void> UpdateGroupExAsync(LibraryClient client, LibrarySession session, std::optional<std::string> groupId,
                                                   std::optional<std::string> name, std::optional<std::string> description,
                                                   std::optional<std::string> avatarUrl, std::optional<std::string> langTag,
                                                   std::optional<std::int32_t> size, std::optional<bool> open,
                                                   MetadataValue metadata, const GroupFiltersModifier* filters,
                                                   RetryOption retry = {}, Platform::CancellationToken token = {});
    // Carries the metadata alone, for a caller that has no other group field at hand and would
    // otherwise fill UpdateGroupExAsync with empty optionals.
    static Platform::Task<void> WriteGroupMetadataAsync(LibraryClient client, LibrarySession session,
                                                        std::optional<std::string> groupId, MetadataValue metadata,
                                                        RetryOption retry = {}, Platform::CancellationToken token = {});
    // The joining user is not an argument; the session is what identifies them. Nothing comes back
    // but success or failure.
    static Platform::Task<void> JoinGroupExclusivelyAsync(LibraryClient client, LibrarySession session,
                                                          std::optional<std::string> groupId, RetryOption retry = {},
                                                          Platform::CancellationToken token = {});
    // Hands out the concrete GroupUserListModel, not an interface as the other listings do. The
    // state is an integer, matching GroupUserModel::State, and onlyMembers is a plain bool the
    // caller must decide on.
    static Platform::Task<std::shared_ptr<const GroupUserListModel>> ListGroupUsersExAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> groupId, bool onlyMembers,
        std::optional<std::int32_t> state, std::int32_t limit, std::optional<std::string> cursor, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // An absent list and an empty list are different arguments: std::nullopt is a missing value,
    // while an empty vector is a list with no users. Unlike promotion and demotion, this call
    // returns a result record to inspect.
    static Platform::Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> AddGroupUsersExclusivelyAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> groupId,
        std::optional<std::vector<std::string>> userIds, RetryOption retry = {}, Platform::CancellationToken token = {});
    // Has the parameters of SetStateAsync without the verb, as does the demotion below. The state
    // is not optional, so the caller always states one along with the ids.
    static Platform::Task<void> PromoteGroupUsersAsync(LibraryClient client, LibrarySession session,
                                                       std::optional<std::string> groupId, GroupUserState state,
                                                       std::optional<std::vector<std::string>> ids, RetryOption retry = {},
                                                       Platform::CancellationToken token = {});
    static Platform::Task<void> DemoteGroupUsersAsync(LibraryClient client, LibrarySession session,
                                                      std::optional<std::string> groupId, GroupUserState state,
                                                      std::optional<std::vector<std::string>> ids, RetryOption retry = {},
                                                      Platform::CancellationToken token = {});
    // Group id and user id are both optional strings side by side, so reversing them compiles
    // without complaint; the group comes first.
    static Platform::Task<void> TransferSuperadminRightsAsync(LibraryClient client, LibrarySession session,
                                                              std::optional<std::string> groupId,
                                                              std::optional<std::string> userId, RetryOption retry = {},
                                                              Platform::CancellationToken token = {});
    /// To "/v2/group/{id}/kick", outside the application key's path.
    static Platform::Task<void> KickGroupUsersExAsync(LibraryClient client, LibrarySession session,
                                                      std::optional<std::string> groupId,
                                                      std::optional<std::vector<std::string>> userIds,
                                                      std::optional<bool> postMoreInfoToChat, RetryOption retry = {},
                                                      Platform::CancellationToken token = {});

private:
    // Takes the verb as a bare pointer that it does not own, so pass a string literal. The retry
    // option and token have no defaults here, unlike in the public calls, so a forwarding function
    // that forgets them fails to compile instead of silently dropping the caller's settings.
    static Platform::Task<void> SetStateAsync(const char* verb, LibraryClient client, LibrarySession session,
                                              std::optional<std::string> groupId, GroupUserState state,
                                              std::optional<std::vector<std::string>> ids, RetryOption retry,
                                              Platform::CancellationToken token);
};

// Resource requests, with the channel given either by id or as a joined LibraryChannel. Sending a
// resource can end in a null result without a failure, so test the pointer first: an amount of 0
// or -1 gives null, while an amount of 5 of which 2 are returned gives an Amount of 3.
class BackendResourceRequestsExtensions {
public:
    // Takes no session, unlike the rest of this class, so it can be called before one exists.
    static Platform::Task<std::shared_ptr<const IResourceRequestConfig>> GetResourceRequestConfigAsync(
        LibraryClient client, RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<std::shared_ptr<const IResourceRequestData>> GetResourceRequestAsync(
        LibraryClient client, LibrarySession session, RetryOption retry = {}, Platform::CancellationToken token = {});
    // Overload resolution looks at the third argument: a string selects this form and a
    // LibraryChannel the next. std::nullopt also lands here, since a shared pointer cannot be made
    // from it.
    static Platform::Task<std::shared_ptr<const IResourceRequestData>> CreateResourceRequestAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> channelId,
        std::optional<std::string> resourceId, RetryOption retry = {}, Platform::CancellationToken token = {});
    /// The form above with the channel's id; ArgumentNullException "channel" without one.
    static Platform::Task<std::shared_ptr<const IResourceRequestData>> CreateResourceRequestAsync(
        LibraryClient client, LibrarySession session, LibraryChannel channel, std::optional<std::string> resourceId,
        RetryOption retry = {}, Platform::CancellationToken token = {});
    // The arguments name no request, so a caller cannot choose among several; the session is all
    // that says whose request is meant.
    static Platform::Task<std::shared_ptr<const IResourceRequestData>> CloseResourceRequestAsync(
        LibraryClient client, LibrarySession session, RetryOption retry = {}, Platform::CancellationToken token = {});
    /// Null, nothing sent, for an amount below 1; else the answer with Amount = amount - returned.
    static Platform::Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> channelId,
        std::optional<std::string> resourceId, std::int32_t amount, std::optional<std::string> recipientUserId,
        RetryOption retry = {}, Platform::CancellationToken token = {});
    /// The form above with the channel's id; ArgumentNullException "channel" without one.
    static Platform::Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(
        LibraryClient client, LibrarySession session, LibraryChannel channel, std::optional<std::string> resourceId,
        std::int32_t amount, std::optional<std::string> recipientUserId, RetryOption retry = {},
        Platform::CancellationToken token = {});
};

// Leaderboard calls, where one name covers five overloads told apart by what follows the session.
// A bare std::nullopt in third place, with nothing after it, is ambiguous, because it converts
// equally well to the retry option, the etag, the item list and the single item. Pass a typed
// empty optional, such as std::optional<std::string>{}, to choose one.
class BackendLeaderboardsExtensions {
public:
    using Leaderboards = ReadOnlyList<ILeaderboard>;
    using ResponseItems = ReadOnlyList<ILeaderboardResponseItem>;

    // Chosen when nothing follows the session, as the other overloads need a third argument. It
    // takes no etag and returns the list directly, where the next form wraps it in an IResult.
    static Platform::Task<Leaderboards> ListLeaderboardsAsync(LibraryClient client, LibrarySession session,
                                                              RetryOption retry = {}, Platform::CancellationToken token = {});
    /// The static list by the alternative send, "If-None-Match" = etag when not empty.
    static Platform::Task<std::shared_ptr<const IResult<Leaderboards>>> ListLeaderboardsAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> etag, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // Asks for several leaderboards at once and hands back response items, not the ILeaderboard
    // entries of the forms above.
    static Platform::Task<ResponseItems> ListLeaderboardsAsync(LibraryClient client, LibrarySession session,
                                                               std::optional<std::vector<LeaderboardRequestItem>> items,
                                                               RetryOption retry = {}, Platform::CancellationToken token = {});
    /// The first item of the answer; null when it has none.
    static Platform::Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(
        LibraryClient client, LibrarySession session, std::optional<LeaderboardRequestItem> item, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // The eTag has no default, so this form needs two values after the session. A lone string
    // cannot reach it and is taken as the etag of the form above, not as a leaderboard name.
    static Platform::Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> leaderboardName,
        std::optional<std::string> eTag, RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<void> JoinLeaderboardAsync(LibraryClient client, LibrarySession session, std::optional<std::string> name,
                                                     RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<std::shared_ptr<const ILeaderboardAndOwnerState>> GetLeaderboardAndOwnerStateAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> name, RetryOption retry = {},
        Platform::CancellationToken token = {});
    // The owner is passed explicitly and not taken from the session. The score is required and the
    // subscore optional, both 32-bit, so a wider value must be range-checked before the call.
    static Platform::Task<void> DBG_WriteLeaderboardAsync(LibraryClient client, LibrarySession session,
                                                          std::optional<std::string> leaderboardId,
                                                          std::optional<std::string> ownerId, std::int32_t score,
                                                          std::optional<std::int32_t> subscore, RetryOption retry = {},
                                                          Platform::CancellationToken token = {});
};

// Mail calls. Reading and claiming a letter are separate calls and neither returns the letter, so
// a caller that wants to see the new state fetches again.
class BackendMailExtensions {
public:
    // The versions list and the language flag are optional but have no defaults, so each call says
    // something about both, if only std::nullopt.
    static Platform::Task<std::shared_ptr<const IFetchLettersResult>> FetchLettersAsync(
        LibraryClient client, LibrarySession session, std::optional<std::vector<std::int32_t>> versions,
        std::optional<bool> useDefaultLang, RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<void> ReadLetterAsync(LibraryClient client, LibrarySession session, std::optional<std::string> id,
                                                RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<void> ClaimLetterAsync(LibraryClient client, LibrarySession session, std::optional<std::string> id,
                                                 RetryOption retry = {}, Platform::CancellationToken token = {});
    // Names no letter, so its effect cannot be narrowed to one from here.
    static Platform::Task<void> ResetDevLettersAsync(LibraryClient client, LibrarySession session, RetryOption retry = {},
                                                     Platform::CancellationToken token = {});
};

// Offers are fetched with the same optional list of versions as mail. The A/B group comes from the
// caller, whereas the device values are not parameters at all, so two calls with equal arguments
// can still send different queries.
class BackendOffersExtensions {
public:
    /// "deviceId" and "idfa" from the publisher identity and "abGroup", each only when not empty.
    static Platform::Task<std::shared_ptr<const IFetchOffersResult>> FetchOffersAsync(
        LibraryClient client, LibrarySession session, std::optional<std::vector<std::int32_t>> versions,
        std::optional<std::string> abGroup, RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<void> ResetDevOffersAsync(LibraryClient client, LibrarySession session, RetryOption retry = {},
                                                    Platform::CancellationToken token = {});
};

// Quest calls. Listing and taking exist in a plain form and in one with the caller's own task,
// reward and data types; both forms run through the same private templates, so they share path,
// checks and order of steps and differ only in the types decoded. Changing ListAsync or TakeAsync
// therefore changes both forms.
class BackendQuestsExtensions {
public:
    using Quests = ReadOnlyList<IQuest>;
    template <class TTask, class TReward, class TData>
    using QuestsOf = ReadOnlyList<IQuestOf<TTask, TReward, TData>>;

    static Platform::Task<ReadOnlyList<IQuestsProfile>> ListQuestsProfilesAsync(LibraryClient client, LibrarySession session,
                                                                                 RetryOption retry = {},
                                                                                 Platform::CancellationToken token = {});
    // The plain form, picked when no template arguments are written, since the three types of the
    // other form cannot be deduced from the arguments.
    static Platform::Task<Quests> ListQuestsAsync(LibraryClient client, LibrarySession session,
                                                  std::optional<std::string> subjectId, std::optional<std::string> profileId,
                                                  RetryOption retry = {}, Platform::CancellationToken token = {}) {
        // Both types are written out because neither appears in ListAsync's parameters: the first
        // is what the answer is decoded into, the second what the caller sees.
        return ListAsync<QuestModel, IQuest>(std::move(client), std::move(session), std::move(subjectId),
                                             std::move(profileId), std::move(retry), token);
    }
    // Must be called with its three types spelled out, as in ListQuestsAsync<MyTask, MyReward,
    // MyData>(...). Without them the call resolves to the plain form and the quests come back as
    // IQuest.
    template <class TTask, class TReward, class TData>
    static Platform::Task<QuestsOf<TTask, TReward, TData>> ListQuestsAsync(LibraryClient client, LibrarySession session,
                                                                          std::optional<std::string> subjectId,
                                                                          std::optional<std::string> profileId,
                                                                          RetryOption retry = {},
                                                                          Platform::CancellationToken token = {}) {
        // Model and interface must be given the same three types in the same order, because the
        // send turns a list of the one into a list of the other.
        return ListAsync<QuestModelOf<TTask, TReward, TData>, IQuestOf<TTask, TReward, TData>>(
            std::move(client), std::move(session), std::move(subjectId), std::move(profileId), std::move(retry), token);
    }
    static Platform::Task<std::shared_ptr<const IQuestsInfo>> GetQuestsInfoAsync(LibraryClient client, LibrarySession session,
                                                                                 std::optional<std::string> subjectId,
                                                                                 std::optional<std::string> profileId,
                                                                                 RetryOption retry = {},
                                                                                 Platform::CancellationToken token = {});
    // Returns a list and not a single quest, so do not assume that the first entry is the one
    // named by questId.
    static Platform::Task<Quests> TakeQuestAsync(LibraryClient client, LibrarySession session, std::optional<std::string> questId,
                                                 std::optional<std::string> subjectId, std::optional<std::string> profileId,
                                                 RetryOption retry = {}, Platform::CancellationToken token = {}) {
        return TakeAsync<QuestModel, IQuest>(std::move(client), std::move(session), std::move(questId), std::move(subjectId),
                                             std::move(profileId), std::move(retry), token);
    }
    template <class TTask, class TReward, class TData>
    static Platform::Task<QuestsOf<TTask, TReward, TData>> TakeQuestAsync(LibraryClient client, LibrarySession session,
                                                                         std::optional<std::string> questId,
                                                                         std::optional<std::string> subjectId,
                                                                         std::optional<std::string> profileId,
                                                                         RetryOption retry = {},
                                                                         Platform::CancellationToken token = {}) {
        // Differs from the typed listing only in passing questId on; the ids keep the order quest,
        // subject, profile, and as all three are optional strings a mix-up would compile.
        return TakeAsync<QuestModelOf<TTask, TReward, TData>, IQuestOf<TTask, TReward, TData>>(
            std::move(client), std::move(session), std::move(questId), std::move(subjectId), std::move(profileId),
            std::move(retry), token);
    }
    // Takes the three ids that make up the quest body, as do declining and completing. None of the
    // three returns the quest, so list again to see the outcome.
    static Platform::Task<void> ResetQuestTimerAsync(LibraryClient client, LibrarySession session,
                                                     std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                     std::optional<std::string> profileId, RetryOption retry = {},
                                                     Platform::CancellationToken token = {});
    static Platform::Task<void> DeclineQuestAsync(LibraryClient client, LibrarySession session,
                                                  std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                  std::optional<std::string> profileId, RetryOption retry = {},
                                                  Platform::CancellationToken token = {});
    static Platform::Task<void> CompleteQuestAsync(LibraryClient client, LibrarySession session,
                                                   std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                   std::optional<std::string> profileId, RetryOption retry = {},
                                                   Platform::CancellationToken token = {});
    // Works by subject and profile without a quest id, so a single quest cannot be picked out.
    static Platform::Task<void> Dev_RemoveAllQuestsSinceLastReset(LibraryClient client, LibrarySession session,
                                                                  std::optional<std::string> subjectId,
                                                                  std::optional<std::string> profileId, RetryOption retry = {},
                                                                  Platform::CancellationToken token = {});
    // The period is in whole hours, so two days are passed as 48. Neither a subject nor a profile
    // can be given.
    static Platform::Task<void> Dev_MoveAllQuestsToPast(LibraryClient client, LibrarySession session, std::int32_t periodInHours,
                                                        RetryOption retry = {}, Platform::CancellationToken token = {});

    /// The query "subject_id" and "profile_id", or the failed check.
    static std::exception_ptr AddSubjectQuery(IHttpRequest& request, const std::optional<std::string>& subjectId,
                                              const std::optional<std::string>& profileId);
    /// A request with the quest body {"quest_id","subject_id","profile_id"}, or null with the failed check in `error`.
    static std::shared_ptr<ClientSessionHttpRequest> QuestRequest(LibraryClient client, LibrarySession session, RetryOption retry,
                                                                  const std::string& path, const std::optional<std::string>& questId,
                                                                  const std::optional<std::string>& subjectId,
                                                                  const std::optional<std::string>& profileId,
                                                                  std::exception_ptr& error);

private:
    // Shared by both listing forms. It is an ordinary function, not a coroutine, so the argument
    // check runs during the call and a bad argument gives a task that has already failed.
    template <class TModel, class I>
    static Platform::Task<ReadOnlyList<I>> ListAsync(LibraryClient client, LibrarySession session,
                                                     std::optional<std::string> subjectId, std::optional<std::string> profileId,
                                                     RetryOption retry, Platform::CancellationToken token) {
        // The request is created before the ids are checked because AddSubjectQuery writes the
        // query into it. On a failed check it is simply dropped unsent.
        auto request = PublisherRequests::Create(std::move(client), std::move(session), std::move(retry), HttpMethod::Get,
                                                 "/v1/quests");
        // A null pointer means both ids were accepted and the query is in place; anything else
        // ends the call here. This has to stay ahead of the send, which gives the request away.
        if (auto error = AddSubjectQuery(*request, subjectId, profileId)) return PublisherRequests::Fail<ReadOnlyList<I>>(error);
        // The request is moved, so it must not be touched after this line. The answer is decoded
        // as a vector of TModel and handed out as a list of I, so TModel has to be a model of that
        // interface.
        return HttpRequestExtensions::SendAsync<std::vector<TModel>, ReadOnlyList<I>>(std::move(request), token);
    }
    // The counterpart of ListAsync for a request with a body: the ids travel as JSON instead of in
    // the query, and the check reports through an out parameter because the return value is
    // already used for the request.
    template <class TModel, class I>
    static Platform::Task<ReadOnlyList<I>> TakeAsync(LibraryClient client, LibrarySession session,
                                                     std::optional<std::string> questId, std::optional<std::string> subjectId,
                                                     std::optional<std::string> profileId, RetryOption retry,
                                                     Platform::CancellationToken token) {
        // Starts out null, which means no error; QuestRequest fills it only when a check fails.
        std::exception_ptr error;
        auto request = QuestRequest(std::move(client), std::move(session), std::move(retry), "/v1/quests/take", questId,
                                    subjectId, profileId, error);
        // Test the error before using the request, since the request is null whenever the error is
        // set.
        if (error) return PublisherRequests::Fail<ReadOnlyList<I>>(error);
        // Uses the same pair of types as ListAsync, so quests that were taken can be handled by
        // the code that handles listed ones.
        return HttpRequestExtensions::SendAsync<std::vector<TModel>, ReadOnlyList<I>>(std::move(request), token);
    }
};

// Room design calls. Lists of ids and votes are plain vectors here, not optionals, so "none" is
// expressed by an empty vector. Creating a design can succeed and still give a null result, so
// test the pointer before reading the id.
class BackendRoomDesignsExtensions {
public:
    using Designs = ReadOnlyList<IRoomDesignRecord>;

    /// Null when the answer names no design id.
    static Platform::Task<std::shared_ptr<const ICreateRoomDesignResult>> CreateRoomDesignAsync(
        LibraryClient client, LibrarySession session, std::optional<std::string> roomId, std::string username,
        std::int32_t avatarId, std::optional<std::string> data, RetryOption retry = {}, Platform::CancellationToken token = {});
    static Platform::Task<void> VoteForRoomDesignAsync(LibraryClient client, LibrarySession session,
                                                       std::vector<RoomDesignVote> votes, RetryOption retry = {},
                                                       Platform::CancellationToken token = {});
    // Has no room parameter, so the designs offered for voting cannot be limited to one room. Pass
    // an empty excludeDesignIds to exclude nothing.
    static Platform::Task<Designs> GetRoomDesignsForVotingAsync(LibraryClient client, LibrarySession session, std::int32_t count,
                                                                std::vector<std::string> excludeDesignIds, RetryOption retry = {},
                                                                Platform::CancellationToken token = {});
    // Looks up known designs by id. Match the answer by id and not by position, as nothing here
    // promises one entry per id or the same order.
    static Platform::Task<Designs> GetRoomDesignsAsync(LibraryClient client, LibrarySession session,
                                                       std::vector<std::string> designIds, RetryOption retry = {},
                                                       Platform::CancellationToken token = {});
    // Takes the same count and exclusion list as the voting call, plus an optional room placed
    // before them.
    static Platform::Task<Designs> GetRoomDesignsLeaderboardAsync(LibraryClient client, LibrarySession session,
                                                                  std::optional<std::string> roomId, std::int32_t count,
                                                                  std::vector<std::string> excludeDesignIds,
                                                                  RetryOption retry = {}, Platform::CancellationToken token = {});
};

}  // namespace Galvora

// Both declarations stand outside the namespace and after it, so the records are named in full and
// their definitions are complete. The page record contains the user record, so decoding a page
// needs both codecs.
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GroupUserModel);
PLATFORM_EXTERN_RECORD_CODEC(Galvora::GroupUserListModel);
