#include "GameBackendTestSupport.h"

#include "platform/core/Clock.h"
#include "platform/gamebackend/HttpAdapter.h"
#include "platform/http/HttpClient.h"

namespace GameBackendTests {

Server::LocalServerOptions GameBackendTest::Options(int port) const {
    Server::LocalServerOptions options;
    options.port = port;
    options.dataDir = _folder.Path() / "server";
    options.backend = {ServerKey, AuthTokenLifetime, RefreshTokenLifetime};
    return options;
}

GameBackendTest::GameBackendTest() : _server(std::make_unique<Server::LocalServer>(Options(0))) {
    using namespace std::chrono;
    const auto ticks = Platform::Clock::UtcNowTicks() - Platform::Clock::UnixEpochTicks;
    _server->Clock().Set(system_clock::time_point(duration_cast<system_clock::duration>(
        microseconds(ticks / 10))));
    _server->Start();
}

GameBackendTest::~GameBackendTest() {
    Platform::Http::HttpClient::WaitIdle();
    _server->Stop();
}

void GameBackendTest::RestartServer() {
    const int port = _server->Port();
    const auto now = _server->Clock().Now();
    _server->Stop();
    _server = std::make_unique<Server::LocalServer>(Options(port));
    _server->Clock().Set(now);
    _server->Start();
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

}  // namespace GameBackendTests
