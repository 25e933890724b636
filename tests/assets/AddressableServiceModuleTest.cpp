#include "assets/AddressableServiceModule.h"

#include <gtest/gtest.h>

#include "AssetsTestSupport.h"
#include "app/AppHostAction.h"
#include "app/AppHostExtensions.h"
#include "app/CommonAppHostBuilder.h"
#include "app/ioc/IServiceContainer.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "assets/AddressableHelper.h"
#include "assets/AddressableService.h"
#include "assets/DownloadOperation.h"
#include "assets/DownloadOperationsFactory.h"
#include "platform/core/Errors.h"

namespace {

using namespace Wendax::Assets;

/// A real builder that also keeps the steps it is given.
class StepKeepingBuilder : public Vornis::ApplicationHost::CommonAppHostBuilder {
public:
    IAppHostBuilder& AddConfigureAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        configureActions.push_back(action);
        return CommonAppHostBuilder::AddConfigureAction(std::move(action));
    }
    IAppHostBuilder& AddRunAction(std::shared_ptr<Vornis::IAppHostAction> action) override {
        runActions.push_back(action);
        return CommonAppHostBuilder::AddRunAction(std::move(action));
    }
    std::vector<std::shared_ptr<Vornis::IAppHostAction>> configureActions;
    std::vector<std::shared_ptr<Vornis::IAppHostAction>> runActions;
};

/// Plain operations over the test's store, counting what it makes.
class CountingFactory : public DownloadOperationsFactory {
public:
    using DownloadOperationsFactory::DownloadOperationsFactory;
    std::shared_ptr<IOperation> CreateDownloadOperation(const AssetKey& key, const std::string& tag,
                                                        std::shared_ptr<IOperationProgress> progress) override {
        ++made;
        return DownloadOperationsFactory::CreateDownloadOperation(key, tag, std::move(progress));
    }
    using DownloadOperationsFactory::CreateDownloadOperation;
    int made = 0;
};

class AddressableServiceModuleTest : public AssetsTests::AssetsTest {
protected:
    std::shared_ptr<IAddressableService> ServiceOf(Vornis::IAppHost& host) {
        return Vornis::Ioc::ServiceProviderExtensions::GetService<IAddressableService>(host.ServiceContainer());
    }
    void Run(Vornis::IAppHost& host) {
        auto run = Vornis::AppHostExtensions::RunAsync(host);
        Drive(run);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << (run.Error() ? Platform::FullText(run.Error()) : "still running");
    }
};

TEST_F(AddressableServiceModuleTest, AddsASynchronousConfigureAndAnAsynchronousRunStep) {
    StepKeepingBuilder builder;
    auto& returned = AddressableServiceModuleExtensions::AddAddressableService(builder, {});

    EXPECT_EQ(&builder, &returned);
    ASSERT_EQ(1u, builder.configureActions.size());
    ASSERT_EQ(1u, builder.runActions.size());
    for (const auto& step : {builder.configureActions[0], builder.runActions[0]}) {
        EXPECT_EQ("AddressableService", step->ServiceName());
        EXPECT_EQ(Vornis::AppHostLayer::CommonServices, step->Layer());
        EXPECT_EQ(Vornis::AppHostQueue::Main, step->Queue());
    }
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostAction>(builder.configureActions[0]));
    EXPECT_NE(nullptr, std::dynamic_pointer_cast<Vornis::AppHostActionAsync>(builder.runActions[0]));
}

TEST_F(AddressableServiceModuleTest, TheServiceIsRegisteredAtConfigureAndReadyAfterItsRunStep) {
    auto factory = std::make_shared<CountingFactory>(_store);
    bool registeredAtConfigure = false;
    bool readyAtConfigure = true;
    StepKeepingBuilder builder;
    AddressableServiceModuleExtensions::AddAddressableService(
        builder, [&](AddressableServiceConfig& config) { config.OperationsFactory = factory; });
    Vornis::AppHostActionExtensions::AddConfigureAction(builder, "Probe", [&](Vornis::IAppHost& host) {
        auto service = ServiceOf(host);
        registeredAtConfigure = service != nullptr;
        readyAtConfigure = service && service->IsReady();
    });
    auto host = builder.Build();
    Run(*host);

    EXPECT_TRUE(registeredAtConfigure);
    EXPECT_FALSE(readyAtConfigure);
    auto service = ServiceOf(*host);
    ASSERT_NE(nullptr, service);
    EXPECT_TRUE(service->IsReady());

    _store->Add("room", 10);
    auto download = service->DownloadAsync(AssetKey("room"), "tag", nullptr, {});
    Drive(download);
    ASSERT_TRUE(download.IsCompletedSuccessfully()) << Platform::FullText(download.Error());
    EXPECT_EQ(1, factory->made) << "downloads go through the configured factory";
    EXPECT_EQ(OperationStatus::Succeeded, download.Result()->Status());
}

TEST_F(AddressableServiceModuleTest, DownloadsBeforeTheRunStepAreRefused) {
    AddressableService service({});
    auto download = service.DownloadAsync(AssetKey("room"), "tag", nullptr, {});
    ASSERT_TRUE(download.IsFaulted());
    EXPECT_THROW(download.Result(), Platform::InvalidOperationException);
}

TEST_F(AddressableServiceModuleTest, TheGameConfigurationInstallsPlainDownloadsOverTheContentCatalogue) {
    AddressableServiceConfig config;
    Game::AddressableHelper::Configure(config);
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<DownloadOperationsFactory>(config.OperationsFactory));

    AssetStore::Main()->Add("intro", 5);
    auto operation = config.OperationsFactory->CreateDownloadOperation(std::string("intro"), "t", nullptr);
    ASSERT_NE(nullptr, std::dynamic_pointer_cast<DownloadOperation>(operation));
    auto run = operation->RunAsync({});
    Drive(run);
    EXPECT_EQ(OperationStatus::Succeeded, operation->Status());
    EXPECT_TRUE(AssetStore::Main()->IsCached("intro"));
}

}  // namespace
