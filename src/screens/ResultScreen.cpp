/*
 * Runs the end of a level as a chain of stages. OnLoaded readies the HUD, filters the layout's
 * stages down to those the input allows and shows the first; each stage's completion event then
 * moves _activeStageIndex on, and running past the end calls Close. Closing has two halves: Close
 * bars repeats and stops the tweens, while FinishClose saves and hands over to the base class,
 * either directly or from the transition's callback. Deferred callbacks hold an ObjectRef and test
 * it, because the screen may be gone when they run, and the screen's tweens carry `this` as id so
 * one Kill ends them.
 */
#include "screens/ResultScreen.h"

#include <exception>
#include <string>
#include <utility>

#include "app/ServiceSingleton.h"
#include "economy/EconomyLinks.h"
#include "framework/BackButtonPressedEventResult.h"
#include "game/GameHudManager.h"
#include "game/camera/RoomCamera.h"
#include "game/level/Level.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/ResultScreenRewardView.h"
#include "services/audio/IAudioService.h"
#include "services/review/AppReviewServiceHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "ui/kit/UIBluredBackgroundImage.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;

const char* StageName(ResultScreenStageType type) {
    switch (type) {
        case ResultScreenStageType::CurrencyRewards: return "CurrencyRewards";
        case ResultScreenStageType::Progress: return "Progress";
        case ResultScreenStageType::StuffRewards: return "StuffRewards";
        case ResultScreenStageType::GiftRewards: return "GiftRewards";
        case ResultScreenStageType::SubmitJob: return "SubmitJob";
        case ResultScreenStageType::CupReward: return "CupReward";
        case ResultScreenStageType::Reward: return "Reward";
        case ResultScreenStageType::None: break;
    }
    return "None";
}

}  // namespace

ResultScreen* ResultScreen::Current() { return Wendax::UIScreenLayout::FindScreen<ResultScreen>(); }

