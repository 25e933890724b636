/*
 * Joins the shared base client to the publisher interface, so one object carries both the session
 * and the publisher calls. RunAsync comes first, since it loads the record and gives the client
 * its server URL; the request layer is static and thus shared by the whole process. Two private
 * templates carry the calls: Run hands a callable the client, the session and a token, while
 * RunUnauthorized leaves the session out. Both return whatever type the callable returns, and as
 * they are only declared here, their bodies must be visible wherever they are instantiated.
 */
#pragma once
// The publisher services client: the base client the game runs, with its session record in
// "qvcloud-service.json", the publisher identity it fills and one member per publisher REST call.
#include <memory>

#include "backend/GalvoraServicesClientConfig.h"
#include "backend/client/BackendBaseClient.h"
#include "backend/client/IGalvoraServicesClient.h"

namespace Galvora {

/// Registered by its module as itself, IGalvoraServicesClient and IBackendClient. Main thread.
class GalvoraServicesClient final : public BackendBaseClient, public IGalvoraServicesClient {
public:
    // A constexpr static member is implicitly inline, so it needs no definition in a source file.
    // Changing the name means a session record stored under the old one is no longer found.
    static constexpr const char* DataFileName = "qvcloud-service.json";

    /// ArgumentNullException "config" or "AppKey" at once, before anything is touched; then loads
    /// the session record, fills the publisher identity (once for the process; an empty version
    /// is the build's) and sets the client up on the server URL without its trailing '/'
    /// characters + "/api/" + the application key.
    Platform::Task<void> RunAsync(std::shared_ptr<GalvoraServicesClientConfig> config,
                                  Platform::CancellationToken cancellationToken);

    /// The request layer of the publisher's requests under SendHttpRequestAsync and
    /// CreateHttpRequest; the composition root installs it once.
    static void InstallHttpRequestLayer();

