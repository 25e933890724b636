/*
 * Builds the function-backed ad filters, passing each predicate through one shared check.
 */
#include "services/ads/AdsFilters.h"

#include "platform/core/Errors.h"

namespace Wendax {
namespace {

template <class F>
F Required(F predicate) {
    // Runs in the member initializer, so no filter ever exists with an empty function and the
    // Is...Allowed calls need no test.
    if (!predicate) throw Platform::ArgumentNullException("predicate");
    return predicate;
}

}  // namespace

InterstitialAdsFilterFunc::InterstitialAdsFilterFunc(std::function<bool(const std::string&)> predicate)
    : _predicate(Required(std::move(predicate))) {}

RewardedVideoAdsFilterFunc::RewardedVideoAdsFilterFunc(std::function<bool(const std::string&)> predicate)
    : _predicate(Required(std::move(predicate))) {}

BannerAdsFilterFunc::BannerAdsFilterFunc(std::function<bool()> predicate) : _predicate(Required(std::move(predicate))) {}

}  // namespace Wendax
