/*
 * Keeps accounts, their linked identities, sessions and used one-time codes in SQLite. The
 * constructor does the setup in a fixed order: it checks an existing file, opens it, makes absent
 * tables and loads the signing secret, so a built object is ready for calls. After that, public
 * calls that reach the database hold one mutex for their whole length, and the helpers they share
 * expect it to be held already. Calls that check and then write do both in one transaction, and
 * leaving before Commit undoes the writes. SQL failures leave as exceptions, while expected
 * refusals are return values.
 */
#include "server/SqliteAccountStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/SecureRandom.h"
#include "platform/data/DataErrors.h"
#include "server/SqliteDatabase.h"

namespace Server {
namespace {

// Standard SQL only: the same statements make the tables on a shared database server.
constexpr const char* SchemaStatements[] = {
    "CREATE TABLE backend_meta (name VARCHAR(64) NOT NULL PRIMARY KEY, value VARCHAR(512) NOT NULL)",
    "CREATE TABLE accounts (user_id VARCHAR(36) NOT NULL PRIMARY KEY, username VARCHAR(128) NOT NULL UNIQUE, "
    "display_name VARCHAR(255) NOT NULL, avatar_url VARCHAR(512) NOT NULL, lang_tag VARCHAR(18) NOT NULL, "
    "location VARCHAR(255) NOT NULL, timezone VARCHAR(255) NOT NULL, metadata VARCHAR(4096) NOT NULL, "
    "custom_id VARCHAR(128) UNIQUE, banned SMALLINT NOT NULL, create_time BIGINT NOT NULL, "
    "update_time BIGINT NOT NULL)",
    "CREATE TABLE account_devices (device_id VARCHAR(128) NOT NULL PRIMARY KEY, "
    "user_id VARCHAR(36) NOT NULL REFERENCES accounts (user_id))",
    "CREATE TABLE account_game_services (service VARCHAR(16) NOT NULL, service_id VARCHAR(128) NOT NULL, "
    "user_id VARCHAR(36) NOT NULL REFERENCES accounts (user_id), PRIMARY KEY (service, service_id), "
    "UNIQUE (user_id, service))",
    "CREATE TABLE sessions (session_id VARCHAR(36) NOT NULL PRIMARY KEY, "
    "user_id VARCHAR(36) NOT NULL REFERENCES accounts (user_id), refresh_id VARCHAR(36) NOT NULL, "
    "refresh_expires BIGINT NOT NULL, revoked SMALLINT NOT NULL, create_time BIGINT NOT NULL)",
    "CREATE TABLE one_time_codes (nonce VARCHAR(64) NOT NULL PRIMARY KEY, used_time BIGINT NOT NULL)",
};

// These words are stored in the service column and compared on reading, so changing one would cut
// existing rows off from their kind. Call it for the two game kinds alone: Device and Custom would
// also come out as "gameservice".
const char* ServiceName(IdentityKind kind) { return kind == IdentityKind::GameCenter ? "gamecenter" : "gameservice"; }

}  // namespace

using Statement = Detail::SqliteDatabase::Statement;
using Transaction = Detail::SqliteDatabase::Transaction;

SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& path)
    : _db(std::make_unique<Detail::SqliteDatabase>()), _label(path.empty() ? std::string(":memory:") : path.string()) {
    // Set before anything can fail: CreateOwnerOnly opens the file by this label, and the error
    // texts quote it.
    _db->label = _label;
    // Must come before CreateOwnerOnly, which changes the file's mode; a foreign file has to be
    // refused while it is still untouched.
    if (!path.empty()) CheckExisting(path);
    // The file holds the token-signing secret.
    if (!path.empty()) _db->CreateOwnerOnly();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    // SQLite may hand back a handle even when opening fails. Fail reads its message from it, and
    // the destructor of _db closes it as the exception leaves the constructor.
    if (sqlite3_open_v2(_label.c_str(), &_db->handle, flags, nullptr) != SQLITE_OK) _db->Fail("open");
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(_db->handle, 5000);
    _db->Execute("PRAGMA foreign_keys = ON");
    bool hasSchema = false;
    {
        // The block finalizes this read of the catalogue before CreateSchema starts changing it.
        Statement tables(*_db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'backend_meta'");
        hasSchema = tables.Step() && tables.Integer(0) > 0;
    }
    if (!hasSchema) CreateSchema();
    Statement secret(*_db, "SELECT value FROM backend_meta WHERE name = 'signing_secret'");
    // A secret shorter than 64 characters counts as missing, so a damaged row stops the start
    // instead of signing tokens with a weak key.
    if (!secret.Step() || secret.Text(0).size() < 64)
        throw Platform::InvalidDataException("The backend database '" + _label + "' has no signing secret.");
    _secret = secret.Text(0);
}

// Holds the statement that CheckSession reuses. It is built on the first such call, because the
// tables must exist before SQLite can prepare it.
struct SqliteAccountStore::Prepared {
    // The session's conditions stand in the ON part, not in WHERE, so an existing account yields a
    // row even without a usable session. An unbanned account with a revoked session gives (0, 0),
    // with a live one (0, 1), and an unknown user gives no row at all.
    explicit Prepared(Detail::SqliteDatabase& db)
        : sessionCheck(db, "SELECT a.banned, COUNT(s.session_id) FROM accounts a LEFT JOIN sessions s ON s.session_id = ? "
                           "AND s.user_id = a.user_id AND s.revoked = 0 WHERE a.user_id = ? GROUP BY a.user_id, a.banned") {}
    Statement sessionCheck;
};

// The statements go before their database.
SqliteAccountStore::~SqliteAccountStore() { _prepared.reset(); }

// Read-only, so a file that is not ours is never changed, not even by a journal.
void SqliteAccountStore::CheckExisting(const std::filesystem::path& path) {
    // The error_code overloads do not throw. A path that cannot be examined here is treated as
    // absent, and the later creation or opening reports the real error.
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    if (!std::filesystem::is_regular_file(path, ec))
        throw Platform::InvalidDataException("The backend database '" + _label + "' is not a file.");
    // An empty file counts as new and gets the tables. If its size cannot be read, the check goes
    // on to the probe instead.
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return;
    Detail::SqliteDatabase probe;
    probe.label = _label;
    // Always throws, so the code after each call may rely on the condition having held.
    auto notOurs = [&](const std::string& why) {
        throw Platform::InvalidDataException("The file '" + _label + "' is not a backend database of this server (" + why +
                                             "); it is left as it is.");
    };
    // The probe is a connection of its own, closed when this method ends, before the constructor
    // opens the file for writing.
    if (sqlite3_open_v2(_label.c_str(), &probe.handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) notOurs("cannot open it");
    int tables = 0;
    bool hasMeta = false;
    {
        // A bare statement rather than the Statement wrapper, whose failures are IOException: here
        // a failure means a foreign file and has to become InvalidDataException.
        sqlite3_stmt* statement = nullptr;
        // SQLite reads the file lazily, so opening succeeds even on, say, a text file; the first
        // statement is what finds out that it is no database.
        if (sqlite3_prepare_v2(probe.handle, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &statement,
                               nullptr) != SQLITE_OK)
            notOurs(sqlite3_errmsg(probe.handle));
        int result;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            ++tables;
            auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (name && std::strcmp(name, "backend_meta") == 0) hasMeta = true;
        }
        // The message is copied before the statement is finalized, since a later SQLite call may
        // replace it, and the statement is finalized before notOurs throws, so it does not leak.
        std::string error = result == SQLITE_DONE ? std::string() : sqlite3_errmsg(probe.handle);
        sqlite3_finalize(statement);
        if (!error.empty()) notOurs(error);
    }
    // A valid database without tables is as good as new; the constructor then makes the schema in
    // it.
    if (tables == 0) return;
    if (!hasMeta) notOurs("it holds other tables");
    Statement version(probe, "SELECT value FROM backend_meta WHERE name = 'schema_version'");
    if (!version.Step()) notOurs("it has no schema version");
    const std::string text = version.Text(0);
    int number = 0;
    try {
        // stoi throws for text such as "abc" and for a number too large for int; both are reported
        // as a foreign file.
        number = std::stoi(text);
    } catch (const std::exception&) {
        notOurs("its schema version is '" + text + "'");
    }
    // With SchemaVersion 1, a stored "2" is refused here as newer, "1" passes, and "0" or "-1" is
    // refused by the check below.
    if (number > SchemaVersion)
        throw Platform::InvalidDataException("The backend database '" + _label + "' has schema version " + text +
                                             ", newer than this server's " + std::to_string(SchemaVersion) +
                                             "; it is left as it is.");
    if (number < 1) notOurs("its schema version is '" + text + "'");
}

// Makes the tables and the two meta rows in one transaction. SQLite rolls back CREATE TABLE too,
// so a failure halfway leaves no backend_meta behind, and the next start tries again from nothing.
void SqliteAccountStore::CreateSchema() {
    Transaction transaction(*_db);
    for (const char* sql : SchemaStatements) _db->Execute(sql);
    Statement(*_db, "INSERT INTO backend_meta (name, value) VALUES ('schema_version', ?)")
        .Bind(std::to_string(SchemaVersion))
        .Run();
    // Made once per database and kept, so tokens signed before a restart can still be verified
    // after it. The text has to reach the 64 characters that the constructor demands.
    Statement(*_db, "INSERT INTO backend_meta (name, value) VALUES ('signing_secret', ?)")
        .Bind(Platform::SecureRandom::HexText(32))
        .Run();
    transaction.Commit();
}

// Needs no lock: _secret is written in the constructor and not changed afterwards.
std::string SqliteAccountStore::SigningSecret() { return _secret; }

// Takes the lock and leaves the work to the Locked form. FindAccounts already holds the mutex and
// must call that form directly, as std::mutex cannot be locked twice by one thread.
std::optional<AccountRow> SqliteAccountStore::FindAccount(const std::string& userId) {
    std::lock_guard lock(_mutex);
    return FindAccountLocked(userId);
}

// The caller holds _mutex. Three reads build the row: the account, its devices, then its game
// services.
std::optional<AccountRow> SqliteAccountStore::FindAccountLocked(const std::string& userId) {
    Statement select(*_db,
                     "SELECT user_id, username, display_name, avatar_url, lang_tag, location, timezone, metadata, "
                     "custom_id, banned, create_time, update_time FROM accounts WHERE user_id = ?");
    select.Bind(userId);
    if (!select.Step()) return std::nullopt;
    // Filled by position, so the SELECT list and the fields of AccountRow must keep the same
    // order. A NULL custom_id reads as an empty string.
    AccountRow row{select.Text(0), select.Text(1), select.Text(2), select.Text(3), select.Text(4), select.Text(5),
                   select.Text(6), select.Text(7), select.Text(8), select.Integer(9) != 0, select.Integer(10),
                   select.Integer(11), {}, {}, {}};
    Statement devices(*_db, "SELECT device_id FROM account_devices WHERE user_id = ? ORDER BY device_id");
    devices.Bind(userId);
    while (devices.Step()) row.DeviceIds.push_back(devices.Text(0));
    Statement services(*_db, "SELECT service, service_id FROM account_game_services WHERE user_id = ?");
    services.Bind(userId);
    // At most one row per service exists for a user, by the UNIQUE (user_id, service) rule, so no
    // id overwrites another here. An absent service leaves its field empty.
    while (services.Step()) {
        (services.Text(0) == ServiceName(IdentityKind::GameCenter) ? row.GameCenterId : row.GameServiceId) = services.Text(1);
    }
    return row;
}

// The caller holds _mutex. Each kind has its own place: devices in their table, the custom id in
// the account row, and both game kinds in one table told apart by the service word.
std::optional<std::string> SqliteAccountStore::FindUserLocked(IdentityKind kind, const std::string& id) {
    std::optional<Statement> select;
    switch (kind) {
        case IdentityKind::Device:
            select.emplace(*_db, "SELECT user_id FROM account_devices WHERE device_id = ?");
            select->Bind(id);
            break;
        case IdentityKind::Custom:
            select.emplace(*_db, "SELECT user_id FROM accounts WHERE custom_id = ?");
            select->Bind(id);
            break;
        case IdentityKind::GameService:
        case IdentityKind::GameCenter:
            select.emplace(*_db, "SELECT user_id FROM account_game_services WHERE service = ? AND service_id = ?");
            select->Bind(std::string(ServiceName(kind))).Bind(id);
            break;
    }
    if (!select->Step()) return std::nullopt;
    return select->Text(0);
}

std::optional<std::string> SqliteAccountStore::FindUser(IdentityKind kind, const std::string& id) {
    std::lock_guard lock(_mutex);
    return FindUserLocked(kind, id);
}

// Writes the link without asking who owns the id; an id held by another account breaks a unique
// key and throws IOException. The caller holds _mutex and an open transaction, which undoes the
// partial work.
void SqliteAccountStore::InsertIdentity(const std::string& userId, IdentityKind kind, const std::string& id) {
    switch (kind) {
        case IdentityKind::Device:
            // Adds to the user's devices, of which there may be several, unlike the other kinds.
            Statement(*_db, "INSERT INTO account_devices (device_id, user_id) VALUES (?, ?)").Bind(id).Bind(userId).Run();
            return;
        case IdentityKind::Custom:
            // Overwrites an earlier custom id, as the account has room for one.
            Statement(*_db, "UPDATE accounts SET custom_id = ? WHERE user_id = ?").Bind(id).Bind(userId).Run();
            return;
        case IdentityKind::GameService:
        case IdentityKind::GameCenter:
            // One id per game service and account: a new one replaces the old.
            Statement(*_db, "DELETE FROM account_game_services WHERE user_id = ? AND service = ?")
                .Bind(userId)
                .Bind(std::string(ServiceName(kind)))
                .Run();
            Statement(*_db, "INSERT INTO account_game_services (service, service_id, user_id) VALUES (?, ?, ?)")
                .Bind(std::string(ServiceName(kind)))
                .Bind(id)
                .Bind(userId)
                .Run();
            return;
    }
}

// The answer may be out of date once the lock is released, so CreateAccount asks again inside its
// own transaction.
bool SqliteAccountStore::UsernameTaken(const std::string& username) {
    std::lock_guard lock(_mutex);
    return Statement(*_db, "SELECT COUNT(*) FROM accounts WHERE username = ?").Counts(username);
}

// False means that the username is taken and nothing was written. An identity that already belongs
// to someone throws instead, and the rollback removes the account inserted just before it.
bool SqliteAccountStore::CreateAccount(const AccountRow& account, IdentityKind kind, const std::string& id) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    if (Statement(*_db, "SELECT COUNT(*) FROM accounts WHERE username = ?").Counts(account.Username)) return false;
    // BindNullable stores an empty custom id as NULL. UNIQUE lets many NULLs stand side by side,
    // whereas a second empty string would be refused.
    Statement(*_db,
              "INSERT INTO accounts (user_id, username, display_name, avatar_url, lang_tag, location, timezone, "
              "metadata, custom_id, banned, create_time, update_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(account.UserId)
        .Bind(account.Username)
        .Bind(account.DisplayName)
        .Bind(account.AvatarUrl)
        .Bind(account.LangTag)
        .Bind(account.Location)
        .Bind(account.Timezone)
        .Bind(account.Metadata)
        .BindNullable(account.CustomId)
        .Bind(std::int64_t{account.Banned ? 1 : 0})
        .Bind(account.CreateTime)
        .Bind(account.UpdateTime)
        .Run();
    // Comes after the account row, because the device and service rows refer to it by foreign key.
    InsertIdentity(account.UserId, kind, id);
    transaction.Commit();
    return true;
}

// Looks up the owner and inserts under one lock and transaction. Linking the same id twice gives
// Linked, then AlreadyLinked; a different user gets OwnedByAnother, and neither refusal writes
// anything.
LinkResult SqliteAccountStore::Link(const std::string& userId, IdentityKind kind, const std::string& id) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    if (auto owner = FindUserLocked(kind, id)) return *owner == userId ? LinkResult::AlreadyLinked : LinkResult::OwnedByAnother;
    InsertIdentity(userId, kind, id);
    transaction.Commit();
    return LinkResult::Linked;
}