    // Arguments here and below are taken by value, so a pending task need not refer back to the
    // caller's variables. Default arguments of virtual methods come from the static type of the
    // object expression, so a default here and its counterpart in the interface must stay equal,
    // or the same call would differ between the two.
    Task<std::shared_ptr<const IUserPurchaseData>> GetUserPurchaseDataAsync(Token ct = {}) override;
    Task<void> WriteUserMetadataAsync(MetadataValue metadata, Token ct = {}) override;
    // An empty optional is distinct from an empty string, so test for a value before parsing the
    // JSON.
    Task<std::optional<std::string>> GetCustomGameConfigJsonAsync(std::string id, Token ct = {}) override;
    // The cursor has no default: a caller without one passes std::nullopt explicitly.
    Task<std::shared_ptr<const IApiStorageDeclarationsList>> ListUsersStorageDeclarationsAsync(
        std::int32_t limit, std::optional<std::string> cursor, Token ct = {}) override;
    // Each {} default is an empty optional, not the enumerator or number zero. Arguments are
    // positional, so giving only a cursor means filling the gaps: ListUserGroupsExAsync(id, {},
    // {}, cursor).
    Task<std::shared_ptr<const IListUserGroupsResult>> ListUserGroupsExAsync(std::string userId,
                                                                             std::optional<GroupUserState> state = {},
                                                                             std::optional<std::int32_t> limit = {},
                                                                             std::optional<std::string> cursor = {},
                                                                             Token ct = {}) override;
    // The optional flags have three states: empty, false and true. Testing one with a plain if
    // asks whether it is present, so an optional holding false still passes. The first three
    // arguments share a type, as do the three flags, so a swapped pair compiles without complaint.
    Task<std::shared_ptr<const IListGroupsResult>> ListGroupsExAsync(
        std::optional<std::string> name, std::optional<std::string> subname, std::optional<std::string> langTag,
        std::optional<std::int32_t> size, std::optional<bool> open, std::optional<bool> isFull, std::optional<bool> hasFilters,
        std::shared_ptr<const GroupFiltersQuery> filters, std::optional<std::int32_t> limit, std::optional<std::string> cursor,
        Token ct = {}) override;
    // Size is a plain integer and must be given, unlike in UpdateGroupExAsync. The two flags, open
    // and exclusive, sit side by side with the same type, so check their order at each call.
    Task<std::shared_ptr<const IGroup>> CreateGroupExAsync(std::string name, std::optional<std::string> description,
                                                           std::optional<std::string> avatarUrl,
                                                           std::optional<std::string> langTag, std::int32_t size,
                                                           std::optional<bool> open, std::optional<bool> exclusive,
                                                           MetadataValue metadata,
                                                           std::shared_ptr<const GroupFiltersModifier> filters,
                                                           Token ct = {}) override;
    // Takes the arguments of CreateGroupExAsync in the same order but without the exclusive flag,
    // so metadata directly follows open.
    Task<std::shared_ptr<const IGroup>> CreateGroupExclusivelyAsync(std::string name, std::optional<std::string> description,
                                                                    std::optional<std::string> avatarUrl,
                                                                    std::optional<std::string> langTag, std::int32_t size,
                                                                    std::optional<bool> open, MetadataValue metadata,
                                                                    std::shared_ptr<const GroupFiltersModifier> filters,
                                                                    Token ct = {}) override;
    // Only the group id is mandatory by type among the scalar arguments. An empty optional stays
    // distinguishable from a value such as "" or false, so keep the two apart when passing fields
    // on.
    Task<void> UpdateGroupExAsync(std::string groupId, std::optional<std::string> name, std::optional<std::string> description,
                                  std::optional<std::string> avatarUrl, std::optional<std::string> langTag,
                                  std::optional<std::int32_t> size, std::optional<bool> open, MetadataValue metadata,
                                  std::shared_ptr<const GroupFiltersModifier> filters, Token ct = {}) override;
    // The state is a raw integer here, not the GroupUserState that ListUserGroupsExAsync takes. It
    // stands next to the integer limit: (id, true, 2, 50, cursor) means state 2 and limit 50, and
    // the reverse order compiles too.
    Task<std::shared_ptr<const GroupUserListModel>> ListGroupUsersExAsync(std::string groupId, bool onlyMembers,
                                                                          std::optional<std::int32_t> state, std::int32_t limit,
                                                                          std::optional<std::string> cursor,
                                                                          Token ct = {}) override;
    Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> AddGroupUsersExclusivelyAsync(std::string groupId, Ids userIds,
                                                                                              Token ct = {}) override;
    // A token cannot be passed alone after the ids, because the optional flag comes first: write
    // KickGroupUsersExAsync(id, ids, {}, ct). Empty is a third state beside false.
    Task<void> KickGroupUsersExAsync(std::string groupId, Ids userIds, std::optional<bool> postMoreInfoToChat = {},
                                     Token ct = {}) override;
    Task<void> JoinGroupExclusivelyAsync(std::string groupId, Token ct = {}) override;
    Task<void> WriteGroupMetadataAsync(std::string groupId, MetadataValue metadata, Token ct = {}) override;
    using BackendBaseClient::DemoteGroupUsersAsync;
    using BackendBaseClient::PromoteGroupUsersAsync;
    // Declaring this name would hide the base client's overloads from callers holding this class;
    // the using declarations above keep them reachable. The state in second place selects this
    // version.
    Task<void> PromoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct = {}) override;
    Task<void> DemoteGroupUsersAsync(std::string groupId, GroupUserState state, Ids ids, Token ct = {}) override;
    Task<void> TransferSuperadminRightsAsync(std::string groupId, std::string userId, Token ct = {}) override;
    // The message list comes back non-const, unlike most results here, so a change made through
    // one copy of the pointer is seen through all others.
    Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(std::string channelId, std::int32_t limit, bool forward,
                                                                  std::optional<std::string> cursor, Token ct = {}) override;
    Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(LibraryChannel channel, std::int32_t limit, bool forward,
                                                                  std::optional<std::string> cursor, Token ct = {}) override;
    Task<std::shared_ptr<const IResourceRequestConfig>> GetResourceRequestConfigAsync(Token ct = {}) override;
    Task<std::shared_ptr<const IResourceRequestData>> GetResourceRequestAsync(Token ct = {}) override;
    Task<void> CreateResourceRequestAsync(std::string channelId, std::string resourceId, Token ct = {}) override;
    Task<void> CreateResourceRequestAsync(LibraryChannel channel, std::string resourceId, Token ct = {}) override;
    // Takes no request id, just as GetResourceRequestAsync takes none, so the caller cannot choose
    // which request is meant.
    Task<std::shared_ptr<const IResourceRequestData>> CloseResourceRequestAsync(Token ct = {}) override;
    Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(std::string channelId,
                                                                                          std::string resourceId,
                                                                                          std::int32_t amount,
                                                                                          std::string recipientUserId,
                                                                                          Token ct = {}) override;
    Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync(LibraryChannel channel,
                                                                                          std::string resourceId,
                                                                                          std::int32_t amount,
                                                                                          std::string recipientUserId,
                                                                                          Token ct = {}) override;
    Task<ReadOnlyList<ILeaderboard>> ListLeaderboardsAsync(Token ct = {}) override;
    // A lone string argument is taken as the etag, not as a leaderboard name. To ask by name, use
    // the overload with two arguments, as in ("weekly", std::nullopt). The list arrives wrapped in
    // IResult, where the overload without an etag yields it directly.
    Task<std::shared_ptr<const IResult<ReadOnlyList<ILeaderboard>>>> ListLeaderboardsAsync(std::optional<std::string> etag,
                                                                                           Token ct = {}) override;
    Task<ReadOnlyList<ILeaderboardResponseItem>> ListLeaderboardsAsync(std::vector<LeaderboardRequestItem> items,
                                                                        Token ct = {}) override;
    Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(LeaderboardRequestItem item,
                                                                                Token ct = {}) override;
    // The eTag has no default, which keeps this overload from competing with the etag one when a
    // single string is passed.
    Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(std::string leaderboardName,
                                                                                std::optional<std::string> eTag,
                                                                                Token ct = {}) override;
    Task<void> JoinLeaderboardAsync(std::string name, Token ct = {}) override;
    Task<std::shared_ptr<const ILeaderboardAndOwnerState>> GetLeaderboardAndOwnerStateAsync(std::string name,
                                                                                            Token ct = {}) override;
    // The owner is an explicit argument, and an empty subscore is distinct from a subscore of 0.
    Task<void> DBG_WriteLeaderboardAsync(std::string leaderboardId, std::string ownerId, std::int32_t score,
                                         std::optional<std::int32_t> subscore = {}, Token ct = {}) override;
    Task<ReadOnlyList<IQuestsProfile>> ListQuestsProfilesAsync(Token ct = {}) override;
    // The using declaration that follows keeps the interface's other overloads visible, since this
    // override alone would hide them. The same holds for TakeQuestAsync.
    Task<ReadOnlyList<IQuest>> ListQuestsAsync(std::string subjectId, std::string profileId, Token ct = {}) override;
    using IGalvoraServicesClient::ListQuestsAsync;
    Task<std::shared_ptr<const IQuestsInfo>> GetQuestsInfoAsync(std::string subjectId, std::string profileId,
                                                                Token ct = {}) override;
    // Yields a list of quests, not just the one taken. All three ids are strings, with the quest
    // first, ahead of the subject and profile pair used by ListQuestsAsync.
    Task<ReadOnlyList<IQuest>> TakeQuestAsync(std::string questId, std::string subjectId, std::string profileId,
                                              Token ct = {}) override;
    using IGalvoraServicesClient::TakeQuestAsync;
    Task<void> ResetQuestTimerAsync(std::string questId, std::string subjectId, std::string profileId, Token ct = {}) override;
    Task<void> DeclineQuestAsync(std::string questId, std::string subjectId, std::string profileId, Token ct = {}) override;
    Task<void> CompleteQuestAsync(std::string questId, std::string subjectId, std::string profileId, Token ct = {}) override;
    // Returns a task like the others although its name lacks the Async ending, so it still has to
    // be awaited.
    Task<void> Dev_RemoveAllQuestsSinceLastReset(std::string subjectId, std::string profileId, Token ct = {}) override;
    // The period is in whole hours: 48 stands for two days.
    Task<void> Dev_MoveAllQuestsToPast(std::int32_t periodInHours, Token ct = {}) override;
    Task<std::shared_ptr<const ICreateRoomDesignResult>> CreateRoomDesignAsync(std::string roomId, std::string username,
                                                                               std::int32_t avatarId, std::string data,
                                                                               Token ct = {}) override;
    // Takes a vector, so several votes can go into one call.
    Task<void> VoteForRoomDesignAsync(std::vector<RoomDesignVote> votes, Token ct = {}) override;
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsForVotingAsync(std::int32_t count, Ids excludeDesignIds,
                                                                        Token ct = {}) override;
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsAsync(Ids designIds, Token ct = {}) override;
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsLeaderboardAsync(std::string roomId, std::int32_t count,
                                                                          Ids excludeDesignIds, Token ct = {}) override;

    using IGalvoraServicesClient::ExecuteWithAccountAsync;
    // This override takes an Action, which hands back no value, and the using declaration above
    // keeps the interface's other overloads callable. The action is held by value, but anything it
    // captures by reference must stay alive until the task has finished.
    Task<void> ExecuteWithAccountAsync(Action action, Token ct = {}) override;

private:
    /// The operation pattern with the account check.
    template <class Call>
    auto Run(Call call, Token ct) -> decltype(call(BackendClientPtr(), BackendSessionPtr(), Token()));
    /// The game configuration reads: ready only, at once, no session.
    template <class Call>
    auto RunUnauthorized(Call call, Token ct) -> decltype(call(BackendClientPtr(), Token()));
};

}  // namespace Galvora
