#pragma once
// Lets an impressions handler decide, now or later, whether an allowed interstitial is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdsImpressionResult.h"

namespace Wendax {

enum class AdsImpressionHandlerResult : std::int32_t { Show = 0, Skip = 1 };

class IAdsImpressionHandlerContext {
public:
    virtual ~IAdsImpressionHandlerContext() = default;
    virtual const std::string& Placement() const = 0;
    virtual AdsImpressionHandlerResult Result() const = 0;
    /// Once per context: Show or Skip.
    virtual void SetResult(AdsImpressionHandlerResult result) = 0;
};

/// Decides whether an allowed interstitial is shown or skipped by calling SetResult, at once or
/// later (it may keep the context); the facade stays busy until then.
class IInterstitialImpressionsHandler {
public:
    virtual ~IInterstitialImpressionsHandler() = default;
    virtual void HandleInterstitialImpression(std::shared_ptr<IAdsImpressionHandlerContext> context) = 0;
};

/// Holds the caller's callback and the facade's two ways on until the handler chooses.
class AdsImpressionHandlerContext : public IAdsImpressionHandlerContext {
public:
    using Action = std::function<void(const std::string& placement, AdsImpressionCallback callback)>;

    AdsImpressionHandlerContext(std::string placement, AdsImpressionCallback callback, Action show, Action skip);

    const std::string& Placement() const override { return _placement; }
    /// Always Show: the choice is not recorded.
    AdsImpressionHandlerResult Result() const override { return _result; }
    /// Forgets the callback and both actions before calling the chosen one, so a second call
    /// does nothing.
    void SetResult(AdsImpressionHandlerResult result) override;

private:
    AdsImpressionCallback _callback;
    Action _show;
    Action _skip;
    std::string _placement;
    AdsImpressionHandlerResult _result = AdsImpressionHandlerResult::Show;
};

}  // namespace Wendax
