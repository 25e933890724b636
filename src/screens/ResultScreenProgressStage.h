#pragma once
// The result screen's stage of experience: the experience gained counts up, the HUD copy of the
// experience bar fills to the player's real experience, a level-up plays when the player reached a
// new level, and the reward waiting at the end of the bar's level shows under its silhouette.
//
// Two layouts: the short one (no reward on the bar's level) moves caption, progress description
// and bar to their markers and counts the "XP" text; the complex one shows the reward instead.
#include <memory>

#include "economy/UIProgressViews.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "screens/ResultScreenRewardView.h"
#include "screens/ResultScreenStageBase.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/Confetti.h"

namespace Game {

class IEntity;

/// Runs when the input's stages name it. Reads the HUD copy of the experience controller
/// (EconomyLinks::Progress) and advances it; the real experience is not changed here. Main thread.
class ResultScreenProgressStage final : public ResultScreenStageBase {
public:
    static constexpr const char* LevelUpKey = "new_level_key";
    static constexpr const char* RewardDescriptionKey = ResultScreenRewardView::RewardDescriptionKey;

    ResultScreenProgressStage();
    ~ResultScreenProgressStage() override;

    ResultScreenStageType StageType() const override { return ResultScreenStageType::Progress; }
    /// InvalidOperationException without an experience controller; ArgumentException "ResultScreen
    /// ProgressStage doesn't support multiply rewards" when the bar's level has more than one reward.
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    void Show(float delay) override;
    /// Cancels what the timeline has not done yet and scales every element out (0.3 s);
    /// completes when the next button is out.
    void Hide() override;

    float XP() const { return _xpValue; }
    /// Shows "<n> XP" with the nearest whole number (halves to the even one).
    void SetXP(float value);
    bool IsLevelUpped() const { return _isLevelUpped; }
    bool IsRewardedLevelUp() const { return _isRewardedLevelUp; }
    const IEntity* RewardEntity() const { return _rewardEntity.get(); }

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _caption;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _progressDescription;
    /// The bar block; `_progressElement` is the bar inside it.
    Platform::ObjectRef<Platform::RectTransform> _progress;
    Platform::ObjectRef<UIProgressControl> _progressElement;
    ResultScreenRewardView _view;
    /// Where caption, progress description and bar go in the short layout (the bar also takes the
    /// marker's scale).
    Platform::ObjectRef<Platform::RectTransform> _captionTransform;
    Platform::ObjectRef<Platform::RectTransform> _progressDescriptionTransform;
    Platform::ObjectRef<Platform::RectTransform> _progressTransform;
    Platform::ObjectRef<Platform::Text> _xp;
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;

protected:
    void Awake() override;

private:
    void PrepareElements();
    void RunShortTimeline(float delay);
    void RunComplexTimeline(float delay);
    /// The HUD copy takes the deferred experience and the bar fills to it.
    void UpdateBar();
    void RewardFill();
    void LevelUp();
    /// Shows the progress description at `at` and the next button 0.2 s later.
    void ShowProgressDescriptionAndNext(float at);
    /// Puts the experience still needed for the next level, as it is now, into the description's "{0}".
    static Wendax::Localization::LocalizedModuleBase::Formatter RemainingXpFormatter();
    float BarDuration() const;

    ResultScreenInput _parameters;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    std::unique_ptr<IEntity> _rewardEntity;
    bool _isLevelUpped = false;
    bool _isRewardedLevelUp = false;
    Platform::Vector2 _captionPosition;
    Platform::Vector2 _progressDescriptionPosition;
    Platform::Vector2 _progressPosition;
    float _xpValue = 0;
    Platform::Subscription _nextClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenProgressStage, "Game.ResultScreenProgressStage")
