/*
 * Keeps the process-wide services identity. Initialize() checks the configuration, copies it with
 * fallbacks and then hands this object to QVXInject; Clear(), registered for the backend layer,
 * undoes that, so a later Initialize() runs in full again.
 */
#include "backend/publisher/GalvoraServicesInternal.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/SystemInfo.h"

namespace Galvora {

GalvoraServicesInternal& GalvoraServicesInternal::Instance() {
    static GalvoraServicesInternal instance;
    // Declared after the instance, so the callback always has an object to clear, and made once
    // however often Instance() is called.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Backend, [] { instance.Clear(); });
    return instance;
}

void GalvoraServicesInternal::Clear() {
    // Another object set as the services meanwhile is left in place.
    if (Backend::QVXInject::Services() == this) Backend::QVXInject::SetServices(nullptr);
    _initialized = false;
    _getLevel = nullptr;
    _getPlayingTime = nullptr;
    _appKey.clear();
    _appVersion.clear();
    _deviceId.clear();
    _idfa.reset();
}

void GalvoraServicesInternal::Initialize(const GalvoraServicesConfig* config) {
    // Comes before the checks, so a second call returns quietly even with a null configuration.
    if (_initialized) return;
    if (!config) throw Platform::ArgumentNullException("config");
    if (config->AppKey.empty()) throw Platform::ArgumentNullException("AppKey");
    _appKey = config->AppKey;
    _appVersion = config->AppVersion.empty() ? Platform::ApplicationInfo::Version() : config->AppVersion;
    _deviceId = config->DeviceId.empty() ? Platform::SystemInfo::DeviceUniqueIdentifier() : config->DeviceId;
    if (config->Idfa.empty()) {
        _idfa.reset();
        Platform::Console::LogWarning("Idfa not specified.");
    } else if (config->Idfa == ZeroIdfa) {
        _idfa.reset();  // what a device without one reports: no warning
    } else {
        _idfa = config->Idfa;
    }
    _getLevel = config->GetLevel;
    _getPlayingTime = config->GetPlayingTime;
    // These come last: the identity is published complete, and a throw from the checks leaves it
    // uninitialized, so the call can be repeated.
    Backend::QVXInject::SetServices(this);
    _initialized = true;
}

const std::string& GalvoraServicesInternal::GetRequiredAppKey() const {
    if (_appKey.empty()) throw Platform::NullReferenceException("AppKey is null or empty.");
    return _appKey;
}

}  // namespace Galvora
