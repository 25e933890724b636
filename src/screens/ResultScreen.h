#pragma once
// The screen that closes every level and a few other moments of progress: it holds the stages of
// its layout in running order, decides from its input which of them run, shows them one after
// the other and closes when the last has completed (behind the transition splash unless the input
// says otherwise), saving the player record.
//
// Sections: the screen, its flow for the game controller.
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/GameFlowLinks.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Image.h"
#include "screens/ResultScreenStageBase.h"
#include "screens/ResultScreenStuffReward.h"
#include "ui/kit/UIBluredBackgroundImage.h"
#include "ui/screens/UIScreen.h"

namespace Game {

/// The screen closes with nothing to tell: what the player won the stages granted.
struct ResultScreenOutput {};

/// Loaded as the scene "ResultScreen" over the running level. Main thread.
class ResultScreen final : public Wendax::UIScreen<ResultScreen, ResultScreenInput, ResultScreenOutput> {
public:
    using Input = ResultScreenInput;
    using Output = ResultScreenOutput;
    static constexpr const char* SceneName = "ResultScreen";
    static constexpr const char* Placement = "result_screen";
    /// The background's fade in.
    static constexpr float Duration = 0.3f;
    static constexpr Platform::Tweening::Ease FadeInEase = Platform::Tweening::Ease::OutQuad;
    /// No fade out is played.
    static constexpr Platform::Tweening::Ease FadeOutEase = Platform::Tweening::Ease::InQuad;

    /// The open result screen (also while it closes), or null.
    static ResultScreen* Current();
    /// Shows the screen with the input; `closed` runs once it has closed.
    static void Open(Input input, std::function<void()> closed);
    /// Opens the screen as after a level with its currency stage alone, for trying the screen
    /// out; its close hides the transition splash after 0.1 s. Nothing in the game calls it.
    static void SimulateShow();
    /// The input SimulateShow opens with.
    static Input SimulatedInput();
    /// Whether a stage of that kind runs for the input: the set decides when there is one (the
    /// reward and currency stages also need their reward); without one only the currency stage
    /// (with a currency reward), the reward stage (with a reward) and the gift stage run.
    static bool IsStageAvailable(ResultScreenStageType stageType, const Input& input);
    /// The furniture a stuff reward would give, none of `exceptedObjects` (guids): none below the
    /// settings' completed-missions lock or while the save's stuff countdown is above 0, else up
    /// to the settings' most objects drawn from the catalogue. Nothing in the game calls it.
    static std::vector<StuffRewardObject> GetStuffRewardedObjects(const std::vector<std::string>& exceptedObjects);

    /// While interactable the active stage hides (as its continue control would), unless it holds
    /// the button; the press is swallowed either way.
    void OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) override;
    /// Moves the stuff-reward countdown, starts closing, then (behind the transition splash when
    /// the input asks for it) saves the player record and closes; once.
    void Close(const Output& result) override;

    const Input& Parameters() const { return _params; }
    /// The stages that run, in running order.
    const std::vector<Platform::ObjectRef<ResultScreenStageBase>>& AvailableStages() const { return _availableStages; }
    /// -1 before the first stage and after the last.
    std::int32_t ActiveStageIndex() const { return _activeStageIndex; }
    ResultScreenStageBase* ActiveStage() const;

    // The layout.
    Platform::ObjectRef<Platform::Image> _background;
    Platform::ObjectRef<Wendax::UI::UIBluredBackgroundImage> _bluredBackground;
    /// Every stage of the screen, in running order.
    std::vector<Platform::ObjectRef<ResultScreenStageBase>> _stages;

protected:
    void OnLoaded(const Input& parameters) override;
    void OnDestroy() override;

private:
    void PrepareHud();
    void InitializeStages();
    void OnStageCompleted(ResultScreenStageBase& stage);
    /// The last stage's pre-complete callback: the review request, after `delay` when positive.
    void TryShowRateAppOrInterstitial(float delay);
    void MoveStuffRewardCountdown() const;
    void FinishClose(const Output& result);

    Input _params;
    std::vector<Platform::ObjectRef<ResultScreenStageBase>> _availableStages;
    std::vector<Platform::Subscription> _stageSubscriptions;
    std::int32_t _activeStageIndex = -1;
    bool _closing = false;
};

/// The game controller's view of the result screen and its popups.
class ResultScreenFlow final : public IResultScreenFlow {
public:
    void Open(ResultScreenInput input, std::function<void()> closed) override { ResultScreen::Open(std::move(input), std::move(closed)); }
    /// On, an entry for the level and not shown there yet (AdsInformationPopup::IsDue).
    bool IsAdsInformationPopupDue(std::int32_t level) const override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ResultScreen, "Game.ResultScreen")
