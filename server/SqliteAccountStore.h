#pragma once
// The accounts and sessions in one SQLite file of the server's data folder.
#include <filesystem>
#include <memory>
#include <mutex>

#include "server/AccountStore.h"

namespace Server {

namespace Detail {
struct SqliteDatabase;
}

/// The schema is written in portable SQL (standard types, no engine-specific statements), so
/// the same tables can be made on a shared database server. Only the opening checks below ask
/// SQLite's own catalogue.
class SqliteAccountStore final : public IAccountStore {
public:
    static constexpr const char* FileName = "backend.sqlite3";
    static constexpr int SchemaVersion = 1;

    /// Opens the database at `path`, making its tables in one transaction when the file is new
    /// or empty; the file is readable by the server's user alone. An empty path keeps everything
    /// in memory. InvalidDataException naming the file when it is not this server's database or
    /// holds a newer schema; the file is then left exactly as it was.
    explicit SqliteAccountStore(const std::filesystem::path& path);
    ~SqliteAccountStore() override;
    SqliteAccountStore(const SqliteAccountStore&) = delete;
    SqliteAccountStore& operator=(const SqliteAccountStore&) = delete;

    std::string SigningSecret() override;
    std::optional<AccountRow> FindAccount(const std::string& userId) override;
    std::optional<std::string> FindUser(IdentityKind kind, const std::string& id) override;
    bool CreateAccount(const AccountRow& account, IdentityKind kind, const std::string& id) override;
    LinkResult Link(const std::string& userId, IdentityKind kind, const std::string& id) override;
    bool UsernameTaken(const std::string& username) override;
    bool SetBanned(const std::string& userId, bool banned) override;
    bool DeleteUser(const std::string& userId) override;
    std::size_t AccountCount() override;
    UpdateResult UpdateAccount(const std::string& userId, const AccountChanges& changes, UnixSeconds now) override;
    std::vector<AccountRow> FindAccounts(const std::vector<std::string>& userIds,
                                         const std::vector<std::string>& usernames) override;
    std::optional<SessionCheck> CheckSession(const std::string& userId, const std::string& sessionId) override;
    void CreateSession(const SessionRow& session) override;
    std::optional<SessionRow> FindSession(const std::string& sessionId) override;
    bool RotateRefresh(const std::string& sessionId, const std::string& expectedRefreshId,
                       const std::string& newRefreshId, UnixSeconds refreshExpires) override;
    void RevokeSession(const std::string& sessionId) override;
    std::size_t RevokeSessions(const std::string& userId) override;
    bool UseOneTimeCode(const std::string& nonce, UnixSeconds now, UnixSeconds keepSeconds) override;

private:
    void CheckExisting(const std::filesystem::path& path);
    std::optional<AccountRow> FindAccountLocked(const std::string& userId);
    void CreateSchema();
    std::optional<std::string> FindUserLocked(IdentityKind kind, const std::string& id);
    void InsertIdentity(const std::string& userId, IdentityKind kind, const std::string& id);

    std::mutex _mutex;
    std::unique_ptr<Detail::SqliteDatabase> _db;
    /// Statements prepared once, for the calls every signed-in request makes.
    struct Prepared;
    std::unique_ptr<Prepared> _prepared;
    std::string _label;
    std::string _secret;
};

}  // namespace Server
