/*
 * Shortens and strips player ids for display and copying.
 */
#include "backend/SocialUtilities.h"

#include <string_view>

namespace Game {

namespace {

constexpr std::string_view Prefix = "T:_";
constexpr std::size_t ShortLength = 10;

// compare clips the range to the id's length, so an empty or shorter id simply does not match.
bool HasPrefix(const std::string& id) { return id.compare(0, Prefix.size(), Prefix) == 0; }

}  // namespace

std::string SocialUtilities::TrimShortSocialID(const std::string& id) {
    // "T:_abcdefghijkl" has 15 characters and gives "abcdefghij"; a bare "T:_" gives an empty
    // string.
    if (HasPrefix(id)) return id.size() < Prefix.size() + 11 ? id.substr(Prefix.size()) : id.substr(Prefix.size(), ShortLength);
    return id.size() <= ShortLength ? id : id.substr(0, ShortLength);
}

std::string SocialUtilities::TrimSocialID(const std::string& id) { return HasPrefix(id) ? id.substr(Prefix.size()) : id; }

}  // namespace Game