bool SqliteAccountStore::SetBanned(const std::string& userId, bool banned) {
    std::lock_guard lock(_mutex);
    Statement update(*_db, "UPDATE accounts SET banned = ? WHERE user_id = ?");
    update.Bind(std::int64_t{banned ? 1 : 0}).Bind(userId).Run();
    // SQLite counts matched rows even when the value stays the same, so banning a banned user
    // still returns true; false means that no such user exists.
    return update.Changes() > 0;
}

bool SqliteAccountStore::DeleteUser(const std::string& userId) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    // Rows that refer to the account go first; with foreign keys enforced, deleting the account
    // before them would fail.
    for (const char* sql : {"DELETE FROM sessions WHERE user_id = ?", "DELETE FROM account_devices WHERE user_id = ?",
                            "DELETE FROM account_game_services WHERE user_id = ?"})
        Statement(*_db, sql).Bind(userId).Run();
    Statement remove(*_db, "DELETE FROM accounts WHERE user_id = ?");
    remove.Bind(userId).Run();
    // The result comes from the accounts statement alone, read before another write can replace
    // SQLite's count. An unknown user gives false.
    bool removed = remove.Changes() > 0;
    transaction.Commit();
    return removed;
}

std::size_t SqliteAccountStore::AccountCount() {
    std::lock_guard lock(_mutex);
    Statement count(*_db, "SELECT COUNT(*) FROM accounts");
    return count.Step() ? static_cast<std::size_t>(count.Integer(0)) : 0;
}

