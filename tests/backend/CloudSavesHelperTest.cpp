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
#include "server/SocialEndpoint.h"
#include "state/Currency.h"
#include "backend/BackendClientHelper.h"
#include "backend/CloudSaveGameLinks.h"
#include "backend/client/BackendClient.h"
#include "platform/core/CrashReporter.h"
#include "services/localization/LocalizationService.h"
#include "framework/records/BuildInfo.h"
#include "platform/core/Errors.h"
#include "platform/data/DateTime.h"
#include "platform/device/ApplicationInfo.h"
#include "platform/device/Network.h"
#include "platform/storage/FileSystem.h"

namespace {

using Galvora::CloudSaveService;
using Galvora::SyncGameSaveResult;

/// The game layer as a test sees it: what was shown, and a tear-down and rebuild that may fail.
class RecordingGameLayer final : public Game::ICloudSaveGameLayer {
public:
    // The count stays after a hide, so a splash that was shown and taken down again (splashShown
    // 1, splashVisible false) can be told from one that never appeared.
    Platform::Task<void> ShowSplashAsync(float, float) override {
        ++splashShown;
        splashVisible = true;
        // The co_return makes this body a coroutine; without one it would be a plain function that
        // runs off its end without returning a task.
        co_return;
    }
    Platform::Task<void> HideSplashAsync(float, float) override {
        splashVisible = false;
        co_return;
    }
    // The token is ignored, so a cancelled sync does not change what is recorded here. built stays
    // false until an InitGameAsync succeeds.
    Platform::Task<void> DeinitGameAsync(Platform::CancellationToken) override {
        ++deinits;
        built = false;
        co_return;
    }
    Platform::Task<void> InitGameAsync(Platform::CancellationToken) override {
        ++inits;
        // Recorded ahead of the failure check, so a build that throws leaves its level too: a
        // failed build on a level 12 record and a second one on level 3 give {12, 3}. A missing
        // record is noted as -1.
        levelAtInit.push_back(Game::GameSaveData::Instance() ? Game::GameSaveData::Instance()->LevelNumber : -1);
        // A budget of failures: with initFailures at 1 the first call throws and the next one
        // succeeds, which lets a test break the build on the cloud save yet allow the rebuild on
        // the old record.
        if (initFailures > 0) {
            --initFailures;
            throw Platform::InvalidOperationException("the level scene is missing");
        }
        // Reached on success only; after a throw the layer still counts as torn down.
        built = true;
        co_return;
    }
    bool IsGameLayerBuilt() const override { return built; }
    // The second text and the duration are dropped, so tests compare hints by their message alone.
    void ShowHint(const std::string& message, const std::string&, float) override { hints.push_back(message); }
    void ShowCloudSaveAlert(const std::string& version) override { alerts.push_back(version); }
    // Returns at once without an answer and keeps the callback, so the sync stays waiting until
    // the test calls choose: true takes the cloud save, false keeps the local one, nullopt means
    // the screen gave no choice. A non-empty choose is also the sign that the screen was opened.
    std::shared_ptr<Game::ISaveSelection> ShowSaveSelection(const Game::CloudSaveSummary& local, const Game::CloudSaveSummary& cloud,
                                                            std::function<void(std::optional<bool>)> chosen) override {
        shownLocal = local;
        shownCloud = cloud;
        choose = std::move(chosen);
        auto selection = std::make_shared<Selection>();
        // Shared with the caller, so a test can still read the cancelled flag once the sync has
        // let go of its own pointer.
        lastSelection = selection;
        return selection;
    }

    struct Selection final : Game::ISaveSelection {
        // Closing the screen does not call choose; a cancelled sync has to end through its token
        // and not through an answer from here.
        void Cancel() override { cancelled = true; }
        bool cancelled = false;
    };

