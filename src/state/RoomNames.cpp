/*
 * Reads a room's type and size out of its scene name, ignoring case. The type comes from a word
 * anywhere in the name, the size from the start of the part after the first underscore. Both fall
 * back to a default instead of failing.
 */
#include "state/RoomNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace Game {

namespace {
std::string Lower(const std::string& text) {
    std::string lower = text;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}
}  // namespace

RoomType RoomNames::GetRoomTypeBySceneName(const std::string& sceneName) {
    // Words must be lower case to match, and their order decides between several: "Kids_Bedroom"
    // gives Bedroom, which stands before "kids".
    static const std::array<std::pair<const char*, RoomType>, 15> words = {{
        {"bathroom", RoomType::Bathroom}, {"bedroom", RoomType::Bedroom}, {"hall", RoomType::Hall},
        {"kids", RoomType::Kids}, {"child", RoomType::Kids}, {"kitchen", RoomType::Kitchen},
        {"living", RoomType::Living}, {"stair", RoomType::Stair}, {"wardrobe", RoomType::Wardrobe},
        {"bar", RoomType::Bar}, {"special", RoomType::Special}, {"music", RoomType::Special},
        {"serwing", RoomType::Special}, {"artist", RoomType::Special}, {"office", RoomType::Office},
    }};
    const auto name = Lower(sceneName);
    for (const auto& [word, type] : words)
        if (name.find(word) != std::string::npos) return type;
    return RoomType::Unknown;
}

RoomSize RoomNames::GetRoomSizeBySceneName(const std::string& sceneName) {
    const auto first = sceneName.find('_');
    if (first == std::string::npos) return RoomSize::Small;
    const auto end = sceneName.find('_', first + 1);
    // "Hall_XL_02" has underscores at 4 and 7, so two characters from 5 are taken: "xl". Without a
    // second underscore the part runs to the end of the name.
    const auto part = Lower(sceneName.substr(first + 1, end == std::string::npos ? std::string::npos : end - first - 1));
    if (part.rfind("xl", 0) == 0) return RoomSize::XLarge;
    if (part.rfind('m', 0) == 0) return RoomSize::Medium;
    if (part.rfind('l', 0) == 0) return RoomSize::Large;
    return RoomSize::Small;
}

}  // namespace Game
