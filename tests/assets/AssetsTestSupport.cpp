/*
 * Implements the progress sink that journals its writes and the fixture that runs the asset
 * service inside a real host. A test calls StartService first, which builds content if there is
 * none, registers the service's module and pumps frames until the host's run has ended; only then
 * can Service resolve anything. The host, settings, helper, network and resource registries are
 * process-wide, so SetUp and TearDown reset them around a test to keep state from passing to the
 * next.
 */
#include "AssetsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "assets/AddressableHelper.h"
#include "assets/AddressableServiceModule.h"
#include "framework/Resources.h"
#include "framework/records/WenGameSettings.h"
#include "platform/core/Application.h"
#include "platform/core/Errors.h"
#include "platform/storage/Resources.h"
#include "platform/device/Network.h"
#include "platform/runtime/FrameLoop.h"

namespace AssetsTests {

using namespace Wendax::Assets;

namespace {

// std::to_string gives six decimals, so 0.4 comes as "0.400000" and leaves as "0.4", while 1 goes
// from "1.000000" over "1." to "1". The decimal point stops the loop, so the zero of "0.000000"
// survives as "0".
std::string Number(double value) {
    auto text = std::to_string(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string MessageOf(const std::exception_ptr& error) { return error ? Platform::ErrorMessage(error) : "no error"; }

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (...) {
        // The exception has to be captured inside the handler, as current_exception returns null
        // outside it.
        return MessageOf(std::current_exception());
    }
    return "no error";
}

void RecordingProgress::Note(std::string text) {
    writes.push_back({std::move(text), Platform::FrameLoop::Instance().UnscaledTime()});
}

void RecordingProgress::SetStage(OperationStage stage) {
    _stage = stage;
    // The enum's value is the index, so the names must stay in the order of OperationStage, and a
    // new stage needs its name here. The status table below has the same rule.
    static const char* names[] = {"None", "Downloading", "Loading", "Unloading"};
    Note(std::string("Stage=") + names[static_cast<int>(stage)]);
}

void RecordingProgress::SetStatus(OperationStatus status) {
    _status = status;
    static const char* names[] = {"None", "Running", "Succeeded", "Failed"};
    Note(std::string("Status=") + names[static_cast<int>(status)]);
}

void RecordingProgress::SetException(std::exception_ptr exception) {
    _exception = exception;
    Note("Exception=" + (exception ? MessageOf(exception) : std::string("none")));
}

void RecordingProgress::SetProgress(float progress) {
    _progress = progress;
    Note("Progress=" + Number(progress));
}

void RecordingProgress::SetTotalSize(std::int64_t size) {
    _totalSize = size;
    Note("TotalSize=" + std::to_string(size));
}

void RecordingProgress::SetDownloadedSize(std::int64_t size) {
    _downloadedSize = size;
    Note("DownloadedSize=" + std::to_string(size));
}

// Empties the journal only. The stored values stay, so code that compares with them before writing
// still sees the last ones.
std::vector<std::string> RecordingProgress::Take() {
    std::vector<std::string> texts;
    for (auto& write : writes) texts.push_back(write.text);
    writes.clear();
    return texts;
}

bool RecordingProgress::Wrote(const std::string& text) const {
    for (const auto& write : writes)
        if (write.text == text) return true;
    return false;
}

std::string RecordingProgress::ErrorMessage() const { return MessageOf(_exception); }

void AssetServiceTest::SetUp() {
    AssetSystemTest::SetUp();
    // Read before it is replaced below, so that TearDown can put it back.
    _previousContentPath = Platform::Application::ContentPath();
    _contentFolder = _root + "/content";
    std::filesystem::create_directories(_contentFolder);
    Platform::Application::SetContentPath(_contentFolder);
    Vornis::AppHost::ResetForTests();
    Wendax::WenGameSettings<>::ResetForTests();
    Game::AddressableHelper::ResetForTests();
    Platform::Network::Reset();
}

void AssetServiceTest::TearDown() {
    // The fixture lets go of the host before the state around it is reset; the base fixture goes
    // down last.
    _host.reset();
    Vornis::AppHost::ResetForTests();
    Wendax::WenGameSettings<>::ResetForTests();
    Game::AddressableHelper::ResetForTests();
    Platform::Network::Reset();
    Platform::Resources::UnregisterAll();
    Tovik::Resources::UnloadAll();
    Platform::Application::SetContentPath(_previousContentPath);
    AssetSystemTest::TearDown();
}

void AssetServiceTest::StartService(const std::function<void(AddressableServiceConfig&)>& configure,
                                    bool developmentBuild, const std::function<void(Vornis::IAppHostBuilder&)>& arrange) {
    // Content a test built earlier is kept, because its catalog already has bundles.
    if (_catalog.Bundles.empty()) Build(AssetTests::StandardContent());
    Wendax::WenGameSettings<>::Instance()->SetBuildConfiguration(developmentBuild ? Wendax::BuildConfiguration::Development
                                                                                  : Wendax::BuildConfiguration::Release);
    auto builder = Vornis::AppHost::CreateDefault();
    // The callback holds its own copy of configure. The logger goes in first, so configure sees it
    // in the list and may change anything set here.
    AddressableServiceModuleExtensions::AddAddressableService(*builder, [this, configure](AddressableServiceConfig& config) {
        config.Loggers.push_back(_logger);
        if (configure) configure(config);
    });
    if (arrange) arrange(*builder);
    _host = builder->Build();
    auto run = Vornis::AppHostExtensions::RunAsync(*_host);
    PumpUntil([&] { return run.IsCompleted(); });
    // A fatal assertion leaves only this function; the test body goes on after it.
    ASSERT_TRUE(run.IsCompletedSuccessfully()) << MessageOf(run.Error());
}

CommonAddressableService& AssetServiceTest::Service() const {
    auto service = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<IAddressableService>(_host->ServiceContainer());
    // The cast throws if another implementation is registered. The caller gets a reference, so the
    // container has to keep the service alive while it is used.
    return dynamic_cast<CommonAddressableService&>(*service);
}

void AssetServiceTest::Preload(const std::string& key) {
    auto handle = Platform::Assets::AssetSystem::DownloadDependenciesAsync(key);
    Pump(handle);
    ASSERT_EQ(Platform::Assets::AsyncOperationStatus::Succeeded, handle.Status()) << MessageOf(handle.OperationException());
    // Gives back the handle only; tests rely on the bundle staying on the device afterwards.
    Platform::Assets::AssetSystem::Release(handle);
}

}  // namespace AssetsTests
