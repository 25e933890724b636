#pragma once
// A fixture for the backend client: the game backend in-process, the plain client run by its
// module in a host of the test's own over a data folder of the test's own, a logger that keeps
// lines, and the statuses and accounts the client raised.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IAppHost.h"
#include "backend/client/BackendClientConfig.h"
#include "backend/GalvoraServicesClient.h"
#include "backend/client/PureBackendClient.h"
#include "framework/RecordingLogger.h"
#include "platform/core/Event.h"
#include "platform/gamebackend/GameBackendTestSupport.h"
#include "support/TempDataFolder.h"

namespace BackendClientTests {

/// The device the device-id sign-in names.
inline const std::string Device = "3f2b8c1e-9d4a-4e7b-a1c6-70867728950e";
inline constexpr const char* AccountRoute = "/backend/v1/account";

/// The publisher services client, which BackendClient::Instance finds once it ran.
using ServicesTestClient = Galvora::GalvoraServicesClient;

class BackendClientTest : public GameBackendTests::GameBackendTest {
protected:
    BackendClientTest();
    ~BackendClientTest() override;

    /// The in-process server, its key, the mode and the recording logger; no retries of the
    /// library (set on the client once it runs).
    std::shared_ptr<Galvora::BackendClientConfig> ServerConfig(Galvora::StartupConnectionMode mode);
    /// Builds a host from what `arrange` adds and runs frames until its run ended (bounded);
    /// the run's failure, null when it succeeded.
    std::exception_ptr RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange);
    /// Runs the plain module with `config`; the client it registered (null when none). Its
    /// statuses and accounts are recorded from then on.
    std::shared_ptr<Galvora::PureBackendClient> RunClient(std::shared_ptr<Galvora::BackendClientConfig> config);
    /// Runs the publisher services client with `config` (and an application key) the same
    /// way; `base` is it.
    std::shared_ptr<ServicesTestClient> RunServicesClient(std::shared_ptr<Galvora::BackendClientConfig> config);
    /// Signs in through the client that ran and waits until its account has been loaded.
    void LogIn();
    /// Every request in flight answered and its continuation run, a few rounds deep.
    void Settle();
    /// Signs a device account in with a client of the test's own, with this user name, and
    /// writes its tokens to the client's session file, as an earlier run would have left them.
    Galvora::BackendSessionPtr StoreDeviceSession(const std::string& username = {});
    /// Requests of a method the server answered on a path so far.
    std::size_t Requests(const std::string& method, const std::string& path);
    /// Blocks (without running frames) until `count` requests of the path have reached the
    /// server; false at the hang guard.
    bool WaitForArrivals(const std::string& path, std::size_t count);
    double Now() { return Loop().UnscaledTime() * 1000.0; }
    /// Whether a line starting with `prefix` was logged at `level`.
    bool Logged(Wendax::Loggers::LogLevel level, const std::string& prefix) const;

    TestSupport::TempDataFolder _data;
    std::shared_ptr<TestSupport::RecordingLogger> logger = std::make_shared<TestSupport::RecordingLogger>();
    std::shared_ptr<Vornis::IAppHost> host;
    std::shared_ptr<Galvora::PureBackendClient> client;
    /// The client that ran, of either kind.
    std::shared_ptr<Galvora::BackendBaseClient> base;
    struct Change {
        Galvora::ConnectionStatus status;
        double ms;  // the frame loop's unscaled time
    };
    std::vector<Change> statuses;
    struct AccountChange {
        Galvora::AccountPtr account;
        double ms;
    };
    std::vector<AccountChange> accounts;

private:
    void Watch(Galvora::BackendBaseClient& ran);

    Platform::Subscription _statusSubscription;
    Platform::Subscription _accountSubscription;
};

}  // namespace BackendClientTests
