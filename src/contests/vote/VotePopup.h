#pragma once
// The voting popup: a cycle of pages, each two designs photographed on the device from their room
// loaded in the background; the player taps the better one, sees both results (designers, stars)
// and the votes on server designs are sent; after a pause the next page, after the last the cycle
// reward and the cooldown. Opened during a cooldown it counts down, with a paid skip between
// cycles. Its scene is the content document "assets/Local/VotePopup.json".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/publisher/RoomDesignRecords.h"
#include "contests/vote/VoteVariant.h"
#include "economy/RewardViews.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/FlareFx.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/UIScreen.h"

namespace Game {

class IEntity;

struct VotePopupInput {};

/// Loaded as the scene "VotePopup". Main thread.
class VotePopup final : public Wendax::UIScreen<VotePopup, VotePopupInput> {
public:
    static constexpr const char* SceneName = "VotePopup";
    static constexpr const char* SkipPlacement = "skip_timer_vote_popup";
    static constexpr const char* TimerOpenType = "Timer";
    static constexpr const char* PauseOpenType = "Pause";
    static constexpr const char* InterstitialPlacement = "ad_interstitial_voting_completed";
    static constexpr const char* RewardPlacement = "vote_completion";
    static constexpr std::int32_t VariantsCount = 2;
    static constexpr float OpenLoadDelay = 0.5f;
    static constexpr float NextPageLoadDelay = 1.0f;

    /// Opens the popup when voting is available (VotingHandler::CheckVotingAvailability);
    /// `closed` runs once as it closes. False, and nothing opened, otherwise.
    static bool Open(std::function<void()> closed);

    VoteVariantStage Stage() const { return _stage; }
    bool IsActive() const { return _isActive; }
    const std::string& OpenType() const { return _openType; }
    const std::vector<VoteVariant*>& Cards() const { return _cards; }
    /// The votes the last page sent (server designs only).
    const std::vector<Galvora::RoomDesignVote>& LastVotes() const { return _lastVotes; }
    bool IsLoadingScreenshots() const { return _loadingPage != nullptr; }
    /// The reward of the finished cycle until it is given.
    const std::shared_ptr<IEntity>& PendingReward() const { return _rewardEntity; }

    /// The touch blocker during a page's result: goes on at once when the settings allow it.
    void SkipPause();
    /// Gives the cycle's reward and closes.
    void Continue();
    /// Pays the skip of the cooldown between cycles.
    void SkipTimer();
    void InternalClose();
    /// Closes as the back button does (an earned reward is still given).
    void ForceClose() { InternalClose(); }
    void Close(const std::any& result) override;
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;

    Platform::ObjectRef<Platform::RectTransform> _votingContainer, _rewardContainer, _completedContainer, _cardsRoot;
    Platform::ObjectRef<Wendax::UI::UIBaseAnimatedElement> _votingAnimation, _rewardAnimation, _completedAnimation;
    Platform::ObjectRef<VoteVariant> _cardTemplate;
    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _backButton, _continueButton, _skipTimerButton, _waitButton;
    Platform::ObjectRef<Platform::CanvasGroup> _cardsInput;
    Platform::ObjectRef<VoteSelectorsHandler> _pageSelector;
    Platform::ObjectRef<RewardContainerHandler> _rewardView;
    Platform::ObjectRef<Platform::Image> _skipPriceIcon;
    Platform::ObjectRef<Platform::Text> _skipPriceText;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    Platform::ObjectRef<Wendax::UI::UIFlareFx> _effects;
    Platform::ObjectRef<VotePopupTutorial> _tutorial;

protected:
    void OnLoaded(const VotePopupInput& parameters) override;
    void OnDestroy() override;

private:
    void ShowOnly(Platform::ObjectRef<Platform::RectTransform>& container);
    void DailyReset();
    void StartVoting();
    void ReportVoteStart();
    void ShowCoolDownStage();
    void TimerEnded();
    void EnsureCards();
    void PrepareVoteVariants();
    void VoteVariantSelected(VoteVariant& card);
    void GoOnToNextPage();
    void ShowReward();
    void GiveReward();
    void ReleaseMarkedPages();
    void StartLoadingRoomScreenshots(float loadDelay);
    void StopLoadingRoomScreenshots();
    Platform::Task<void> LoadRoomScreenshots(std::int32_t pageIndex, std::shared_ptr<VoteVariantPageData> page, float loadDelay,
                                             std::uint64_t generation);
    /// The page of the index, made when missing.
    std::shared_ptr<VoteVariantPageData> Page(std::int32_t index);
    void StopNextPageRoutine();
    void SetCardsInput(bool enabled);

    VoteVariantStage _stage = VoteVariantStage::Select;
    bool _isActive = false;
    std::string _openType = TimerOpenType;
    std::vector<VoteVariant*> _cards;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::Subscription _timerEnd;
    std::vector<Galvora::RoomDesignVote> _lastVotes;
    std::shared_ptr<IEntity> _rewardEntity;
    Platform::Tweening::Tween _nextPage;
    std::shared_ptr<VoteVariantPageData> _loadingPage;
    std::int32_t _loadingPageIndex = -1;
    std::uint64_t _loadingGeneration = 0;
};

namespace VotePopupContent {
/// Registers the popup's scene with the screen documents (the composition root calls it once).
void Register();
void BuildPopup(Platform::GameObject& root);
}  // namespace VotePopupContent

}  // namespace Game

PLATFORM_TYPE_NAME(Game::VotePopup, "Game.VotePopup")
