/*
 * Keeps per-user objects, notifications, groups, ranked scores and chat messages in one SQLite
 * database and turns result rows into plain structs. Public calls share one connection and one
 * mutex that is not recursive, so a method holding the lock must not call another that takes it.
 * Values reach SQL as bound parameters, and the chain of Bind calls has to follow the order of the
 * question marks. Changes made of several statements run in a Transaction and last only once
 * Commit is reached. Member limits and write permissions are stored and returned here but not
 * enforced, which leaves those decisions to the callers.
 */
#include "server/SocialStore.h"

#include <limits>

#include "server/SqliteDatabase.h"

namespace Server {
namespace {

using Statement = Detail::SqliteDatabase::Statement;
using Transaction = Detail::SqliteDatabase::Transaction;

// Standard SQL only, as the accounts' tables.
constexpr const char* SchemaStatements[] = {
    "CREATE TABLE IF NOT EXISTS storage_objects (collection VARCHAR(128) NOT NULL, object_key VARCHAR(128) NOT NULL, "
    "user_id VARCHAR(36) NOT NULL, object_value TEXT NOT NULL, version BIGINT NOT NULL, "
    "permission_read SMALLINT NOT NULL, permission_write SMALLINT NOT NULL, create_time BIGINT NOT NULL, "
    "update_time BIGINT NOT NULL, PRIMARY KEY (collection, user_id, object_key))",
    "CREATE TABLE IF NOT EXISTS notifications (id VARCHAR(36) NOT NULL PRIMARY KEY, user_id VARCHAR(36) NOT NULL, "
    "subject VARCHAR(255) NOT NULL, content TEXT NOT NULL, code INTEGER NOT NULL, sender_id VARCHAR(36) NOT NULL, "
    "create_time BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS backend_groups (id VARCHAR(36) NOT NULL PRIMARY KEY, creator_id VARCHAR(36) NOT NULL, "
    "name VARCHAR(255) NOT NULL UNIQUE, description VARCHAR(255) NOT NULL, lang_tag VARCHAR(18) NOT NULL, "
    "avatar_url VARCHAR(512) NOT NULL, open_group SMALLINT NOT NULL, max_count INTEGER NOT NULL, "
    "create_time BIGINT NOT NULL, update_time BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS group_members (group_id VARCHAR(36) NOT NULL, user_id VARCHAR(36) NOT NULL, "
    "state SMALLINT NOT NULL, PRIMARY KEY (group_id, user_id))",
    "CREATE TABLE IF NOT EXISTS leaderboard_records (leaderboard_id VARCHAR(128) NOT NULL, "
    "owner_id VARCHAR(36) NOT NULL, score BIGINT NOT NULL, subscore BIGINT NOT NULL, num_score INTEGER NOT NULL, "
    "metadata TEXT NOT NULL, create_time BIGINT NOT NULL, update_time BIGINT NOT NULL, "
    "PRIMARY KEY (leaderboard_id, owner_id))",
    "CREATE TABLE IF NOT EXISTS chat_messages (seq BIGINT NOT NULL PRIMARY KEY, message_id VARCHAR(36) NOT NULL UNIQUE, "
    "channel_id VARCHAR(255) NOT NULL, sender_id VARCHAR(36) NOT NULL, username VARCHAR(128) NOT NULL, "
    "content TEXT NOT NULL, create_time BIGINT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel_id, seq)",
};

// The order here is the order MessageOf reads by index; seq comes last although it is the table's
// first column.
constexpr const char* MessageColumns = "message_id, channel_id, sender_id, username, content, create_time, seq";

// Fills the struct by position, so the column list, the indices and the member order of
// ChannelMessageRow have to change together.
ChannelMessageRow MessageOf(const Statement& row) {
    return {row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Integer(5), row.Integer(6)};
}

// Shared by the single, batch and per-collection reads; ObjectOf depends on this order.
constexpr const char* ObjectColumns =
    "collection, object_key, user_id, object_value, version, permission_read, permission_write, create_time, update_time";

// The version is an integer in the table and a text in the row: a stored 7 becomes "7", the same
// form WriteObjects and DeleteObjects compare with.
StorageObjectRow ObjectOf(const Statement& row) {
    return {row.Text(0),
            row.Text(1),
            row.Text(2),
            row.Text(3),
            std::to_string(row.Integer(4)),
            static_cast<int>(row.Integer(5)),
            static_cast<int>(row.Integer(6)),
            row.Integer(7),
            row.Integer(8)};
}

// The subquery counts states 0 to 2, so join requests (3) and banned users (4) are left out: one
// superadmin, two members and one request give 3. It refers to the outer table as g, so a query
// using this list must give backend_groups that alias.
constexpr const char* GroupColumns =
    "id, creator_id, name, description, lang_tag, avatar_url, open_group, max_count, "
    "(SELECT COUNT(*) FROM group_members m WHERE m.group_id = g.id AND m.state < 3), create_time, update_time";

// Index 8 is the computed member count, not a stored column, so EdgeCount is current at each read.
GroupRow GroupOf(const Statement& row) {
    return {row.Text(0),        row.Text(1),        row.Text(2),        row.Text(3),
            row.Text(4),        row.Text(5),        row.Integer(6) != 0, static_cast<int>(row.Integer(7)),
            static_cast<int>(row.Integer(8)), row.Integer(9), row.Integer(10)};
}

// The rank is one more than the number of records ahead on the same leaderboard: higher score,
// then higher subscore, then smaller owner id. Owners a and b both at 50/1 and c at 40/0 get 1, 2
// and 3. An owner has one record per leaderboard, so no two share a rank. The outer table must
// carry the alias r, and the rule must stay equal to the ORDER BY in ListRecords.
constexpr const char* RecordColumns =
    "leaderboard_id, owner_id, score, subscore, num_score, metadata, create_time, update_time, "
    "(SELECT COUNT(*) FROM leaderboard_records o WHERE o.leaderboard_id = r.leaderboard_id AND (o.score > r.score OR "
    "(o.score = r.score AND (o.subscore > r.subscore OR (o.subscore = r.subscore AND o.owner_id < r.owner_id))))) + 1";

LeaderboardRow RecordOf(const Statement& row) {
    return {row.Text(0),    row.Text(1),    row.Integer(2), row.Integer(3), static_cast<int>(row.Integer(4)),
            row.Text(5),    row.Integer(6), row.Integer(7), row.Integer(8)};
}

// SQLite integers are signed 64-bit. Values up to the int64 maximum, which Messages passes, keep
// their meaning; a larger one would turn negative, and SQLite reads a negative LIMIT as no limit.
std::int64_t Count(std::size_t value) { return static_cast<std::int64_t>(value); }

}  // namespace

// The label is also the name handed to SQLite. With ":memory:" the data lives only as long as this
// connection.
SocialStore::SocialStore(const std::filesystem::path& path) : _db(std::make_unique<Detail::SqliteDatabase>()) {
    _db->label = path.empty() ? std::string(":memory:") : path.string();
    // Has to come before the open, which would otherwise create a missing file itself with default
    // permissions.
    if (!path.empty()) _db->CreateOwnerOnly();
    if (sqlite3_open_v2(_db->label.c_str(), &_db->handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        _db->Fail("open");
    // Waits up to 5 seconds for a lock held by another connection instead of failing at once as
    // busy.
    sqlite3_busy_timeout(_db->handle, 5000);
    // The tables and the index appear together or not at all. IF NOT EXISTS lets this run on every
    // start, but it also means that a column added to a CREATE statement does not reach a database
    // that already has the table.
    Transaction transaction(*_db);
    for (const char* sql : SchemaStatements) _db->Execute(sql);
    transaction.Commit();
}

// Defined here because the header only declares SqliteDatabase, and unique_ptr needs the complete
// type to delete it.
SocialStore::~SocialStore() = default;

// --- Storage objects -----------------------------------------------------------------------------

std::optional<StorageObjectRow> SocialStore::ReadObject(const std::string& collection, const std::string& key,
                                                        const std::string& userId) {
    std::lock_guard lock(_mutex);
    // The three conditions cover the whole primary key, so at most one row can match and a single
    // step is enough.
    Statement select(*_db, (std::string("SELECT ") + ObjectColumns +
                            " FROM storage_objects WHERE collection = ? AND object_key = ? AND user_id = ?")
                               .c_str());
    select.Bind(collection).Bind(key).Bind(userId);
    if (!select.Step()) return std::nullopt;
    return ObjectOf(select);
}

// Only the collection, key and user id of each entry are used. A missing object leaves no gap, so
// results cannot be matched to requests by index: asking for a, b and c without a stored b returns
// a and c. An id given twice is returned twice.
std::vector<StorageObjectRow> SocialStore::ReadObjects(const std::vector<StorageObjectRow>& ids) {
    std::lock_guard lock(_mutex);
    // One statement for all, run again for each id.
    Statement select(*_db, (std::string("SELECT ") + ObjectColumns +
                            " FROM storage_objects WHERE collection = ? AND object_key = ? AND user_id = ?")
                               .c_str());
    std::vector<StorageObjectRow> rows;
    for (const auto& id : ids) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // must come before Bind.
        select.Reset();
        select.Bind(id.Collection).Bind(id.Key).Bind(id.UserId);
        if (select.Step()) rows.push_back(ObjectOf(select));
    }
    return rows;
}

std::vector<StorageObjectRow> SocialStore::ListObjects(const std::string& collection, const std::string& userId,
                                                       bool publicOnly, std::size_t offset, std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, (std::string("SELECT ") + ObjectColumns +
                            " FROM storage_objects WHERE collection = ? AND user_id = ? AND permission_read >= ? "
                            "ORDER BY object_key LIMIT ? OFFSET ?")
                               .c_str());
    // The lowest read permission accepted is 2 for public objects and 1 otherwise, so an object
    // with permission 0 is left out even of its owner's listing.
    select.Bind(collection).Bind(userId).Bind(std::int64_t{publicOnly ? 2 : 1}).Bind(Count(limit)).Bind(Count(offset));
    std::vector<StorageObjectRow> rows;
    while (select.Step()) rows.push_back(ObjectOf(select));
    return rows;
}

// Fetches just the names and times, whatever the permissions. Value and Version stay empty, and
// the permission fields hold the struct's default 1, not the stored ones, so these rows must not
// be written back.
std::vector<StorageObjectRow> SocialStore::ListUserObjects(const std::string& userId, std::size_t offset, std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, "SELECT collection, object_key, create_time, update_time FROM storage_objects WHERE user_id = ? "
                           "ORDER BY collection, object_key LIMIT ? OFFSET ?");
    select.Bind(userId).Bind(Count(limit)).Bind(Count(offset));
    std::vector<StorageObjectRow> rows;
    while (select.Step()) {
        StorageObjectRow row;
        row.Collection = select.Text(0);
        row.Key = select.Text(1);
        row.UserId = userId;
        row.CreateTime = select.Integer(2);
        row.UpdateTime = select.Integer(3);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Handles the writes one after the other inside one transaction, so a later write sees the earlier
// ones: two unconditional writes to the same new key give versions 1 and 2. With version 4 stored,
// a write that names "4" stores 5 and returns "5"; repeating it with "4" returns nullopt.
std::optional<std::vector<StorageObjectRow>> SocialStore::WriteObjects(const std::string& userId,
                                                                       const std::vector<StorageWrite>& writes,
                                                                       UnixSeconds now) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    std::vector<StorageObjectRow> written;
    for (const auto& write : writes) {
        Statement current(*_db,
                          "SELECT version, create_time FROM storage_objects WHERE collection = ? AND object_key = ? "
                          "AND user_id = ?");
        current.Bind(write.Collection).Bind(write.Key).Bind(userId);
        const bool exists = current.Step();
        // An absent object counts as version 0, so its first write stores 1. An object deleted and
        // written again also starts at 1.
        const std::int64_t version = exists ? current.Integer(0) : 0;
        // The original creation time is carried over because the statement below replaces the
        // entire row.
        const UnixSeconds created = exists ? current.Integer(1) : now;
        if (write.Version) {
            // True means conflict. "*" conflicts with an existing object; any other text conflicts
            // with an absent one or a different number. Returning before Commit drops the earlier
            // writes of the batch too.
            if (*write.Version == "*" ? exists : (!exists || *write.Version != std::to_string(version))) return std::nullopt;
        }
        // REPLACE removes the row with the same primary key and inserts a new one, so every column
        // has to be supplied, even unchanged ones.
        Statement(*_db,
                  "INSERT OR REPLACE INTO storage_objects (collection, object_key, user_id, object_value, version, "
                  "permission_read, permission_write, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(write.Collection)
            .Bind(write.Key)
            .Bind(userId)
            .Bind(write.Value)
            .Bind(version + 1)
            .Bind(std::int64_t{write.PermissionRead})
            .Bind(std::int64_t{write.PermissionWrite})
            .Bind(created)
            .Bind(now)
            .Run();
        // Built from the values just bound rather than read again; it must mirror the insert
        // above.
        written.push_back({write.Collection, write.Key, userId, write.Value, std::to_string(version + 1),
                           write.PermissionRead, write.PermissionWrite, created, now});
    }
    transaction.Commit();
    return written;
}

// The owner is always the userId argument; the UserId inside an id is ignored. Without a version,
// deleting an object that does not exist counts as success.
bool SocialStore::DeleteObjects(const std::string& userId,
                                const std::vector<std::pair<StorageObjectRow, std::optional<std::string>>>& ids) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    for (const auto& [id, version] : ids) {
        if (version) {
            Statement current(*_db,
                              "SELECT version FROM storage_objects WHERE collection = ? AND object_key = ? AND user_id = ?");
            current.Bind(id.Collection).Bind(id.Key).Bind(userId);
            // An absent object fails a versioned delete just as a different number does. Leaving
            // here skips Commit, so deletions made earlier in the loop do not last.
            if (!current.Step() || std::to_string(current.Integer(0)) != *version) return false;
        }
        Statement(*_db, "DELETE FROM storage_objects WHERE collection = ? AND object_key = ? AND user_id = ?")
            .Bind(id.Collection)
            .Bind(id.Key)
            .Bind(userId)
            .Run();
    }
    transaction.Commit();
    return true;
}

// --- Notifications -------------------------------------------------------------------------------

void SocialStore::AddNotification(const NotificationRow& row) {
    std::lock_guard lock(_mutex);
    // A plain INSERT: an id already in use breaks the primary key and throws instead of
    // overwriting the older notification.
    Statement(*_db,
              "INSERT INTO notifications (id, user_id, subject, content, code, sender_id, create_time) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)")
        .Bind(row.Id)
        .Bind(row.UserId)
        .Bind(row.Subject)
        .Bind(row.Content)
        .Bind(std::int64_t{row.Code})
        .Bind(row.SenderId)
        .Bind(row.CreateTime)
        .Run();
}

// Times are whole seconds, so the id settles the order of notifications made in the same second
// and keeps pages in a stable order.
std::vector<NotificationRow> SocialStore::ListNotifications(const std::string& userId, std::size_t offset,
                                                            std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db,
                     "SELECT id, user_id, subject, content, code, sender_id, create_time FROM notifications "
                     "WHERE user_id = ? ORDER BY create_time, id LIMIT ? OFFSET ?");
    select.Bind(userId).Bind(Count(limit)).Bind(Count(offset));
    std::vector<NotificationRow> rows;
    while (select.Step())
        rows.push_back({select.Text(0), select.Text(1), select.Text(2), select.Text(3),
                        static_cast<int>(select.Integer(4)), select.Text(5), select.Integer(6)});
    return rows;
}

