#pragma once
// One way of signing in to the game backend; a connection tries its list of them in order.
#include <memory>
#include <string>

#include "backend/connection/IConnectionData.h"
#include "framework/ILogger.h"
#include "platform/gamebackend/ApiAccount.h"
#include "platform/gamebackend/Client.h"
#include "platform/gamebackend/Session.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"

namespace Galvora {

using BackendClientPtr = std::shared_ptr<Platform::GameBackend::Client>;
using BackendSessionPtr = std::shared_ptr<Platform::GameBackend::Session>;
using BackendAccountPtr = std::shared_ptr<const Platform::GameBackend::ApiAccount>;
using ConnectionDataPtr = std::shared_ptr<IConnectionData>;
using LoggerPtr = std::shared_ptr<Wendax::Loggers::ILogger>;

/// A method that cannot apply now (no game-service player, no custom id) answers no session,
/// or completes a link without doing anything; errors of the client library and of the game
/// service end the task with that error. Methods read and write only the string values of the
/// connection data. A null logger skips every line. Main thread.
class IBackendAuthenticator {
public:
    virtual ~IBackendAuthenticator() = default;

    /// True when nothing this method holds contradicts the account.
    virtual Platform::Task<bool> IsAppropriateAccountAsync(BackendAccountPtr account, ConnectionDataPtr data,
                                                           LoggerPtr logger, Platform::CancellationToken token) = 0;
    /// A new session, or none when the method does not apply; may create the account.
    virtual Platform::Task<BackendSessionPtr> AuthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                LoggerPtr logger, Platform::CancellationToken token) = 0;
    /// As AuthenticateAsync, but never creates an account.
    virtual Platform::Task<BackendSessionPtr> ReauthenticateAsync(BackendClientPtr client, ConnectionDataPtr data,
                                                                  LoggerPtr logger, Platform::CancellationToken token) = 0;
    /// Adds this method's identity to the signed-in account unless the account (absent when it
    /// could not be read) shows it already.
    virtual Platform::Task<void> LinkAsync(BackendClientPtr client, BackendSessionPtr session, BackendAccountPtr account,
                                           ConnectionDataPtr data, LoggerPtr logger,
                                           Platform::CancellationToken token) = 0;
    /// The method's type name, as the connection's lines name it ("DeviceIdAuthenticator").
    virtual std::string TypeName() const = 0;
};

}  // namespace Galvora
