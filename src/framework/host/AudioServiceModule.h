#pragma once
// Host module of the audio service, and its builder shorthand.
#include "app/IAppHost.h"

namespace Wendax {

/// A fallback module adds the backward configure step "AudioService", which registers an audio
/// service unless IAudioService is taken; a module that is no fallback adds nothing.
class AudioServiceModule : public Vornis::IAppHostModule {
public:
    static constexpr const char* ServiceName = "AudioService";
    static constexpr const char* MissingSoundManagerWarning =
        "Failed to resolve audio service implementation. SoundTovikger.Instance == null.";

    explicit AudioServiceModule(bool isFallback) : _isFallback(isFallback) {}
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;

private:
    static void ConfigureFallback(Vornis::IAppHost& host);

    bool _isFallback;
};

namespace AudioServiceModuleExtensions {
/// Adds a fallback module (option AllowMultiple).
Vornis::IAppHostBuilder& AddAudioServiceFallback(Vornis::IAppHostBuilder& builder);
}  // namespace AudioServiceModuleExtensions

}  // namespace Wendax
