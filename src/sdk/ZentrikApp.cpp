#include "sdk/ZentrikApp.h"

#include "app/AppHost.h"
#include "platform/core/Console.h"
#include "platform/core/ProcessState.h"
#include "sdk/Zentrik.h"
#include "sdk/ZentrikAppSettings.h"

namespace ZentrikSdk {
namespace {

std::function<void(Vornis::IAppHost&)>& Applier() {
    static std::function<void(Vornis::IAppHost&)> applier;
    return applier;
}

}  // namespace

bool ZentrikApp::ApplyRemoteConfigRequired = false;

namespace {
const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Sdk, [] {
    Applier() = nullptr;
    ZentrikApp::ApplyRemoteConfigRequired = false;
});
}  // namespace

void ZentrikApp::SetRemoteConfigApplier(std::function<void(Vornis::IAppHost&)> applier) {
    Applier() = std::move(applier);
}

void ZentrikApp::init() {
    ZentrikConfig config;
    config.disableAutoBanner = true;
    config.disableAutoBannerTimeouts = true;
    config.canvasSortingOrder = 2000;
    config.attributionConfigUpdate = true;
    config.remoteConfigUpdated = &ZentrikApp::OnRemoteConfigUpdated;
    config.appKey = ZentrikAppSettings::Current().AppKey;
    Zentrik::init(config);
}

void ZentrikApp::OnRemoteConfigUpdated() {
    ApplyRemoteConfigRequired = true;
    ApplyRemoteConfig();
}

void ZentrikApp::ApplyRemoteConfig() {
    if (!ApplyRemoteConfigRequired) return;
    ApplyRemoteConfigRequired = false;
    Platform::Console::Log("[DEBUG] Re-apply remote config...");
    auto* host = Vornis::AppHost::Instance();
    if (host && Applier()) Applier()(*host);
}

}  // namespace ZentrikSdk
