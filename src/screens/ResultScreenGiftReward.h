#pragma once
// The result screen's stage of the gift progress: every completed level counts towards a gift,
// first the predefined gifts with their own numbers of levels, then an endless cycle of rewards
// that need the same number each. The box fills part by part, the bar's segment of the level
// fills, and a level that completes the gift lets the player open it.
#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/ResultScreenGiftProgress.h"
#include "screens/ResultScreenStageBase.h"
#include "ui/kit/Confetti.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Runs unless the input's stages leave it out. Changes the save's gift members at most once.
/// Main thread.
class ResultScreenGiftReward final : public ResultScreenStageBase {
public:
    static constexpr const char* Placement = "result_gift";
    static constexpr const char* FirstGiftTutorialStep = "170_first_gift";

    ResultScreenGiftReward();
    ~ResultScreenGiftReward() override;

    ResultScreenStageType StageType() const override { return ResultScreenStageType::GiftRewards; }
    /// The current gift, its bar and its reward (and 3D preview); InvalidOperationException when
    /// no gift can be made (no sequence past the predefined gifts): the stage is left out.
    void Initialize(const ResultScreenInput& parameters, Platform::Canvas& canvas) override;
    /// Caption + 0.1, bar + 0.2, box + 0.3, description + 0.6 with the segment and the box filling
    /// from there; the open button when the level completes the gift; the next button at + 0.7.
    void Show(float delay) override;
    /// Once: the caption scales out and the stage completes.
    void Hide() override;

    /// Gift `rewardNumber` (from 0): a predefined one, else the sequence's reward in turn with
    /// the settings' levels per gift. A number of levels of 0 or less counts as 1.
    /// InvalidOperationException when the sequence is empty past the predefined gifts.
    GiftRewardSettings GetGiftRewardSettings(std::int32_t rewardNumber) const;
    /// Gives the reward ("result_gift"), moves the progression on and opens the box.
    void OpenGift();
    /// Opens a complete unopened gift (the stage stays); otherwise moves the progression on and hides.
    void NextButtonClicked();
    /// Once per stage: the progression +1; a reached gift moves to the next with progression 0.
    void UpdateProgression();
    void PrepareElements();
    void InitializeGiftRewardPreview(const IEntity& entity);
    void TrackAnalyticsEvent(const char* step) const;

    const GiftRewardSettings& CurrentGift() const { return _rewardSettings; }
    bool IsNeedToOpenGift() const { return _isNeedToOpenGift; }
    Platform::GameObject* GiftRewardPreview() const { return _giftRewardPreview.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _caption, _description;
    Platform::ObjectRef<ResultScreenGiftProgressController> _progressController;
    Platform::ObjectRef<ResultScreenGiftController> _giftController;
    Platform::ObjectRef<Platform::GameObject> _giftRewardPreviewRoot;
    Platform::ObjectRef<Platform::Text> _giftRewardAmount;
    Platform::ObjectRef<Wendax::UI::WenButton> _openButton, _nextButton;
    /// Part of the layout; the stage does not play it.
    Platform::ObjectRef<Wendax::UI::Confetti> _confetti;

protected:
    void Awake() override;

private:
    /// The gift's levels, at least 1.
    std::int32_t LevelsToUnlock() const;

    GiftRewardSettings _rewardSettings;
    std::unique_ptr<IEntity> _rewardEntity;
    Platform::ObjectRef<Platform::GameObject> _giftRewardPreview;
    bool _isProgressionUpdated = false;
    bool _isNeedToOpenGift = false;
    Platform::ObjectRef<Platform::Canvas> _canvas;
    Platform::Subscription _openClick, _nextClick;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreenGiftReward, "Game.ResultScreenGiftReward")
