#pragma once
// The publisher services identity of the process: the application key, version, device and
// advertising id, filled once when the publisher services client runs and read from then on by
// the publisher calls (their paths) and the storage writes (their query).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "backend/publisher/IGalvoraServices.h"
#include "backend/publisher/QVXInject.h"

namespace Galvora {

/// Filled on the main thread at start-up and only read afterwards.
class GalvoraServicesInternal final : public IGalvoraServices, public Backend::IGalvoraServices {
public:
    /// The advertising id a device reports when it gives none.
    static constexpr const char* ZeroIdfa = "00000000-0000-0000-0000-000000000000";

    /// The one instance, made on first use.
    static GalvoraServicesInternal& Instance();

    /// Once: the key, the version (the application's when the configuration has none), the
    /// device id (the device's unique identifier when it has none), the advertising id (none
    /// for an empty or all-zero one; an empty one logs the warning "Idfa not specified."), the
    /// providers; then QVXInject::Services is this identity.
    void Initialize(const GalvoraServicesConfig* config) override;
    const std::string& GetRequiredAppKey() const override;
    bool IsInitialized() const { return _initialized; }

    const std::string& AppKey() const override { return _appKey; }
    const std::string& AppVersion() const override { return _appVersion; }
    const std::string& DeviceId() const override { return _deviceId; }
    const std::optional<std::string>& Idfa() const override { return _idfa; }
    std::int32_t GetPlayingTime() const override { return _getPlayingTime ? _getPlayingTime() : 0; }
    std::int32_t GetLevel() const override { return _getLevel ? _getLevel() : 0; }

private:
    GalvoraServicesInternal() = default;
    void Clear();

    bool _initialized = false;
    std::function<std::int32_t()> _getLevel;
    std::function<std::int32_t()> _getPlayingTime;
    std::string _appKey;
    std::string _appVersion;
    std::string _deviceId;
    std::optional<std::string> _idfa;
};

/// The identity as the services' IGalvoraServices; always present.
class GalvoraServices {
public:
    static IGalvoraServices& Instance() { return GalvoraServicesInternal::Instance(); }
};

}  // namespace Galvora