UpdateResult SqliteAccountStore::UpdateAccount(const std::string& userId, const AccountChanges& changes,
                                            UnixSeconds now) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    if (!Statement(*_db, "SELECT COUNT(*) FROM accounts WHERE user_id = ?").Counts(userId)) return UpdateResult::NotFound;
    // The user's own current name passes, because the query leaves that user out. Without this
    // check a taken name would surface as an IOException from the UNIQUE column.
    if (changes.Username) {
        Statement owner(*_db, "SELECT COUNT(*) FROM accounts WHERE username = ? AND user_id <> ?");
        owner.Bind(*changes.Username).Bind(userId);
        if (owner.Step() && owner.Integer(0) > 0) return UpdateResult::UsernameTaken;
    }
    // An unset field binds NULL and keeps the old value, while a set but empty string overwrites
    // it. The update time moves even when no field is set.
    Statement(*_db,
              "UPDATE accounts SET username = COALESCE(?, username), display_name = COALESCE(?, display_name), "
              "avatar_url = COALESCE(?, avatar_url), lang_tag = COALESCE(?, lang_tag), "
              "location = COALESCE(?, location), timezone = COALESCE(?, timezone), update_time = ? WHERE user_id = ?")
        .Bind(changes.Username)
        .Bind(changes.DisplayName)
        .Bind(changes.AvatarUrl)
        .Bind(changes.LangTag)
        .Bind(changes.Location)
        .Bind(changes.Timezone)
        .Bind(now)
        .Bind(userId)
        .Run();
    transaction.Commit();
    return UpdateResult::Updated;
}