// The output holds no data, so the opener's callback takes none; an empty `closed` is accepted and
// skipped.
void ResultScreen::Open(Input input, std::function<void()> closed) {
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

ResultScreen::Input ResultScreen::SimulatedInput() {
    Input input;
    input.AvailableStages = std::set<ResultScreenStageType>{ResultScreenStageType::CurrencyRewards};
    // Without settings the reward stays unset, IsStageAvailable then refuses the one listed stage,
    // and OnLoaded closes the screen at once.
    if (const auto* settings = GameSettings::NullableInstance())
        input.CurrencyReward = settings->LevelRewardsSettings().GetLevelCurrencyReward(std::string());
    input.Progress = 0.6f;
    input.QualityStars = 1;
    input.RewardXp = -1;
    input.AllowToShowRateApp = false;
    input.ShowInterstitial = true;
    input.CloseWithTransition = true;
    return input;
}

void ResultScreen::SimulateShow() {
    Open(SimulatedInput(), [] {
        if (auto* hud = GameHudManager::Instance()) hud->HideTransitShadow({}, 0.1f);
    });
}

bool ResultScreen::IsStageAvailable(ResultScreenStageType stageType, const Input& input) {
    // A set that is present but empty refuses every kind, whereas an absent set lets the switch
    // decide.
    if (input.AvailableStages && !input.AvailableStages->contains(stageType)) return false;
    switch (stageType) {
        case ResultScreenStageType::Reward: return input.Reward.has_value();
        case ResultScreenStageType::CurrencyRewards: return input.CurrencyReward.has_value();
        case ResultScreenStageType::GiftRewards: return true;
        // When a set exists, these kinds get here only if it lists them, so its mere presence is
        // enough; without a set they are refused.
        case ResultScreenStageType::Progress:
        case ResultScreenStageType::SubmitJob:
        case ResultScreenStageType::CupReward: return input.AvailableStages.has_value();
        // Refused even when the set lists them.
        case ResultScreenStageType::StuffRewards:
        case ResultScreenStageType::None: break;
    }
    return false;
}

ResultScreenStageBase* ResultScreen::ActiveStage() const {
    // The range check covers the -1 used before the first and after the last stage, as well as an
    // empty list, so the cast below never sees a negative index.
    if (_activeStageIndex < 0 || _activeStageIndex >= static_cast<std::int32_t>(_availableStages.size())) return nullptr;
    return _availableStages[static_cast<std::size_t>(_activeStageIndex)].Get();
}

void ResultScreen::OnLoaded(const Input& parameters) {
    UIScreen::OnLoaded(parameters);
    _params = parameters;
    PrepareHud();
    if (auto* audio = Vornis::ServiceNullableSingleton<Wendax::IAudioService>::Instance()) audio->StopMusic();
    // Has to come before the last-stage setup, since the final entry of the filtered list, not of
    // the layout, ends the run.
    InitializeStages();
    if (!_availableStages.empty()) {
        auto& last = *_availableStages.back();
        // The flag changes how a stage leaves: the currency stage, for one, skips its
        // out-animation when it is last because the screen closes straight after it.
        last.SetIsLastStage(true);
        Platform::ObjectRef<ResultScreen> self(this);
        last.PreCompleteCallback = [self](float delay) {
            if (self) self->TryShowRateAppOrInterstitial(delay);
        };
        _activeStageIndex = 0;
    }
    if (const auto* save = GameSaveData::Instance(); save && save->CompletedLevelsCount == 2)
        TrackResultTutorialStep("150_result_screen");
    ForceRebuildLayoutImmediate();

    std::string names;
    for (const auto& stage : _availableStages) names += std::string(names.empty() ? "" : ", ") + StageName(stage->StageType());
    const std::string stars = std::to_string(_params.QualityStars) + (_params.QualityStars == 1 ? " star, " : " stars, ");
    if (_availableStages.empty()) {
        // No opener means this; the road must go on all the same.
        Platform::Console::Log("Result screen: " + stars + "no stage to show, closing");
        // Takes the ordinary closing path, so the stuff countdown still moves, the record is still
        // saved and the opener is still called back.
        Close(Output{});
        return;
    }
    Platform::Console::Log("Result screen: " + stars + names);
    // Alpha is set to 0 before the tween starts, so the background does not appear at full
    // strength for a moment. Both accessors test the image because it can be destroyed during the
    // fade.
    if (auto* background = _background.Get()) {
        Platform::ObjectRef<Platform::Image> image(background);
        auto colour = background->GetColor();
        colour.a = 0;
        background->SetColor(colour);
        Tw::Tweens::To<float>([image] { return image ? image->GetColor().a : 1.0f; },
                              [image](float alpha) {
                                  if (!image) return;
                                  auto c = image->GetColor();
                                  c.a = alpha;
                                  image->SetColor(c);
                              },
                              1.0f, Duration)
            .SetEase(FadeInEase)
            .SetUpdate(true)
            .SetId(this);
    }
    // Needs no null check: the empty list returned above and the index was set to 0.
    ActiveStage()->Show(0);
}

void ResultScreen::PrepareHud() {
    auto* hud = GameHudManager::Instance();
    if (hud) {
        hud->SetVisible(true);
        hud->SetResourcesVisible(true);
    }
    // Works without a HUD, so it comes before the early return. The room's camera is preferred;
    // lacking one, the image keeps the camera it already has, and with none at all it is not
    // updated.
    if (auto* blurred = _bluredBackground.Get()) {
        if (auto* level = Level::Current())
            if (auto* room = level->GetRoomCamera(); room && room->RealCamera()) blurred->SetCamera(room->RealCamera());
        if (blurred->Camera()) blurred->UpdateImage();
    }
    if (!hud) return;
    // Raises the resources panel over this screen's canvas; FinishClose undoes it.
    if (auto* canvas = GetCanvas()) hud->SetResourcesPanelOnTopOf(*canvas, true);
    // Hides everything first so that currencies left visible by an earlier screen do not stay
    // beside the four wanted here.
    hud->SetAllCurrencyVisibility(false);
    for (auto currency : {Currency::Bucks, Currency::Gems, Currency::Keys, Currency::Tickets}) hud->SetCurrencyVisibility(currency, true);
}

// Builds the running list in layout order. Old subscriptions are dropped first, since a stage
// subscribed twice would advance the chain twice for one completion.
void ResultScreen::InitializeStages() {
    _availableStages.clear();
    _stageSubscriptions.clear();
    auto* canvas = GetCanvas();
    for (const auto& handle : _stages) {
        auto* stage = handle.Get();
        if (!stage) continue;
        // Without a canvas no stage qualifies, the list stays empty and OnLoaded closes the
        // screen.
        if (!canvas || !IsStageAvailable(stage->StageType(), _params)) {
            stage->GetGameObject().SetActive(false);
            continue;
        }
        // The cup stage, for example, throws here for a place outside its settings. Subscribing
        // and listing follow the call, so a stage that failed can neither be shown nor move the
        // chain.
        try {
            stage->Initialize(_params, *canvas);
        } catch (const std::exception& error) {
            // A stage that cannot run is left out; the others still show and the screen closes.
            Platform::Console::LogError(std::string("Result screen: the stage ") + StageName(stage->StageType()) +
                                        " is left out: " + error.what());
            stage->GetGameObject().SetActive(false);
            continue;
        }
        Platform::ObjectRef<ResultScreen> self(this);
        _stageSubscriptions.push_back(stage->Completed().Subscribe([self](ResultScreenStageBase& completed) {
            if (self) self->OnStageCompleted(completed);
        }));
        _availableStages.emplace_back(stage);
    }
}

// Advances by one whichever stage reported, so each stage must complete just once. With three
// stages the index goes 0, 1, 2, then -1, and it is already -1 when Close runs, leaving no active
// stage.
void ResultScreen::OnStageCompleted(ResultScreenStageBase& /*stage*/) {
    const auto next = _activeStageIndex + 1;
    _activeStageIndex = next < static_cast<std::int32_t>(_availableStages.size()) ? next : -1;
    if (_activeStageIndex == -1) {
        Close(Output{});
        return;
    }
    if (auto* stage = ActiveStage()) stage->Show(0);
}

void ResultScreen::TryShowRateAppOrInterstitial(float delay) {
    // A positive delay, say 0.5, schedules a second call with 0 that does the work. The sequence
    // has the screen as id, so Close or OnDestroy cancels a request still waiting.
    if (delay > 0) {
        Platform::ObjectRef<ResultScreen> self(this);
        auto sequence = Tw::Tweens::CreateSequence();
        sequence.AppendInterval(delay).AppendCallback([self] {
            if (self) self->TryShowRateAppOrInterstitial(0);
        });
        sequence.SetUpdate(true).SetId(this);
        return;
    }
    if (_params.AllowToShowRateApp && AppReviewServiceHelper::IsReviewRequestAllowed()) AppReviewServiceHelper::TryRequestReview();
}

void ResultScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Swallowed while closing, and handled (not held) while open, so every later stage hears it too.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (!Interactable()) return;
    // Hides the stage instead of closing the screen: its completion then leads to the next stage,
    // just as its own button would.
    if (auto* stage = ActiveStage(); stage && !stage->HoldsBackButton()) stage->Hide();
}

