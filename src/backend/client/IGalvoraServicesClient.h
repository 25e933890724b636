/*
 * Declares the game's backend operations as pure virtual members and builds the typed variants on
 * top of them. A typed account call wraps its action in one without a result, passes that to the
 * virtual ExecuteWithAccountAsync and gets the value back through a shared optional, which
 * StoreInto fills and ResultOf reads. A typed configuration read takes the JSON text of the
 * virtual read and decodes it. The templates hold no state of their own, so an implementation
 * supplies the virtual members alone and the typed calls follow its checks and failures.
 */
#pragma once
// The backend client the game runs, as game code reaches it (BackendClient::Instance): every
// backend operation, and one member per publisher REST call.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/client/IBackendClient.h"
#include "backend/publisher/PublisherCalls.h"

namespace Galvora {

/// Each member fails with "Service not ready." before the client ran and, but for the two game
/// configuration reads, with "No account." without the signed-in account (failed tasks, nothing
/// sent); it then runs its REST call through the connection's execution path (the configuration
/// reads at once, without a session). Failures reach the caller unchanged. Main thread.
class IGalvoraServicesClient : public virtual IBackendClient {
public:
    using Token = Platform::CancellationToken;
    template <class T>
    using Task = Platform::Task<T>;
    using Ids = std::vector<std::string>;
    using ChannelMessageList = Platform::GameBackend::ApiChannelMessageList;

    // Account and configuration.
    virtual Task<std::shared_ptr<const IUserPurchaseData>> GetUserPurchaseDataAsync(Token ct = {}) = 0;
    virtual Task<void> WriteUserMetadataAsync(MetadataValue metadata, Token ct = {}) = 0;
    // None and an empty string are both possible answers as far as callers are concerned: the
    // typed read below takes either to mean that there is no configuration.
    virtual Task<std::optional<std::string>> GetCustomGameConfigJsonAsync(std::string id, Token ct = {}) = 0;
    // Starts the JSON read and hands its task to DecodeConfig. T must be default constructible,
    // because a missing configuration comes back as T{} and not as a failure. A caller that has to
    // tell "missing" from "all fields at their defaults" needs the JSON variant.
    template <class T>
    Task<T> GetCustomGameConfigAsync(std::string id, Token ct = {}) {
        // DecodeConfig is static and takes the task by value, so the decoding step keeps no
        // pointer to this client while it waits.
        return DecodeConfig<T>(GetCustomGameConfigJsonAsync(std::move(id), ct));
    }
    virtual Task<std::shared_ptr<const IApiStorageDeclarationsList>> ListUsersStorageDeclarationsAsync(
        std::int32_t limit, std::optional<std::string> cursor, Token ct = {}) = 0;

