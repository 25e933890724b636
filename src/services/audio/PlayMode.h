#pragma once
// The sound manager's mode bits.
#include <cstdint>

namespace Tovik::Audio {

/// Flags: NeedMusicSwitch is both bits, the only state in which a playlist moves on.
enum class PlayMode : std::uint8_t { Silence = 0, PlayingMusic = 1, PlaylistActive = 2, NeedMusicSwitch = 3 };

constexpr PlayMode operator|(PlayMode a, PlayMode b) {
    return static_cast<PlayMode>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr PlayMode operator&(PlayMode a, PlayMode b) {
    return static_cast<PlayMode>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr PlayMode operator~(PlayMode a) { return static_cast<PlayMode>(~static_cast<std::uint8_t>(a) & 3u); }
constexpr bool HasFlag(PlayMode mode, PlayMode flag) { return (mode & flag) == flag; }

}  // namespace Tovik::Audio
