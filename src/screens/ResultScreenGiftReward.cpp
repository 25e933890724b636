/*
 * Runs the gift stage of the result screen, from choosing the gift to moving the save's counters
 * on. Initialize picks the gift from the saved number and must come before Show, which takes the
 * canvas and the levels per gift from it. Show only displays the step this level adds; the save
 * itself changes later, in UpdateProgression, reached from OpenGift or from the next button.
 * _isNeedToOpenGift ties these parts together: Show sets it for a complete gift, and until
 * OpenGift clears it the next button opens the gift instead of leaving the stage.
 */
#include "screens/ResultScreenGiftReward.h"

#include <algorithm>
#include <string>

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/EntityAnalyticsData.h"
#include "economy/EntityViews.h"
#include "economy/PrefabTemplates.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "screens/ResultScreenRewardView.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

ResultScreenGiftReward::ResultScreenGiftReward() = default;
ResultScreenGiftReward::~ResultScreenGiftReward() = default;

void ResultScreenGiftReward::Awake() {
    // The click handlers hold this handle and test it, so a click that arrives after the stage is
    // gone does nothing.
    Platform::ObjectRef<ResultScreenGiftReward> self(this);
    if (auto* open = _openButton.Get())
        _openClick = open->OnClick().Subscribe([self] {
            if (self) self->OpenGift();
        });
    if (auto* next = _nextButton.Get())
        _nextClick = next->OnClick().Subscribe([self] {
            if (self) self->NextButtonClicked();
        });
}

GiftRewardSettings ResultScreenGiftReward::GetGiftRewardSettings(std::int32_t rewardNumber) const {
    const auto* settings = GameSettings::NullableInstance();
    if (!settings) throw Platform::InvalidOperationException("There are no game settings to take the gifts from.");
    const auto& rewards = settings->LevelRewardsSettings();
    const auto& predefined = rewards.PredefinedGiftRewards();
    GiftRewardSettings gift;
    // A negative number counts as gift 0, which also keeps the casts to size_t below from
    // wrapping.
    const auto index = std::max<std::int32_t>(0, rewardNumber);
    if (index < static_cast<std::int32_t>(predefined.size())) {
        gift = {predefined[static_cast<std::size_t>(index)], true};
    } else {
        const auto& sequence = rewards.GiftRewardsSequence();
        // This test has to precede the modulo below, which is undefined for a size of 0.
        if (sequence.empty())
            throw Platform::InvalidOperationException("Gift " + std::to_string(rewardNumber) +
                                                      " lies past the predefined gifts and the gift sequence is empty.");
        // The index restarts after the predefined gifts and wraps around. With 3 predefined gifts
        // and a sequence of 2, gift 3 takes entry 0, gift 4 entry 1 and gift 5 entry 0 again.
        const auto at = static_cast<std::size_t>(index - static_cast<std::int32_t>(predefined.size())) % sequence.size();
        gift = {LevelRewardSettings{rewards.LevelsToUnlockGiftReward(), sequence[at]}, false};
    }
    gift.first.levelsToUnlock = std::max(1, gift.first.levelsToUnlock);
    return gift;
}

std::int32_t ResultScreenGiftReward::LevelsToUnlock() const { return std::max(1, _rewardSettings.first.levelsToUnlock); }

void ResultScreenGiftReward::Initialize(const ResultScreenInput& /*parameters*/, Platform::Canvas& canvas) {
    _canvas = &canvas;
    GetGameObject().SetActive(false);
    const auto* save = GameSaveData::Instance();
    // Without a save the stage shows gift 0. An exception from here leaves the object inactive, as
    // set above.
    _rewardSettings = GetGiftRewardSettings(save ? save->GiftRewardNumber : 0);
    if (auto* bar = _progressController.Get()) bar->Initialize(_rewardSettings, *this);
    _rewardEntity = EntitiesHelper::GetEntity(_rewardSettings.first.rewardSettings);
    if (_rewardEntity) InitializeGiftRewardPreview(*_rewardEntity);
    if (auto* amount = _giftRewardAmount.Get()) amount->SetText("x" + std::to_string(_rewardEntity ? _rewardEntity->Amount() : 0));
}

