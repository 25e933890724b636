#pragma once
// Settings of the start-up splash: which view to show and for how long at least.
#include <memory>
#include <string>

#include "framework/host/WenAppSplashReference.h"
#include "platform/ui/Sprite.h"

namespace Wendax {

struct WenAppSplashConfig {
    static constexpr float DefaultMinDuration = 1.2f;

    /// The game's own view; unset by default.
    WenAppSplashReference ReferenceToSplash;
    /// A template in the resources; empty by default.
    std::string PathToSplashResource;
    /// Picture for the image splash; null by default.
    std::shared_ptr<const Platform::Sprite> Sprite;
    /// Seconds the splash stays up at least, however fast start-up is.
    float MinDuration = DefaultMinDuration;

    /// The image splash is only of use with a picture to show.
    bool CanUseDefaultSplash() const { return Sprite != nullptr; }
};

}  // namespace Wendax
