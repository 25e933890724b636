#pragma once
// Signs in with the device's id: a resolver's, else the platform's unique device identifier,
// else (a platform without one) an id made up once and kept in the connection data.
#include <functional>
#include <optional>
#include <string>

#include "backend/connection/IBackendAuthenticator.h"

namespace Galvora {

class DeviceIdAuthenticator : public IBackendAuthenticator {
public:
    /// Returns the device id to use, or none / empty for the platform's.
    using Resolver = std::function<std::optional<std::string>()>;

    DeviceIdAuthenticator() = default;
    explicit DeviceIdAuthenticator(Resolver resolver) : _resolver(std::move(resolver)) {}

    /// Worked out on every call: the resolver's id (a resolver that throws is logged at Error
    /// and counts as none), else the platform's identifier; when that is "n/a", the made-up id.
    std::string GetDeviceId(IConnectionData& data, const LoggerPtr& logger) const;
    /// The id under "deviceId", made the first time as a random version-4 GUID from the system's
    /// secure random source and stored there.
    static std::string GetDeviceFakeId(IConnectionData& data);

    Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                                   Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                        Platform::CancellationToken token) override;
    Platform::Task<BackendSessionPtr> ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                          LoggerPtr logger, Platform::CancellationToken token) override;
    Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session, BackendAccountPtr account,
                                   ConnectionDataPtr data, LoggerPtr logger, Platform::CancellationToken token) override;
    std::string TypeName() const override { return "DeviceIdAuthenticator"; }

private:
    Platform::Task<BackendSessionPtr> SignInAsync(BackendClientPtr client, ConnectionDataPtr data, LoggerPtr logger,
                                                  bool create, Platform::CancellationToken token);

    Resolver _resolver;
};

}  // namespace Galvora