void ResultScreenGiftReward::InitializeGiftRewardPreview(const IEntity& entity) {
    // The cast gives null for a reward with no view or with one that is not 3D. The preview then
    // stays unset, and OpenGift skips it.
    const auto* view = dynamic_cast<const I3DView*>(entity.View());
    auto* root = _giftRewardPreviewRoot.Get();
    auto* templates = PrefabTemplates::Instance();
    if (!view || view->Entity3DView().empty() || !root || !templates) return;
    if (auto* preview = templates->InstantiatePrefab(view->Entity3DView(), &root->GetTransform())) {
        // The preview waits hidden under its root until OpenGift activates it.
        preview->SetActive(false);
        _giftRewardPreview = preview;
    }
}

void ResultScreenGiftReward::PrepareElements() {
    using Platform::Vector3;
    GetGameObject().SetActive(true);
    // The casts give the list one element type; unassigned references stay in it as null and are
    // skipped.
    for (Platform::Component* element : {static_cast<Platform::Component*>(_caption.Get()), static_cast<Platform::Component*>(_description.Get()),
                                         static_cast<Platform::Component*>(_progressController.Get())})
        if (element) element->GetTransform().SetLocalScale(Vector3::zero);
    auto* gift = _giftController.Get();
    if (gift) {
        if (auto* box = gift->GiftBoxTransform()) box->SetLocalScale(Vector3::zero);
    }
    if (auto* bar = _progressController.Get()) bar->PrepareElements();
    const auto* save = GameSaveData::Instance();
    // The box starts from the saved progression, before this level counts. With 2 of 5 it stands
    // at 0.4, and Show then animates it to 0.6.
    if (gift)
        gift->SetProgressImmediate(static_cast<float>(save ? save->GiftRewardProgression : 0) / static_cast<float>(LevelsToUnlock()));
    for (auto* button : {_openButton.Get(), _nextButton.Get()})
        if (button) button->GetGameObject().SetActive(false);
    if (auto* next = _nextButton.Get()) next->GetTransform().SetLocalScale(Vector3::zero);
    if (auto* amount = _giftRewardAmount.Get()) amount->GetTransform().SetLocalScale(Vector3::zero);
    if (auto* canvas = _canvas.Get()) SetHUDElementsOnTop(*canvas, true);
}

// Uses d as a running time to which each step adds its gap. The box takes d + 0.1 without moving
// d, so the description's 0.4 counts from the bar, not from the box.
void ResultScreenGiftReward::Show(float delay) {
    PrepareElements();
    float d = delay;
    d += 0.1f;
    if (auto* caption = _caption.Get()) DoShow(caption->GetTransform(), Duration, d);
    d += 0.1f;
    if (auto* bar = _progressController.Get()) DoShow(bar->GetTransform(), Duration, d);
    auto* gift = _giftController.Get();
    if (gift && gift->GiftBoxTransform())
        DoShow(*gift->GiftBoxTransform(), Duration, d + 0.1f).OnStart([] { PlayFeedback(&FeedbacksLibrary::RewardBoxAppearance); });
    d += 0.4f;
    if (auto* description = _description.Get()) DoShow(description->GetTransform(), Duration, d);
    const auto* save = GameSaveData::Instance();
    // The save does not include this level until UpdateProgression runs, hence the + 1. With 2
    // saved and 3 levels needed, reached is 3 and the gift is complete.
    const std::int32_t reached = (save ? save->GiftRewardProgression : 0) + 1;
    const std::int32_t levels = LevelsToUnlock();
    if (auto* bar = _progressController.Get()) bar->AnimateSegment(Duration, d, nullptr);
    if (gift) {
        Platform::ObjectRef<ResultScreenGiftController> box(gift);
        const bool complete = reached >= levels;
        // The clamp covers a saved progression beyond the gift's levels: 5 saved with 4 needed
        // gives 6 / 4, shown as 1.
        gift->SetProgress(std::clamp(static_cast<float>(reached) / static_cast<float>(levels), 0.0f, 1.0f), Duration, d,
                          [box, complete] {
                              if (box && complete) box->SetAnimatorActive(true);
                          });
    }
    // The flag is set even without an open button, because the next button can open the gift too.
    if (reached >= levels) {
        if (auto* open = _openButton.Get()) open->GetGameObject().SetActive(true);
        _isNeedToOpenGift = true;
    }
    if (auto* next = _nextButton.Get()) {
        next->GetGameObject().SetActive(true);
        DoShow(next->GetTransform(), Duration, d + 0.1f);
    }
}

