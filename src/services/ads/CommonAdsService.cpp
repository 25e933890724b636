/*
 * Applies the facade's rules around each ad and leaves the showing itself to a subclass's Impl
 * methods. A full-screen request passes Refuse, sets _isPlaying, may go through the impressions
 * handler, and ends in Show or Skip, whose results go out through Complete. The flag has to be set
 * before control leaves the class and cleared before results go out, since a callback may ask for
 * the next ad. Banners skip this path and keep their own shown flag.
 */
#include "services/ads/CommonAdsService.h"

#include <exception>
#include <optional>

#include "app/ServiceSingleton.h"
#include "framework/UserInputService.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "services/ads/AdsImpressionHandlerContext.h"
#include "services/audio/IAudioService.h"

namespace Wendax {
namespace {

using AudioServiceOrNone = Vornis::ServiceNullableSingleton<IAudioService>;

AdsImpressionResultPtr ResultOf(AdsImpressionResultCode code) { return std::make_shared<AdsImpressionResult>(code); }

// Runs one callback or event raise and logs whatever it throws, so that an error in game code does
// not travel back into the code that reported the end of the ad.
template <class F>
void Safely(F&& deliver) {
    try {
        deliver();
    } catch (...) {
        Platform::AggregateException wrapped(CommonAdsService::SuppressedExceptionMessage, {std::current_exception()});
        Platform::Console::LogError(Platform::FullText(wrapped));
    }
}

/// Input and music as they were before a full-screen ad; each restored only when remembered.
struct PlayerState {
    std::optional<bool> inputEnabled;
    std::optional<bool> musicMuted;

    // Reads each setting before changing it. A service with no instance leaves its optional empty,
    // so Restore will not touch it.
    static PlayerState SwitchOff() {
        PlayerState state;
        if (auto* input = UserInputService::Instance()) {
            state.inputEnabled = input->IsEnabled();
            input->SetIsEnabled(false);
        }
        if (auto* audio = AudioServiceOrNone::Instance()) {
            state.musicMuted = audio->MuteMusic();
            audio->SetMuteMusic(true);
        }
        return state;
    }

    // Looks the services up again because either may have gone since SwitchOff. Music that was
    // already muted before the ad stays muted, as the old value is written back, not false.
    void Restore() const {
        if (auto* input = UserInputService::Instance(); input && inputEnabled) input->SetIsEnabled(*inputEnabled);
        if (auto* audio = AudioServiceOrNone::Instance(); audio && musicMuted) audio->SetMuteMusic(*musicMuted);
    }
};

}  // namespace

CommonAdsService::CommonAdsService(const AdsServiceConfig& config)
    : InterstitialFilter(config.InterstitialFilter),
      InterstitialImpressionsHandler(config.InterstitialImpressionsHandler),
      RewardedVideoFilter(config.RewardedVideoFilter),
      BannerFilter(config.BannerFilter) {}

bool CommonAdsService::IsInterstitialAvailable(const std::string& placement) {
    if (InterstitialFilter && !InterstitialFilter->IsInterstitialAllowed(placement)) return false;
    return IsInterstitialAvailableImpl(placement);
}

bool CommonAdsService::IsRewardedVideoAvailable(const std::string& placement) {
    if (RewardedVideoFilter && !RewardedVideoFilter->IsRewardedVideoAllowed(placement)) return false;
    return IsRewardedVideoAvailableImpl(placement);
}

bool CommonAdsService::IsBannerAvailable() { return !BannerFilter || BannerFilter->IsBannerAllowed(); }

bool CommonAdsService::Refuse(bool available, const AdsImpressionCallback& callback) {
    std::optional<AdsImpressionResultCode> code;
    // Busy is tested first: the shows pass true while an ad plays, without querying filters or
    // platform, and still get ConcurentOperationDenied.
    if (_isPlaying)
        code = AdsImpressionResultCode::ConcurentOperationDenied;
    else if (!available)
        code = AdsImpressionResultCode::AdsNotAvailable;
    // Refusals reach the caller directly: its own error is its to handle.
    if (code && callback) callback(ResultOf(*code));
    return code.has_value();
}

void CommonAdsService::ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) {
    if (Refuse(_isPlaying || IsInterstitialAvailable(placement), callback)) return;
    _isPlaying = true;
    if (!InterstitialImpressionsHandler) {
        Show(Kind::Interstitial, placement, std::move(callback));
        return;
    }
    // The handler may keep the context and answer after this facade is gone; the weak pointer
    // expires with _alive, and both actions then do nothing.
    std::weak_ptr<bool> alive = _alive;
    auto ifAlive = [this, alive](auto body) {
        return [this, alive, body](const std::string& place, AdsImpressionCallback cb) {
            if (!alive.expired()) body(this, place, std::move(cb));
        };
    };
    auto context = std::make_shared<AdsImpressionHandlerContext>(
        placement, std::move(callback),
        ifAlive([](CommonAdsService* self, const std::string& place, AdsImpressionCallback cb) {
            self->Show(Kind::Interstitial, place, std::move(cb));
        }),
        ifAlive([](CommonAdsService* self, const std::string&, AdsImpressionCallback cb) { self->Skip(std::move(cb)); }));
    InterstitialImpressionsHandler->HandleInterstitialImpression(context);
}

