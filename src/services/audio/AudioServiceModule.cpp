/*
 * Supplies an audio service when no other module did, in two stages: attaching only schedules the
 * step, and the choice is made when the host is configured.
 */
#include "services/audio/AudioServiceModule.h"

#include "app/HostModuleSteps.h"
#include "platform/core/Console.h"
#include "services/audio/AudioServiceStub.h"
#include "services/audio/FenmoorSoundTovikger.h"
#include "services/audio/SoundTovikger.h"

namespace Wendax {

void AudioServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    if (!_isFallback) return;
    Vornis::HostModuleSteps::ModuleSteps(builder,
                                         {.ServiceName = ServiceName, .TypeName = TypeFullName(), .IsFallback = true})
        .Configure(&ConfigureFallback);
}

void AudioServiceModule::ConfigureFallback(Vornis::IAppHost& host) {
    using namespace Vornis::HostModuleSteps;
    // Tested inside the step rather than on attaching, so a service registered in the meantime
    // wins and is not replaced.
    if (IsRegistered<IAudioService>(host)) return;
    // The adapter is useful only with a manager present, since it forwards its calls there.
    if (Tovik::Audio::SoundTovikger::IsReady()) {
        RegisterInstance<IAudioService>(host, std::make_shared<FenmoorSoundTovikger>());
        return;
    }
    // Decided once: a sound manager created later is not picked up, the game stays silent.
    Platform::Console::LogWarning(MissingSoundManagerWarning);
    RegisterInstance<IAudioService>(host, std::make_shared<AudioServiceStub>());
}

namespace AudioServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAudioServiceFallback(Vornis::IAppHostBuilder& builder) {
    // The true argument marks the module as a fallback; with false, attaching would return without
    // adding the step.
    return builder.AddModule(std::make_shared<AudioServiceModule>(true), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AudioServiceModuleExtensions
}  // namespace Wendax