// Gives the rows found by id first, then those found by username, in the order asked. Unknown
// entries are skipped, so the result may be shorter than the input.
std::vector<AccountRow> SqliteAccountStore::FindAccounts(const std::vector<std::string>& userIds,
                                                         const std::vector<std::string>& usernames) {
    std::lock_guard lock(_mutex);
    std::vector<AccountRow> found;
    auto add = [&](const std::string& userId) {
        // Keeps an account from appearing twice: the ids {A, A} plus A's username give one row.
        // The scan is linear, so the cost grows with the square of the result's size.
        for (const auto& row : found)
            if (row.UserId == userId) return;
        if (auto row = FindAccountLocked(userId)) found.push_back(std::move(*row));
    };
    for (const auto& id : userIds) add(id);
    for (const auto& name : usernames) {
        Statement select(*_db, "SELECT user_id FROM accounts WHERE username = ?");
        select.Bind(name);
        if (select.Step()) add(select.Text(0));
    }
    return found;
}

std::optional<IAccountStore::SessionCheck> SqliteAccountStore::CheckSession(const std::string& userId,
                                                                           const std::string& sessionId) {
    std::lock_guard lock(_mutex);
    if (!_prepared) _prepared = std::make_unique<Prepared>(*_db);
    auto& select = _prepared->sessionCheck;
    // Clears what an earlier call may have left if Step threw before the Reset at the end; binding
    // also has to restart at position 1.
    select.Reset();
    select.Bind(sessionId).Bind(userId);
    std::optional<SessionCheck> check;
    // No row means an unknown user and gives nullopt. Otherwise the first value tells whether the
    // account is banned, the second whether the session is live and belongs to this user.
    if (select.Step()) check = SessionCheck{select.Integer(0) != 0, select.Integer(1) > 0};
    // The statement outlives this call, so it is reset here to end its read instead of holding it
    // open until the next check.
    select.Reset();
    return check;
}

