#pragma once
// A fixture for the backend connection: the game backend in-process, a client of it without
// retries, the connection over an in-memory session record with a logger that keeps lines, and
// the statuses it raised (with the frame time of each).
#include <memory>
#include <string>
#include <vector>

#include "backend/connection/BackendClientData.h"
#include "backend/connection/Connection.h"
#include "framework/RecordingLogger.h"
#include "platform/gamebackend/GameBackendTestSupport.h"
#include "platform/gamebackend/HttpAdapter.h"

namespace ConnectionTests {

/// The device the device-id sign-in names.
inline const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";
inline constexpr const char* AccountRoute = "/backend/v1/account";
inline constexpr const char* RefreshRoute = "/backend/v1/auth/refresh";
inline constexpr const char* LogoutRoute = "/backend/v1/auth/logout";

/// The library's HTTP adapter with a hold on the answers: while holding, an answer reaches its
/// caller only once released, at a frame after that (the transfer itself goes on at once).
/// Without it a fast local answer may complete a request before its caller awaits it, and a
/// procedure would not stay in its status for the test to look at.
class HeldAdapter : public Platform::GameBackend::IHttpAdapter {
public:
    HeldAdapter();
    /// Holds every answer from now on.
    void Hold() { _holding = true; }
    /// Lets the answers of the requests made so far through; later ones stay held.
    void ReleaseHeld() { _releasedUpTo = _lastTicket; }
    /// Holds no more.
    void Release() { _holding = false; }
    Platform::Task<std::string> SendAsync(Platform::GameBackend::AdapterRequest request,
                                          Platform::CancellationToken token) override;

private:
    std::shared_ptr<Platform::GameBackend::IHttpAdapter> _inner;
    bool _holding = false;
    std::uint64_t _lastTicket = 0;
    std::uint64_t _releasedUpTo = 0;
};

/// A record that counts its saves (it writes nowhere).
class CountingData : public Galvora::ConnectionDataStub {
public:
    void Save(bool) override { ++saves; }
    int saves = 0;
};

class ConnectionTest : public GameBackendTests::GameBackendTest {
protected:
    ConnectionTest();

    /// The device-id sign-in alone.
    static Galvora::AuthenticatorList DeviceOnly();
    /// A connection over `data` and `logger` with KeepConnected on, as the backend client makes it;
    /// it becomes `connection`, and its statuses are recorded from now on.
    Galvora::Connection& Connect(Galvora::AuthenticatorList authenticators = DeviceOnly());
    /// Signs in through the login procedure and lets the account linking that follows finish.
    void LogIn();
    /// Lets the background work of the connection finish: every request in flight answered and
    /// its continuation run, a few rounds deep (a link after the account read).
    void Settle();
    /// Signs in a device account with the client itself and stores its tokens in the record, as
    /// an earlier run would have left them.
    Galvora::BackendSessionPtr StoreDeviceSession();
    /// The server's clock moved past the auth token's lifetime, not the refresh token's.
    void ExpireAuthTokenOnServer();

    /// The logged lines, in order.
    std::vector<std::string> Lines() const { return logger->Messages(); }
    /// Whether a line starting with `prefix` was logged at `level`.
    bool Logged(Wendax::Loggers::LogLevel level, const std::string& prefix) const;
    /// Requests the server answered on a path so far.
    std::size_t Requests(const std::string& path) { return LocalServer().Journal().EntriesFor(path).size(); }
    /// The number of times the connection became Opening since statuses were last cleared.
    std::size_t Opens() const;
    double Now() { return Loop().UnscaledTime() * 1000.0; }

    std::shared_ptr<HeldAdapter> adapter = std::make_shared<HeldAdapter>();
    /// A client of the server over `adapter`, without retries.
    Galvora::BackendClientPtr client;
    std::shared_ptr<Galvora::IConnectionData> data = std::make_shared<Galvora::BackendClientData>();
    std::shared_ptr<TestSupport::RecordingLogger> logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Galvora::Connection> connection;
    struct Change {
        Galvora::ConnectionStatus status;
        double ms;  // the frame loop's unscaled time
    };
    std::vector<Change> changes;
    std::vector<Galvora::ConnectionStatus> Statuses() const;

private:
    Platform::Subscription _statuses;
};

}  // namespace ConnectionTests
