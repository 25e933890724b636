#pragma once
// The contests' two small screens: the tutorial that explains them (its close button appears a
// moment after the contents) and the reward screen that shows a contest's rewards one by one,
// hidden ones first as a closed gift box. Nothing in the game opens the reward screen: rewards are
// claimed on the leaderboard.
#include <cstdint>
#include <functional>
#include <memory>

#include "economy/Entities.h"
#include "economy/RewardViews.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

namespace Contests {
class LiveOpsEvent;
}
class IEntity;

struct LiveOpsTutorialScreenInput {};
struct LiveOpsTutorialScreenOutput {};

/// Loaded as the scene "LiveOpsTutorialScreen". Main thread.
class LiveOpsTutorialScreen final
    : public Wendax::UIScreen<LiveOpsTutorialScreen, LiveOpsTutorialScreenInput, LiveOpsTutorialScreenOutput> {
public:
    static constexpr const char* SceneName = "LiveOpsTutorialScreen";
    static constexpr float CloseButtonDelay = 1.5f;
    static constexpr float CloseButtonDuration = 0.2f;

    static void Open(std::function<void()> closed);
    /// Plays the whole screen out (when it has the animation), then closes; once.
    void Close(const LiveOpsTutorialScreenOutput& result) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _globalAnimation;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _elementsAnimation;

protected:
    void OnLoaded(const LiveOpsTutorialScreenInput& parameters) override;
    void OnDestroy() override;

private:
    void ShowCloseButton();

    bool _closing = false;
    Platform::Subscription _closeClick;
    Platform::Tweening::Tween _closeTween;
};

struct LiveOpsRewardScreenInput {
    std::shared_ptr<const Contests::LiveOpsEvent> Event;
};
struct LiveOpsRewardScreenOutput {};

/// Loaded as the scene "LiveOpsRewardScreen". Shows the rewards; it does not grant them. Main
/// thread.
class LiveOpsRewardScreen final
    : public Wendax::UIScreen<LiveOpsRewardScreen, LiveOpsRewardScreenInput, LiveOpsRewardScreenOutput> {
public:
    static constexpr const char* SceneName = "LiveOpsRewardScreen";
    static constexpr const char* TapToOpenKey = "tap_to_open_key";
    static constexpr const char* TapToContinueKey = "tap_to_continue_key";

    static void Open(std::shared_ptr<const Contests::LiveOpsEvent> contest, std::function<void()> closed);
    /// The next step: hide what is shown, then the next reward (a hidden one first as a closed
    /// box, opened on the next call); closes after the last.
    void GiveNextReward();
    void Close(const LiveOpsRewardScreenOutput& result) override;

    std::int32_t NextRewardIndex() const { return _index; }
    bool IsGiftBoxShown() const { return _giftBoxShown; }

    Platform::ObjectRef<Wendax::UI::WenButton> _continueButton;
    Platform::ObjectRef<RewardContainerHandler> _rewardContainer;
    Platform::ObjectRef<Platform::Text> _tapText;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _animation;

protected:
    void OnLoaded(const LiveOpsRewardScreenInput& parameters) override;

private:
    void ShowReward();
    void SetTapText(const char* key);

    LiveOpsRewardScreenInput _input;
    std::int32_t _index = 0;
    bool _giftBoxShown = false;
    bool _opening = false;
    bool _closing = false;
    std::shared_ptr<IEntity> _shown;
    Platform::Subscription _continueClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::LiveOpsTutorialScreen, "Game.LiveOpsTutorialScreen")
PLATFORM_TYPE_NAME(Game::LiveOpsRewardScreen, "Game.LiveOpsRewardScreen")