    int splashShown = 0;
    bool splashVisible = false;
    int deinits = 0;
    int inits = 0;
    int initFailures = 0;
    // Starts true because a sync meets a game that is already running.
    bool built = true;
    std::vector<int> levelAtInit;
    std::vector<std::string> hints;
    std::vector<std::string> alerts;
    std::optional<Game::CloudSaveSummary> shownLocal;
    std::optional<Game::CloudSaveSummary> shownCloud;
    std::function<void(std::optional<bool>)> choose;
    std::shared_ptr<Selection> lastSelection;
};

// Runs the service inside a host with a client that opens no connection at startup, for the parts
// of the helper that need no server.
class CloudSavesHelperTest : public BackendTests::BackendTest {
protected:
    /// A started service, the player's save and a hub whose cloud-save block is `cloudSettings`.
    void Arrange(const std::string& cloudSettings) {
        // The argument is pasted into the JSON as it stands, so it must be a complete JSON object;
        // "{}" leaves its fields at their defaults. The settings and the save provider are in
        // place before the host starts, so its configure and run steps can already use them.
        Platform::Resources::RegisterText("GameSettings", R"({"_backendSettings": {}, "_cloudSaveSettings": )" + cloudSettings + "}");
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        _host = RunHost([](Vornis::IAppHostBuilder& builder) {
            Galvora::GalvoraServicesClientModuleExtensions::AddGalvoraServicesClient(
                builder, [](Galvora::GalvoraServicesClientConfig& config) {
                    config.ServerUrl = "http://127.0.0.1";
                    config.AppKey = "housemover";
                    // With None the run step makes the client ready but leaves the connection
                    // closed, so the address above needs no listener.
                    config.StartupConnectionMode = Galvora::StartupConnectionMode::None;
                });
            Galvora::CloudSaveServiceModuleExtensions::AddCloudSaveService(builder, Game::CloudSavesHelper::Configure);
        });
    }

    TestSupport::TempDataFolder _data;
    // Declared after _data and therefore destroyed before it: the host goes first, while its data
    // folder still exists.
    std::shared_ptr<Vornis::IAppHost> _host;
};

TEST_F(CloudSavesHelperTest, RunTurnsAutomaticSynchronisationOnOnceTheServiceIsReady) {
    Arrange("{}");
    auto& service = CloudSaveService::Instance();
    EXPECT_TRUE(service.IsReady()) << "started by the module's run step";
    EXPECT_FALSE(service.AutosyncEnabled());
    // The flag is checked on both sides of this call, which shows that the switch comes from Run
    // and not from the module's run step.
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
        // The expected return value: whether a switch-on was begun, not whether it succeeded.
        // Being offline, the rows that begin one are refused as well.
        bool tries;
    };
    // The first row meets every condition, and the refused rows with a threshold of 3 each break
    // one of them. The negative threshold needs its own rule: level 50 is above -1, so a plain
    // comparison would let it through. In the last row the field is left out and level 9 is still
    // refused.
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
    // Offline, so a switch-on that starts ends at once, refused, leaving the record as it was.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Host, service and settings are shared by the whole process. Without these resets a row
        // could run with the settings or the switch of the row before it.
        Vornis::AppHost::ResetForTests();
        CloudSaveService::ResetForTests();
        Wendax::WenGameSettings<>::ResetForTests();
        Arrange(c.settings);
        auto* save = Game::GameSaveData::Instance();
        ASSERT_NE(save, nullptr);
        save->IsCloudSaveChangedManually = c.changedManually;
        save->IsCloudSaveActivated = c.activated;
        // Arrange has already started the service, before the two flags above were changed, so its
        // switch is set by hand to the state the row asks for.
        CloudSaveService::Instance().SetEnabled(c.serviceOn);
        EXPECT_EQ(Game::CloudSavesHelper::TryEnableAfterLevelCompleted(c.level), c.tries);
        // Gives an attempt that was begun the frames it needs to be refused, so the checks below
        // see its outcome and not a state in between.
        RunFrames(2);
        EXPECT_EQ(c.activated, save->IsCloudSaveActivated) << "refused offline";
        EXPECT_EQ(c.serviceOn, CloudSaveService::Instance().Enabled());
    }
    // Reachability is global too; left as it is, later tests would start offline.
    Platform::Network::Reset();
}

