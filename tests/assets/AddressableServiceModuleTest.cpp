/*
 * Takes the addressable service from registration through start-up to ready, and checks its log,
 * its flags and its errors under different configurations. Most tests start a host through the
 * fixture, which configures the service and then runs it; a few create the service directly to see
 * the states in between. Being ready and being enabled are separate: start-up reaches ready even
 * when the service is switched off or its initialisation failed, but it then does not count as
 * enabled. Failures show up as logged errors, as exceptions at the call or as faulted tasks,
 * depending on the operation.
 */
#include "assets/AddressableServiceModule.h"

#include <gtest/gtest.h>

#include <fstream>

#include "AssetsTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostAction.h"
#include "app/HostModuleSteps.h"
#include "app/ioc/IServiceContainer.h"
#include "app/CapturingHostBuilder.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "assets/AddressableService.h"
#include "assets/CommonAddressableService_Dev.h"
#include "assets/CommonAddressableService_Runtime.h"
#include "platform/core/Console.h"
#include "platform/storage/Resources.h"

namespace {

using namespace Wendax::Assets;
using AssetsTests::MessageOf;
using Wendax::Loggers::LogLevel;

class AddressableServiceModuleTest : public AssetsTests::AssetServiceTest {
protected:
    // Keeps the order in which the lines were logged, so a test can count the errors and read the
    // first one without regard to the ordinary progress lines.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const auto& line : _logger->lines)
            if (line.level == level) lines.push_back(line.message);
        return lines;
    }
};

// The capturing builder only collects the steps, so their name, layer and queue can be checked
// without starting anything. Adding them has to work with a null configuration and must return the
// same builder, which lets calls be chained.
TEST_F(AddressableServiceModuleTest, AddsAConfigureAndAnAsynchronousRunStepNamedAfterTheService) {
    TestSupport::CapturingHostBuilder builder;
    auto& returned = AddressableServiceModuleExtensions::AddAddressableService(builder, std::shared_ptr<AddressableServiceConfig>());
    EXPECT_EQ(&builder, &returned);
    ASSERT_EQ(1u, builder.modules.size());
    EXPECT_EQ(Vornis::AddModuleOptions::None, builder.modules[0].options);
    ASSERT_EQ(1u, builder.configureActions.size());
    ASSERT_EQ(1u, builder.runActions.size());
    for (const auto& step : {builder.configureActions[0], builder.runActions[0]}) {
        EXPECT_EQ("AddressableService", step->ServiceName());
        EXPECT_EQ(Vornis::AppHostLayer::CommonServices, step->Layer());
        EXPECT_EQ(Vornis::AppHostQueue::Main, step->Queue());
    }
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostActionAsync>(builder.runActions[0]));
}

TEST_F(AddressableServiceModuleTest, StartUpInitialisesTakesANewerCatalogueAndMakesTheServiceReady) {
    auto newer = AssetTests::StandardContent();
    // This asset is added to the second entry of the standard content and exists in the newer
    // build alone, so finding it later proves that the update was taken.
    newer[1].Assets.push_back({"music_office", "Text", "office playlist"});
    Build(AssetTests::StandardContent());
    Build(newer, 2, "v2");
    ServeBuild("v2");
    StartService([](AddressableServiceConfig& config) { config.PerformCatalogUpdates = true; });

    // The messages are compared as a whole list, so their order, number and exact wording matter;
    // changing a log text in the service means changing it here too.
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Initializing addressables.",
                                        "Addressables successfully initialized.", "Checking for catalog updates.",
                                        "Checking for catalog updates successfully completed.", "Updaing catalogs.",
                                        "Updaing catalogs successfully completed.", "Service ready."}),
              _logger->Messages());
    auto& service = Service();
    EXPECT_TRUE(service.IsReady());
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_TRUE(service.IsAssetExists("music_office")) << "the newer catalogue is in use";
    EXPECT_TRUE(service.IsAssetExists(AssetKey("music_map")));
    EXPECT_FALSE(service.IsAssetExists("lamp"));
    EXPECT_NE(nullptr, dynamic_cast<CommonAddressableService_Runtime*>(&service)) << "a player build";
    // The static accessor has to hand out the very object that the host holds, not a second
    // service.
    EXPECT_EQ(&service, AddressableService::Instance());
    EXPECT_EQ(nullptr, AddressableService::Debug());
}

