// The game's configuration of cloud save, its start once the game layer is up, its sync and
// upload functions against the in-process server, and its switch-on after a level.
#include "backend/CloudSavesHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "BackendTestSupport.h"
#include "backend/client/BackendClientTestSupport.h"
#include "backend/cloudsave/QVXCloudSaveClient.h"
#include "state/GameSaveMetadata.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSaveServiceModule.h"
#include "backend/GalvoraServicesClientModule.h"
#include "framework/records/WenGameSettings.h"
#include "platform/storage/Resources.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"
#include "support/TempDataFolder.h"

namespace {

using Galvora::CloudSaveService;

class CloudSavesHelperTest : public BackendTests::BackendTest {
protected:
    /// A started service, the player's save and a hub whose cloud-save block is `cloudSettings`.
    void Arrange(const std::string& cloudSettings) {
        Platform::Resources::RegisterText("GameSettings", R"({"_backendSettings": {}, "_cloudSaveSettings": )" + cloudSettings + "}");
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        _host = RunHost([](Vornis::IAppHostBuilder& builder) {
            Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(
                builder, [](Galvora::GalvoraServicesClientConfig& config) {
                    config.ServerUrl = "http://127.0.0.1";
                    config.AppKey = "housemover";
                    config.StartupConnectionMode = Galvora::StartupConnectionMode::None;
                });
            Galvora::CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, Game::CloudSavesHelper::Configure);
        });
    }

    TestSupport::TempDataFolder _data;
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(CloudSavesHelperTest, RunTurnsAutomaticSynchronisationOnOnceTheServiceIsReady) {
    Arrange("{}");
    auto& service = CloudSaveService::Instance();
    EXPECT_TRUE(service.IsReady()) << "started by the module's run step";
    EXPECT_FALSE(service.AutosyncEnabled());
    Game::CloudSavesHelper::Run();
    EXPECT_TRUE(service.AutosyncEnabled());
}

TEST_F(CloudSavesHelperTest, AfterALevelCloudSavesSwitchOnOnlyForAnUntouchedRecordAtTheThreshold) {
    struct Case {
        const char* name;
        const char* settings;
        bool changedManually;
        bool activated;
        bool serviceOn;
        int level;
        bool tries;
    };
    const Case cases[] = {
        {"threshold reached", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", false, false, false, 3, true},
        {"beyond the threshold", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", false, false, false, 7, true},
        {"below the threshold", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", false, false, false, 2, false},
        {"a negative threshold never", R"({"_isEnabled": true, "_autoLoginAfterLevel": -1})", false, false, false, 50, false},
        {"the feature is off", R"({"_isEnabled": false, "_autoLoginAfterLevel": 3})", false, false, false, 5, false},
        {"the player chose", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", true, false, false, 5, false},
        {"already activated", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", false, true, false, 5, false},
        {"the service is on", R"({"_isEnabled": true, "_autoLoginAfterLevel": 3})", false, false, true, 5, false},
        {"the default threshold is 10", R"({"_isEnabled": true})", false, false, false, 9, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        CloudSaveService::ResetForTests();
        Wendax::WenGameSettings<>::ResetForTests();
        Arrange(c.settings);
        auto* save = Game::GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
        save->IsCloudSaveChangedManually = c.changedManually;
        save->IsCloudSaveActivated = c.activated;
        CloudSaveService::Instance().SetEnabled(c.serviceOn);
        EXPECT_EQ(Game::CloudSavesHelper::TryEnableAfterLevelCompleted(c.level), c.tries);
    }
}

// The game's two functions through the service, against the in-process server.
class CloudSavesHelperServerTest : public BackendClientTests::BackendClientTest {
protected:
    void SetUp() override {
        Platform::Resources::RegisterText("GameSettings", R"({"_backendSettings": {}, "_cloudSaveSettings": {"_isEnabled": true}})");
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        auto config = std::make_shared<Galvora::GalvoraServicesClientConfig>();
        static_cast<Galvora::BackendClientConfig&>(*config) = *ServerConfig(Galvora::StartupConnectionMode::None);
        config->AppKey = "housemover";
        services = RunServicesClient(config);
        ASSERT_NE(nullptr, services);
        LogIn();
        Galvora::CloudSaveServiceConfig service;
        Game::CloudSavesHelper::Configure(service);
        CloudSaveService::Instance().Run(services, service);
    }
    Galvora::SyncGameSaveResult SyncNow() {
        auto syncing = CloudSaveService::Instance().SyncGameSaveAsync();
        return Result(syncing);
    }

    std::shared_ptr<Galvora::GalvoraServicesClient> services;
};

TEST_F(CloudSavesHelperServerTest, TheFirstSyncFindsNoCloudSaveAndUploadsTheRecordWhichLaterSyncsKeep) {
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    save->LevelNumber = 4;
    ASSERT_TRUE(CloudSaveService::Instance().Enabled()) << "a new record awaits its first sync";
    EXPECT_EQ(Galvora::SyncGameSaveResult::NoData, SyncNow());

    auto& cloud = *CloudSaveService::Instance().Client();
    auto reading = cloud.GetCloudSaveHeaderAsync<Game::GameSaveMetadata>(1);
    auto header = Result(reading);
    ASSERT_NE(nullptr, header) << "uploaded right after the sync";
    ASSERT_TRUE(header->Metadata());
    EXPECT_EQ(4, header->Metadata()->Level);
    EXPECT_EQ(save->CloudSaveInstanceId(), header->Metadata()->CloudSaveInstanceId);
    EXPECT_NE(0, save->CloudSaveTime.ToUnixTimeSeconds());
    EXPECT_EQ(header->Metadata()->CloudSaveTime.ToUnixTimeSeconds(), save->CloudSaveTime.ToUnixTimeSeconds())
        << "the record keeps its upload's time";
    auto downloading = cloud.DownloadCloudSaveAsync<Game::GameSaveData>(1);
    Await(downloading);
    ASSERT_TRUE(downloading.IsCompletedSuccessfully());
    const auto& stored = downloading.Result();
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(4, stored->LevelNumber);

    EXPECT_EQ(Galvora::SyncGameSaveResult::KeepLocalSave, SyncNow());
}

}  // namespace
