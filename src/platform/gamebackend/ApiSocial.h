#pragma once
// The records of the game backend's storage objects, notifications, groups, leaderboards and chat
// messages.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamebackend/ApiAccount.h"

namespace Platform::GameBackend {

// --- Storage objects ----------------------------------------------------------------------------

/// Read permission of a stored object: nobody (the server only) 0, its owner 1, anybody 2.
/// Write permission: nobody 0, its owner 1.
struct ApiStorageObject {
    std::string Collection;
    std::string Key;
    std::string UserId;
    /// JSON text.
    std::string Value;
    /// Changes with every write; a write naming a version that is no longer current is refused.
    std::string Version;
    std::int32_t PermissionRead = 0;
    std::int32_t PermissionWrite = 0;
    /// ISO 8601 UTC texts.
    std::string CreateTime;
    std::string UpdateTime;
};

/// One page of a listing; `Cursor` empty on the last page.
struct ApiStorageObjectList {
    std::vector<ApiStorageObject> Objects;
    std::string Cursor;
};

/// The objects of a read, in the order asked, those that exist and may be read.
struct ApiStorageObjects {
    std::vector<ApiStorageObject> Objects;
};

struct ApiStorageObjectAck {
    std::string Collection;
    std::string Key;
    std::string Version;
    std::string UserId;
};

struct ApiStorageObjectAcks {
    std::vector<ApiStorageObjectAck> Acks;
};

/// An object to write. Version none: unconditional; "*": only while none exists; otherwise only
/// while it is the stored one's. Permissions none: the server's defaults (owner, owner).
struct WriteStorageObject {
    std::string Collection;
    std::string Key;
    std::string Value;
    std::optional<std::string> Version;
    std::optional<std::int32_t> PermissionRead;
    std::optional<std::int32_t> PermissionWrite;
};

/// An object named for a read (the owner's id) or a delete (its own; a version makes the
/// delete conditional).
struct StorageObjectId {
    std::string Collection;
    std::string Key;
    std::string UserId;
    std::optional<std::string> Version;
};

// --- Notifications ------------------------------------------------------------------------------

struct ApiNotification {
    std::string Id;
    std::string Subject;
    /// JSON text.
    std::string Content;
    std::int32_t Code = 0;
    std::string SenderId;
    std::string CreateTime;
    bool Persistent = false;
};

struct ApiNotificationList {
    std::vector<ApiNotification> Notifications;
    std::string CacheableCursor;
};

// --- Groups -------------------------------------------------------------------------------------

/// A member's standing in a group.
enum class GroupUserState : std::int32_t { Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3, Banned = 4 };

struct ApiGroup {
    std::string Id;
    std::string CreatorId;
    std::string Name;
    std::string Description;
    std::string LangTag;
    std::string Metadata;
    std::string AvatarUrl;
    bool Open = false;
    std::int32_t EdgeCount = 0;
    std::int32_t MaxCount = 0;
    std::string CreateTime;
    std::string UpdateTime;
};

struct ApiGroupList {
    std::vector<ApiGroup> Groups;
    std::string Cursor;
};

struct ApiGroupUser {
    ApiUser User;
    GroupUserState State = GroupUserState::Member;
};

struct ApiGroupUserList {
    std::vector<ApiGroupUser> GroupUsers;
    std::string Cursor;
};

struct ApiUserGroup {
    ApiGroup Group;
    GroupUserState State = GroupUserState::Member;
};

struct ApiUserGroupList {
    std::vector<ApiUserGroup> UserGroups;
    std::string Cursor;
};

// --- Leaderboards -------------------------------------------------------------------------------

/// How a written score meets the stored one: the leaderboard's own rule (the best), the best of
/// both, the new one, their sum, the stored one less the new one.
enum class ApiOperator : std::int32_t { NoOverride = 0, Best = 1, Set = 2, Increment = 3, Decrement = 4 };

struct ApiLeaderboardRecord {
    std::string LeaderboardId;
    std::string OwnerId;
    std::string Username;
    std::int64_t Score = 0;
    std::int64_t Subscore = 0;
    std::int32_t NumScore = 0;
    std::string Metadata;
    std::string CreateTime;
    std::string UpdateTime;
    /// From 1, by score then subscore, highest first.
    std::int64_t Rank = 0;
};

struct ApiLeaderboardRecordList {
    std::vector<ApiLeaderboardRecord> Records;
    /// The records of the owners asked for, wherever they rank.
    std::vector<ApiLeaderboardRecord> OwnerRecords;
    std::string NextCursor;
    std::string PrevCursor;
};

// --- Chat messages ------------------------------------------------------------------------------

struct ChannelMessage {
    std::string ChannelId;
    std::string MessageId;
    std::int32_t Code = 0;
    std::string SenderId;
    std::string Username;
    /// JSON text.
    std::string Content;
    std::string CreateTime;
    bool Persistent = false;
};

/// One page of a channel's kept messages, in the order asked; `NextCursor` goes on in that order,
/// `PrevCursor` back towards the first page; each empty where there is nothing more.
struct ApiChannelMessageList {
    std::vector<ChannelMessage> Messages;
    std::string NextCursor;
    std::string PrevCursor;
};

}  // namespace Platform::GameBackend
