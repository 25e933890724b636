#include "framework/host/AudioServiceModule.h"

#include "framework/host/AudioServiceStub.h"
#include "framework/host/HostModuleSteps.h"
#include "platform/core/Console.h"

namespace Wendax {

void AudioServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    if (!_isFallback) return;
    HostModuleSteps::AttachSteps(builder, ServiceName, true, &ConfigureFallback, nullptr, TypeFullName());
}

void AudioServiceModule::ConfigureFallback(Vornis::IAppHost& host) {
    if (HostModuleSteps::IsRegistered<IAudioService>(host)) return;
    // The adapter over the sound manager joins here with the sound manager; without one the game
    // stays silent for the whole run.
    Platform::Console::LogWarning(MissingSoundManagerWarning);
    HostModuleSteps::RegisterInstance<IAudioService>(host, std::make_shared<AudioServiceStub>());
}

namespace AudioServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAudioServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AudioServiceModule>(true), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AudioServiceModuleExtensions
}  // namespace Wendax
