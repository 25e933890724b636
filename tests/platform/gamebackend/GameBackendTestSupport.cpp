/*
 * Runs a local server inside the test process and hands out clients pointed at it. The constructor
 * builds the server on port 0 and sets its clock, then Start adds the test's routes and starts it;
 * the destructor lets HTTP requests end before it stops the server. RestartServer replaces the
 * server object, so references taken earlier from LocalServer() or Accounts() must be fetched
 * again.
 */
#include "GameBackendTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/http/HttpClient.h"

namespace GameBackendTests {

// Runs in the constructor's initializer list, which works because _folder is declared, and so
// built, before _server.
Server::LocalServerOptions GameBackendTest::Options(int port) const {
    Server::LocalServerOptions options;
    options.port = port;
    options.dataDir = _folder.Path() / "server";
    options.backend = {ServerKey, AuthTokenLifetime, RefreshTokenLifetime};
    return options;
}

GameBackendTest::GameBackendTest(std::function<void(httplib::Server&)> addRoutes)
    : _addRoutes(std::move(addRoutes)), _server(std::make_unique<Server::LocalServer>(Options(0))) {
    using namespace std::chrono;
    const auto ticks = Platform::Clock::UtcNowTicks() - Platform::Clock::UnixEpochTicks;
    // Ten ticks make a microsecond: 10,000,000 ticks become 1,000,000 microseconds, one second.
    _server->Clock().Set(system_clock::time_point(duration_cast<system_clock::duration>(
        microseconds(ticks / 10))));
    Start();
}

GameBackendTest::~GameBackendTest() {
    Platform::Http::HttpClient::WaitIdle();
    _server->Stop();
}

void GameBackendTest::Start() {
    // Calling an empty std::function would throw, and a test need not pass any routes.
    if (_addRoutes) _addRoutes(_server->Http());
    _server->Start();
}

void GameBackendTest::RestartServer() {
    // Port and time are read before the old server goes; reusing the port keeps earlier clients
    // pointed at a live address.
    const int port = _server->Port();
    const auto now = _server->Clock().Now();
    _server->Stop();
    _server = std::make_unique<Server::LocalServer>(Options(port));
    _server->Clock().Set(now);
    Start();
}

std::shared_ptr<Platform::GameBackend::Client> GameBackendTest::MakeClient(bool gzip, bool autoRefresh) {
    auto client = std::make_shared<Platform::GameBackend::Client>("http", "127.0.0.1", _server->Port(), ServerKey,
                                                                  Platform::GameBackend::HttpAdapter::WithGzip(gzip),
                                                                  autoRefresh);
    client->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
    return client;
}

std::shared_ptr<Platform::GameBackend::Session> GameBackendTest::SignInDevice(Platform::GameBackend::Client& client,
                                                                              const std::string& deviceId) {
    auto task = client.AuthenticateDeviceAsync(deviceId);
    return Result(task);
}

Platform::GameBackend::ApiResponseException GameBackendTest::ApiErrorOf(const std::exception_ptr& failure) {
    try {
        // A null pointer must not be rethrown; it falls through to the failure below.
        if (failure) std::rethrow_exception(failure);
        ADD_FAILURE() << "the call succeeded";
    } catch (const Platform::GameBackend::ApiResponseException& error) {
        return error;
    } catch (...) {
        ADD_FAILURE() << "not an API error: " << Platform::FullText(std::current_exception());
    }
    return Platform::GameBackend::ApiResponseException(0, 0, "");
}

}  // namespace GameBackendTests
