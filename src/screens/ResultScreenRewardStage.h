#pragma once
// The result screen's stage of a level's predefined reward: the reward's icon appears under a
// silhouette that clears to reveal it with shining rays and a bounce. It shows the reward only;
// nothing here grants it.
#include <memory>

#include "platform/ui/Canvas.h"
#include "screens/ResultScreenRewardView.h"
#include "screens/ResultScreenStageBase.h"
#include "ui/kit/Confetti.h"

namespace Game {

class IEntity;

/// Runs when the input carries a Reward. Main thread.
class ResultScreenRewardStage final : public ResultScreenStageBase {
public:
    static constexpr const char* RewardDescriptionKey = ResultScreenRewardView::RewardDescriptionKey;

    ResultScreenRewardStage();
    ~ResultScreenRewardStage() override;

    ResultScreenStageType StageType() const override { return ResultScreenStageType::Reward; }
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    /// Caption at delay + 0.15, icon at + 0.30, then the description caption and the description
    /// 0.15 s apart (those shown; R the last); the reveal at R + 0.3 and the next button at R + 0.5,
    /// interactable once it is in. Reports a mechanic reward's tutorial step.
    void Show(float delay) override;
    /// Cancels a pending reveal and scales every element out (0.3 s); completes when the next
    /// button is out.
    void Hide() override;

    const IEntity* RewardEntity() const { return _rewardEntity.get(); }

    Platform::ObjectRef<Platform::RectTransform> _caption;
    ResultScreenRewardView _view;
    /// Part of the layout; this stage does not play it.
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;

protected:
    void Awake() override;

private:
    ResultScreenInput _parameters;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    std::unique_ptr<IEntity> _rewardEntity;
    Platform::Subscription _nextClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenRewardStage, "Game.ResultScreenRewardStage")
