#pragma once
// The game-services stand-in's one-time codes. On a phone the platform's game service gives the
// game a code that the backend exchanges for the signed-in player; here the local server plays
// that service too. A device proves its player by the key it keeps (the player's id is the key's
// digest, so nobody can name another player without that player's key), the server answers a
// code naming the player under its signature, and a sign-in takes the code once, before it
// expires.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "server/AccountStore.h"

namespace Server {

class SessionTokens;

class GameServiceCodes {
public:
    static constexpr std::chrono::seconds Lifetime{300};
    /// A player key: hexadecimal text of this many digits at least and at most.
    static constexpr std::size_t MinKeyLength = 32;
    static constexpr std::size_t MaxKeyLength = 128;

    /// Codes are sealed by `tokens` (the server's signing secret), as a kind of their own.
    explicit GameServiceCodes(const SessionTokens& tokens) : _tokens(tokens) {}

    /// The player a key names: "g" and the first 32 hexadecimal digits of SHA-256 over
    /// "game-services player\n" + the key; none for a key that is not of the form above.
    static std::optional<std::string> PlayerOf(std::string_view key);

    /// A new code naming the player, good until `now` + Lifetime.
    std::string Issue(const std::string& playerId, UnixSeconds now) const;

    struct Claims {
        std::string PlayerId;
        /// What the store remembers, so that the code is taken once.
        std::string Nonce;
    };
    /// What a code this server issued says while it has not expired; none for anything else.
    std::optional<Claims> Verify(std::string_view code, UnixSeconds now) const;

private:
    const SessionTokens& _tokens;
};

}  // namespace Server
