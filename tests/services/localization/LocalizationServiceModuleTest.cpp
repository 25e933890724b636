/*
 * Builds and runs application hosts to check how the localization service is registered,
 * configured and started. A test first registers a service, and in some cases a provider, on
 * _builder; RunHost then builds and runs the host and returns the service its container holds. The
 * assertions compare that object with the shared instance and look at its readiness and texts.
 */
#include "services/localization/LocalizationServiceModule.h"

#include <gtest/gtest.h>

#include "LocalizationTestSupport.h"
#include "app/AppHost.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "services/localization/LocalizationServiceModuleExtensions.h"

using namespace Wendax::Localization;
using namespace Wendax::Localization::LocalizationServiceModuleExtensions;
using namespace LocalizationTests;

class LocalizationServiceModuleTest : public LocalizationTest {
protected:
    std::unique_ptr<Vornis::ApplicationHost::CommonAppHostBuilder> _builder = Vornis::AppHost::CreateDefault();

    // Binds the provider to its interface in the container, where a service whose configuration
    // has none can find it.
    void RegisterProvider() {
        Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<InMemoryLocalizationProvider>(
            _builder->ServiceContainer(), MakeProvider())
            .ExclusivelyBindTo<ILocalizationProvider>()
            .AsSingleton();
    }

    /// Builds and runs the host; returns its registered localization service.
    std::shared_ptr<ILocalizationService> RunHost() {
        auto host = _builder->Build();
        auto run = Vornis::AppHostExtensions::RunAsync(*host);
        // No frames are pumped here, so the run has to finish within the RunAsync call.
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        return Vornis::Ioc::ServiceProviderExtensions::GetService<ILocalizationService>(host->ServiceContainer());
    }
};

TEST_F(LocalizationServiceModuleTest, RegistersTheInstanceConfiguresAndRunsIt) {
    RegisterProvider();
    auto config = MakeConfig(nullptr);
    ILocalizationServiceConfig* configured = nullptr;
    AddLocalizationService(*_builder, config, [&](ILocalizationServiceConfig& c) {
        // Keeps the address, to show later that the action worked on the passed configuration
        // itself and not on a copy.
        configured = &c;
        c.SetCurrentCulture(&Culture("de-DE"));
    });
    // Adding the service only registers it; it becomes ready during the run.
    EXPECT_FALSE(Service().IsReady());

    const auto service = RunHost();
    EXPECT_EQ(configured, config.get());
    EXPECT_EQ(service, LocalizationService::SharedInstance());
    EXPECT_TRUE(Service().IsReady());
    EXPECT_TRUE(Service().IsEnabled());  // the provider came from the container
    EXPECT_EQ(Service().GetLocalizedString("hello"), "Hallo");
}

TEST_F(LocalizationServiceModuleTest, AnActionAloneGetsAFreshDefaultConfiguration) {
    bool sawDefaults = false;
    AddLocalizationService(*_builder, [&](ILocalizationServiceConfig& c) {
        // The defaults are read before the provider is set. The flag also stays false if the
        // action never runs.
        sawDefaults = c.AllowCultureFallback() && c.AllowKeyReturn() && c.CurrentCulture() == nullptr;
        c.SetLocalizationProvider(MakeProvider());
    });
    RunHost();
    EXPECT_TRUE(sawDefaults);
    EXPECT_TRUE(Service().IsEnabled());
}

TEST_F(LocalizationServiceModuleTest, TheFallbackStepsBackForARegisteredService) {
    int readyCalls = 0;
    // Subscribed before the run so that no signal is missed; a count of one shows that the service
    // was not started twice.
    auto ready = Service().Ready().Subscribe([&] { ++readyCalls; });
    // Added before the real registration, so the fallback cannot decide at this point and has to
    // give way later.
    AddLocalizationServiceFallback(*_builder);
    AddLocalizationService(*_builder, MakeConfig(MakeProvider()), nullptr);
    const auto service = RunHost();
    EXPECT_EQ(service, LocalizationService::SharedInstance());
    EXPECT_EQ(readyCalls, 1);
    EXPECT_TRUE(Service().IsEnabled());
}

TEST_F(LocalizationServiceModuleTest, TheFallbackAloneRunsWithDefaultsAndTheContainersProvider) {
    const struct {
        const char* name;
        bool provider;
    } cases[] = {{"with a provider", true}, {"without a provider", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case has already run a host, so the state is reset and a new builder
        // replaces the old one.
        Vornis::AppHost::ResetForTests();
        _builder = Vornis::AppHost::CreateDefault();
        if (c.provider) RegisterProvider();
        AddLocalizationServiceFallback(*_builder);
        const auto service = RunHost();
        ASSERT_NE(service, nullptr);
        EXPECT_TRUE(service->IsReady());
        // Being ready does not depend on a provider, but being enabled does. Without one the
        // lookup returns the key itself, hello, instead of the text Hello.
        EXPECT_EQ(service->IsEnabled(), c.provider);
        EXPECT_EQ(service->GetLocalizedString("hello"), c.provider ? "Hello" : "hello");
    }
}