void SocialStore::DeleteNotifications(const std::string& userId, const std::vector<std::string>& ids) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    // The user id in the condition keeps a caller from removing someone else's notification;
    // foreign and unknown ids are passed over silently.
    for (const auto& id : ids) Statement(*_db, "DELETE FROM notifications WHERE id = ? AND user_id = ?").Bind(id).Bind(userId).Run();
    transaction.Commit();
}

// --- Groups --------------------------------------------------------------------------------------

bool SocialStore::CreateGroup(const GroupRow& group) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    // Checked under the same lock as the insert, so a taken name gives false instead of an
    // exception from the UNIQUE constraint. The comparison is case-sensitive.
    Statement taken(*_db, "SELECT COUNT(*) FROM backend_groups WHERE name = ?");
    if (taken.Counts(group.Name)) return false;
    Statement(*_db,
              "INSERT INTO backend_groups (id, creator_id, name, description, lang_tag, avatar_url, open_group, "
              "max_count, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(group.Id)
        .Bind(group.CreatorId)
        .Bind(group.Name)
        .Bind(group.Description)
        .Bind(group.LangTag)
        .Bind(group.AvatarUrl)
        .Bind(std::int64_t{group.Open ? 1 : 0})
        .Bind(std::int64_t{group.MaxCount})
        .Bind(group.CreateTime)
        .Bind(group.UpdateTime)
        .Run();
    // State 0 is Superadmin. Sharing the transaction with the insert above means that no group is
    // stored without its creator as a member, and its count starts at 1.
    Statement(*_db, "INSERT INTO group_members (group_id, user_id, state) VALUES (?, ?, 0)")
        .Bind(group.Id)
        .Bind(group.CreatorId)
        .Run();
    transaction.Commit();
    return true;
}

