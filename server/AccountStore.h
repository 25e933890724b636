#pragma once
// The game backend's accounts and sessions behind one small interface, so the same tables can
// live in the server's own file or, for a deployment beyond one machine, on a shared database.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Server {

/// A way of signing in that names one account.
enum class IdentityKind { Device, Custom, GameService, GameCenter };

/// Seconds since 1970-01-01 UTC, on the server's clock.
using UnixSeconds = std::int64_t;

struct AccountRow {
    std::string UserId;
    std::string Username;
    std::string DisplayName;
    std::string AvatarUrl;
    std::string LangTag;
    std::string Location;
    std::string Timezone;
    std::string Metadata = "{}";
    /// Empty: none.
    std::string CustomId;
    bool Banned = false;
    UnixSeconds CreateTime = 0;
    UnixSeconds UpdateTime = 0;
    // Linked identities, read with the account.
    std::vector<std::string> DeviceIds;
    std::string GameServiceId;
    std::string GameCenterId;
};

struct SessionRow {
    std::string SessionId;
    std::string UserId;
    /// Names the one refresh token of the session that is still good; each refresh replaces it.
    std::string RefreshId;
    UnixSeconds RefreshExpires = 0;
    bool Revoked = false;
    UnixSeconds CreateTime = 0;
};

/// Outcome of linking an identity to an account.
enum class LinkResult { Linked, AlreadyLinked, OwnedByAnother };

/// The profile fields an account update changes; a field left none keeps the stored value.
struct AccountChanges {
    std::optional<std::string> Username;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    std::optional<std::string> Location;
    std::optional<std::string> Timezone;
};

/// Outcome of an account update; nothing is written unless it is Updated.
enum class UpdateResult { Updated, NotFound, UsernameTaken };

/// All calls are safe from any thread; each one is atomic (one transaction). Failures of the
/// database throw IOException.
class IAccountStore {
public:
    virtual ~IAccountStore() = default;

    /// The secret tokens are signed with, made once for the store and kept in it.
    virtual std::string SigningSecret() = 0;

    virtual std::optional<AccountRow> FindAccount(const std::string& userId) = 0;
    /// The account the identity names, if any.
    virtual std::optional<std::string> FindUser(IdentityKind kind, const std::string& id) = 0;
    /// A new account named by the identity (whose Username must be free; false when taken, and
    /// nothing is written). The account's user id is given.
    virtual bool CreateAccount(const AccountRow& account, IdentityKind kind, const std::string& id) = 0;
    virtual LinkResult Link(const std::string& userId, IdentityKind kind, const std::string& id) = 0;
    virtual bool UsernameTaken(const std::string& username) = 0;
    /// False when there is no such user.
    virtual bool SetBanned(const std::string& userId, bool banned) = 0;
    /// Removes the account with its identities and sessions; false when there was none.
    virtual bool DeleteUser(const std::string& userId) = 0;
    virtual std::size_t AccountCount() = 0;
    /// Writes the given fields and the update time.
    virtual UpdateResult UpdateAccount(const std::string& userId, const AccountChanges& changes, UnixSeconds now) = 0;
    /// The accounts with these ids, then those with these user names, each account once.
    virtual std::vector<AccountRow> FindAccounts(const std::vector<std::string>& userIds,
                                                 const std::vector<std::string>& usernames) = 0;

    /// What every signed-in request asks, in one look: none when there is no such user;
    /// whether the user is banned, and whether the session is open and the user's.
    struct SessionCheck {
        bool Banned = false;
        bool SessionOpen = false;
    };
    virtual std::optional<SessionCheck> CheckSession(const std::string& userId, const std::string& sessionId) = 0;

    virtual void CreateSession(const SessionRow& session) = 0;
    virtual std::optional<SessionRow> FindSession(const std::string& sessionId) = 0;
    /// Replaces the session's refresh token when `expectedRefreshId` is still its current one;
    /// false otherwise (a refresh token used twice).
    virtual bool RotateRefresh(const std::string& sessionId, const std::string& expectedRefreshId,
                               const std::string& newRefreshId, UnixSeconds refreshExpires) = 0;
    virtual void RevokeSession(const std::string& sessionId) = 0;
    /// Revokes every session of the user; the number revoked.
    virtual std::size_t RevokeSessions(const std::string& userId) = 0;

    /// Records a one-time code's nonce as used; false when it was used before. Nonces used more
    /// than `keepSeconds` ago are forgotten: their codes have expired by then.
    virtual bool UseOneTimeCode(const std::string& nonce, UnixSeconds now, UnixSeconds keepSeconds) = 0;
};

}  // namespace Server
