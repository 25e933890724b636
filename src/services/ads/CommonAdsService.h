#pragma once
// The ads facade's rules, over the platform operations its variants supply.
#include <memory>
#include <string>

#include "services/ads/AdsServiceConfig.h"
#include "platform/core/Type.h"
#include "services/ads/AdsServiceEvents.h"

namespace Wendax {

/// One full-screen impression at a time; filters first, then the platform. While a full-screen
/// ad plays (with ControlInputAndMusic) player input is off and music muted; both return to
/// their former state before any result callback or listener runs. Errors of callbacks and
/// listeners after an impression are logged and swallowed. Main thread.
class CommonAdsService : public AdsServiceEvents {
public:
    static constexpr const char* SuppressedExceptionMessage = "Suppressed exception (not a crash).";

    explicit CommonAdsService(const AdsServiceConfig& config);

    std::shared_ptr<IInterstitialAdsFilter> InterstitialFilter;
    std::shared_ptr<IInterstitialImpressionsHandler> InterstitialImpressionsHandler;
    std::shared_ptr<IRewardedVideoAdsFilter> RewardedVideoFilter;
    std::shared_ptr<IBannerAdsFilter> BannerFilter;

    bool IsBannerShown() const override { return _isBannerShown; }
    bool IsInterstitialAvailable(const std::string& placement) override;
    void ShowInterstitial(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsRewardedVideoAvailable(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement, AdsImpressionCallback callback) override;
    bool IsBannerAvailable() override;
    void ShowBanner() override;
    void HideBanner() override;

    /// Called by the module's run step; nothing here.
    virtual void Run() {}
    bool IsPlaying() const { return _isPlaying; }

protected:
    virtual bool IsInterstitialAvailableImpl(const std::string& placement) = 0;
    virtual void ShowInterstitialImpl(const std::string& placement, AdsImpressionCallback callback) = 0;
    virtual bool IsRewardedVideoAvailableImpl(const std::string& placement) = 0;
    virtual void ShowRewardedVideoImpl(const std::string& placement, AdsImpressionCallback callback) = 0;
    virtual void ShowBannerImpl() = 0;
    virtual void HideBannerImpl() = 0;
    /// Whether a full-screen ad switches input off and mutes music.
    virtual bool ControlInputAndMusic() const { return true; }

private:
    enum class Kind { Interstitial, RewardedVideo };

    void Show(Kind kind, const std::string& placement, AdsImpressionCallback callback);
    void Skip(AdsImpressionCallback callback);
    /// True when the request is refused (busy or nothing to show); the callback has been told.
    bool Refuse(bool available, const AdsImpressionCallback& callback);
    void Complete(const AdsImpressionCallback& callback, const ResultEvent& event, AdsImpressionResultPtr result);

    bool _isPlaying = false;
    bool _isBannerShown = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Wendax
PLATFORM_TYPE_NAME(Wendax::CommonAdsService, "Wendax.CommonAdsService")
