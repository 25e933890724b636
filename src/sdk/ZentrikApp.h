#pragma once
// The game's start-up of the publisher SDK, run once before the first scene loads.
#include <functional>

namespace Vornis {
class IAppHost;
}

namespace ZentrikSdk {

class ZentrikApp {
public:
    /// Set by a remote configuration that arrived after the first, until it is applied.
    static bool ApplyRemoteConfigRequired;

    /// Builds the game's SDK configuration (application key from ZentrikAppSettings) and starts
    /// the SDK.
    static void init();
    /// Each remote configuration after the first: applies it again to the game's settings.
    static void OnRemoteConfigUpdated();
    static void ApplyRemoteConfig();
    /// The game's remote-settings step, called with the attached host (the start-up composition
    /// sets it; without a host or a step nothing is applied).
    static void SetRemoteConfigApplier(std::function<void(Vornis::IAppHost&)> applier);
};

}  // namespace ZentrikSdk