// Same line of saves: the cloud save wins only when its time, less the delta, falls in a later
// whole minute than the record's last upload; another line always asks.
TEST_F(CloudSavesHelperTest, TheSelectionScreenIsForAnotherLineOrALaterMinute) {
    struct Case {
        const char* name;
        // Seconds, passed on as _syncDeltaSeconds.
        int delta;
        const char* cloudTime;
        bool otherLine;
        bool shows;
    };
    // The record's last upload is at 10:00:30. A cloud time of 10:00:59 is in the same minute and
    // does not ask, while 10:01:00 is 30 seconds later and does. With a delta of 120, 10:02:29
    // becomes 10:00:29, still the same minute, and 10:03:00 becomes 10:01:00, the next one. The
    // last row is two hours older and asks all the same, because its line differs.
    const Case cases[] = {
        {"same minute", 0, "2026-03-01T10:00:59Z", false, false},
        {"next minute", 0, "2026-03-01T10:01:00Z", false, true},
        {"earlier minute", 0, "2026-03-01T09:59:00Z", false, false},
        {"within the delta", 120, "2026-03-01T10:02:29Z", false, false},
        {"beyond the delta", 120, "2026-03-01T10:03:00Z", false, true},
        {"another line, even older", 0, "2026-03-01T08:00:00Z", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vornis::AppHost::ResetForTests();
        CloudSaveService::ResetForTests();
        Wendax::WenGameSettings<>::ResetForTests();
        Arrange(R"({"_isEnabled": true, "_syncDeltaSeconds": )" + std::to_string(c.delta) + "}");
        auto& save = *Game::GameSaveData::Instance();
        // Set in the middle of a minute, so that a row can be later than the record and yet fall
        // in its minute.
        save.CloudSaveTime = Platform::DateTime::ParseIso("2026-03-01T10:00:30Z");
        Game::GameSaveMetadata cloud;
        // Two saves belong to the same line when their instance ids are equal, so the ordinary
        // rows borrow the record's own id.
        cloud.CloudSaveInstanceId = c.otherLine ? "another-install" : save.CloudSaveInstanceId();
        cloud.CloudSaveTime = Platform::DateTime::ParseIso(c.cloudTime);
        EXPECT_EQ(c.shows, Game::CloudSavesHelper::ShouldShowSaveSelectionScreen(save, cloud));
    }
}

TEST_F(CloudSavesHelperTest, ACloudSaveOfANewerVersionOpensTheAlertAndIsRefused) {
    struct Case {
        const char* version;
        bool passes;
    };
    const Case cases[] = {{"", true},          {"v1.2.3", true},    {"1.2.3.999", true}, {"v1.2", true},
                          {"v1.1.9.9", true},  {"v9.0.0.0", false}, {"1.3", false},      {"v1.2.4", false}};
    Platform::ApplicationInfo::SetVersion("1.2.3");
    // Reset after the version is set, so that build information taken earlier in the process
    // cannot stand in for 1.2.3.
    Wendax::BuildInfo::ResetForTests();
    Arrange(R"({"_isEnabled": true})");
    RecordingGameLayer layer;
    // The links are given the address of a local object, so they must be cleared before this test
    // returns.
    Game::CloudSaveGameLinks::SetGameLayer(&layer);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        // One layer serves all rows; an alert left from a refused row would fail the next passing
        // one.
        layer.alerts.clear();
        EXPECT_EQ(c.passes, Game::CloudSavesHelper::CheckGameVersion(c.version));
        if (c.passes)
            EXPECT_TRUE(layer.alerts.empty());
        else
            EXPECT_EQ(std::vector<std::string>{std::string(c.version).substr(c.version[0] == 'v' ? 1 : 0)}, layer.alerts);
    }
    // Text that is no version at all is an exception and not a refusal, so a caller has to be
    // ready for both.
    EXPECT_THROW(Game::CloudSavesHelper::CheckGameVersion("vNext"), Platform::FormatException);
    Game::CloudSaveGameLinks::SetGameLayer(nullptr);
}

