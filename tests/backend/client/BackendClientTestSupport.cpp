/*
 * Runs a backend client inside a real host against the in-process server and records what it does.
 * A test makes a configuration, one of the two run helpers hands it to RunHost, and RunHost drives
 * frames until the host's run ends. The helper then takes the client from the container,
 * subscribes to its events and stores it in `base`. LogIn works through `base`, so a run helper
 * has to come first. The request and log queries read the server's journal and the shared
 * recording logger.
 */
#include "BackendClientTestSupport.h"

#include <algorithm>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "backend/client/BackendClientModule.h"
#include "backend/GalvoraServicesClientModule.h"
#include "platform/device/SystemInfo.h"
#include "platform/http/HttpClient.h"

namespace BackendClientTests {

// Fixing the device id before any client exists makes the client and StoreDeviceSession sign in as
// the same device.
BackendClientTest::BackendClientTest() { Platform::SystemInfo::SetDeviceUniqueIdentifier(Device); }

// The client's work waits on the frame loop; it is dropped with it before the host goes.
BackendClientTest::~BackendClientTest() {
    // The handlers capture this object and push into its vectors, so they are detached before the
    // requests still in flight are waited for.
    _statusSubscription.Reset();
    _accountSubscription.Reset();
    Platform::Http::HttpClient::WaitIdle();
}

std::shared_ptr<Galvora::BackendClientConfig> BackendClientTest::ServerConfig(Galvora::StartupConnectionMode mode) {
    auto config = std::make_shared<Galvora::BackendClientConfig>();
    config->ServerUrl = "http://127.0.0.1";
    config->Port = LocalServer().Port();
    config->ServerKey = GameBackendTests::ServerKey;
    config->StartupConnectionMode = mode;
    config->Loggers = {logger};
    return config;
}

std::exception_ptr BackendClientTest::RunHost(const std::function<void(Vornis::IAppHostBuilder&)>& arrange) {
    auto builder = Vornis::AppHost::CreateDefault();
    arrange(*builder);
    host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*host);
    // The run advances only as frames are run. The limit of 100 frames turns a hang into a
    // reported failure.
    for (int i = 0; i < 100 && !run.IsCompleted(); ++i) RunFrames(1);
    // ADD_FAILURE is used because the fatal assertions return without a value and do not compile
    // in a function that returns one.
    if (!run.IsCompleted()) ADD_FAILURE() << "the host's run did not end";
    return run.Error();
}

std::shared_ptr<Galvora::PureBackendClient> BackendClientTest::RunClient(std::shared_ptr<Galvora::BackendClientConfig> config) {
    auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
        Galvora::BackendClientModuleExtensions::AddBackendClient(builder, config);
    });
    if (failure) ADD_FAILURE() << Platform::FullText(failure);
    client = Vornis::Ioc::ServiceProviderExtensions::GetService<Galvora::PureBackendClient>(host->ServiceContainer());
    // A missing client gives null here, before `base` is set, so callers have to check the result
    // if the run may fail.
    if (!client) return nullptr;
    Watch(*client);
    base = client;
    return client;
}

std::shared_ptr<ServicesTestClient> BackendClientTest::RunServicesClient(std::shared_ptr<Galvora::BackendClientConfig> config) {
    auto services = std::make_shared<Galvora::GalvoraServicesClientConfig>();
    // The assignment copies only the plain client's part into the larger configuration. The client
    // runs on that copy, so later changes to `config` do not reach it, while the logger is shared
    // through its pointer.
    static_cast<Galvora::BackendClientConfig&>(*services) = *config;
    services->AppKey = "housemover";
    auto failure = RunHost([&](Vornis::IAppHostBuilder& builder) {
        Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(builder, services);
    });
    if (failure) ADD_FAILURE() << Platform::FullText(failure);
    auto ran = Vornis::Ioc::ServiceProviderExtensions::GetService<ServicesTestClient>(host->ServiceContainer());
    if (!ran) return nullptr;
    Watch(*ran);
    base = ran;
    return ran;
}

void BackendClientTest::Watch(Galvora::BackendBaseClient& ran) {
    // Retries are switched off so that a failing request shows up once in the journal and fails
    // without delay.
    if (ran.LibraryClient())
        ran.LibraryClient()->SetGlobalRetryConfiguration(Platform::GameBackend::RetryConfiguration::None());
    _statusSubscription = ran.ConnectionStatusChanged().Subscribe(
        [this](Galvora::ConnectionStatus status) { statuses.push_back({status, Now()}); });
    _accountSubscription = ran.AccountChanged().Subscribe(
        [this](const Galvora::AccountPtr& account) { accounts.push_back({account, Now()}); });
}

void BackendClientTest::LogIn() {
    auto login = base->LoginAsync();
    Result(login);
    // The login task can end before the account has been loaded, so that is waited for separately.
    // A failed assertion leaves only this function, not the calling test.
    ASSERT_TRUE(PumpUntil([&] { return base->HasAccount(); }));
    Settle();
}

void BackendClientTest::Settle() {
    // An answer's continuation may send another request. Each round waits for the answers and then
    // runs one frame for the continuations, so chains up to four requests deep are followed. The
    // frames take zero time.
    for (int round = 0; round < 4; ++round) {
        Platform::Http::HttpClient::WaitIdle();
        Loop().RunFrame(Platform::TimeSpan::Zero());
    }
}

// Call this before the client is run, since the session file is loaded during the run.
Galvora::BackendSessionPtr BackendClientTest::StoreDeviceSession(const std::string& username) {
    auto direct = MakeClient();
    auto signing = direct->AuthenticateDeviceAsync(Device, username);
    auto session = Result(signing);
    nlohmann::json record = {{"AuthToken", session->AuthToken()}, {"RefreshToken", session->RefreshToken()}};
    // The temporary stream is closed at the end of the statement, so the file is complete when the
    // function returns.
    std::ofstream(_data.PathOf(Galvora::PureBackendClient::DataFileName)) << record.dump();
    return session;
}

std::size_t BackendClientTest::Requests(const std::string& method, const std::string& path) {
    auto entries = LocalServer().Journal().EntriesFor(path);
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.Method == method; }));
}

bool BackendClientTest::WaitForArrivals(const std::string& path, std::size_t count) {
    return LocalServer().Journal().WaitForArrivals(path, count, TestSupport::HangGuard);
}

bool BackendClientTest::Logged(Wendax::Loggers::LogLevel level, const std::string& prefix) const {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    return std::any_of(logger->lines.begin(), logger->lines.end(),
                       [&](const auto& line) { return line.level == level && line.message.rfind(prefix, 0) == 0; });
}

}  // namespace BackendClientTests
