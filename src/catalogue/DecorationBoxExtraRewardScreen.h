#pragma once
// The reward for a house room's first enlarged decoration box: a closed gift box in a reward
// container; the first tap opens it and grants the reward once, the second closes the screen.
#include <functional>

#include "economy/RewardViews.h"
#include "platform/scene/ObjectRef.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class RewardSettings;

struct DecorationBoxExtraRewardScreenInput {
    const RewardSettings* Reward = nullptr;
};
struct DecorationBoxExtraRewardScreenOutput {};

/// Loaded as the scene "DecorationBoxExtraRewardScreen". Main thread; the reward definition
/// outlives the screen (it is the settings').
class DecorationBoxExtraRewardScreen final
    : public Wendax::UIScreen<DecorationBoxExtraRewardScreen, DecorationBoxExtraRewardScreenInput, DecorationBoxExtraRewardScreenOutput> {
public:
    using Input = DecorationBoxExtraRewardScreenInput;
    using Output = DecorationBoxExtraRewardScreenOutput;
    static constexpr const char* SceneName = "DecorationBoxExtraRewardScreen";
    static constexpr const char* Placement = "decoration_box_extra_reward";

    /// Shows the screen; `closed` runs once it has closed, or after a screen that did not open
    /// was logged.
    static void Open(const Input& input, const std::function<void()>& closed);

    /// The button: opens the gift, or closes once it is open.
    void Open();
    bool IsOpened() const { return _isOpened; }

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<RewardContainerHandler> _rewardContainer;

protected:
    void Awake() override;
    void OnLoaded(const Input& input) override;
    void Close(const Output& output) override;
    void OnDestroy() override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

private:
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _viewAnimation;
    Input _input;
    bool _isOpened = false;
    bool _opening = false;
    bool _closing = false;
    Platform::Subscription _click;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationBoxExtraRewardScreen, "Game.DecorationBoxExtraRewardScreen")