// The game's two functions through the service, against the in-process server.
class CloudSavesHelperServerTest : public BackendClientTests::BackendClientTest {
protected:
    // Starts the service by hand with the test's own client, where the other fixture leaves that
    // to the module's run step. The order counts: settings and save provider first, then a
    // signed-in client, then the service that is given this client, and last the game layer.
    void SetUp() override {
        Platform::Resources::RegisterText("GameSettings", R"({"_backendSettings": {}, "_cloudSaveSettings": {"_isEnabled": true}})");
        Wendax::WenGameSettings<>::SetAssetType<Game::GameSettings>();
        Wendax::WenGameSaveData::SetDataProvider(Game::GameSaveData::CreateDataProvider());
        auto config = std::make_shared<Galvora::GalvoraServicesClientConfig>();
        // Assigns only the base part of the configuration, which carries the server's settings;
        // fields of the derived type keep their defaults. The application key is set afterwards,
        // so this copy cannot overwrite it.
        static_cast<Galvora::BackendClientConfig&>(*config) = *ServerConfig(Galvora::StartupConnectionMode::None);
        config->AppKey = "housemover";
        services = RunServicesClient(config);
        ASSERT_NE(nullptr, services);
        LogIn();
        Galvora::CloudSaveServiceConfig service;
        Game::CloudSavesHelper::Configure(service);
        CloudSaveService::Instance().Run(services, service);
        Game::CloudSaveGameLinks::SetGameLayer(&layer);
    }
    // The links point at a member of this fixture, so they are cleared here, while that member is
    // still alive.
    void TearDown() override { Game::CloudSaveGameLinks::SetGameLayer(nullptr); }
    // For syncs that end without the player. One that opens the selection screen waits for
    // layer.choose, which nobody calls here; SyncUntilAsked is for those.
    Galvora::SyncGameSaveResult SyncNow() {
        auto syncing = CloudSaveService::Instance().SyncGameSaveAsync();
        return Result(syncing);
    }
    /// A save of another install, a line of saves of its own, in slot 1; its instance id.
    std::string UploadCloudSave(int level, const std::string& version) {
        // A fresh record brings an instance id of its own, unlike that of the player's record.
        // That makes the upload another line of saves, so a sync asks about it whatever its time.
        Game::GameSaveData record;
        record.LevelNumber = level;
        record.SetCurrency(Game::Currency::Bucks, 4200, "test");
        Game::GameSaveMetadata metadata;
        // Id, level and money repeat what the record holds, so the header and the downloaded
        // record tell the same story.
        metadata.CloudSaveInstanceId = record.CloudSaveInstanceId();
        metadata.GameVersion = version;
        metadata.Level = level;
        metadata.Money = 4200;
        // The time is set in the metadata alone. A test that later finds it on the applied record
        // thereby shows that it was carried over from the header.
        metadata.CloudSaveTime = Platform::DateTime::ParseIso("2026-03-01T10:00:00Z");
        // Goes straight to the client, so neither the game's upload function nor the player's
        // record takes part in preparing the slot.
        auto uploading = CloudSaveService::Instance().Client()->UploadCloudSaveAsync(1, Galvora::CloudSaveValue::Of(record),
                                                                                      Galvora::CloudSaveValue::Of(metadata));
        Rethrow(uploading);
        return metadata.CloudSaveInstanceId;
    }
    /// The instance id of the header in slot 1, empty without one.
    std::string CloudInstanceId() {
        auto reading = CloudSaveService::Instance().Client()->GetCloudSaveHeaderAsync<Game::GameSaveMetadata>(1);
        auto header = Result(reading);
        return header && header->Metadata() ? header->Metadata()->CloudSaveInstanceId : std::string();
    }
    /// The record the save file holds now.
    int StoredLevel() {
        // A provider of its own reads the file again, so the answer does not come from the live
        // record in memory. Callers poll it, which allows for a write that lands some frames
        // later; -1 means there was no data.
        auto provider = Game::GameSaveData::CreateDataProvider();
        provider->LoadOrCreate();
        return provider->Data() ? provider->Data()->LevelNumber : -1;
    }
    /// A sync started, run until it waits for the player's choice.
    Platform::Task<SyncGameSaveResult> SyncUntilAsked(Platform::CancellationToken token = {}) {
        auto syncing = CloudSaveService::Instance().SyncGameSaveAsync(token);
        // Waits for the screen or for the end of the sync, so one that finishes without asking
        // does not hang the pump; callers must therefore check layer.choose themselves. The
        // callback must be empty beforehand, since one left from an earlier sync would end this
        // wait at once.
        EXPECT_TRUE(PumpUntil([&] { return layer.choose || syncing.IsCompleted(); }));
        return syncing;
    }

