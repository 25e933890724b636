/*
 * Offers the game's backend calls as typed methods over one connection. RunAsync checks the
 * configuration, fills the shared identity and starts the connection. After that a typical method
 * wraps one REST call in a lambda and gives it to Run, which tests that the service is ready and
 * an account exists before the connection supplies client and session; RunUnauthorized skips the
 * account test. A failed test comes back as a failed task, so callers meet it where they await.
 * InstallHttpRequestLayer sets the functions that send raw requests.
 */
#include "backend/GalvoraServicesClient.h"

#include "backend/client/BackendClientSettings.h"
#include "backend/client/SessionRecordFile.h"
#include "backend/publisher/ClientExtensions.h"
#include "backend/publisher/GalvoraServicesInternal.h"
#include "framework/records/BuildInfo.h"

namespace Galvora {

using Platform::Task;

// Read from the current settings at each call, so the default follows whatever
// BackendClientSettings holds at that time. The staging and development defaults work alike.
std::string GalvoraServicesClientConfig::DefaultProductionEndpoint() {
    return BackendClientSettings::Current().ProductionEndpoint;
}
std::string GalvoraServicesClientConfig::DefaultStagingEndpoint() { return BackendClientSettings::Current().StagingEndpoint; }
std::string GalvoraServicesClientConfig::DefaultDevelopmentEndpoint() {
    return BackendClientSettings::Current().DevelopmentEndpoint;
}

// An ordinary function, not a coroutine: a null config or an empty AppKey throws at the call
// itself, before the session record is opened or shared state is changed. The task returned is
// that of RunInternalAsync.
Task<void> GalvoraServicesClient::RunAsync(std::shared_ptr<GalvoraServicesClientConfig> config,
                                           Platform::CancellationToken cancellationToken) {
    if (!config) throw Platform::ArgumentNullException("config");
    if (config->AppKey.empty()) throw Platform::ArgumentNullException("AppKey");
    auto provider = OpenSessionRecord<GalvoraServicesClientData>(DataFileName);
    GalvoraServicesConfig identity;
    identity.AppKey = config->AppKey;
    identity.AppVersion = config->AppVersion;
    // A version set in the config wins; the build's version fills the gap, and without either the
    // field stays empty.
    if (identity.AppVersion.empty())
        if (auto version = Wendax::BuildInfo::Version()) identity.AppVersion = version->ToString();
    identity.DeviceId = config->DeviceId;
    identity.Idfa = config->Idfa;
    identity.GetLevel = config->GetLevel;
    identity.GetPlayingTime = config->GetPlayingTime;
    auto& services = GalvoraServicesInternal::Instance();
    // Must come before GetRequiredAppKey, which reads the key back from the initialised instance.
    services.Initialize(&identity);
    // When TrimmedServerUrl gives S and the key is K, the result is S/api/K.
    std::string baseUrl = TrimmedServerUrl(*config) + "/api/" + services.GetRequiredAppKey();
    return RunInternalAsync(config, std::move(baseUrl), std::move(provider), cancellationToken);
}

// Both functions are set on a local object that is then installed in one step, so a layer with
// just one of them is not installed.
void GalvoraServicesClient::InstallHttpRequestLayer() {
    HttpRequestLayer layer;
    // Captures nothing, so the installed function depends on no client object's lifetime; client
    // and session arrive with each request.
    layer.Send = [](const BackendClientPtr& client, const BackendSessionPtr& session, HttpRequestDataPtr data,
                    Platform::CancellationToken token) {
        return ClientExtensions::SendHttpRequestAsync(client, session, std::move(data), token);
    };
    // The explicit return type turns the pointer that Create gives into the interface pointer the
    // layer works with.
    layer.CreateGenericRequest = [](HttpSendFunction send) -> std::shared_ptr<IHttpRequest> {
        return GenericHttpRequest::Create(std::move(send));
    };
    SetHttpRequestLayer(std::move(layer));
}

// Common path of the calls that need an account. The decltype names the lambda's result without
// running it, so one template serves Task<void> and tasks with a value, and the empty pointers in
// it are not used at run time.
template <class Call>
auto GalvoraServicesClient::Run(Call call, Token ct) -> decltype(call(BackendClientPtr(), BackendSessionPtr(), Token())) {
    using R = decltype(call(BackendClientPtr(), BackendSessionPtr(), Token()));
    // Readiness is tested before the account and before _connection is used. The error is put into
    // a task of the call's own type instead of being thrown, so the caller handles it together
    // with the errors of the call.
    if (auto error = CheckServiceReady()) return R::FromException(error);
    if (auto error = CheckHasAccount()) return R::FromException(error);
    return _connection->ExecuteAsync(std::move(call), ct);
}

// For calls that work without a session: the lambda takes client and token alone, and a missing
// account is no error.
template <class Call>
auto GalvoraServicesClient::RunUnauthorized(Call call, Token ct) -> decltype(call(BackendClientPtr(), Token())) {
    using R = decltype(call(BackendClientPtr(), Token()));
    if (auto error = CheckServiceReady()) return R::FromException(error);
    return _connection->ExecuteUnauthorizedAsync(std::move(call), ct);
}

// Run is a template defined in this source file, so code elsewhere cannot instantiate it for a
// lambda of its own. The fixed Action type opens the same checks and session handling to such
// code.
Task<void> GalvoraServicesClient::ExecuteWithAccountAsync(Action action, Token ct) {
    return Run(std::move(action), ct);
}

// Each member captures its arguments and runs its REST call without a retry configuration.
#define GALVORA_CALL(Family, Call, ...)                                                                       \
    Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {                  \
        return Family::Call(client, session __VA_OPT__(, ) __VA_ARGS__, std::nullopt, token);                 \
    }, ct)

