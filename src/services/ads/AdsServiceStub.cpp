/*
 * Turns both full-screen shows down through one helper, which runs the callback before the show
 * returns and does nothing for an empty callback.
 */
#include "services/ads/AdsServiceStub.h"

namespace Wendax {
namespace {

void NotSupported(const AdsImpressionCallback& callback) {
    if (callback) callback(std::make_shared<AdsImpressionResult>(AdsImpressionResultCode::NotSupported));
}

}  // namespace

void AdsServiceStub::ShowInterstitial(const std::string&, AdsImpressionCallback callback) { NotSupported(callback); }
void AdsServiceStub::ShowRewardedVideo(const std::string&, AdsImpressionCallback callback) { NotSupported(callback); }

}  // namespace Wendax