    RecordingGameLayer layer;
    std::shared_ptr<Galvora::GalvoraServicesClient> services;
};

TEST_F(CloudSavesHelperServerTest, AHeaderWithoutMetadataOrOfANewerVersionIsInvalid) {
    Platform::ApplicationInfo::SetVersion("1.2.3");
    Wendax::BuildInfo::ResetForTests();
    Game::GameSaveData record;
    // The record is there but its metadata is null, so nothing tells its line or its version. The
    // sync calls that invalid without a version alert.
    auto uploading = CloudSaveService::Instance().Client()->UploadCloudSaveAsync(1, Galvora::CloudSaveValue::Of(record), nullptr);
    Rethrow(uploading);
    EXPECT_EQ(SyncGameSaveResult::InvalidData, SyncNow());
    EXPECT_TRUE(layer.alerts.empty());

    // Replaces the save in slot 1. It is another install's save and would normally open the
    // selection screen, so the empty choose below shows that the version is checked before the
    // player is asked.
    UploadCloudSave(30, "v9.0.0.0");
    EXPECT_EQ(SyncGameSaveResult::InvalidData, SyncNow());
    EXPECT_EQ(std::vector<std::string>{"9.0.0.0"}, layer.alerts);
    EXPECT_FALSE(layer.choose) << "no choice for a save this build cannot read";
}

TEST_F(CloudSavesHelperServerTest, KeepingTheLocalSaveUploadsItOverTheOtherInstallsSave) {
    auto& save = *Game::GameSaveData::Instance();
    save.LevelNumber = 9;
    // An old version, so that the version check lets this save through to the selection screen.
    UploadCloudSave(12, "v0.1");
    auto syncing = SyncUntilAsked();
    ASSERT_TRUE(layer.choose) << "another install's save asks the player";
    EXPECT_EQ(12, layer.shownCloud->Level);
    EXPECT_EQ(4200, layer.shownCloud->Money);
    EXPECT_TRUE(layer.shownCloud->IsCloud);
    EXPECT_EQ(9, layer.shownLocal->Level);
    EXPECT_FALSE(layer.shownLocal->IsCloud);
    // False keeps the local save. Slot 1 held the other install's id until now, and the sync is
    // expected to put this record's id there.
    layer.choose(false);
    EXPECT_EQ(SyncGameSaveResult::ApplyLocalSave, Result(syncing));
    EXPECT_EQ(save.CloudSaveInstanceId(), CloudInstanceId()) << "the local save is uploaded after the choice";
    // The record in play did not change, so there is no reason to tear the game down.
    EXPECT_EQ(0, layer.deinits);
}

