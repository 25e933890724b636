#include "ConnectionTestSupport.h"

#include <algorithm>

#include "platform/device/SystemInfo.h"
#include "platform/http/HttpClient.h"
#include "backend/authenticators/DeviceIdAuthenticator.h"
#include "platform/runtime/Awaitables.h"

namespace ConnectionTests {

using Galvora::ConnectionStatus;

HeldAdapter::HeldAdapter() : _inner(Platform::GameBackend::HttpAdapter::WithGzip(true)) {}

Platform::Task<std::string> HeldAdapter::SendAsync(Platform::GameBackend::AdapterRequest request,
                                                   Platform::CancellationToken token) {
    const auto ticket = ++_lastTicket;
    auto sending = _inner->SendAsync(std::move(request), token);
    auto released = [this, ticket] { return !_holding || ticket <= _releasedUpTo; };
    auto wait = Platform::WaitUntil(released, token);
    co_await wait;
    co_return co_await std::move(sending);
}

ConnectionTest::ConnectionTest()
    : client(std::make_shared<Platform::GameBackend::Client>("http", "127.0.0.1", LocalServer().Port(),
                                                             GameBackendTests::ServerKey, adapter, false)) {
    client->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
    Platform::SystemInfo::SetDeviceUniqueIdentifier(Device);
}

Galvora::AuthenticatorList ConnectionTest::DeviceOnly() {
    return {std::make_shared<Galvora::DeviceIdAuthenticator>()};
}

Galvora::Connection& ConnectionTest::Connect(Galvora::AuthenticatorList authenticators) {
    connection = Galvora::Connection::Create(client, std::move(authenticators), data, logger);
    _statuses = connection->StatusChanged.Subscribe([this](ConnectionStatus status) { changes.push_back({status, Now()}); });
    connection->SetKeepConnected(true);
    return *connection;
}

void ConnectionTest::LogIn() {
    auto login = connection->LoginAsync();
    Result(login);
    Settle();
}

void ConnectionTest::Settle() {
    for (int round = 0; round < 4; ++round) {
        Platform::Http::HttpClient::WaitIdle();
        Loop().RunFrame(Platform::TimeSpan::Zero());
    }
}

Galvora::BackendSessionPtr ConnectionTest::StoreDeviceSession() {
    auto session = SignInDevice(*client, Device);
    data->SetAuthToken(session->AuthToken());
    data->SetRefreshToken(session->RefreshToken());
    return session;
}

void ConnectionTest::ExpireAuthTokenOnServer() {
    LocalServer().Clock().Advance(std::chrono::duration_cast<std::chrono::milliseconds>(GameBackendTests::AuthTokenLifetime) +
                                  std::chrono::seconds(1));
}

bool ConnectionTest::Logged(Wendax::Loggers::LogLevel level, const std::string& prefix) const {
    return std::any_of(logger->lines.begin(), logger->lines.end(),
                       [&](const auto& line) { return line.level == level && line.message.rfind(prefix, 0) == 0; });
}

std::size_t ConnectionTest::Opens() const {
    return static_cast<std::size_t>(std::count_if(changes.begin(), changes.end(),
                                                  [](const Change& c) { return c.status == ConnectionStatus::Opening; }));
}

std::vector<ConnectionStatus> ConnectionTest::Statuses() const {
    std::vector<ConnectionStatus> statuses;
    for (const auto& change : changes) statuses.push_back(change.status);
    return statuses;
}

}  // namespace ConnectionTests