TEST_F(AddressableServiceModuleTest, WithoutUpdatesOrWithTheServerGoneStartUpGoesOn) {
    StartService();
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Initializing addressables.",
                                        "Addressables successfully initialized.", "Service ready."}),
              _logger->Messages())
        << "no catalogue check without PerformCatalogUpdates";
    EXPECT_EQ(0u, Requests("catalog.hash"));

    // A second start within one test needs the old host gone and the static host state reset; the
    // log is cleared so that the error count covers the second start alone.
    _host.reset();
    Vornis::AppHost::ResetForTests();
    _logger->lines.clear();
    // Stopped before the start, so the catalogue check cannot connect. That costs one logged
    // error, and the service still ends up ready and enabled with the catalogue it already has.
    _server.Stop();
    StartService([](AddressableServiceConfig& config) { config.PerformCatalogUpdates = true; });
    auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(1u, errors.size());
    EXPECT_TRUE(errors[0].starts_with("Failed to check for catalog updates.\n")) << errors[0];
    EXPECT_NE(std::string::npos, errors[0].find("Cannot connect to destination host"));
    EXPECT_TRUE(Service().IsReady());
    EXPECT_TRUE(Service().IsEnabled());
}

TEST_F(AddressableServiceModuleTest, AnUnreadableCatalogueLeavesTheServiceReadyButNotEnabled) {
    Build(AssetTests::StandardContent());
    // Written after the build, which would otherwise replace it, and before the start. The
    // temporary stream closes at the end of the statement, so the text is on disk when the service
    // reads it.
    std::ofstream(BuildFolder() + "/catalog.json") << "{ not json";
    StartService([](AddressableServiceConfig& config) { config.PerformCatalogUpdates = true; });
    auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(1u, errors.size());
    EXPECT_TRUE(errors[0].starts_with("Failed to initialize addressables. Disable service.\n")) << errors[0];
    EXPECT_EQ(0u, Requests("catalog.hash")) << "no catalogue check after a failed initialisation";
    auto& service = Service();
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    // This flag stays true while IsEnabled turned false, so it does not reflect the failed
    // initialisation.
    EXPECT_TRUE(service.IsEnabledInternal());

    auto download = service.DownloadAsync("music_map");
    Await(download);
    // The stored error is thrown again to get at its type: any other exception passes the handler
    // and fails the test. The outer message says what state the service is in, and the inner
    // exception keeps the original cause.
    try {
        std::rethrow_exception(download.Error());
    } catch (const Platform::InvalidOperationException& error) {
        EXPECT_EQ("Addressable is not initialized.", error.Message());
        EXPECT_NE(std::string::npos, MessageOf(error.InnerException()).find("is not valid: it is not JSON"));
    }
}

// Switched off, the service answers questions with false or -1 and does not throw, while downloads
// and loads give faulted tasks. The log shows that initialisation is skipped altogether, though
// the service still becomes ready.
TEST_F(AddressableServiceModuleTest, ADisabledServiceStartsNothingAndAnswersNo) {
    StartService([](AddressableServiceConfig& config) { config.Enabled = false; });
    EXPECT_EQ((std::vector<std::string>{"Service configured.", "Service ready."}), _logger->Messages());
    auto& service = Service();
    EXPECT_TRUE(service.IsReady());
    EXPECT_FALSE(service.IsEnabled());
    EXPECT_FALSE(service.IsDownloaded("intro"));
    EXPECT_FALSE(service.IsReachable("intro"));
    EXPECT_EQ(-1, service.GetDownloadSize("music_map"));
    auto size = service.GetDownloadSizeAsync("music_map");
    // Read without an Await in between, so the task has to be complete as soon as it is returned.
    EXPECT_EQ(-1, size.Result());
    // The enabled check comes before the registry check here; in the other order this call would
    // raise the missing registry error.
    EXPECT_FALSE(service.IsGroupReachable("Remote_Content")) << "false even without a registry";
    EXPECT_EQ("Service is not enabled.", FailureOf(service.DownloadAsync("music_map")));
    EXPECT_EQ("Service is not enabled.", FailureOf(service.TryDownloadAsync("music_map")));
    auto load = service.LoadAssetAsync("intro");
    EXPECT_EQ("Service is not enabled.", FailureOf(load));
}