TEST_F(CloudSavesHelperServerTest, TakingTheCloudSaveRebuildsTheGameOnIt) {
    Game::GameSaveData::Instance()->LevelNumber = 3;
    const auto cloudLine = UploadCloudSave(12, "v0.1");
    auto syncing = SyncUntilAsked();
    ASSERT_TRUE(layer.choose);
    layer.choose(true);
    EXPECT_EQ(SyncGameSaveResult::ApplyCloudSave, Result(syncing));
    // Looked up again after the sync, since applying a cloud save may put another record object in
    // place of the old one.
    auto& applied = *Game::GameSaveData::Instance();
    EXPECT_EQ(12, applied.LevelNumber);
    EXPECT_EQ(4200, applied.GetBucks());
    EXPECT_TRUE(applied.IsCloudSaveActivated);
    EXPECT_FALSE(applied.IsCloudSaveFirstSyncRequired);
    EXPECT_EQ(cloudLine, applied.CloudSaveInstanceId()) << "the line of the cloud save goes on";
    EXPECT_EQ(Platform::DateTime::ParseIso("2026-03-01T10:00:00Z").Ticks(), applied.CloudSaveTime.Ticks());
    EXPECT_EQ(1, layer.deinits);
    // A level of 12 at this point means the cloud record was already in place when the layer was
    // built; the single entry means it was built once.
    EXPECT_EQ(std::vector<int>{12}, layer.levelAtInit) << "built again on the cloud save";
    EXPECT_EQ(1, layer.splashShown);
    EXPECT_FALSE(layer.splashVisible);
    EXPECT_TRUE(PumpUntil([&] { return StoredLevel() == 12; })) << "written to the save file at once";
}

TEST_F(CloudSavesHelperServerTest, ACloudSaveThatCannotBeDownloadedLeavesTheGameAsItWas) {
    struct Case {
        const char* name;
        Platform::NetworkReachability network;
        const char* hint;
    };
    // Offline last: the connection closes with the network.
    const Case cases[] = {{"online", Platform::NetworkReachability::ReachableViaLocalAreaNetwork, "Failed to download save"},
                          {"offline", Platform::NetworkReachability::NotReachable, "No internet connection"}};
    auto& save = *Game::GameSaveData::Instance();
    save.LevelNumber = 3;
    UploadCloudSave(12, "v0.1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        layer.hints.clear();
        // Drops the callback of the row before, which would otherwise pass for a newly opened
        // screen.
        layer.choose = {};
        auto syncing = SyncUntilAsked();
        ASSERT_TRUE(layer.choose) << (syncing.IsFaulted() ? Platform::ErrorMessage(syncing.Error()) : "");
        // Armed once the screen is up, so the failing read is the download and not the header read
        // that led to the question.
        LocalServer().Social().FailNextStorage(Server::StorageOperation::Read);
        Platform::Network::SetInternetReachability(c.network);
        layer.choose(true);
        EXPECT_EQ(SyncGameSaveResult::Failed, Result(syncing));
        Platform::Network::Reset();
        EXPECT_EQ(std::vector<std::string>{c.hint}, layer.hints);
        // Compares addresses: the very same record object must still be in use, not an equal copy.
        EXPECT_EQ(&save, Game::GameSaveData::Instance());
        EXPECT_EQ(3, save.LevelNumber);
        // The download comes before the tear-down, so a failed one costs the player nothing but a
        // hint.
        EXPECT_EQ(0, layer.deinits);
        EXPECT_FALSE(layer.splashVisible);
    }
}

// A failure once the game layer is gone gives the old record back, in memory and on disk, with
// the game built on it, and then fails the sync with the original error.
TEST_F(CloudSavesHelperServerTest, AFailedRebuildAfterTheTearDownRestoresTheOldRecordAndTheGame) {
    auto& save = *Game::GameSaveData::Instance();
    save.LevelNumber = 3;
    // A copy of the id, because the record it comes from may be replaced during the sync.
    const auto instanceId = save.CloudSaveInstanceId();
    UploadCloudSave(12, "v0.1");
    // One failure only: the build on the cloud save throws, and the one on the restored record
    // goes through.
    layer.initFailures = 1;
    auto syncing = SyncUntilAsked();
    ASSERT_TRUE(layer.choose);
    layer.choose(true);
    // Await lets the sync end and leaves its error in the task, where the next lines can read it.
    Await(syncing);
    ASSERT_TRUE(syncing.IsFaulted());
    EXPECT_EQ("the level scene is missing", Platform::ErrorMessage(syncing.Error()));
    auto* current = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(3, current->LevelNumber);
    EXPECT_EQ(instanceId, current->CloudSaveInstanceId());
    EXPECT_EQ((std::vector<int>{12, 3}), layer.levelAtInit) << "rebuilt on the old record";
    EXPECT_TRUE(layer.built);
    EXPECT_FALSE(layer.splashVisible);
    // The player gets a general message, while the sync's task keeps the exact error of the failed
    // build.
    EXPECT_EQ(std::vector<std::string>{"Something went wrong"}, layer.hints);
    EXPECT_TRUE(PumpUntil([&] { return StoredLevel() == 3; })) << "the file holds the old record again";
}

