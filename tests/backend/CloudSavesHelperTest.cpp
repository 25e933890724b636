// The game's start of cloud save once the game layer is up, and its switch-on after a level.
#include "backend/CloudSavesHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "BackendTestSupport.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSaveServiceModule.h"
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
        Platform::Resources::RegisterText("GameSettings", R"({"_cloudSaveSettings": )" + cloudSettings + "}");
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        _host = RunHost([](Vornis::IAppHostBuilder& builder) {
            Galvora::CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, {});
        });
    }

    TestSupport::TempDataFolder _data;
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(CloudSavesHelperTest, RunTurnsAutomaticSynchronisationOnOnceTheServiceIsReady) {
    Game::CloudSavesHelper::Run();  // no service: nothing to do
    Arrange("{}");
    auto* service = CloudSaveService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_TRUE(service->IsReady()) << "started by the module's run step";
    EXPECT_FALSE(service->IsAutoSyncEnabled());
    Game::CloudSavesHelper::Run();
    EXPECT_TRUE(service->IsAutoSyncEnabled());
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
        Wendax::WenGameSettings<>::ResetForTests();
        Arrange(c.settings);
        auto* save = Game::GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
        save->IsCloudSaveChangedManually = c.changedManually;
        save->IsCloudSaveActivated = c.activated;
        CloudSaveService::Instance()->SetEnabled(c.serviceOn);
        EXPECT_EQ(Game::CloudSavesHelper::TryEnableAfterLevelCompleted(c.level), c.tries);
    }
}

}  // namespace
