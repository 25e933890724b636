#pragma once
// How the player's backend id is shown and copied.
#include <string>

namespace Game {

class SocialUtilities {
public:
    /// The id for display: with the "T:_" prefix, the rest when the whole id is shorter than 14
    /// characters, else the 10 characters after the prefix; without it, the id when shorter than
    /// 11 characters, else its first 10.
    static std::string TrimShortSocialID(const std::string& id);
    /// The id without a leading "T:_".
    static std::string TrimSocialID(const std::string& id);
};

}  // namespace Game