TEST_F(CloudSavesHelperServerTest, ACancelledWaitClosesTheScreenAndAMissingScreenFailsTheSync) {
    Game::GameSaveData::Instance()->LevelNumber = 3;
    UploadCloudSave(12, "v0.1");
    Platform::CancellationTokenSource disconnect;
    auto syncing = SyncUntilAsked(disconnect.Token());
    ASSERT_TRUE(layer.choose);
    // Kept before the cancellation, so the screen that belonged to this sync is the one examined
    // afterwards.
    auto selection = layer.lastSelection;
    // The player never answers here; the token alone has to end the wait.
    disconnect.Cancel();
    Await(syncing);
    EXPECT_FALSE(syncing.IsCompletedSuccessfully());
    EXPECT_TRUE(selection->cancelled) << "a reconnect opens its own screen";

    // Clears the cancelled sync's callback, so that the next wait is for a new screen.
    layer.choose = {};
    auto again = SyncUntilAsked();
    ASSERT_TRUE(layer.choose);
    layer.choose(std::nullopt);
    Await(again);
    EXPECT_TRUE(again.IsFaulted()) << "a screen that could not be shown is no choice";
    EXPECT_EQ(3, Game::GameSaveData::Instance()->LevelNumber);
    EXPECT_EQ(0, layer.deinits);
}

// The first sync of a record without a cloud save: early in the game cloud saving switches off
// and nothing is sent; past the threshold the local save is uploaded.
TEST_F(CloudSavesHelperServerTest, AFirstSyncWithoutCloudSaveSwitchesOffUpToTheThreshold) {
    struct Case {
        int level;
        bool uploaded;
    };
    // The limit is inclusive: level 10 still switches cloud saving off, and level 11 is the first
    // to upload. The refused row has to come first, because it expects an empty slot and the
    // second row leaves a save there.
    for (const auto& c : {Case{10, false}, Case{11, true}}) {
        SCOPED_TRACE(c.level);
        // SetUp has already started a service. It is replaced so that the new one starts with the
        // flags set below.
        CloudSaveService::ResetForTests();
        auto& save = *Game::GameSaveData::Instance();
        save.LevelNumber = c.level;
        save.IsCloudSaveFirstSyncRequired = true;
        save.IsCloudSaveActivated = false;
        Galvora::CloudSaveServiceConfig config;
        Game::CloudSavesHelper::Configure(config);
        CloudSaveService::Instance().Run(services, config);
        bool synced = false;
        // Subscribed before Run starts the synchronisation, so its completion cannot be missed.
        auto watch = CloudSaveService::Instance().SyncGameSaveCompleted().Subscribe([&](SyncGameSaveResult) { synced = true; });
        Game::CloudSavesHelper::Run();
        ASSERT_TRUE(PumpUntil([&] { return synced; }));
        EXPECT_FALSE(save.IsCloudSaveFirstSyncRequired);
        EXPECT_EQ(c.uploaded, CloudSaveService::Instance().Enabled());
        EXPECT_EQ(c.uploaded ? save.CloudSaveInstanceId() : std::string(), CloudInstanceId());
        EXPECT_FALSE(save.IsCloudSaveActivated);
    }
}

