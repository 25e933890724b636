/*
 * Plugs the screen framework into the application host and carries settings between the two.
 * Attaching queues three callbacks on the builder: one copies the configured layout values into
 * the static UIScreenLayout, one gives that layout a screen manager, and the last passes the saved
 * sound and haptics switches to their services. Nothing is applied while attaching; the work
 * happens when the host runs the steps.
 */
#include "bootstrap/WendaxModule.h"

#include "app/HostModuleSteps.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "ui/screens/AddressableScreenManager.h"
#include "ui/screens/AlertsServiceModule.h"
#include "ui/screens/UIScreenLayout.h"
#include "ui/screens/UserInputServiceModule.h"
#include "framework/records/WenGameSaveData.h"
#include "platform/core/Errors.h"
#include "services/ads/AdsServiceModule.h"
#include "services/audio/AudioService.h"
#include "services/audio/AudioServiceModule.h"
#include "services/haptics/HapticService.h"
#include "services/haptics/HapticServiceModuleExtensions.h"
#include "services/localization/LocalizationServiceModuleExtensions.h"
#include "services/review/AppReviewServiceModuleExtensions.h"

namespace Wendax {

// The check reads the member because the parameter has already been moved from. A constructed
// module therefore holds a configuration, which lets Config() and Configure dereference it
// unchecked.
WendaxModule::WendaxModule(std::shared_ptr<WendaxConfig> config) : _config(std::move(config)) {
    if (!_config) throw Platform::ArgumentNullException("config");
}

void WendaxModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    Vornis::HostModuleSteps::ModuleSteps steps(builder, {.ServiceName = ServiceName, .TypeName = TypeFullName()});
    // The step callbacks capture a bare this, so the module has to stay alive until the host has
    // run them.
    steps.Configure([this](Vornis::IAppHost& host) { Configure(host); })
        .Run([this](Vornis::IAppHost& host) { PreRun(host); }, "PreRun");
    // Added before the fallback modules: backward steps run in reverse order of addition, so this
    // one comes after their run steps and finds the haptic service wired.
    steps.OnQueue(Vornis::AppHostQueue::Backward).Run([this](Vornis::IAppHost& host) { PostRun(host); }, "PostRun");
    UserInputServiceModuleExtensions::AddUserInputServiceFallback(builder);
    AlertsServiceModuleExtensions::AddAlertsServiceFallback(builder);
    AudioServiceModuleExtensions::AddAudioServiceFallback(builder);
    AdsServiceModuleExtensions::AddAdsServiceFallback(builder);
    HapticServiceModuleExtensions::AddHapticServiceFallback(builder);
    Localization::LocalizationServiceModuleExtensions::AddLocalizationServiceFallback(builder);
    AppReviewServiceModuleExtensions::AddAppReviewServiceFallback(builder);
}

void WendaxModule::Configure(Vornis::IAppHost& /*host*/) {
    const auto& screen = _config->UiScreen;
    UIScreenLayout::SetOrder(screen.Order);
    UIScreenLayout::SetPlaneDistance(screen.PlaneDistance);
    UIScreenLayout::SetPlaneDistanceStep(screen.PlaneDistanceStep);
    UIScreenLayout::SetUnloadUnusedAssetsAfterClose(screen.UnloadUnusedAssetsAfterClose);
}

// A manager already registered with the host wins; the addressable one is created when the lookup
// finds none.
void WendaxModule::PreRun(Vornis::IAppHost& host) {
    auto manager = Vornis::Ioc::ServiceProviderExtensions::GetService<IUIScreenManager>(host.ServiceContainer());
    if (!manager) {
        auto created = std::make_shared<AddressableScreenManager>();
        // Registered before the move below empties the pointer, so service lookups and the screen
        // layout share one instance.
        Vornis::HostModuleSteps::RegisterInstance<IUIScreenManager>(host, created);
        manager = std::move(created);
    }
    UIScreenLayout::SetScreenManager(std::move(manager));
}

void WendaxModule::PostRun(Vornis::IAppHost& /*host*/) {
    // Without a record the services keep their start-up state: audio as the sound manager has
    // it, haptics off.
    const auto* record = WenGameSaveData::Instance();
    if (!record) return;
    auto& audio = AudioService::Instance();
    // The record keeps sound as mute flags but haptics as an enabled flag, so the values pass
    // through without inversion.
    audio.SetMuteMusic(record->MuteMusic());
    audio.SetMuteSfx(record->MuteSfx());
    HapticService::Instance().SetIsEnabled(record->IsHapticEnabled());
}

}  // namespace Wendax