std::optional<GroupRow> SocialStore::FindGroup(const std::string& groupId) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, (std::string("SELECT ") + GroupColumns + " FROM backend_groups g WHERE id = ?").c_str());
    select.Bind(groupId);
    if (!select.Step()) return std::nullopt;
    return GroupOf(select);
}

// Name, language and openness are filtered in SQL; the member minimum, offset and limit are
// applied in the loop, because the offset must count only groups that pass the minimum.
std::vector<GroupRow> SocialStore::ListGroups(const std::string& namePrefix, const std::string& langTag,
                                              std::optional<bool> open, std::optional<int> members, std::size_t offset,
                                              std::size_t limit) {
    std::lock_guard lock(_mutex);
    // Every filter is a bound value; an absent one is bound as NULL and matches all.
    Statement select(*_db, (std::string("SELECT ") + GroupColumns +
                            " FROM backend_groups g WHERE substr(name, 1, length(?)) = ? AND (? IS NULL OR lang_tag = ?) "
                            "AND (? IS NULL OR open_group = ?) ORDER BY name")
                               .c_str());
    std::optional<std::string> lang = langTag.empty() ? std::nullopt : std::optional(langTag);
    // Bound as text so that the same optional type can carry NULL. SQLite converts it to a number
    // when comparing with the integer column, so "1" matches 1.
    std::optional<std::string> openText = open ? std::optional(std::string(*open ? "1" : "0")) : std::nullopt;
    // Each value is bound twice because it appears twice in the SQL. The prefix "Ra" is compared
    // with the first two characters of the name, case-sensitively and with no wildcard characters;
    // an empty prefix matches every name.
    select.Bind(namePrefix).Bind(namePrefix).Bind(lang).Bind(lang).Bind(openText).Bind(openText);
    std::vector<GroupRow> rows;
    std::size_t skipped = 0;
    while (select.Step()) {
        auto row = GroupOf(select);
        // A minimum, not an exact size. With a minimum of 3, an offset of 1 and groups of 5, 2 and
        // 4 members, the first is skipped by the offset, the second is dropped here without using
        // up the offset, and the third is returned.
        if (members && row.EdgeCount < *members) continue;
        if (skipped++ < offset) continue;
        rows.push_back(std::move(row));
        if (rows.size() >= limit) break;
    }
    return rows;
}

