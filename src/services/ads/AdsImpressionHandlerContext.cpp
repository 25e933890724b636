/*
 * Carries out the handler's choice by handing the placement and the caller's callback to the
 * matching action, once.
 */
#include "services/ads/AdsImpressionHandlerContext.h"

#include <utility>

namespace Wendax {

AdsImpressionHandlerContext::AdsImpressionHandlerContext(std::string placement, AdsImpressionCallback callback,
                                                         Action show, Action skip)
    : _callback(std::move(callback)), _show(std::move(show)), _skip(std::move(skip)), _placement(std::move(placement)) {}

void AdsImpressionHandlerContext::SetResult(AdsImpressionHandlerResult result) {
    // A value other than Show or Skip yields an empty action: everything is still cleared, and the
    // callback is not called.
    Action action = result == AdsImpressionHandlerResult::Show   ? std::move(_show)
                    : result == AdsImpressionHandlerResult::Skip ? std::move(_skip)
                                                                 : Action{};
    auto callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _show = nullptr;
    _skip = nullptr;
    _callback = nullptr;
    if (action) action(_placement, std::move(callback));
}

}  // namespace Wendax
