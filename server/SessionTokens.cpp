/*
 * Makes and checks signed texts in the form header.payload.signature. Issue turns claims into JSON
 * and passes them through Seal, which signs; Verify goes the other way through Unseal and reads
 * the claims only once the signature has matched. The one shared state is the secret, so a text is
 * accepted only by an object holding the same secret.
 */
#include "server/SessionTokens.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <nlohmann/json.hpp>

#include "platform/data/Base64.h"

namespace Server {
namespace {

using nlohmann::json;

constexpr const char* Header = R"({"alg":"HS256","typ":"JWT"})";

std::string ToBase64Url(std::string_view bytes) {
    auto text = Platform::Base64::Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // The two characters with a meaning in URLs are swapped and the padding is cut: the single
    // byte "a" encodes as "YQ==" and leaves here as "YQ".
    for (auto& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    while (!text.empty() && text.back() == '=') text.pop_back();
    return text;
}

std::optional<std::string> FromBase64Url(std::string_view text) {
    // The standard alphabet's own symbols, padding and white space are refused, because the steps
    // below would otherwise accept them beside the URL form.
    if (text.find_first_of("+/= \t\r\n") != std::string_view::npos) return std::nullopt;
    std::string standard(text);
    for (auto& c : standard) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (standard.size() % 4 != 0) standard += '=';
    auto bytes = Platform::Base64::TryDecode(standard);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::string SessionTokens::Sign(std::string_view signedPart) const {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), _secret.data(), static_cast<int>(_secret.size()),
         reinterpret_cast<const unsigned char*>(signedPart.data()), signedPart.size(), mac, &length);
    // The 32 bytes of the MAC become 43 characters.
    return ToBase64Url(std::string_view(reinterpret_cast<const char*>(mac), length));
}

std::string SessionTokens::Seal(const std::string& payload) const {
    std::string signedPart = ToBase64Url(Header) + "." + ToBase64Url(payload);
    return signedPart + "." + Sign(signedPart);
}

std::optional<std::string> SessionTokens::Unseal(std::string_view token) const {
    auto lastDot = token.rfind('.');
    if (lastDot == std::string_view::npos) return std::nullopt;
    // The signature covers everything before the last dot, header included. The header's "alg" is
    // not read: the check is HMAC-SHA256 whatever it says.
    auto signedPart = token.substr(0, lastDot);
    auto firstDot = signedPart.find('.');
    if (firstDot == std::string_view::npos) return std::nullopt;
    std::string expected = Sign(signedPart);
    auto given = token.substr(lastDot + 1);
    // The sizes must be compared first, since CRYPTO_memcmp reads expected.size() bytes from both
    // texts. It takes the same time wherever they differ.
    if (given.size() != expected.size() || CRYPTO_memcmp(given.data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    return FromBase64Url(signedPart.substr(firstDot + 1));
}

std::string SessionTokens::Issue(const TokenClaims& claims) const {
    json payload = {{"knd", claims.Kind}, {"tid", claims.SessionId}, {"uid", claims.UserId},
                    {"usn", claims.Username}, {"exp", claims.Expires}};
    if (!claims.RefreshId.empty()) payload["rid"] = claims.RefreshId;
    return Seal(payload.dump());
}

std::optional<TokenClaims> SessionTokens::Verify(std::string_view token, std::string_view kind) const {
    auto payloadText = Unseal(token);
    if (!payloadText) return std::nullopt;
    auto payload = json::parse(*payloadText, nullptr, false);
    if (!payload.is_object()) return std::nullopt;
    // A missing member and one of another type both read as empty, so the checks below refuse them
    // together.
    auto text = [&](const char* name) {
        auto it = payload.find(name);
        return it != payload.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto expires = payload.find("exp");
    if (expires == payload.end() || !expires->is_number_integer()) return std::nullopt;
    TokenClaims claims{text("knd"), text("tid"), text("uid"), text("usn"), text("rid"), expires->get<UnixSeconds>()};
    // A sealed payload of another purpose fails here by its kind or its missing ids. An empty user
    // name is accepted.
    if (claims.Kind != kind || claims.SessionId.empty() || claims.UserId.empty()) return std::nullopt;
    if (claims.Kind == RefreshKind && claims.RefreshId.empty()) return std::nullopt;
    return claims;
}

}  // namespace Server
