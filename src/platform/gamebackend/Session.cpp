/*
 * Reads the user and expiry out of a token's middle part and keeps them beside the tokens. Restore
 * builds a session by way of Update, and Update sends each token it takes through Decode. The
 * expiry checks then compare the stored seconds with the device clock.
 */
#include "platform/gamebackend/Session.h"

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/TimeSpan.h"
#include "platform/data/Base64.h"

namespace Platform::GameBackend {
namespace {

struct Claims {
    std::string userId;
    std::string username;
    std::int64_t expires = 0;
};

// The middle of the three base64url parts, as JSON with "uid", "usn" and "exp".
Claims Decode(const std::string& token) {
    auto invalid = [] { return FormatException("The session token is not a token of the game backend."); };
    auto first = token.find('.');
    auto last = token.rfind('.');
    // No dot gives npos twice and a single dot gives the same position twice; neither has a middle
    // part.
    if (first == std::string::npos || last == first) throw invalid();
    std::string part = token.substr(first + 1, last - first - 1);
    // Refused before the mapping below, which would make them look like translated characters.
    if (part.find_first_of("+/=") != std::string::npos) throw invalid();
    // Base64::TryDecode gets the standard alphabet and padding: a part of 6 characters gains two
    // '='.
    for (auto& c : part) c = c == '-' ? '+' : c == '_' ? '/' : c;
    while (part.size() % 4 != 0) part += '=';
    auto bytes = Base64::TryDecode(part);
    if (!bytes) throw invalid();
    // With exceptions off, bad JSON gives a discarded value, which is not an object.
    auto json = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!json.is_object()) throw invalid();
    auto uid = json.find("uid");
    auto exp = json.find("exp");
    if (uid == json.end() || !uid->is_string() || exp == json.end() || !exp->is_number_integer()) throw invalid();
    auto usn = json.find("usn");
    return {uid->get<std::string>(), usn != json.end() && usn->is_string() ? usn->get<std::string>() : std::string(),
            exp->get<std::int64_t>()};
}

}  // namespace

std::shared_ptr<Session> Session::Restore(const std::string& authToken, const std::string& refreshToken) {
    if (authToken.empty()) return nullptr;
    std::shared_ptr<Session> session(new Session());
    session->Update(authToken, refreshToken);
    return session;
}

void Session::Update(const std::string& authToken, const std::string& refreshToken) {
    // Both tokens are decoded before a member changes, so a FormatException leaves the session as
    // it was.
    auto auth = Decode(authToken);
    std::int64_t refreshExpires = _refreshExpireTime;
    if (!refreshToken.empty()) refreshExpires = Decode(refreshToken).expires;
    _authToken = authToken;
    if (!refreshToken.empty()) _refreshToken = refreshToken;
    _userId = auth.userId;
    _username = auth.username;
    _expireTime = auth.expires;
    _refreshExpireTime = refreshExpires;
}

std::int64_t Session::UnixNow() {
    return (Clock::UtcNowTicks() - Clock::UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

bool Session::IsExpired() const { return HasExpired(UnixNow()); }

bool Session::IsRefreshExpired() const { return HasRefreshExpired(UnixNow()); }

}  // namespace Platform::GameBackend
