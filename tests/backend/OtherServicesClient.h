#pragma once
// Another implementation of the publisher services client's interface, which the cloud save
// service must refuse: every member throws. Other tests derive from it to answer a few members.
#include "backend/client/IGalvoraServicesClient.h"
#include "platform/core/Errors.h"

namespace Galvora::CloudSaveServiceTests {

class OtherServicesClient : public Galvora::IGalvoraServicesClient {
public:
    Platform::ConcurrentEvent<Galvora::ConnectionStatus>& ConnectionStatusChanged() override { throw Unsupported(); }
    bool Connected() const override { throw Unsupported(); }
    Galvora::ConnectionStatus ConnectionStatus() const override { throw Unsupported(); }
    Platform::Task<void> OpenAsync() override { throw Unsupported(); }
    Platform::Task<void> CloseAsync() override { throw Unsupported(); }
    Platform::Task<void> LoginAsync() override { throw Unsupported(); }
    Platform::Task<void> LogoutAsync() override { throw Unsupported(); }
    Platform::ConcurrentEvent<AccountPtr>& AccountChanged() override { throw Unsupported(); }
    AccountPtr Account() const override { throw Unsupported(); }
    bool HasAccount() const override { throw Unsupported(); }
    Platform::Task<BackendAccountPtr> GetAccountAsync(Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<std::string> GetUserMetadataJsonAsync(Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<BackendUsersPtr> GetUsersAsync(std::vector<std::string> /*ids*/, std::vector<std::string> /*usernames*/ = {}, std::vector<std::string> /*facebookIds*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<BackendUserPtr> GetUserAsync(std::string /*userId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<StorageObjectListPtr> ListStorageObjectsAsync(std::string /*collection*/, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<StorageObjectListPtr> ListUsersStorageObjectsAsync( std::string /*userId*/, std::string /*collection*/, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<StorageObjectPtr> ReadStorageObjectAsync(std::string /*collection*/, std::string /*key*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<StorageObjects> ReadStorageObjectsAsync(std::string /*collection*/, std::vector<std::string> /*keys*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> WriteStorageObjectAsync(std::string /*collection*/, std::string /*key*/, std::string /*value*/, ReadPermissions /*readPermissions*/, WritePermissions /*writePermissions*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> WriteStorageObjectsAsync(std::vector<WriteStorageObject> /*objects*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DeleteStorageObjectAsync(std::string /*collection*/, std::string /*key*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DeleteStorageObjectsAsync(std::string /*collection*/, std::vector<std::string> /*keys*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<NotificationListPtr> ListNotificationsAsync(std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DeleteNotificationsAsync(std::vector<std::string> /*ids*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<GroupListPtr> ListGroupsAsync(std::string /*name*/, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, std::string /*langTag*/ = {}, std::optional<std::int32_t> /*members*/ = std::nullopt, std::optional<bool> /*open*/ = std::nullopt, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<GroupUserListPtr> ListGroupUsersAsync(std::string /*groupId*/, std::optional<BackendGroupUserState> /*state*/ = std::nullopt, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::optional<BackendGroupUserState> /*state*/ = std::nullopt, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<UserGroupListPtr> ListUserGroupsAsync(std::string /*userId*/, std::optional<BackendGroupUserState> /*state*/, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<GroupPtr> CreateGroupAsync(std::string /*name*/, std::string /*description*/ = {}, std::string /*avatarUrl*/ = {}, std::string /*langTag*/ = {}, bool /*open*/ = true, std::int32_t /*maxCount*/ = 100, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> UpdateGroupAsync(std::string /*groupId*/, std::string /*name*/, bool /*open*/, std::optional<std::string> /*description*/ = std::nullopt, std::optional<std::string> /*avatarUrl*/ = std::nullopt, std::optional<std::string> /*langTag*/ = std::nullopt, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DeleteGroupAsync(std::string /*groupId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> JoinGroupAsync(std::string /*groupId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> LeaveGroupAsync(std::string /*groupId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> AddGroupUsersAsync(std::string /*groupId*/, std::vector<std::string> /*userIds*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> BanGroupUsersAsync(std::string /*groupId*/, std::vector<std::string> /*userIds*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> KickGroupUsersAsync(std::string /*groupId*/, std::vector<std::string> /*userIds*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> PromoteGroupUsersAsync(std::string /*groupId*/, std::vector<std::string> /*userIds*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DemoteGroupUsersAsync(std::string /*groupId*/, std::vector<std::string> /*userIds*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<JoinedChat> JoinChatAsync(std::string /*channelId*/, ChannelType /*channelType*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> LeaveChatAsync(std::string /*channelId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAsync( std::string /*leaderboardId*/, std::vector<std::string> /*ownerIds*/ = {}, std::optional<std::int64_t> /*expiry*/ = std::nullopt, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<LeaderboardRecordListPtr> ListLeaderboardRecordsAroundOwnerAsync( std::string /*leaderboardId*/, std::string /*ownerId*/, std::optional<std::int64_t> /*expiry*/ = std::nullopt, std::optional<std::int32_t> /*limit*/ = std::nullopt, std::string /*cursor*/ = {}, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<LeaderboardRecordPtr> WriteLeaderboardRecordAsync( std::string /*leaderboardId*/, std::int64_t /*score*/, std::int64_t /*subScore*/ = 0, std::string /*metadata*/ = {}, ApiOperator /*apiOperator*/ = ApiOperator::NoOverride, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<void> DeleteLeaderboardRecordAsync(std::string /*leaderboardId*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    std::string GetUrl(const std::string& /*path*/) const override { throw Unsupported(); }
    Platform::Task<void> ExecuteAsync(Action /*action*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<HttpResponsePtr> SendHttpRequestAsync(HttpRequestDataPtr /*requestData*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    std::shared_ptr<IHttpRequest> CreateHttpRequest() override { throw Unsupported(); }
    Platform::Task<BackendRpcPtr> RpcAsync(std::string /*id*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Platform::Task<BackendRpcPtr> RpcAsync(std::string /*id*/, std::string /*payload*/, Platform::CancellationToken /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IUserPurchaseData>> GetUserPurchaseDataAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> WriteUserMetadataAsync(MetadataValue /*metadata*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::optional<std::string>> GetCustomGameConfigJsonAsync(std::string /*id*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IApiStorageDeclarationsList>> ListUsersStorageDeclarationsAsync( std::int32_t /*limit*/, std::optional<std::string> /*cursor*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IListUserGroupsResult>> ListUserGroupsExAsync( std::string /*userId*/, std::optional<GroupUserState> /*state*/ = {}, std::optional<std::int32_t> /*limit*/ = {}, std::optional<std::string> /*cursor*/ = {}, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IListGroupsResult>> ListGroupsExAsync( std::optional<std::string> /*name*/, std::optional<std::string> /*subname*/, std::optional<std::string> /*langTag*/, std::optional<std::int32_t> /*size*/, std::optional<bool> /*open*/, std::optional<bool> /*isFull*/, std::optional<bool> /*hasFilters*/, std::shared_ptr<const GroupFiltersQuery> /*filters*/, std::optional<std::int32_t> /*limit*/, std::optional<std::string> /*cursor*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IGroup>> CreateGroupExAsync( std::string /*name*/, std::optional<std::string> /*description*/, std::optional<std::string> /*avatarUrl*/, std::optional<std::string> /*langTag*/, std::int32_t /*size*/, std::optional<bool> /*open*/, std::optional<bool> /*exclusive*/, MetadataValue /*metadata*/, std::shared_ptr<const GroupFiltersModifier> /*filters*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IGroup>> CreateGroupExclusivelyAsync( std::string /*name*/, std::optional<std::string> /*description*/, std::optional<std::string> /*avatarUrl*/, std::optional<std::string> /*langTag*/, std::int32_t /*size*/, std::optional<bool> /*open*/, MetadataValue /*metadata*/, std::shared_ptr<const GroupFiltersModifier> /*filters*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> UpdateGroupExAsync(std::string /*groupId*/, std::optional<std::string> /*name*/, std::optional<std::string> /*description*/, std::optional<std::string> /*avatarUrl*/, std::optional<std::string> /*langTag*/, std::optional<std::int32_t> /*size*/, std::optional<bool> /*open*/, MetadataValue /*metadata*/, std::shared_ptr<const GroupFiltersModifier> /*filters*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const GroupUserListModel>> ListGroupUsersExAsync(std::string /*groupId*/, bool /*onlyMembers*/, std::optional<std::int32_t> /*state*/, std::int32_t /*limit*/, std::optional<std::string> /*cursor*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IAddGroupUsersExclusivelyResult>> AddGroupUsersExclusivelyAsync(std::string /*groupId*/, Ids /*userIds*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> KickGroupUsersExAsync(std::string /*groupId*/, Ids /*userIds*/, std::optional<bool> /*postMoreInfoToChat*/ = {}, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> JoinGroupExclusivelyAsync(std::string /*groupId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> WriteGroupMetadataAsync(std::string /*groupId*/, MetadataValue /*metadata*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> PromoteGroupUsersAsync(std::string /*groupId*/, GroupUserState /*state*/, Ids /*ids*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> DemoteGroupUsersAsync(std::string /*groupId*/, GroupUserState /*state*/, Ids /*ids*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> TransferSuperadminRightsAsync(std::string /*groupId*/, std::string /*userId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(std::string /*channelId*/, std::int32_t /*limit*/, bool /*forward*/, std::optional<std::string> /*cursor*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<ChannelMessageList>> GetChatHistoryAsync(LibraryChannel /*channel*/, std::int32_t /*limit*/, bool /*forward*/, std::optional<std::string> /*cursor*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IResourceRequestConfig>> GetResourceRequestConfigAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IResourceRequestData>> GetResourceRequestAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> CreateResourceRequestAsync(std::string /*channelId*/, std::string /*resourceId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> CreateResourceRequestAsync(LibraryChannel /*channel*/, std::string /*resourceId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IResourceRequestData>> CloseResourceRequestAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync( std::string /*channelId*/, std::string /*resourceId*/, std::int32_t /*amount*/, std::string /*recipientUserId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ISendRequestedResourceResult>> SendRequestedResourceAsync( LibraryChannel /*channel*/, std::string /*resourceId*/, std::int32_t /*amount*/, std::string /*recipientUserId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<ILeaderboard>> ListLeaderboardsAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IResult<ReadOnlyList<ILeaderboard>>>> ListLeaderboardsAsync( std::optional<std::string> /*etag*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<ILeaderboardResponseItem>> ListLeaderboardsAsync(std::vector<LeaderboardRequestItem> /*items*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(LeaderboardRequestItem /*item*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ILeaderboardResponseItem>> ListLeaderboardsAsync(std::string /*leaderboardName*/, std::optional<std::string> /*eTag*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> JoinLeaderboardAsync(std::string /*name*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ILeaderboardAndOwnerState>> GetLeaderboardAndOwnerStateAsync(std::string /*name*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> DBG_WriteLeaderboardAsync(std::string /*leaderboardId*/, std::string /*ownerId*/, std::int32_t /*score*/, std::optional<std::int32_t> /*subscore*/ = {}, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IQuestsProfile>> ListQuestsProfilesAsync(Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IQuest>> ListQuestsAsync(std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const IQuestsInfo>> GetQuestsInfoAsync(std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IQuest>> TakeQuestAsync(std::string /*questId*/, std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> ResetQuestTimerAsync(std::string /*questId*/, std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> DeclineQuestAsync(std::string /*questId*/, std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> CompleteQuestAsync(std::string /*questId*/, std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> Dev_RemoveAllQuestsSinceLastReset(std::string /*subjectId*/, std::string /*profileId*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> Dev_MoveAllQuestsToPast(std::int32_t /*periodInHours*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<std::shared_ptr<const ICreateRoomDesignResult>> CreateRoomDesignAsync(std::string /*roomId*/, std::string /*username*/, std::int32_t /*avatarId*/, std::string /*data*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> VoteForRoomDesignAsync(std::vector<RoomDesignVote> /*votes*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsForVotingAsync(std::int32_t /*count*/, Ids /*excludeDesignIds*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsAsync(Ids /*designIds*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<ReadOnlyList<IRoomDesignRecord>> GetRoomDesignsLeaderboardAsync(std::string /*roomId*/, std::int32_t /*count*/, Ids /*excludeDesignIds*/, Token /*ct*/ = {}) override { throw Unsupported(); }
    Task<void> ExecuteWithAccountAsync(Action /*action*/, Token /*ct*/ = {}) override { throw Unsupported(); }

private:
    static Platform::NotImplementedException Unsupported() { return Platform::NotImplementedException("Not a client."); }
};

}  // namespace Galvora::CloudSaveServiceTests
