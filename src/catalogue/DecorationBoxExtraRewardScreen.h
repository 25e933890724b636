#pragma once
// The reward for a house room's first enlarged decoration box, in its least form: no gift box
// is shown; the reward is granted at once and the screen counts as opened and closed.
#include <functional>

namespace Game {

class RewardSettings;

class DecorationBoxExtraRewardScreen {
public:
    static constexpr const char* Placement = "decoration_box_extra_reward";

    struct Input {
        const RewardSettings* Reward = nullptr;
    };

    /// Grants the reward (none without one, logged) and calls `closed`.
    static void Open(const Input& input, const std::function<void()>& closed);
};

}  // namespace Game