// The creator, member limit and creation time are not changed, whatever the row holds. Unlike
// CreateGroup, a name held by another group throws through the UNIQUE constraint; an unknown id
// changes nothing.
void SocialStore::UpdateGroup(const GroupRow& group) {
    std::lock_guard lock(_mutex);
    Statement(*_db,
              "UPDATE backend_groups SET name = ?, description = ?, lang_tag = ?, avatar_url = ?, open_group = ?, "
              "update_time = ? WHERE id = ?")
        .Bind(group.Name)
        .Bind(group.Description)
        .Bind(group.LangTag)
        .Bind(group.AvatarUrl)
        .Bind(std::int64_t{group.Open ? 1 : 0})
        .Bind(group.UpdateTime)
        .Bind(group.Id)
        .Run();
}

void SocialStore::DeleteGroup(const std::string& groupId) {
    std::lock_guard lock(_mutex);
    // The tables have no foreign keys, so members are removed explicitly, and the transaction
    // keeps a failure from leaving a group without its members.
    Transaction transaction(*_db);
    Statement(*_db, "DELETE FROM group_members WHERE group_id = ?").Bind(groupId).Run();
    Statement(*_db, "DELETE FROM backend_groups WHERE id = ?").Bind(groupId).Run();
    transaction.Commit();
}

