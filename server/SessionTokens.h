#pragma once
// The game backend's session tokens: the claims a client may read, under the server's
// HMAC-SHA256 signature that only the server can make or check.
#include <optional>
#include <string>
#include <string_view>

#include "server/AccountStore.h"

namespace Server {

/// What a token says. Its text is three base64url parts joined by '.': a header, the claims as
/// JSON ({"knd","tid","uid","usn","exp"} and "rid" for refresh tokens) and the signature of the
/// first two.
struct TokenClaims {
    /// "auth" or "refresh".
    std::string Kind;
    std::string SessionId;
    std::string UserId;
    std::string Username;
    /// The refresh token's own id (refresh tokens only).
    std::string RefreshId;
    UnixSeconds Expires = 0;
};

class SessionTokens {
public:
    static constexpr const char* AuthKind = "auth";
    static constexpr const char* RefreshKind = "refresh";

    explicit SessionTokens(std::string secret) : _secret(std::move(secret)) {}

    std::string Issue(const TokenClaims& claims) const;
    /// Any JSON payload under the signature, in the tokens' form; its "knd" member keeps one
    /// kind of sealed text from passing for another.
    std::string Seal(const std::string& payload) const;
    /// The payload of a text this server sealed; none for anything else.
    std::optional<std::string> Unseal(std::string_view token) const;
    /// The claims of a token this server signed, of the given kind; none for anything else (a
    /// changed byte, another secret, a malformed text). Expiry is for the caller to judge.
    std::optional<TokenClaims> Verify(std::string_view token, std::string_view kind) const;

private:
    std::string Sign(std::string_view signedPart) const;

    std::string _secret;
};

}  // namespace Server
