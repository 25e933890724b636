#include "services/audio/AudioServiceModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceContainerExtensions.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "platform/core/Console.h"
#include "services/audio/AudioServiceStub.h"
#include "services/audio/FenmoorSoundTovikger.h"
#include "services/audio/SoundTovikger.h"

namespace Wendax {
namespace {

template <class T>
void RegisterExclusive(Vornis::IAppHost& host, std::shared_ptr<T> service) {
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<T>(host.ServiceContainer(), std::move(service))
        .template ExclusivelyBindTo<IAudioService>()
        .AsSingleton();
}

}  // namespace

void AudioServiceModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    if (!_isFallback) return;
    // The backward queue runs after every main step of the layer: a module with its own audio
    // service always wins.
    Vornis::AppHostActionExtensions::AddConfigureAction(builder, Vornis::AppHostQueue::Backward, ServiceName,
                                                        &ConfigureFallback, TypeFullName() + ".ConfigureFallback");
}

void AudioServiceModule::ConfigureFallback(Vornis::IAppHost& host) {
    if (Vornis::Ioc::ServiceContainerExtensions::ContainsAbstraction<IAudioService>(host.ServiceContainer())) return;
    if (Tovik::Audio::SoundTovikger::IsReady()) {
        RegisterExclusive(host, std::make_shared<FenmoorSoundTovikger>());
        return;
    }
    // Decided once: a sound manager created later is not picked up, the game stays silent.
    Platform::Console::LogWarning(MissingSoundManagerWarning);
    RegisterExclusive(host, std::make_shared<AudioServiceStub>());
}

namespace AudioServiceModuleExtensions {

Vornis::IAppHostBuilder& AddAudioServiceFallback(Vornis::IAppHostBuilder& builder) {
    return builder.AddModule(std::make_shared<AudioServiceModule>(true), Vornis::AddModuleOptions::AllowMultiple);
}

}  // namespace AudioServiceModuleExtensions
}  // namespace Wendax
