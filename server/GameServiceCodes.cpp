/*
 * Derives player ids from keys, and seals and checks the codes that name a player. Issue packs id,
 * nonce and expiry into JSON for SessionTokens to seal; Verify reverses that and gives none at the
 * first misfit. Nothing is remembered here, so a code keeps passing Verify until it expires, and
 * taking it once depends on the caller tracking the nonce.
 */
#include "server/GameServiceCodes.h"

#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "platform/core/AsciiText.h"
#include "platform/core/SecureRandom.h"
#include "server/SessionTokens.h"

namespace Server {
namespace {

using nlohmann::json;

constexpr const char* Kind = "gsc";
/// Room for the player ids of other game services.
constexpr std::size_t MaxPlayerIdLength = 128;

}  // namespace

std::optional<std::string> GameServiceCodes::PlayerOf(std::string_view key) {
    if (key.size() < MinKeyLength || key.size() > MaxKeyLength || key.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return std::nullopt;
    const std::string input = "game-services player\n" + std::string(key);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Half of the 32-byte digest is kept: 16 bytes give 32 digits, so an id has 33 characters with
    // its "g".
    if (EVP_Digest(input.data(), input.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16) return std::nullopt;
    return "g" + Platform::AsciiText::Hex(std::string_view(reinterpret_cast<const char*>(digest), 16));
}

std::string GameServiceCodes::Issue(const std::string& playerId, UnixSeconds now) const {
    // Verify insists on a nonce of 32 characters, so the size asked for here and that check must
    // change together.
    return _tokens.Seal(json{{"knd", Kind}, {"pid", playerId}, {"nce", Platform::SecureRandom::HexText(16)},
                             {"exp", now + Lifetime.count()}}
                            .dump());
}

std::optional<GameServiceCodes::Claims> GameServiceCodes::Verify(std::string_view code, UnixSeconds now) const {
    auto payload = _tokens.Unseal(code);
    if (!payload) return std::nullopt;
    auto claims = json::parse(*payload, nullptr, false);
    // A failed parse yields a discarded value, which is no object; a missing "knd" compares as
    // null and is refused too.
    if (!claims.is_object() || claims.value("knd", json()) != Kind) return std::nullopt;
    auto player = claims.find("pid"), nonce = claims.find("nce"), expires = claims.find("exp");
    if (player == claims.end() || !player->is_string() || nonce == claims.end() || !nonce->is_string() ||
        expires == claims.end() || !expires->is_number_integer())
        return std::nullopt;
    Claims found{player->get<std::string>(), nonce->get<std::string>()};
    if (found.PlayerId.empty() || found.PlayerId.size() > MaxPlayerIdLength || found.Nonce.size() != 32) return std::nullopt;
    // The end is exclusive: issued at 1000, a code expires at 1300, passes at 1299 and is refused
    // at 1300.
    if (expires->get<UnixSeconds>() <= now) return std::nullopt;
    return found;
}

}  // namespace Server