// A value does not prove membership, since join requests and bans are rows too; callers have to
// compare the state. Nullopt means that the user has no row in this group.
std::optional<GroupState> SocialStore::MemberState(const std::string& groupId, const std::string& userId) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, "SELECT state FROM group_members WHERE group_id = ? AND user_id = ?");
    select.Bind(groupId).Bind(userId);
    if (!select.Step()) return std::nullopt;
    return static_cast<GroupState>(select.Integer(0));
}

// One row per group and user, so setting a state replaces the former one: accepting a request
// turns 3 into 2. Neither the group's existence nor its member limit is checked.
void SocialStore::SetMember(const std::string& groupId, const std::string& userId, GroupState state) {
    std::lock_guard lock(_mutex);
    Statement(*_db, "INSERT OR REPLACE INTO group_members (group_id, user_id, state) VALUES (?, ?, ?)")
        .Bind(groupId)
        .Bind(userId)
        .Bind(static_cast<std::int64_t>(state))
        .Run();
}

// Removes the row whatever its state, so this also lifts a ban or withdraws a join request; a
// missing row is no error.
void SocialStore::RemoveMember(const std::string& groupId, const std::string& userId) {
    std::lock_guard lock(_mutex);
    Statement(*_db, "DELETE FROM group_members WHERE group_id = ? AND user_id = ?").Bind(groupId).Bind(userId).Run();
}

