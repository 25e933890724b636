/*
 * Decides whether the advertising popup is due, shows it and carries out the player's choice. Open
 * shows the screen, OnLoaded wires the two buttons to Choose, and Choose runs the configured
 * action before it calls Close. Close plays the closing animation and then the base close, after
 * which the callback given to Show records the level. The _closing flag keeps a second touch from
 * acting again.
 */
#include "screens/AdsInformationPopup.h"

#include <utility>

#include "framework/BackButtonPressedEventResult.h"
#include "platform/core/Console.h"
#include "game/GameFlowLinks.h"
#include "screens/ResultScreen.h"
#include "services/ads/AdsService.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

namespace {

const AdsInformationPopupSettings* Settings() {
    auto* settings = GameSettings::NullableInstance();
    return settings ? &settings->AdsInformationPopupSettings() : nullptr;
}

}  // namespace

bool ResultScreenFlow::IsAdsInformationPopupDue(std::int32_t level) const { return AdsInformationPopup::IsDue(level); }

// Without settings or a save the popup is not due, so nothing opens that could not be recorded as
// shown.
bool AdsInformationPopup::IsDue(std::int32_t level) {
    const auto* settings = Settings();
    const auto* save = GameSaveData::Instance();
    return settings && save && settings->IsNeedShowAtLevel(level) && settings->IsPopupEnabled() &&
           !save->AdsInformationPopupSaveData.AdsInformationPopupWasShown(level);
}

void AdsInformationPopup::Open(std::int32_t level, std::function<void()> closed) {
    // The level is recorded when the screen closes, not when it opens, so a session that ends with
    // the popup still open leaves it due again.
    Show(Input{level}, [level, closed = std::move(closed)](const std::any&) {
        if (auto* save = GameSaveData::Instance()) save->AdsInformationPopupSaveData.AddAdsInformationPopupLevels(level);
        if (closed) closed();
    });
}

void AdsInformationPopup::OnLoaded(const Input& parameters) {
    _input = parameters;
    if (_contentMissing) {
        // The base close is called directly: no buttons are wired and no animation has started
        // yet, so this class's Close has nothing to wind down.
        UIScreen::Close({});
        return;
    }
    UIScreen::OnLoaded(parameters);
    Platform::ObjectRef<AdsInformationPopup> self(this);
    if (auto* play = _playButton.Get())
        _playClick = play->OnClick().Subscribe([self] {
            if (self) self->Choose(true);
        });
    if (auto* explore = _exploreButton.Get())
        _exploreClick = explore->OnClick().Subscribe([self] {
            if (self) self->Choose(false);
        });
    if (auto* animation = _animation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
    Wendax::Analytics::AnalyticsHelper::TrackAdsInformationPopupShown(_input.CurrentLevel);
}

void AdsInformationPopup::Choose(bool play) {
    if (_closing) return;
    const auto* settings = Settings();
    const auto* entry = settings ? settings->GetAdsInformationPopupDataForLevel(_input.CurrentLevel) : nullptr;
    // A level without an entry gives None: the popup then just reports the choice and closes.
    const auto action = entry ? (play ? entry->PlayButtonAction() : entry->ExploreButtonAction()) : AdsInformationButtonAction::None;
    switch (action) {
        case AdsInformationButtonAction::ShowStore:
            if (auto* store = GameFlowLinks::Store()) store->TryOpenScreen({StoreActionSource, ActionInitiator::Game});
            break;
        case AdsInformationButtonAction::PlayInterstitial:
            Platform::Console::Log(std::string("AdsInformationPopup: interstitial ") + InterstitialPlacement);
            // Nothing waits for the advert: the callback is empty and the popup goes straight on
            // to its own closing.
            if (auto* ads = Wendax::AdsService::Instance()) ads->ShowInterstitial(InterstitialPlacement, {});
            break;
        default:
            break;
    }
    Wendax::Analytics::AnalyticsHelper::TrackAdsInformationPopupSelected(_input.CurrentLevel, play ? "ads" : "offer");
    Close({});
}

// The back button is suppressed, so it cannot skip the choice.
void AdsInformationPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
}

void AdsInformationPopup::Close(const std::any& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    _playClick.Reset();
    _exploreClick.Reset();
    auto* animation = _animation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    Platform::ObjectRef<AdsInformationPopup> self(this);
    // The base close has to wait for the animation's end; the reference covers the popup being
    // destroyed meanwhile.
    animation->AnimateOut(0, [self, result] {
        if (self) self->UIScreen::Close(result);
    });
}

}  // namespace Game