void ResultScreenGiftReward::OpenGift() {
    const auto& reward = _rewardSettings.first.rewardSettings;
    // The entity given is created anew from the settings; _rewardEntity serves only the preview
    // and the amount text. If none can be made, the error is logged and the rest still runs, so
    // the player can leave the stage.
    if (auto entity = EntitiesHelper::GetEntity(reward)) {
        EntityAnalyticsData analytics;
        analytics.placement = Placement;
        entity->Give(&analytics, nullptr);
        GameSaveData::SaveMoment();
        Platform::Console::Log(std::string("Result screen: the gift is opened: ") + reward.Id() + " " + std::to_string(entity->Amount()) +
                               " placed (" + Placement + ")");
    } else {
        Platform::Console::LogError("Result screen: the gift " + reward.Id() + " has no reward to place.");
    }
    PlayFeedback(&FeedbacksLibrary::BoxOpen);
    PlayFeedback(&FeedbacksLibrary::GiftProgressComplete);
    // Counts the level now; the later click on the next button calls this again and changes
    // nothing.
    UpdateProgression();
    if (auto* gift = _giftController.Get()) gift->Open(nullptr);
    if (auto* preview = _giftRewardPreview.Get()) preview->SetActive(true);
    if (auto* bar = _progressController.Get()) bar->AnimateItem(0.3f);
    if (auto* open = _openButton.Get()) open->GetGameObject().SetActive(false);
    // With the open button hidden and this flag cleared, neither button leads back here to give
    // the reward again.
    _isNeedToOpenGift = false;
    if (auto* amount = _giftRewardAmount.Get()) DoShow(amount->GetTransform(), Duration, 0.2f);
    TrackAnalyticsEvent(FirstGiftTutorialStep);
}

void ResultScreenGiftReward::TrackAnalyticsEvent(const char* step) const {
    if (const auto* save = GameSaveData::Instance(); save && save->CompletedLevelsCount == 2) TrackResultTutorialStep(step);
}

// A complete gift needs two clicks here, the first to open it and the second to leave, unless the
// open button was used before.
void ResultScreenGiftReward::NextButtonClicked() {
    if (_isNeedToOpenGift) {
        OpenGift();
        return;
    }
    UpdateProgression();
    Hide();
}

void ResultScreenGiftReward::UpdateProgression() {
    if (_isProgressionUpdated) return;
    // Set before the save is looked up, so a call without a save also uses up the stage's single
    // update.
    _isProgressionUpdated = true;
    auto* save = GameSaveData::Instance();
    if (!save) return;
    save->GiftRewardProgression += 1;
    // Compares with the gift loaded in Initialize, which stays the same after the number moves on.
    // With 3 levels needed, a progression of 2 becomes 3, then the number rises by 1 and the
    // progression returns to 0.
    if (save->GiftRewardProgression >= LevelsToUnlock()) {
        save->GiftRewardNumber += 1;
        save->GiftRewardProgression = 0;
    }
}

void ResultScreenGiftReward::Hide() {
    if (!BeginHide()) return;
    // Stops the entrance tweens before the closing one starts, so that they do not scale elements
    // up again.
    KillTweens();
    HideLastThenComplete(_caption.Get(), _canvas.Get());
}

}  // namespace Game