// Ordered by state number, so superadmins come first and the banned last; the user id fixes the
// order within a state.
std::vector<GroupMemberRow> SocialStore::GroupMembers(const std::string& groupId, std::optional<GroupState> state,
                                                      std::size_t offset, std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db,
                     "SELECT group_id, user_id, state FROM group_members WHERE group_id = ? AND (? IS NULL OR state = ?) "
                     "ORDER BY state, user_id LIMIT ? OFFSET ?");
    // Text for the same reason as in ListGroups: NULL turns the filter off, and SQLite compares
    // "2" with the integer column as 2.
    std::optional<std::string> stateText = state ? std::optional(std::to_string(static_cast<int>(*state))) : std::nullopt;
    select.Bind(groupId).Bind(stateText).Bind(stateText).Bind(Count(limit)).Bind(Count(offset));
    std::vector<GroupMemberRow> rows;
    while (select.Step()) rows.push_back({select.Text(0), select.Text(1), static_cast<GroupState>(select.Integer(2))});
    return rows;
}

// The mirror of GroupMembers, by user. Without a state it also returns groups where the user is
// only asking to join or is banned.
std::vector<GroupMemberRow> SocialStore::UserGroups(const std::string& userId, std::optional<GroupState> state,
                                                    std::size_t offset, std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db,
                     "SELECT group_id, user_id, state FROM group_members WHERE user_id = ? AND (? IS NULL OR state = ?) "
                     "ORDER BY state, group_id LIMIT ? OFFSET ?");
    std::optional<std::string> stateText = state ? std::optional(std::to_string(static_cast<int>(*state))) : std::nullopt;
    select.Bind(userId).Bind(stateText).Bind(stateText).Bind(Count(limit)).Bind(Count(offset));
    std::vector<GroupMemberRow> rows;
    while (select.Step()) rows.push_back({select.Text(0), select.Text(1), static_cast<GroupState>(select.Integer(2))});
    return rows;
}

// --- Leaderboards --------------------------------------------------------------------------------

void SocialStore::WriteRecord(const LeaderboardRow& row) {
    std::lock_guard lock(_mutex);
    // Replaces the whole record, including the number of scores and the creation time, so the
    // caller must pass values already combined with the old record. Rank is ignored, as it is
    // computed on reading.
    Statement(*_db,
              "INSERT OR REPLACE INTO leaderboard_records (leaderboard_id, owner_id, score, subscore, num_score, "
              "metadata, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(row.LeaderboardId)
        .Bind(row.OwnerId)
        .Bind(row.Score)
        .Bind(row.Subscore)
        .Bind(std::int64_t{row.NumScore})
        .Bind(row.Metadata)
        .Bind(row.CreateTime)
        .Bind(row.UpdateTime)
        .Run();
}

// Only one row is returned, but its rank is still counted against the entire leaderboard.
std::optional<LeaderboardRow> SocialStore::FindRecord(const std::string& leaderboardId, const std::string& ownerId) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, (std::string("SELECT ") + RecordColumns +
                            " FROM leaderboard_records r WHERE leaderboard_id = ? AND owner_id = ?")
                               .c_str());
    select.Bind(leaderboardId).Bind(ownerId);
    if (!select.Step()) return std::nullopt;
    return RecordOf(select);
}

