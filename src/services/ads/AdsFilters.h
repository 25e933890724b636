#pragma once
// The filters that decide whether an ad may be shown, and their function-backed forms.
#include <functional>
#include <string>

namespace Wendax {

class IInterstitialAdsFilter {
public:
    virtual ~IInterstitialAdsFilter() = default;
    virtual bool IsInterstitialAllowed(const std::string& placement) = 0;
};

class IRewardedVideoAdsFilter {
public:
    virtual ~IRewardedVideoAdsFilter() = default;
    virtual bool IsRewardedVideoAllowed(const std::string& placement) = 0;
};

class IBannerAdsFilter {
public:
    virtual ~IBannerAdsFilter() = default;
    virtual bool IsBannerAllowed() = 0;
};

/// Asks a predicate on the placement. Throws ArgumentNullException("predicate") without one.
class InterstitialAdsFilterFunc : public IInterstitialAdsFilter {
public:
    explicit InterstitialAdsFilterFunc(std::function<bool(const std::string&)> predicate);
    bool IsInterstitialAllowed(const std::string& placement) override { return _predicate(placement); }

private:
    std::function<bool(const std::string&)> _predicate;
};

/// Asks a predicate on the placement. Throws ArgumentNullException("predicate") without one.
class RewardedVideoAdsFilterFunc : public IRewardedVideoAdsFilter {
public:
    explicit RewardedVideoAdsFilterFunc(std::function<bool(const std::string&)> predicate);
    bool IsRewardedVideoAllowed(const std::string& placement) override { return _predicate(placement); }

private:
    std::function<bool(const std::string&)> _predicate;
};

/// Asks a predicate. Throws ArgumentNullException("predicate") without one.
class BannerAdsFilterFunc : public IBannerAdsFilter {
public:
    explicit BannerAdsFilterFunc(std::function<bool()> predicate);
    bool IsBannerAllowed() override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

}  // namespace Wendax
