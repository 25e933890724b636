#include "catalogue/DecorationBoxExtraRewardScreen.h"

#include "economy/RewardsHelper.h"
#include "platform/core/Console.h"
#include "state/RewardSettings.h"

namespace Game {

void DecorationBoxExtraRewardScreen::Open(const Input& input, const std::function<void()>& closed) {
    if (input.Reward) {
        RewardsHelper::GiveReward(*input.Reward, Placement);
        Platform::Console::Log(std::string("DecorationBoxExtraRewardScreen: reward granted (") + Placement + ")");
    } else {
        Platform::Console::LogWarning("DecorationBoxExtraRewardScreen: no reward to grant.");
    }
    if (closed) closed();
}

}  // namespace Game
