#pragma once
// The level's backdrop and music choices, apart from the scene so they can be checked alone.
#include <cstdint>
#include <string>
#include <vector>

#include "services/audio/PlayingOrder.h"

namespace Game {

/// The background variants are the resources "level_bg/01" to "level_bg/13"; 11 is never used.
class LevelBackgroundChoice {
public:
    static constexpr std::int32_t NoMission = -1;

    /// The fixed number of a mission level (missions-list index 0 to 7), else one of 1-10, 12, 13
    /// drawn uniformly with the game's random generator.
    static std::int32_t Draw(std::int32_t missionIndex);
    /// "level_bg/" and the number in two digits.
    static std::string Path(std::int32_t number);
};

/// How a level's own playlist is played.
struct LevelMusicPlan {
    static constexpr float PlaylistTransition = 1.5f;
    /// Repeats beyond this are not made.
    static constexpr std::int32_t MaxLoopCount = 100;

    std::vector<std::string> Tracks;
    Tovik::Audio::PlayingOrder Order = Tovik::Audio::PlayingOrder::Shuffle;
    float Transition = PlaylistTransition;

    /// Shuffled with 1.5 s transitions; but two or more tracks with a loop count above 1 are
    /// shuffled once here, each repeated loop-count times in a row, and played in that order
    /// without transitions.
    static LevelMusicPlan For(const std::vector<std::string>& playlist, std::int32_t loopCount);
};

}  // namespace Game
