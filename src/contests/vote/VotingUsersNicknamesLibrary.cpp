/*
 * Supplies random nicknames from a list stored in a resource. The picks read only that list, so a
 * source text has no effect on them until CreateNicknamesArray has turned it into entries.
 */
#include "contests/vote/VotingUsersNicknamesLibrary.h"

#include <algorithm>
#include <cctype>

#include "economy/ContentAssetReading.h"
#include "framework/Random.h"

namespace Game {

VotingUsersNicknamesLibrary* VotingUsersNicknamesLibrary::Instance() {
    return ContentAssetReading::LoadLibrary<VotingUsersNicknamesLibrary>(ResourceName);
}

void VotingUsersNicknamesLibrary::ReadAsset(const Platform::JsonValue& document) {
    ContentAssetReading::ReadMembers(*this, document, ResourceName);
}

std::optional<std::string> VotingUsersNicknamesLibrary::GetRandomNickname() const {
    if (_nicknames.empty()) return std::nullopt;
    return _nicknames[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(_nicknames.size())))];
}

std::vector<std::string> VotingUsersNicknamesLibrary::GetRandomNicknames(std::int32_t count) const {
    // Drawing from a copy and erasing each pick means no position is used twice, though a name
    // listed twice can still appear twice. Asking for 5 out of 3 returns 3; a count of zero or
    // less returns none.
    std::vector<std::string> pool = _nicknames;
    std::vector<std::string> picked;
    while (!pool.empty() && static_cast<std::int32_t>(picked.size()) < count) {
        const auto at = static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(pool.size())));
        picked.push_back(std::move(pool[at]));
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picked;
}

void VotingUsersNicknamesLibrary::CreateNicknamesArray() {
    if (_source.empty()) return;
    std::vector<std::string> list;
    std::size_t start = 0;
    while (true) {
        // The text "Ann; Bob ;" yields "Ann", "Bob" and an empty entry, because the final
        // separator still starts a last piece.
        const auto end = _source.find(';', start);
        std::string piece = _source.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The unsigned char parameter matters: isspace is undefined for negative values, which
        // bytes of non-ASCII names can be.
        const auto first = std::find_if_not(piece.begin(), piece.end(), [](unsigned char c) { return std::isspace(c); });
        const auto last = std::find_if_not(piece.rbegin(), piece.rend(), [](unsigned char c) { return std::isspace(c); }).base();
        // In a piece of nothing but white space the two ends cross, so the comparison is needed
        // before building the string.
        list.push_back(first < last ? std::string(first, last) : std::string());
        if (end == std::string::npos) break;
        start = end + 1;
    }
    _nicknames = std::move(list);
}

void VotingUsersNicknamesLibrary::Describe(Platform::Members<VotingUsersNicknamesLibrary>& m) {
    m.Field("_nicknames", &VotingUsersNicknamesLibrary::_nicknames).Field("_source", &VotingUsersNicknamesLibrary::_source);
}

}  // namespace Game
