#include "game/level/LevelPresentation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "framework/Random.h"

namespace Game {

std::int32_t LevelBackgroundChoice::Draw(std::int32_t missionIndex) {
    static constexpr std::array<std::int32_t, 8> missionBackgrounds = {8, 8, 6, 7, 13, 10, 5, 9};
    static constexpr std::array<std::int32_t, 12> variants = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
    // Drawn also for a mission level, so the random sequence does not depend on the scene.
    const std::int32_t drawn = variants[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(variants.size())))];
    if (missionIndex >= 0 && missionIndex < static_cast<std::int32_t>(missionBackgrounds.size()))
        return missionBackgrounds[static_cast<std::size_t>(missionIndex)];
    return drawn;
}

std::string LevelBackgroundChoice::Path(std::int32_t number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(number));
    return std::string("level_bg/") + digits;
}

LevelMusicPlan LevelMusicPlan::For(const std::vector<std::string>& playlist, std::int32_t loopCount) {
    LevelMusicPlan plan;
    if (playlist.size() < 2 || loopCount <= 1) {
        plan.Tracks = playlist;
        return plan;
    }
    // A scene's loop count is content; a wild one must not grow the list without bound.
    loopCount = std::min(loopCount, MaxLoopCount);
    std::vector<std::string> shuffled = playlist;
    for (std::size_t i = shuffled.size() - 1; i > 0; --i)
        std::swap(shuffled[i], shuffled[static_cast<std::size_t>(Tovik::Random::Range(0, static_cast<int>(i) + 1))]);
    for (const auto& track : shuffled) plan.Tracks.insert(plan.Tracks.end(), static_cast<std::size_t>(loopCount), track);
    plan.Order = Tovik::Audio::PlayingOrder::Default;
    plan.Transition = 0.0f;
    return plan;
}

}  // namespace Game