    // Groups.
    virtual Task<std::shared_ptr<const IListUserGroupsResult>> ListUserGroupsExAsync(
        std::string userId, std::optional<GroupUserState> state = {}, std::optional<std::int32_t> limit = {},
        std::optional<std::string> cursor = {}, Token ct = {}) = 0;
    // Only the token has a default, so a caller states every filter, with std::nullopt for one it
    // does not use. Neighbours share their types (name, subname and langTag; open, isFull and
    // hasFilters), so swapped arguments still compile: check the order when editing a call.
    virtual Task<std::shared_ptr<const IListGroupsResult>> ListGroupsExAsync(
        std::optional<std::string> name, std::optional<std::string> subname, std::optional<std::string> langTag,
        std::optional<std::int32_t> size, std::optional<bool> open, std::optional<bool> isFull,
        std::optional<bool> hasFilters, std::shared_ptr<const GroupFiltersQuery> filters, std::optional<std::int32_t> limit,
        std::optional<std::string> cursor, Token ct = {}) = 0;
    // `open` and `exclusive` are neighbours of the same type, and a swap compiles.
    // CreateGroupExclusivelyAsync has the same list without `exclusive`.
    virtual Task<std::shared_ptr<const IGroup>> CreateGroupExAsync(
        std::string name, std::optional<std::string> description, std::optional<std::string> avatarUrl,
        std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open, std::optional<bool> exclusive,
        MetadataValue metadata, std::shared_ptr<const GroupFiltersModifier> filters, Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const IGroup>> CreateGroupExclusivelyAsync(
        std::string name, std::optional<std::string> description, std::optional<std::string> avatarUrl,
        std::optional<std::string> langTag, std::int32_t size, std::optional<bool> open, MetadataValue metadata,
        std::shared_ptr<const GroupFiltersModifier> filters, Token ct = {}) = 0;
    // Gives no group back, unlike the two creating calls, so a caller that needs the group as it
    // now stands has to read it again.
    virtual Task<void> UpdateGroupExAsync(std::string groupId, std::optional<std::string> name,
                                          std::optional<std::string> description, std::optional<std::string> avatarUrl,
                                          std::optional<std::string> langTag, std::optional<std::int32_t> size,
                                          std::optional<bool> open, MetadataValue metadata,
                                          std::shared_ptr<const GroupFiltersModifier> filters, Token ct = {}) = 0;
    // The state filter is a plain number here but a GroupUserState in ListUserGroupsExAsync, and
    // the limit is required here but optional there.
    virtual Task<std::shared_ptr<const GroupUserListModel>> ListGroupUsersExAsync(std::string groupId, bool onlyMembers,
                                                                                  std::optional<std::int32_t> state,
                                                                                  std::int32_t limit,
                                                                                  std::optional<std::string> cursor,
                                                                                  Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> AddGroupUsersExclusivelyAsync(std::string groupId,
                                                                                                      Ids userIds,
                                                                                                      Token ct = {}) = 0;
    // Leaving `postMoreInfoToChat` out passes none, which stays distinct from an explicit false.
    virtual Task<void> KickGroupUsersExAsync(std::string groupId, Ids userIds, std::optional<bool> postMoreInfoToChat = {},
                                             Token ct = {}) = 0;
    virtual Task<void> JoinGroupExclusivelyAsync(std::string groupId, Token ct = {}) = 0;
    virtual Task<void> WriteGroupMetadataAsync(std::string groupId, MetadataValue metadata, Token ct = {}) = 0;
    using IBackendClient::DemoteGroupUsersAsync;
    using IBackendClient::PromoteGroupUsersAsync;
    // Declaring this name here would hide the inherited overloads; the using-declarations above
    // keep them callable through this class next to the forms that take a state.
    virtual Task<void> PromoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct = {}) = 0;
    virtual Task<void> DemoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct = {}) = 0;
    virtual Task<void> TransferSuperadminRightsAsync(std::string groupId, std::string userId, Token ct = {}) = 0;

    // Chat history: the library's listing of a channel's kept messages.
    virtual Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(std::string channelId, std::int32_t limit,
                                                                          bool forward, std::optional<std::string> cursor,
                                                                          Token ct = {}) = 0;
    // Both forms are pure virtual, so a class that overrides just one stays abstract. The same
    // holds for the other pairs that take either a channel id or a LibraryChannel.
    virtual Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(LibraryChannel channel, std::int32_t limit,
                                                                          bool forward, std::optional<std::string> cursor,
                                                                          Token ct = {}) = 0;