// The order is the one the rank is computed by, so ranks run on without gaps: at offset 20 the
// first row has rank 21.
std::vector<LeaderboardRow> SocialStore::ListRecords(const std::string& leaderboardId, std::size_t offset,
                                                     std::size_t limit) {
    std::lock_guard lock(_mutex);
    Statement select(*_db, (std::string("SELECT ") + RecordColumns +
                            " FROM leaderboard_records r WHERE leaderboard_id = ? "
                            "ORDER BY score DESC, subscore DESC, owner_id LIMIT ? OFFSET ?")
                               .c_str());
    select.Bind(leaderboardId).Bind(Count(limit)).Bind(Count(offset));
    std::vector<LeaderboardRow> rows;
    while (select.Step()) rows.push_back(RecordOf(select));
    return rows;
}

// Ranks are not stored, so the records behind the deleted one move up at the next read with no
// further update.
void SocialStore::DeleteRecord(const std::string& leaderboardId, const std::string& ownerId) {
    std::lock_guard lock(_mutex);
    Statement(*_db, "DELETE FROM leaderboard_records WHERE leaderboard_id = ? AND owner_id = ?")
        .Bind(leaderboardId)
        .Bind(ownerId)
        .Run();
}

// --- Chat ----------------------------------------------------------------------------------------

void SocialStore::AddMessage(const ChannelMessageRow& row) {
    std::lock_guard lock(_mutex);
    // The number is taken inside the INSERT itself, one above the highest over all channels: after
    // 7 comes 8. On an empty table MAX is NULL, COALESCE makes it 0, and the first message gets 1.
    // The Sequence in the given row is ignored and not filled in.
    Statement(*_db,
              "INSERT INTO chat_messages (seq, message_id, channel_id, sender_id, username, content, create_time) "
              "SELECT COALESCE(MAX(seq), 0) + 1, ?, ?, ?, ?, ?, ? FROM chat_messages")
        .Bind(row.MessageId)
        .Bind(row.ChannelId)
        .Bind(row.SenderId)
        .Bind(row.Username)
        .Bind(row.Content)
        .Bind(row.CreateTime)
        .Run();
}

// Takes no lock, because ListMessages locks the same mutex and a second lock on this thread would
// be undefined behaviour. The limit is the largest that SQLite can hold, in effect none.
std::vector<ChannelMessageRow> SocialStore::Messages(const std::string& channelId) {
    return ListMessages(channelId, std::nullopt, true, static_cast<std::size_t>(std::numeric_limits<std::int64_t>::max()));
}

// Pages by sequence number instead of offset, so messages added meanwhile do not shift a page. The
// boundary itself is excluded: with 3, 5 and 8 in the channel and boundary 5, ascending gives 8
// and descending gives 3. Without a boundary, descending with limit 2 gives 8 then 5, newest
// first.
std::vector<ChannelMessageRow> SocialStore::ListMessages(const std::string& channelId, std::optional<std::int64_t> boundary,
                                                         bool ascending, std::size_t limit) {
    std::lock_guard lock(_mutex);
    const std::string order = ascending ? " WHERE channel_id = ? AND seq > ? ORDER BY seq LIMIT ?"
                                        : " WHERE channel_id = ? AND seq < ? ORDER BY seq DESC LIMIT ?";
    Statement select(*_db, (std::string("SELECT ") + MessageColumns + " FROM chat_messages" + order).c_str());
    // Numbers start at 1, so 0 lies before every message, and the int64 maximum stands in for a
    // point past the last one.
    const std::int64_t past = boundary.value_or(ascending ? 0 : std::numeric_limits<std::int64_t>::max());
    select.Bind(channelId).Bind(past).Bind(Count(limit));
    std::vector<ChannelMessageRow> rows;
    while (select.Step()) rows.push_back(MessageOf(select));
    return rows;
}

}  // namespace Server