std::vector<StuffRewardObject> ResultScreen::GetStuffRewardedObjects(const std::vector<std::string>& exceptedObjects) {
    auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::NullableInstance();
    auto* catalogue = EconomyLinks::Catalogue();
    if (!save || !settings || !catalogue) return {};
    const auto& rewards = settings->LevelRewardsSettings();
    if (EconomyLinks::CompletedMissionsCount() < rewards.StuffRewardsLockCompletedMissionsCount() || save->StuffRewardProgression > 0) return {};
    std::vector<StuffRewardObject> objects;
    // Entries that are not a RedecorLibraryObject fail the cast and are dropped, so the result can
    // be shorter than the configured maximum. shared_from_this makes the list share ownership of
    // the objects.
    for (const auto& guid : catalogue->GetRandomObjectsToUnlock(rewards.MaxStuffRewardsCount(), exceptedObjects))
        if (const auto* object = dynamic_cast<const RedecorLibraryObject*>(catalogue->GetFurnitureObject(guid)))
            objects.push_back(object->shared_from_this());
    return objects;
}

void ResultScreen::MoveStuffRewardCountdown() const {
    auto* save = GameSaveData::Instance();
    const auto* settings = GameSettings::NullableInstance();
    if (!save || !settings) return;
    const auto& rewards = settings->LevelRewardsSettings();
    if (EconomyLinks::CompletedMissionsCount() < rewards.StuffRewardsLockCompletedMissionsCount()) return;
    // With a LevelsToNextStuff of 3 the saved value runs 0, 3, 2, 1, 0, 3 over successive
    // closings; GetStuffRewardedObjects gives objects only while it is not above 0.
    if (save->StuffRewardProgression < 1)
        save->StuffRewardProgression = rewards.LevelsToNextStuff();
    else
        save->StuffRewardProgression -= 1;
}

void ResultScreen::Close(const Output& result) {
    // Both the last stage's completion and other callers can get here; without the guard the
    // countdown would move twice.
    if (_closing) return;
    _closing = true;
    // Done before FinishClose saves, so the new countdown is part of that save.
    MoveStuffRewardCountdown();
    ClosingStarted();
    Tw::Tweens::Kill(this);
    if (auto* background = _background.Get()) Tw::Tweens::Kill(background);
    auto* hud = GameHudManager::Instance();
    if (!_params.CloseWithTransition || !hud) {
        FinishClose(result);
        return;
    }
    // The result is captured by copy because callers pass a temporary, which is gone when the
    // transition's callback runs.
    Platform::ObjectRef<ResultScreen> self(this);
    hud->ShowTransitShadow(
        [self, result] {
            if (self) self->FinishClose(result);
        },
        0.0f);
}

void ResultScreen::FinishClose(const Output& result) {
    // The panel is lowered while this screen's canvas can still be reached, before the base class
    // closes the screen.
    if (auto* hud = GameHudManager::Instance())
        if (auto* canvas = GetCanvas()) hud->SetResourcesPanelOnTopOf(*canvas, false);
    GameSaveData::SaveSafely(false);
    UIScreen::Close(result);
}

// Repeats the kills from Close because the screen can be destroyed without having been closed.
void ResultScreen::OnDestroy() {
    Tw::Tweens::Kill(this);
    if (auto* background = _background.Get()) Tw::Tweens::Kill(background);
    _stageSubscriptions.clear();
    UIScreen::OnDestroy();
}

}  // namespace Game