void CommonAdsService::ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) {
    if (Refuse(_isPlaying || IsRewardedVideoAvailable(placement), callback)) return;
    _isPlaying = true;
    Show(Kind::RewardedVideo, placement, std::move(callback));
}

void CommonAdsService::Show(Kind kind, const std::string& placement, AdsImpressionCallback callback) {
    std::optional<PlayerState> before;
    if (ControlInputAndMusic()) before = PlayerState::SwitchOff();
    // The reference points into this object, so the completion may use it only after the alive
    // check.
    const ResultEvent& event =
        kind == Kind::Interstitial ? _interstitialImpressionCompleted : _rewardedVideoImpressionCompleted;
    std::weak_ptr<bool> alive = _alive;
    auto completion = [this, alive, before, callback = std::move(callback), &event](AdsImpressionResultPtr result) {
        // Player state goes back even if the facade died during the ad, since the captured copy
        // and the service lookups do not need it.
        if (before) before->Restore();
        if (alive.expired()) return;
        _isPlaying = false;
        Complete(callback, event, std::move(result));
    };
    if (kind == Kind::Interstitial)
        ShowInterstitialImpl(placement, std::move(completion));
    else
        ShowRewardedVideoImpl(placement, std::move(completion));
}

// Nothing was switched off on this path, so there is nothing to restore; the caller and the
// listeners both get Aborted.
void CommonAdsService::Skip(AdsImpressionCallback callback) {
    _isPlaying = false;
    Complete(callback, _interstitialImpressionCompleted, ResultOf(AdsImpressionResultCode::Aborted));
}

void CommonAdsService::Complete(const AdsImpressionCallback& callback, const ResultEvent& event,
                                AdsImpressionResultPtr result) {
    // Guarded separately, so a throwing callback does not keep the event from its listeners.
    if (callback) Safely([&] { callback(result); });
    Safely([&] { event.Raise(result); });
}

void CommonAdsService::ShowBanner() {
    if (!IsBannerAvailable()) return;
    ShowBannerImpl();
    const bool wasShown = _isBannerShown;
    // Set before the event, so listeners already see IsBannerShown true; a repeated show reaches
    // the platform again but raises nothing.
    _isBannerShown = true;
    if (!wasShown) _bannerShown.Raise();
}

void CommonAdsService::HideBanner() {
    HideBannerImpl();
    const bool wasShown = _isBannerShown;
    _isBannerShown = false;
    if (wasShown) _bannerHidden.Raise();
}

}  // namespace Wendax
