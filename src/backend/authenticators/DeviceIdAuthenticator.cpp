/*
 * Signs in, checks accounts and links by device id, which GetDeviceId works out anew for every
 * operation. The resolver comes first, then the platform's identifier, and a generated id kept in
 * the connection data stands in where the platform has none. Both sign-in entry points share
 * SignInAsync and differ in whether an account may be created.
 */
#include "backend/authenticators/DeviceIdAuthenticator.h"

#include <algorithm>

#include "backend/authenticators/AuthenticatorSupport.h"
#include "backend/connection/BackendClientData.h"
#include "framework/LoggerExtensions.h"
#include "platform/core/SecureRandom.h"
#include "platform/device/SystemInfo.h"

namespace Galvora {
namespace {

using Authenticators::Log;
using Authenticators::MaskId;
using Wendax::Loggers::LogLevel;

// An account can carry several devices; one exact match of the id is enough.
bool HasDevice(const Platform::GameBackend::ApiAccount& account, const std::string& id) {
    return std::any_of(account.Devices.begin(), account.Devices.end(), [&](const auto& device) { return device.Id == id; });
}

}  // namespace

std::string DeviceIdAuthenticator::GetDeviceId(IConnectionData& data, const LoggerPtr& logger) const {
    std::optional<std::string> id;
    if (_resolver) {
        try {
            id = _resolver();
        } catch (...) {
            if (logger)
                Wendax::Loggers::LoggerExtensions::LogError(*logger, "Failed to resolve device id. Use idfv instead.",
                                                            std::current_exception());
            id.reset();
        }
    }
    if (!id || id->empty()) id = Platform::SystemInfo::DeviceUniqueIdentifier();
    // This test also covers the resolver's answer: a resolver that returns the unsupported marker
    // gets the generated id as well, so the marker is never used as a device id.
    if (*id == Platform::SystemInfo::UnsupportedIdentifier) return GetDeviceFakeId(data);
    return *id;
}

std::string DeviceIdAuthenticator::GetDeviceFakeId(IConnectionData& data) {
    // A stored empty string counts as missing and is replaced.
    if (auto stored = data.GetString(BackendClientData::DeviceIdKey); stored && !stored->empty()) return *stored;
    std::string made = Platform::Guid::NewGuid();
    // Stored before it is returned, because GetDeviceId runs again for each operation. Without
    // this, the account check after a sign-in would look for a different id from the one signed in
    // with.
    data.SetString(BackendClientData::DeviceIdKey, made);
    return made;
}

Platform::Task<bool> DeviceIdAuthenticator::IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data,
                                                                      LoggerPtr logger, Platform::CancellationToken) {
    auto id = GetDeviceId(*data, logger);
    // Stricter than the custom-id check: a missing account, or one without any devices, does not
    // match and is logged as a mismatch.
    if (account && HasDevice(*account, id)) co_return true;
    Log(logger, LogLevel::Warning, "Account doesn't match device ID: '" + MaskId(id) + "'");
    co_return false;
}

Platform::Task<BackendSessionPtr> DeviceIdAuthenticator::SignInAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                     LoggerPtr logger, bool create,
                                                                     Platform::CancellationToken token) {
    auto id = GetDeviceId(*data, logger);
    Log(logger, LogLevel::Information,
        (create ? "Authenticate with device ID: " : "Re-authenticate with device ID: ") + MaskId(id));
    // There is always an id to send, so unlike the custom-id methods this has no skip path.
    // Nothing is remembered afterwards either, since a generated id was already stored when it was
    // made.
    auto signIn = client->AuthenticateDeviceAsync(id, {}, create, std::nullopt, token);
    co_return co_await signIn;
}

Platform::Task<BackendSessionPtr> DeviceIdAuthenticator::AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                           LoggerPtr logger,
                                                                           Platform::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), true, token);
}

Platform::Task<BackendSessionPtr> DeviceIdAuthenticator::ReauthenticateAsync(BackendClientPtr client,
                                                                             ConnectionDataPtr data, LoggerPtr logger,
                                                                             Platform::CancellationToken token) {
    return SignInAsync(std::move(client), std::move(data), std::move(logger), false, token);
}

Platform::Task<void> DeviceIdAuthenticator::LinkAsync(BackendClientPtr client, BackendSessionPtr session,
                                                      BackendAccountPtr account, ConnectionDataPtr data, LoggerPtr logger,
                                                      Platform::CancellationToken token) {
    auto id = GetDeviceId(*data, logger);
    // A device already on the account needs no request. With a null account there is nothing to
    // compare, so the link is attempted.
    if (account && HasDevice(*account, id)) co_return;
    Log(logger, LogLevel::Information, "Link device ID: " + MaskId(id));
    auto link = client->LinkDeviceAsync(session, id, std::nullopt, token);
    co_await link;
}

}  // namespace Galvora
