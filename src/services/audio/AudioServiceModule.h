#pragma once
// Host module of the audio service, and its builder shorthand.
#include "app/IAppHost.h"

namespace Wendax {

/// A fallback module adds the backward configure step "AudioService" on layer CommonServices:
/// unless a module registered IAudioService, it registers the adapter over the sound manager, or
/// the silent stub (with a warning) when there is no manager. A module that is no fallback adds
/// nothing.
class AudioServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AudioService";
    static constexpr const char* MissingSoundManagerWarning =
        "Failed to resolve audio service implementation. SoundTovikger.Instance == null.";

    explicit AudioServiceModule(bool isFallback) : _isFallback(isFallback) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Wendax.AudioServiceModule"; }

private:
    static void ConfigureFallback(Vornis::IAppHost& host);

    bool _isFallback;
};

namespace AudioServiceModuleExtensions {
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddAudioServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AudioServiceModuleExtensions

}  // namespace Wendax
