#pragma once
// The game backend's storage objects, notifications, groups, leaderboard records and persisted
// chat messages, in one SQLite file of the server's data folder ("social.sqlite3").
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/AccountStore.h"

namespace Server {

namespace Detail {
struct SqliteDatabase;
}

struct StorageObjectRow {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::string Value;
    /// A counter text, changed by every write.
    std::string Version;
    int PermissionRead = 1;
    int PermissionWrite = 1;
    UnixSeconds CreateTime = 0;
    UnixSeconds UpdateTime = 0;
};

struct StorageWrite {
    std::string Collection;
    std::string Key;
    std::string Value;
    /// None: unconditional; "*": only while none exists; else only while it is the stored one's.
    std::optional<std::string> Version;
    int PermissionRead = 1;
    int PermissionWrite = 1;
};

struct NotificationRow {
    std::string Id;
    std::string UserId;
    std::string Subject;
    std::string Content;
    int Code = 0;
    std::string SenderId;
    UnixSeconds CreateTime = 0;
};

struct GroupRow {
    std::string Id;
    std::string CreatorId;
    std::string Name;
    std::string Description;
    std::string LangTag;
    std::string AvatarUrl;
    bool Open = false;
    int MaxCount = 100;
    int EdgeCount = 0;
    UnixSeconds CreateTime = 0;
    UnixSeconds UpdateTime = 0;
};

/// A member's standing, as the client numbers it.
enum class GroupState { Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3, Banned = 4 };

struct GroupMemberRow {
    std::string GroupId;
    std::string UserId;
    GroupState State = GroupState::Member;
};

struct LeaderboardRow {
    std::string LeaderboardId;
    std::string OwnerId;
    std::int64_t Score = 0;
    std::int64_t Subscore = 0;
    int NumScore = 0;
    std::string Metadata;
    UnixSeconds CreateTime = 0;
    UnixSeconds UpdateTime = 0;
    std::int64_t Rank = 0;
};

struct ChannelMessageRow {
    std::string MessageId;
    std::string ChannelId;
    std::string SenderId;
    std::string Username;
    std::string Content;
    UnixSeconds CreateTime = 0;
    /// From 1 in the order the messages were kept, over all channels; set by AddMessage.
    std::int64_t Sequence = 0;
};

/// Every call is atomic and safe from any thread; database failures throw IOException.
class SocialStore {
public:
    static constexpr const char* FileName = "social.sqlite3";

    /// Opens (or makes, readable by the server's user alone) the file; empty: in memory.
    explicit SocialStore(const std::filesystem::path& path);
    ~SocialStore();
    SocialStore(const SocialStore&) = delete;
    SocialStore& operator=(const SocialStore&) = delete;

    // Storage objects.
    std::optional<StorageObjectRow> ReadObject(const std::string& collection, const std::string& key,
                                               const std::string& userId);
    /// The objects of these (collection, key, user id) triples that exist, in the order given.
    std::vector<StorageObjectRow> ReadObjects(const std::vector<StorageObjectRow>& ids);
    /// Rows of the user in the collection from `offset`, by key; with `publicOnly` those anybody may read.
    std::vector<StorageObjectRow> ListObjects(const std::string& collection, const std::string& userId, bool publicOnly,
                                              std::size_t offset, std::size_t limit);
    /// Every object of the user, by collection then key, from `offset`; values left empty.
    std::vector<StorageObjectRow> ListUserObjects(const std::string& userId, std::size_t offset, std::size_t limit);
    /// All or none; the written rows, or none when a version did not match (nothing written).
    std::optional<std::vector<StorageObjectRow>> WriteObjects(const std::string& userId,
                                                              const std::vector<StorageWrite>& writes, UnixSeconds now);
    /// False when a version did not match (nothing deleted).
    bool DeleteObjects(const std::string& userId,
                       const std::vector<std::pair<StorageObjectRow, std::optional<std::string>>>& ids);

    // Notifications.
    void AddNotification(const NotificationRow& row);
    std::vector<NotificationRow> ListNotifications(const std::string& userId, std::size_t offset, std::size_t limit);
    void DeleteNotifications(const std::string& userId, const std::vector<std::string>& ids);

    // Groups.
    /// False when the name is taken.
    bool CreateGroup(const GroupRow& group);
    std::optional<GroupRow> FindGroup(const std::string& groupId);
    std::vector<GroupRow> ListGroups(const std::string& namePrefix, const std::string& langTag,
                                     std::optional<bool> open, std::optional<int> members, std::size_t offset,
                                     std::size_t limit);
    void UpdateGroup(const GroupRow& group);
    void DeleteGroup(const std::string& groupId);
    std::optional<GroupState> MemberState(const std::string& groupId, const std::string& userId);
    void SetMember(const std::string& groupId, const std::string& userId, GroupState state);
    void RemoveMember(const std::string& groupId, const std::string& userId);
    std::vector<GroupMemberRow> GroupMembers(const std::string& groupId, std::optional<GroupState> state,
                                             std::size_t offset, std::size_t limit);
    std::vector<GroupMemberRow> UserGroups(const std::string& userId, std::optional<GroupState> state,
                                           std::size_t offset, std::size_t limit);

    // Leaderboards (highest score, then subscore, first; ranks from 1).
    void WriteRecord(const LeaderboardRow& row);
    std::optional<LeaderboardRow> FindRecord(const std::string& leaderboardId, const std::string& ownerId);
    std::vector<LeaderboardRow> ListRecords(const std::string& leaderboardId, std::size_t offset, std::size_t limit);
    void DeleteRecord(const std::string& leaderboardId, const std::string& ownerId);

    // Chat.
    /// Keeps the message after every one kept before.
    void AddMessage(const ChannelMessageRow& row);
    /// The channel's messages in the order they were kept.
    std::vector<ChannelMessageRow> Messages(const std::string& channelId);
    /// At most `limit` of the channel's messages past the one numbered `boundary` (none: from the
    /// first, or the last when not `ascending`), in kept order or, not `ascending`, against it.
    std::vector<ChannelMessageRow> ListMessages(const std::string& channelId, std::optional<std::int64_t> boundary,
                                                bool ascending, std::size_t limit);

private:
    std::mutex _mutex;
    std::unique_ptr<Detail::SqliteDatabase> _db;
};

}  // namespace Server