// The service goes through its states by hand: first unconfigured, then configured but never run,
// so it does not become ready. Callers have to expect two kinds of failure, since some
// asynchronous methods throw at the call and others return a faulted task.
TEST_F(AddressableServiceModuleTest, EveryGuardSaysWhatIsMissing) {
    CommonAddressableService_Runtime service;
    EXPECT_EQ("Service is not configured.", AssetsTests::ErrorOf([&] { service.AssertServiceConfigured(); }));
    service.Configure({});
    EXPECT_EQ("AddressableRegistry not exists.", AssetsTests::ErrorOf([&] { service.AssertRegistryExists(); }))
        << "the content has no registry";
    EXPECT_EQ("AddressableRegistry not exists.", AssetsTests::ErrorOf([&] { (void)service.IsGroupDownloadedAsync("g"); }))
        << "raised at the call, also by the asynchronous forms";
    EXPECT_EQ("Service is not ready.", AssetsTests::ErrorOf([&] { service.IsAssetExists("intro"); }));
    EXPECT_EQ("Service is not ready.", AssetsTests::ErrorOf([&] { service.IsDownloaded("intro"); })) << "at the call";
    EXPECT_EQ("Service is not ready.", AssetsTests::ErrorOf([&] { (void)service.GetDownloadSizeAsync("intro"); }))
        << "at the call";
    EXPECT_EQ("Service is not ready.", FailureOf(service.IsDownloadedAsync("intro"))) << "through the task";
    EXPECT_EQ("Service is not ready.", FailureOf(service.TryDownloadAsync("intro"))) << "the trying form faults too";
    EXPECT_EQ("Service is not ready.", FailureOf(service.LoadAssetAsync<Platform::Assets::TextAsset>("intro")));
    EXPECT_EQ("Service is not ready.", FailureOf(service.LoadSceneAsync("menu")));
    EXPECT_EQ("Service is not ready.", FailureOf(service.UnloadSceneAsync(Platform::Assets::SceneInstance())));
    // Letting go of a handle must work in any state, so that callers can clean up before the
    // service is ready.
    EXPECT_EQ("no error", AssetsTests::ErrorOf([&] { service.ReleaseOperationHandle(AsyncOperationHandle<>()); }))
        << "releases need no service";

    // A second service is used because the registry text has to be registered before Configure for
    // the service to find it. An empty JSON object is enough to count as a registry.
    CommonAddressableService_Runtime withRegistry;
    Platform::Resources::RegisterText("_AddressableRegistry", "{}");
    withRegistry.Configure({});
    EXPECT_EQ("no error", AssetsTests::ErrorOf([&] { withRegistry.AssertRegistryExists(); }));
}

// Starting with the second argument set to true yields the development variant. The static
// accessor and the host's container must both lead to that one object, so a switch changed through
// either affects the running service.
TEST_F(AddressableServiceModuleTest, ADevelopmentBuildGetsTheVariantWithTheTestersSwitches) {
    StartService({}, true);
    auto& service = Service();
    auto* dev = dynamic_cast<CommonAddressableService_Dev*>(&service);
    ASSERT_NE(nullptr, dev);
    EXPECT_TRUE(dev->AllowInternetAccess());
    EXPECT_FALSE(dev->ForceFailDownloading());
    EXPECT_EQ(dev, AddressableService::Debug());
    auto debug = Vornis::Ioc::ServiceProviderExtensions::GetService<IAddressableServiceDebug>(_host->ServiceContainer());
    EXPECT_EQ(dev, debug.get());
}

TEST_F(AddressableServiceModuleTest, ThePlayerBuildsMissingDebugAnswerIsRemembered) {
    StartService();
    // This first call fixes the answer: the null is remembered, and the service registered below
    // is not picked up. A debug service must therefore be registered before anybody asks for it.
    EXPECT_EQ(nullptr, AddressableService::Debug());
    // Even with a debug service registered later, the first answer stands.
    auto late = std::make_shared<CommonAddressableService_Dev>();
    Vornis::HostModuleSteps::RegisterInstance<IAddressableServiceDebug>(*_host, late);
    EXPECT_EQ(nullptr, AddressableService::Debug());
}

TEST_F(AddressableServiceModuleTest, AnUnreadableRegistryIsLoggedAndCountsAsAMissingOne) {
    // This is valid JSON of the wrong shape, since the groups have to be an object and not a
    // number.
    Platform::Resources::RegisterText("_AddressableRegistry", "{\"Groups\": 3}");
    StartService();
    auto& service = Service();
    EXPECT_TRUE(service.IsReady());
    // The failed read leaves the optional empty, so group queries raise the same error as with no
    // registry at all, while start-up itself carries on.
    EXPECT_FALSE(service.Registry().has_value());
    auto errors = Lines(LogLevel::Error);
    ASSERT_EQ(1u, errors.size());
    EXPECT_TRUE(errors[0].starts_with("Failed to read the registry '_AddressableRegistry.json'.\n")) << errors[0];
    EXPECT_EQ("AddressableRegistry not exists.", AssetsTests::ErrorOf([&] { service.IsGroupDownloaded("Remote_Content"); }));
}

TEST_F(AddressableServiceModuleTest, AnEmptyLoggerListLogsNothingAnywhere) {
    Build(AssetTests::StandardContent());
    // The capture has to exist before the service is configured, so that output from any stage of
    // start-up would be caught.
    Platform::ConsoleCapture console;
    AddressableServiceConfig config;
    CommonAddressableService_Runtime service;
    // Without a host, the test itself must configure first and then run. The default configuration
    // names no loggers, and the service must not fall back to the platform console.
    service.Configure(config);
    auto run = service.RunAsync(config, {});
    Await(run);
    EXPECT_TRUE(service.IsReady());
    EXPECT_TRUE(service.IsEnabled());
    EXPECT_TRUE(console.Entries().empty());
}

}  // namespace
