#pragma once
// A signed-in session of the game backend: its tokens and what they say.
#include <cstdint>
#include <memory>
#include <string>

namespace Platform::GameBackend {

/// The tokens carry the user id, user name and expiry readable by anyone (and signed by the
/// server, which alone can check them), so a stored session is restored without a request.
/// Expiry is judged by the device clock; the server decides whether a token is still good.
/// Main thread.
class Session {
public:
    /// A session from stored tokens; null for an empty auth token. FormatException when the auth
    /// token (or a non-empty refresh token) is not a token of this backend.
    static std::shared_ptr<Session> Restore(const std::string& authToken, const std::string& refreshToken);

    const std::string& AuthToken() const { return _authToken; }
    const std::string& RefreshToken() const { return _refreshToken; }
    const std::string& UserId() const { return _userId; }
    const std::string& Username() const { return _username; }
    /// The sign-in that made this session also made the account.
    bool Created() const { return _created; }
    void SetCreated(bool created) { _created = created; }
    /// Seconds since 1970-01-01 UTC.
    std::int64_t ExpireTime() const { return _expireTime; }
    std::int64_t RefreshExpireTime() const { return _refreshExpireTime; }
    /// Past its expiry by the device clock now.
    bool IsExpired() const;
    bool HasExpired(std::int64_t unixSeconds) const { return unixSeconds >= _expireTime; }
    /// The refresh token is past its expiry (or absent).
    bool IsRefreshExpired() const;
    bool HasRefreshExpired(std::int64_t unixSeconds) const { return _refreshToken.empty() || unixSeconds >= _refreshExpireTime; }
    /// Takes a refreshed pair of tokens (an empty refresh token keeps the old one).
    void Update(const std::string& authToken, const std::string& refreshToken);

    /// The device clock in seconds since 1970-01-01 UTC.
    static std::int64_t UnixNow();

private:
    Session() = default;

    std::string _authToken;
    std::string _refreshToken;
    std::string _userId;
    std::string _username;
    bool _created = false;
    std::int64_t _expireTime = 0;
    std::int64_t _refreshExpireTime = 0;
};

}  // namespace Platform::GameBackend
