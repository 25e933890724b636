#pragma once
// The HUD's transition splash as the asset glue uses it; the game layer provides it.
#include <memory>

#include "assets/IOperationProgress.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Game {

class ITransitionSplash {
public:
    virtual ~ITransitionSplash() = default;
    virtual bool IsVisible() const = 0;
    /// Shows it in the normal style.
    virtual Platform::Task<void> ShowTransitionSplashAsync(Platform::CancellationToken token) = 0;
    virtual Platform::Task<void> HideTransitionSplashAsync(Platform::CancellationToken token) = 0;
    /// The sink that shows download and load progress, and a failure's text.
    virtual std::shared_ptr<Wendax::Assets::IOperationProgress> Progress() = 0;
};

}  // namespace Game