    // Resource requests.
    virtual Task<std::shared_ptr<const IResourceRequestConfig>> GetResourceRequestConfigAsync(Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const IResourceRequestData>> GetResourceRequestAsync(Token ct = {}) = 0;
    virtual Task<void> CreateResourceRequestAsync(std::string channelId, std::string resourceId, Token ct = {}) = 0;
    virtual Task<void> CreateResourceRequestAsync(LibraryChannel channel, std::string resourceId, Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const IResourceRequestData>> CloseResourceRequestAsync(Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(
        std::string channelId, std::string resourceId, std::int32_t amount, std::string recipientUserId, Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(
        LibraryChannel channel, std::string resourceId, std::int32_t amount, std::string recipientUserId, Token ct = {}) = 0;

    // Leaderboards.
    virtual Task<ReadOnlyList<ILeaderboard>> ListLeaderboardsAsync(Token ct = {}) = 0;
    // The etag has no default, so a call without arguments can only mean the plain listing above.
    // Spell out std::nullopt for no etag: a bare {} would fit several of these overloads.
    virtual Task<std::shared_ptr<const IResult<ReadOnlyList<ILeaderboard>>>> ListLeaderboardsAsync(
        std::optional<std::string> etag, Token ct = {}) = 0;
    virtual Task<ReadOnlyList<ILeaderboardResponseItem>> ListLeaderboardsAsync(std::vector<LeaderboardRequestItem> items,
                                                                                Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(LeaderboardRequestItem item,
                                                                                        Token ct = {}) = 0;
    // The eTag must be passed, as std::nullopt when there is none. A single std::string argument
    // does not reach this overload, but it does fit the one above whose first parameter is an
    // optional etag.
    virtual Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(std::string leaderboardName,
                                                                                        std::optional<std::string> eTag,
                                                                                        Token ct = {}) = 0;
    virtual Task<void> JoinLeaderboardAsync(std::string name, Token ct = {}) = 0;
    virtual Task<std::shared_ptr<const ILeaderboardAndOwnerState>> GetLeaderboardAndOwnerStateAsync(std::string name,
                                                                                                    Token ct = {}) = 0;
    virtual Task<void> DBG_WriteLeaderboardAsync(std::string leaderboardId, std::string ownerId, std::int32_t score,
                                                 std::optional<std::int32_t> subscore = {}, Token ct = {}) = 0;

    // Quests.
    virtual Task<ReadOnlyList<IQuestsProfile>> ListQuestsProfilesAsync(Token ct = {}) = 0;
    virtual Task<ReadOnlyList<IQuest>> ListQuestsAsync(std::string subjectId, std::string profileId, Token ct = {}) = 0;
    // The three types cannot be deduced from the arguments, so callers name them:
    // ListQuestsAsync<A, B, C>(subject, profile) comes here, while a call without them takes the
    // virtual member.
    template <class TTask, class TReward, class TData>
    Task<ReadOnlyList<IQuestOf<TTask, TReward, TData>>> ListQuestsAsync(std::string subjectId, std::string profileId,
                                                                        Token ct = {}) {
        // The ids are captured by copy because the action can run after this function has
        // returned. They are passed on as copies too, never moved out, so the action stays valid
        // if it is called more than once.
        return ExecuteWithAccountAsync<ReadOnlyList<IQuestOf<TTask, TReward, TData>>>(
            [subjectId, profileId](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
                // Uses the token given to the action; the caller's `ct` goes to the execution path
                // only.
                return BackendQuestsExtensions::ListQuestsAsync<TTask, TReward, TData>(client, session, subjectId, profileId,
                                                                                       std::nullopt, token);
            },
            ct);
    }
    virtual Task<std::shared_ptr<const IQuestsInfo>> GetQuestsInfoAsync(std::string subjectId, std::string profileId,
                                                                        Token ct = {}) = 0;
    virtual Task<ReadOnlyList<IQuest>> TakeQuestAsync(std::string questId, std::string subjectId, std::string profileId,
                                                      Token ct = {}) = 0;
    // Works as the typed ListQuestsAsync does. The ids are three plain strings in the order quest,
    // subject, profile, so a mix-up is not caught by the compiler.
    template <class TTask, class TReward, class TData>
    Task<ReadOnlyList<IQuestOf<TTask, TReward, TData>>> TakeQuestAsync(std::string questId, std::string subjectId,
                                                                       std::string profileId, Token ct = {}) {
        return ExecuteWithAccountAsync<ReadOnlyList<IQuestOf<TTask, TReward, TData>>>(
            [questId, subjectId, profileId](const BackendClientPtr& client, const BackendSessionPtr& session, Token token) {
                return BackendQuestsExtensions::TakeQuestAsync<TTask, TReward, TData>(client, session, questId, subjectId,
                                                                                      profileId, std::nullopt, token);
            },
            ct);
    }
    virtual Task<void> ResetQuestTimerAsync(std::string questId, std::string subjectId, std::string profileId,
                                            Token ct = {}) = 0;
    virtual Task<void> DeclineQuestAsync(std::string questId, std::string subjectId, std::string profileId, Token ct = {}) = 0;
    virtual Task<void> CompleteQuestAsync(std::string questId, std::string subjectId, std::string profileId, Token ct = {}) = 0;
    virtual Task<void> Dev_RemoveAllQuestsSinceLastReset(std::string subjectId, std::string profileId, Token ct = {}) = 0;
    virtual Task<void> Dev_MoveAllQuestsToPast(std::int32_t periodInHours, Token ct = {}) = 0;

    // Room designs.
    virtual Task<std::shared_ptr<const ICreateRoomDesignResult>> CreateRoomDesignAsync(std::string roomId, std::string username,
                                                                                       std::int32_t avatarId, std::string data,
                                                                                       Token ct = {}) = 0;
    virtual Task<void> VoteForRoomDesignAsync(std::vector<RoomDesignVote> votes, Token ct = {}) = 0;
    virtual Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsForVotingAsync(std::int32_t count, Ids excludeDesignIds,
                                                                                Token ct = {}) = 0;
    virtual Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsAsync(Ids designIds, Token ct = {}) = 0;
    virtual Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsLeaderboardAsync(std::string roomId, std::int32_t count,
                                                                                  Ids excludeDesignIds, Token ct = {}) = 0;

    /// The operation pattern of the members: ready, account, then the action through the
    /// connection's execution path.
    virtual Task<void> ExecuteWithAccountAsync(Action action, Token ct = {}) = 0;
    // Runs an action that yields a value through the overload for actions without one. For an
    // action yielding 7, StoreInto puts 7 into the shared optional, the run completes, and
    // ResultOf returns 7. A class that overrides ExecuteWithAccountAsync hides this template for
    // calls made through that class unless it adds a using-declaration; calls through this
    // interface still find it.
    template <class T>
    Task<T> ExecuteWithAccountAsync(ActionOf<T> action, Token ct = {}) {
        // Shared between the wrapped action and ResultOf, since this function's locals are gone
        // before either has to finish. The optional starts empty, so T needs no default
        // constructor here.
        auto result = std::make_shared<std::optional<T>>();
        // Goes to the virtual overload, so the checks for a ready client and an account apply to
        // typed calls as well. When they fail, the action is not run and the optional stays empty.
        auto run = ExecuteWithAccountAsync(
            Action([action = std::move(action), result](const BackendClientPtr& client, const BackendSessionPtr& session,
                                                        Token token) { return StoreInto<T>(action(client, session, token), result); }),
            ct);
        // Both are moved into ResultOf, whose coroutine then owns the run and its share of the
        // optional.
        return ResultOf<T>(std::move(run), std::move(result));
    }

private:
    // Gives T{} for no text, for empty text and for text that decodes to no value.
    template <class T>
    static Task<T> DecodeConfig(Task<std::optional<std::string>> reading) {
        // A failed read is rethrown here and reaches the caller; it is not turned into a default
        // configuration.
        auto text = co_await std::move(reading);
        // The test for none has to come first, because the second test reads the text.
        if (!text || text->empty()) co_return T{};
        auto value = BackendApiUtils::DeserializeObject<T>(*text);
        co_return value ? std::move(*value) : T{};
    }
    // A static coroutine with parameters by value, so its frame owns the call and a share of the
    // optional. Were the lambda itself the coroutine, its captures would live in the closure,
    // which could be gone when it resumes.
    template <class T>
    static Task<void> StoreInto(Task<T> call, std::shared_ptr<std::optional<T>> into) {
        // Awaited before the assignment, so a failed call stores nothing. If the action is run
        // again, the later value replaces the earlier one.
        auto value = co_await std::move(call);
        *into = std::move(value);
    }
    // Waits for the run and then takes the value that the wrapped action left behind.
    template <class T>
    static Task<T> ResultOf(Task<void> run, std::shared_ptr<std::optional<T>> result) {
        // Must come before the read: a failure leaves the function here, and until the action has
        // finished the optional is empty.
        co_await std::move(run);
        // The first * reaches the optional and the second its value. This relies on a run that
        // succeeds only after its action did, since reading an empty optional is undefined. The
        // value is moved because nothing reads it afterwards.
        co_return std::move(**result);
    }
};

}  // namespace Galvora