TEST_F(CloudSavesHelperServerTest, SwitchingOnSignsInAndSwitchingOffKeepsTheSession) {
    auto& save = *Game::GameSaveData::Instance();
    save.IsCloudSaveFirstSyncRequired = true;
    // Offline first: a refused switch-on must leave the record's flags alone, so that the same
    // record can serve for the successful one below.
    Platform::Network::SetInternetReachability(Platform::NetworkReachability::NotReachable);
    auto refused = Game::CloudSavesHelper::EnableCloudSavesAsync(Game::CloudSaveEnableTrigger::Manual, {});
    EXPECT_FALSE(Result(refused));
    EXPECT_TRUE(save.IsCloudSaveFirstSyncRequired) << "nothing changes offline";
    EXPECT_FALSE(save.IsCloudSaveChangedManually);
    Platform::Network::Reset();

    auto enabling = Game::CloudSavesHelper::EnableCloudSavesAsync(Game::CloudSaveEnableTrigger::AfterLevel, {});
    EXPECT_TRUE(Result(enabling));
    EXPECT_TRUE(save.IsCloudSaveActivated);
    EXPECT_FALSE(save.IsCloudSaveFirstSyncRequired);
    EXPECT_FALSE(save.IsCloudSaveChangedManually) << "an automatic switch-on is not the player's";
    EXPECT_TRUE(CloudSaveService::Instance().Enabled());

    auto disabling = Game::CloudSavesHelper::DisableCloudSavesAsync(Game::CloudSaveEnableTrigger::Manual, {});
    Rethrow(disabling);
    EXPECT_FALSE(save.IsCloudSaveActivated);
    // Set by the Manual trigger, as opposed to AfterLevel above. With this flag on,
    // TryEnableAfterLevelCompleted declines, so a player who switched off is not switched on again
    // by a finished level.
    EXPECT_TRUE(save.IsCloudSaveChangedManually);
    EXPECT_FALSE(CloudSaveService::Instance().Enabled());
    EXPECT_TRUE(services->Account()) << "the backend stays signed in";
}

TEST_F(CloudSavesHelperServerTest, TheFirstSyncFindsNoCloudSaveAndUploadsTheRecordWhichLaterSyncsKeep) {
    auto* save = Game::GameSaveData::Instance();
    ASSERT_NE(nullptr, save);
    save->LevelNumber = 4;
    ASSERT_TRUE(CloudSaveService::Instance().Enabled()) << "a new record awaits its first sync";
    // The result tells what the sync found, an empty slot; the upload that follows does not change
    // it.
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
    // The header carries metadata only, so the record itself is downloaded to see that it was
    // stored with its level.
    auto downloading = cloud.DownloadCloudSaveAsync<Game::GameSaveData>(1);
    Await(downloading);
    ASSERT_TRUE(downloading.IsCompletedSuccessfully());
    const auto& stored = downloading.Result();
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ(4, stored->LevelNumber);

    // Now the slot holds the same line with the same upload time, so there is nothing to choose.
    // Had the record not taken over that time, its own upload could look like a later save.
    EXPECT_EQ(Galvora::SyncGameSaveResult::KeepLocalSave, SyncNow());
}

// The account change log and the account's language, with a signed-in account.
TEST_F(CloudSavesHelperServerTest, TheAccountIsLoggedByItsIdAndFollowsTheLanguage) {
    auto* client = Galvora::BackendClient::Instance();
    ASSERT_NE(nullptr, client);
    const auto account = client->Account();
    ASSERT_NE(nullptr, account);
    Game::BackendClientHelper::LogAccountChanged(account);
    // The two fallbacks differ on purpose: a missing user id and a missing crash report entry
    // would give "?" and "", and so could not pass as equal.
    EXPECT_EQ(account->UserId().value_or("?"), Platform::CrashReporter::UserMetadata("backend_token").value_or(""));
    EXPECT_EQ(account->UserId(), Game::BackendClientHelper::UserId());
    Game::BackendClientHelper::LogAccountChanged(nullptr);
    EXPECT_EQ("none", Platform::CrashReporter::UserMetadata("backend_token").value_or("")) << "after a reset";

    account->SetLocale("xx");
    Game::BackendClientHelper::UpdateAccountData();
    EXPECT_EQ(Wendax::Localization::LocalizationService::Instance().CurrentCulture().TwoLetterISOLanguageName(), account->Locale());
}

}  // namespace