Task<std::shared_ptr<const IUserPurchaseData>> GalvoraServicesClient::GetUserPurchaseDataAsync(Token ct) {
    // With no further arguments __VA_OPT__ drops the comma after session, so the macro fits calls
    // with and without parameters. It names ct itself, so a method using it must call its
    // cancellation parameter ct.
    return GALVORA_CALL(BackendAccountExtensions, GetUserPurchaseDataAsync);
}

Task<void> GalvoraServicesClient::WriteUserMetadataAsync(MetadataValue metadata, Token ct) {
    // The lambda's [=] copies metadata, since it may run after this method has returned and its
    // parameters are gone. The REST call gets the token that the connection passes in, while ct
    // goes to Run.
    return GALVORA_CALL(BackendAccountExtensions, WriteUserMetadataAsync, metadata);
}

Task<std::optional<std::string>> GalvoraServicesClient::GetCustomGameConfigJsonAsync(std::string id, Token ct) {
    // Needs no account, so it can be read before a sign-in. The macro does not fit, because it
    // goes through Run and passes a session.
    return RunUnauthorized([id](const BackendClientPtr& client, Token token) {
        return BackendGameConfigExtensions::GetCustomGameConfigJsonAsync(client, id, std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<const IApiStorageDeclarationsList>> GalvoraServicesClient::ListUsersStorageDeclarationsAsync(
    std::int32_t limit, std::optional<std::string> cursor, Token ct) {
    // An unset cursor is passed on as unset, unlike in GetChatHistoryAsync, where it becomes a
    // plain string.
    return GALVORA_CALL(BackendStorageExtensions, ListUsersStorageDeclarationsAsync, limit, cursor);
}

Task<std::shared_ptr<const IListUserGroupsResult>> GalvoraServicesClient::ListUserGroupsExAsync(
    std::string userId, std::optional<GroupUserState> state, std::optional<std::int32_t> limit,
    std::optional<std::string> cursor, Token ct) {
    // Unset optionals are forwarded as they are, so a limit that was not given stays distinct from
    // a limit of 0.
    return GALVORA_CALL(BackendGroupsExtentions, ListUserGroupsExAsync, userId, state, limit, cursor);
}

Task<std::shared_ptr<const IListGroupsResult>> GalvoraServicesClient::ListGroupsExAsync(
    std::optional<std::string> name, std::optional<std::string> subname, std::optional<std::string> langTag,
    std::optional<std::int32_t> size, std::optional<bool> open, std::optional<bool> isFull, std::optional<bool> hasFilters,
    std::shared_ptr<const GroupFiltersQuery> filters, std::optional<std::int32_t> limit, std::optional<std::string> cursor,
    Token ct) {
    // Written out because this call takes three empty optionals before the token, where the macro
    // supplies one.
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        // filters is captured as a shared pointer, so the raw pointer from get() stays valid while
        // the lambda is alive. A null filters gives a null pointer.
        return BackendGroupsExtentions::ListGroupsExAsync(client, session, name, subname, langTag, size, open, isFull,
                                                          hasFilters, filters.get(), limit, cursor, std::nullopt,
                                                          std::nullopt, std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<const IGroup>> GalvoraServicesClient::CreateGroupExAsync(
    std::string name, std::optional<std::string> description, std::optional<std::string> avatarUrl,
    std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open, std::optional<bool> exclusive,
    MetadataValue metadata, std::shared_ptr<const GroupFiltersModifier> filters, Token ct) {
    // The macro places filters.get() inside the lambda, so it reads the captured copy and not this
    // method's parameter, which is gone once the method returns.
    return GALVORA_CALL(BackendGroupsExtentions, CreateGroupExAsync, name, description, avatarUrl, langTag, size, open,
                        exclusive, metadata, filters.get());
}

Task<std::shared_ptr<const IGroup>> GalvoraServicesClient::CreateGroupExclusivelyAsync(
    std::string name, std::optional<std::string> description, std::optional<std::string> avatarUrl,
    std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open, MetadataValue metadata,
    std::shared_ptr<const GroupFiltersModifier> filters, Token ct) {
    // The same request with exclusive fixed to true; the tests in Run apply through the inner
    // call. A change to CreateGroupExAsync therefore reaches this method too.
    return CreateGroupExAsync(std::move(name), std::move(description), std::move(avatarUrl), std::move(langTag), size, open,
                              true, std::move(metadata), std::move(filters), ct);
}

Task<void> GalvoraServicesClient::UpdateGroupExAsync(std::string groupId, std::optional<std::string> name,
                                                     std::optional<std::string> description,
                                                     std::optional<std::string> avatarUrl, std::optional<std::string> langTag,
                                                     std::optional<std::int32_t> size, std::optional<bool> open,
                                                     MetadataValue metadata,
                                                     std::shared_ptr<const GroupFiltersModifier> filters, Token ct) {
    // size is optional here, whereas CreateGroupExAsync demands it. Fields left unset reach the
    // REST call as unset, so it can tell them from given values.
    return GALVORA_CALL(BackendGroupsExtentions, UpdateGroupExAsync, groupId, name, description, avatarUrl, langTag, size, open,
                        metadata, filters.get());
}

Task<std::shared_ptr<const GroupUserListModel>> GalvoraServicesClient::ListGroupUsersExAsync(std::string groupId,
                                                                                             bool onlyMembers,
                                                                                             std::optional<std::int32_t> state,
                                                                                             std::int32_t limit,
                                                                                             std::optional<std::string> cursor,
                                                                                             Token ct) {
    // state is a plain number here and not a GroupUserState as in ListUserGroupsExAsync, so the
    // compiler does not catch a value from outside that enumeration.
    return GALVORA_CALL(BackendGroupsExtentions, ListGroupUsersExAsync, groupId, onlyMembers, state, limit, cursor);
}

Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> GalvoraServicesClient::AddGroupUsersExclusivelyAsync(
    std::string groupId, Ids userIds, Token ct) {
    // The ids are handed over as an optional. An empty list stays a set value and is not turned
    // into an unset one.
    return GALVORA_CALL(BackendGroupsExtentions, AddGroupUsersExclusivelyAsync, groupId, std::optional(userIds));
}

Task<void> GalvoraServicesClient::KickGroupUsersExAsync(std::string groupId, Ids userIds, std::optional<bool> postMoreInfoToChat,
                                                        Token ct) {
    // postMoreInfoToChat has three states, and an unset one is forwarded as such instead of being
    // read as false.
    return GALVORA_CALL(BackendGroupsExtentions, KickGroupUsersExAsync, groupId, std::optional(userIds), postMoreInfoToChat);
}

Task<void> GalvoraServicesClient::JoinGroupExclusivelyAsync(std::string groupId, Token ct) {
    return GALVORA_CALL(BackendGroupsExtentions, JoinGroupExclusivelyAsync, groupId);
}

Task<void> GalvoraServicesClient::WriteGroupMetadataAsync(std::string groupId, MetadataValue metadata, Token ct) {
    return GALVORA_CALL(BackendGroupsExtentions, WriteGroupMetadataAsync, groupId, metadata);
}

Task<void> GalvoraServicesClient::PromoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct) {
    // One state is sent for the whole list of ids, so users who need different states take
    // separate calls.
    return GALVORA_CALL(BackendGroupsExtentions, PromoteGroupUsersAsync, groupId, state, std::optional(ids));
}

Task<void> GalvoraServicesClient::DemoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct) {
    // Takes the same arguments as PromoteGroupUsersAsync; the direction lies in the method called
    // and not in state.
    return GALVORA_CALL(BackendGroupsExtentions, DemoteGroupUsersAsync, groupId, state, std::optional(ids));
}

Task<void> GalvoraServicesClient::TransferSuperadminRightsAsync(std::string groupId, std::string userId, Token ct) {
    // Both arguments are strings, so a swapped pair still compiles: the group comes first, then
    // the user.
    return GALVORA_CALL(BackendGroupsExtentions, TransferSuperadminRightsAsync, groupId, userId);
}

Task<std::shared_ptr<IGalvoraServicesClient::ChannelMessageList>> GalvoraServicesClient::GetChatHistoryAsync(
    std::string channelId, std::int32_t limit, bool forward, std::optional<std::string> cursor, Token ct) {
    // Calls a member of the client and not a static extension function, so the macro does not fit.
    // value_or gives the call a plain string whether or not a cursor was set.
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        return client->ListChannelMessagesAsync(session, channelId, limit, forward, cursor.value_or(""), std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<IGalvoraServicesClient::ChannelMessageList>> GalvoraServicesClient::GetChatHistoryAsync(
    LibraryChannel channel, std::int32_t limit, bool forward, std::optional<std::string> cursor, Token ct) {
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        // The same request as for a string id; the type of channel selects the other overload of
        // ListChannelMessagesAsync.
        return client->ListChannelMessagesAsync(session, channel, limit, forward, cursor.value_or(""), std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<const IResourceRequestConfig>> GalvoraServicesClient::GetResourceRequestConfigAsync(Token ct) {
    // A game configuration read underneath, yet a member of the account's like the others.
    return Run([](const BackendClientPtr& client, const BackendSessionPtr&, Token token) {
        // The session parameter is left unnamed because this read does not take one. Going through
        // Run still makes the call fail without an account.
        return BackendResourceRequestsExtensions::GetResourceRequestConfigAsync(client, std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<const IResourceRequestData>> GalvoraServicesClient::GetResourceRequestAsync(Token ct) {
    return GALVORA_CALL(BackendResourceRequestsExtensions, GetResourceRequestAsync);
}

namespace {
// Waits for a call and drops its value, because Run takes its result type from the lambda and the
// two creating methods promise Task<void>. An exception still passes through the await to the
// caller. The task is taken by value, so this coroutine owns it while it waits.
Task<void> Dropped(Task<std::shared_ptr<const IResourceRequestData>> call) { co_await std::move(call); }
}  // namespace

Task<void> GalvoraServicesClient::CreateResourceRequestAsync(std::string channelId, std::string resourceId, Token ct) {
    // Dropped is applied inside the lambda, so the connection receives a task that covers the
    // whole call, errors included.
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        return Dropped(BackendResourceRequestsExtensions::CreateResourceRequestAsync(client, session, channelId, resourceId,
                                                                                     std::nullopt, token));
    }, ct);
}

Task<void> GalvoraServicesClient::CreateResourceRequestAsync(LibraryChannel channel, std::string resourceId, Token ct) {
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        return Dropped(BackendResourceRequestsExtensions::CreateResourceRequestAsync(client, session, channel, resourceId,
                                                                                     std::nullopt, token));
    }, ct);
}

Task<std::shared_ptr<const IResourceRequestData>> GalvoraServicesClient::CloseResourceRequestAsync(Token ct) {
    // Returns the request's data, unlike the creating methods, which drop theirs.
    return GALVORA_CALL(BackendResourceRequestsExtensions, CloseResourceRequestAsync);
}

Task<std::shared_ptr<const ISendRequestedResourceResult>> GalvoraServicesClient::SendRequestedResourceAsync(
    std::string channelId, std::string resourceId, std::int32_t amount, std::string recipientUserId, Token ct) {
    // channelId, resourceId and recipientUserId are all strings, so the compiler does not notice a
    // wrong order; amount stands between the last two.
    return GALVORA_CALL(BackendResourceRequestsExtensions, SendRequestedResourceAsync, channelId, resourceId, amount,
                        recipientUserId);
}

Task<std::shared_ptr<const ISendRequestedResourceResult>> GalvoraServicesClient::SendRequestedResourceAsync(
    LibraryChannel channel, std::string resourceId, std::int32_t amount, std::string recipientUserId, Token ct) {
    // Differs from the string version in the channel's type alone, so a change to one belongs in
    // the other as well.
    return GALVORA_CALL(BackendResourceRequestsExtensions, SendRequestedResourceAsync, channel, resourceId, amount,
                        recipientUserId);
}

Task<ReadOnlyList<ILeaderboard>> GalvoraServicesClient::ListLeaderboardsAsync(Token ct) {
    // Written out with RetryOption() where the macro would put std::nullopt. A bare nullopt
    // converts to several optional types, and ListLeaderboardsAsync has overloads that take an
    // optional at that place, so the typed value names the intended one.
    return Run([](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        return BackendLeaderboardsExtensions::ListLeaderboardsAsync(client, session, RetryOption(), token);
    }, ct);
}

Task<std::shared_ptr<const IResult<ReadOnlyList<ILeaderboard>>>> GalvoraServicesClient::ListLeaderboardsAsync(
    std::optional<std::string> etag, Token ct) {
    // The list comes wrapped in an IResult, unlike the plain list of the overload without a tag.
    // The type of etag, an optional string, is what selects this call.
    return GALVORA_CALL(BackendLeaderboardsExtensions, ListLeaderboardsAsync, etag);
}

Task<ReadOnlyList<ILeaderboardResponseItem>> GalvoraServicesClient::ListLeaderboardsAsync(
    std::vector<LeaderboardRequestItem> items, Token ct) {
    // std::optional(items) is set even for an empty vector, and its element type picks the batch
    // overload over the one for a single item.
    return GALVORA_CALL(BackendLeaderboardsExtensions, ListLeaderboardsAsync, std::optional(items));
}

Task<std::shared_ptr<const ILeaderboardResponseItem>> GalvoraServicesClient::ListLeaderboardsAsync(LeaderboardRequestItem item,
                                                                                                   Token ct) {
    // Wrapping the item keeps it a different type from the vector in the batch call, and one
    // response item comes back instead of a list.
    return GALVORA_CALL(BackendLeaderboardsExtensions, ListLeaderboardsAsync, std::optional(item));
}

Task<std::shared_ptr<const ILeaderboardResponseItem>> GalvoraServicesClient::ListLeaderboardsAsync(
    std::string leaderboardName, std::optional<std::string> eTag, Token ct) {
    // The name is wrapped and eTag is an optional already, so both arrive as optional strings and
    // their order alone tells them apart.
    return GALVORA_CALL(BackendLeaderboardsExtensions, ListLeaderboardsAsync, std::optional(leaderboardName), eTag);
}

Task<void> GalvoraServicesClient::JoinLeaderboardAsync(std::string name, Token ct) {
    return GALVORA_CALL(BackendLeaderboardsExtensions, JoinLeaderboardAsync, name);
}

Task<std::shared_ptr<const ILeaderboardAndOwnerState>> GalvoraServicesClient::GetLeaderboardAndOwnerStateAsync(std::string name,
                                                                                                               Token ct) {
    return GALVORA_CALL(BackendLeaderboardsExtensions, GetLeaderboardAndOwnerStateAsync, name);
}

Task<void> GalvoraServicesClient::DBG_WriteLeaderboardAsync(std::string leaderboardId, std::string ownerId, std::int32_t score,
                                                            std::optional<std::int32_t> subscore, Token ct) {
    // An unset subscore is forwarded as unset and so differs from a subscore of 0. leaderboardId
    // and ownerId are both strings, the leaderboard first.
    return GALVORA_CALL(BackendLeaderboardsExtensions, DBG_WriteLeaderboardAsync, leaderboardId, ownerId, score, subscore);
}

Task<ReadOnlyList<IQuestsProfile>> GalvoraServicesClient::ListQuestsProfilesAsync(Token ct) {
    return GALVORA_CALL(BackendQuestsExtensions, ListQuestsProfilesAsync);
}

Task<ReadOnlyList<IQuest>> GalvoraServicesClient::ListQuestsAsync(std::string subjectId, std::string profileId, Token ct) {
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        // The order is subjectId, then profileId; calls about a single quest put questId in front.
        // All are strings, so a swapped pair still compiles.
        return BackendQuestsExtensions::ListQuestsAsync(client, session, subjectId, profileId, std::nullopt, token);
    }, ct);
}

Task<std::shared_ptr<const IQuestsInfo>> GalvoraServicesClient::GetQuestsInfoAsync(std::string subjectId, std::string profileId,
                                                                                   Token ct) {
    return GALVORA_CALL(BackendQuestsExtensions, GetQuestsInfoAsync, subjectId, profileId);
}

Task<ReadOnlyList<IQuest>> GalvoraServicesClient::TakeQuestAsync(std::string questId, std::string subjectId,
                                                                 std::string profileId, Token ct) {
    return Run([=](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
        // Yields a list of quests, whereas the calls that reset, decline or complete a quest yield
        // nothing.
        return BackendQuestsExtensions::TakeQuestAsync(client, session, questId, subjectId, profileId, std::nullopt, token);
    }, ct);
}

Task<void> GalvoraServicesClient::ResetQuestTimerAsync(std::string questId, std::string subjectId, std::string profileId,
                                                       Token ct) {
    // No value comes back, so an await that ends without an exception is the sign of success. The
    // same holds for DeclineQuestAsync and CompleteQuestAsync.
    return GALVORA_CALL(BackendQuestsExtensions, ResetQuestTimerAsync, questId, subjectId, profileId);
}

Task<void> GalvoraServicesClient::DeclineQuestAsync(std::string questId, std::string subjectId, std::string profileId, Token ct) {
    return GALVORA_CALL(BackendQuestsExtensions, DeclineQuestAsync, questId, subjectId, profileId);
}

Task<void> GalvoraServicesClient::CompleteQuestAsync(std::string questId, std::string subjectId, std::string profileId,
                                                     Token ct) {
    return GALVORA_CALL(BackendQuestsExtensions, CompleteQuestAsync, questId, subjectId, profileId);
}

Task<void> GalvoraServicesClient::Dev_RemoveAllQuestsSinceLastReset(std::string subjectId, std::string profileId, Token ct) {
    // Takes no quest id: subject and profile alone name what the call works on.
    return GALVORA_CALL(BackendQuestsExtensions, Dev_RemoveAllQuestsSinceLastReset, subjectId, profileId);
}

Task<void> GalvoraServicesClient::Dev_MoveAllQuestsToPast(std::int32_t periodInHours, Token ct) {
    // Takes neither subject nor profile, unlike Dev_RemoveAllQuestsSinceLastReset, so nothing here
    // narrows it to one profile. The period is given in whole hours.
    return GALVORA_CALL(BackendQuestsExtensions, Dev_MoveAllQuestsToPast, periodInHours);
}

Task<std::shared_ptr<const ICreateRoomDesignResult>> GalvoraServicesClient::CreateRoomDesignAsync(std::string roomId,
                                                                                                  std::string username,
                                                                                                  std::int32_t avatarId,
                                                                                                  std::string data, Token ct) {
    // data is forwarded as it stands; nothing here parses it, so its format is a matter between
    // the caller and the backend.
    return GALVORA_CALL(BackendRoomDesignsExtensions, CreateRoomDesignAsync, roomId, username, avatarId, data);
}

Task<void> GalvoraServicesClient::VoteForRoomDesignAsync(std::vector<RoomDesignVote> votes, Token ct) {
    // The votes are copied into the lambda as one vector and go out in a single call, so they
    // succeed or throw together as far as the caller can tell.
    return GALVORA_CALL(BackendRoomDesignsExtensions, VoteForRoomDesignAsync, votes);
}

Task<ReadOnlyList<IRoomDesignRecord>> GalvoraServicesClient::GetRoomDesignsForVotingAsync(std::int32_t count,
                                                                                          Ids excludeDesignIds, Token ct) {
    // excludeDesignIds is passed bare, whereas the group calls wrap their ids in std::optional.
    // Keep each form with its own family of calls.
    return GALVORA_CALL(BackendRoomDesignsExtensions, GetRoomDesignsForVotingAsync, count, excludeDesignIds);
}

Task<ReadOnlyList<IRoomDesignRecord>> GalvoraServicesClient::GetRoomDesignsAsync(Ids designIds, Token ct) {
    return GALVORA_CALL(BackendRoomDesignsExtensions, GetRoomDesignsAsync, designIds);
}

Task<ReadOnlyList<IRoomDesignRecord>> GalvoraServicesClient::GetRoomDesignsLeaderboardAsync(std::string roomId,
                                                                                            std::int32_t count,
                                                                                            Ids excludeDesignIds, Token ct) {
    // Has the parameters of GetRoomDesignsForVotingAsync with roomId in front, which ties the
    // request to one room.
    return GALVORA_CALL(BackendRoomDesignsExtensions, GetRoomDesignsLeaderboardAsync, roomId, count, excludeDesignIds);
}

#undef GALVORA_CALL

}  // namespace Galvora