// The user must exist and the session id must be new; otherwise a key constraint fails and
// IOException is thrown.
void SqliteAccountStore::CreateSession(const SessionRow& session) {
    std::lock_guard lock(_mutex);
    Statement(*_db,
              "INSERT INTO sessions (session_id, user_id, refresh_id, refresh_expires, revoked, create_time) "
              "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(session.SessionId)
        .Bind(session.UserId)
        .Bind(session.RefreshId)
        .Bind(session.RefreshExpires)
        .Bind(std::int64_t{session.Revoked ? 1 : 0})
        .Bind(session.CreateTime)
        .Run();
}

// Returns revoked and expired sessions too, with their fields as stored; judging them is left to
// the caller.
std::optional<SessionRow> SqliteAccountStore::FindSession(const std::string& sessionId) {
    std::lock_guard lock(_mutex);
    Statement select(*_db,
                     "SELECT session_id, user_id, refresh_id, refresh_expires, revoked, create_time FROM sessions "
                     "WHERE session_id = ?");
    select.Bind(sessionId);
    if (!select.Step()) return std::nullopt;
    return SessionRow{select.Text(0), select.Text(1), select.Text(2), select.Integer(3), select.Integer(4) != 0,
                      select.Integer(5)};
}

// Compares and replaces in one UPDATE, so a refresh id works once. If two calls both bring R1, the
// first stores its new id and returns true; the second no longer matches R1 and returns false, as
// does a revoked or unknown session.
bool SqliteAccountStore::RotateRefresh(const std::string& sessionId, const std::string& expectedRefreshId,
                                       const std::string& newRefreshId, UnixSeconds refreshExpires) {
    std::lock_guard lock(_mutex);
    Statement update(*_db,
                     "UPDATE sessions SET refresh_id = ?, refresh_expires = ? WHERE session_id = ? AND refresh_id = ? "
                     "AND revoked = 0");
    update.Bind(newRefreshId).Bind(refreshExpires).Bind(sessionId).Bind(expectedRefreshId).Run();
    return update.Changes() > 0;
}

// The row stays, marked as revoked. Repeating the call or naming an unknown session changes
// nothing and raises no error.
void SqliteAccountStore::RevokeSession(const std::string& sessionId) {
    std::lock_guard lock(_mutex);
    Statement(*_db, "UPDATE sessions SET revoked = 1 WHERE session_id = ?").Bind(sessionId).Run();
}

std::size_t SqliteAccountStore::RevokeSessions(const std::string& userId) {
    std::lock_guard lock(_mutex);
    // Leaving out sessions already revoked makes the count the number newly ended, so a second
    // call returns 0.
    Statement update(*_db, "UPDATE sessions SET revoked = 1 WHERE user_id = ? AND revoked = 0");
    update.Bind(userId).Run();
    return update.Changes();
}

// True the first time a nonce is seen, false on a repeat. Check and insert share the lock and
// transaction, so two requests with one nonce cannot both succeed here.
bool SqliteAccountStore::UseOneTimeCode(const std::string& nonce, UnixSeconds now, UnixSeconds keepSeconds) {
    std::lock_guard lock(_mutex);
    Transaction transaction(*_db);
    // With now 1000 and keepSeconds 300, codes used before 700 go and one used at 700 stays. A
    // forgotten nonce would count as new, so keepSeconds must cover the time in which a code is
    // still accepted.
    Statement(*_db, "DELETE FROM one_time_codes WHERE used_time < ?").Bind(now - keepSeconds).Run();
    if (Statement(*_db, "SELECT COUNT(*) FROM one_time_codes WHERE nonce = ?").Counts(nonce)) return false;
    Statement(*_db, "INSERT INTO one_time_codes (nonce, used_time) VALUES (?, ?)").Bind(nonce).Bind(now).Run();
    transaction.Commit();
    return true;
}

}  // namespace Server
