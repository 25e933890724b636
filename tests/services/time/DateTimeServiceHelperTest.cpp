/*
 * Tests how the game sets up its clock and what follows from a verified time. Configure fills the
 * service configuration and attaches listeners; on a verified time these move the game clock,
 * store its seconds under "UTS" and re-sync the timed controllers. The recording controllers share
 * one trace, so a test can compare the order of the calls as well as the number of passes. The
 * fixture starts a real host with that configuration but swaps in a scripted provider, so no
 * network is needed.
 */
#include "services/time/DateTimeServiceHelper.h"

#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "framework/EngineConsoleLogger.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/ZentrikLogger.h"
#include "services/time/DateTimeService.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "services/time/TimeManager.h"

namespace {

using ClockTests::Answer;
using ClockTests::FakeProvider;
using Platform::DateTime;
using Platform::TimeSpan;
using Wendax::DateTimeServiceHelper;
using Wendax::TimeManager;
using Wendax::Timing::DateTimeServiceConfig;

/// Controllers that write "<name>:<interrupt>" to a shared trace when re-synced.
class RecordingControllers : public Wendax::ITimedControllers {
public:
    struct Controller : Wendax::ITimedController {
        Controller(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
        void Sync(bool interrupt) override { trace->push_back(name + ":" + (interrupt ? "true" : "false")); }
        std::string name;
        std::vector<std::string>* trace;
    };
    // A null handler stands for one controller that is missing while the others exist.
    Wendax::ITimedController* StoreOffersHandler() override { return storeOffers ? &_storeOffers : nullptr; }
    Wendax::ITimedController* GameEventsController() override { return &_gameEvents; }
    Wendax::ITimedController* RecyclingController() override { return &_recycling; }
    Wendax::ITimedController* HouseOffersController() override { return &_houseOffers; }

    std::vector<std::string> trace;
    bool storeOffers = true;

private:
    // All four get the address of the same vector, which is what makes the order across
    // controllers visible.
    Controller _storeOffers{"store", &trace}, _gameEvents{"events", &trace}, _recycling{"recycling", &trace},
        _houseOffers{"houses", &trace};
};

TEST(DateTimeServiceHelper, ConfiguresThePublisherEndpointFirstThenTwoNtpServers) {
    DateTimeServiceConfig config;
    // Starting from false shows that Configure itself switches the service on.
    config.Enabled = false;
    DateTimeServiceHelper::Configure(config);
    EXPECT_TRUE(config.Enabled);
    EXPECT_EQ(TimeSpan::FromMilliseconds(200), config.SyncOnStartTimeout);
    ASSERT_EQ(3u, config.Providers.size());
    EXPECT_NE(nullptr, dynamic_cast<Wendax::Timing::GalvoraDateTimeProvider*>(config.Providers[0].get()));
    auto* google = dynamic_cast<Wendax::Timing::NtpDateTimeProvider*>(config.Providers[1].get());
    auto* microsoft = dynamic_cast<Wendax::Timing::NtpDateTimeProvider*>(config.Providers[2].get());
    // Both pointers are dereferenced next, so a provider of the wrong type has to end the test
    // here.
    ASSERT_TRUE(google && microsoft);
    EXPECT_EQ(Wendax::Timing::NtpDateTimeProvider::GoogleNtpServer(), google->Server());
    EXPECT_EQ(Wendax::Timing::NtpDateTimeProvider::MicrosoftNtpServer(), microsoft->Server());
    ASSERT_EQ(2u, config.Loggers.size());
    auto* console = dynamic_cast<Wendax::Loggers::EngineConsoleLogger*>(config.Loggers[0].get());
    ASSERT_NE(nullptr, console);
    EXPECT_EQ(Wendax::Loggers::LogLevel::Error, console->Threshold());
    auto* sdk = dynamic_cast<ZentrikSdk::ZentrikLogger*>(config.Loggers[1].get());
    ASSERT_NE(nullptr, sdk);
    EXPECT_EQ("date_time_service", sdk->EventName);
    // One listener sits on each of the two events, so a synchronisation that raises both runs the
    // set-up twice.
    EXPECT_EQ(1u, config.SyncStateChanged.ListenerCount());
    EXPECT_EQ(1u, config.DateTimeChanged.ListenerCount());
}

class GameClockSetUpTest : public ClockTests::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        // The getter is asked at the time of each sync, not at registration, so a test can flip
        // gameManagerExists after the clock has started.
        DateTimeServiceHelper::SetTimedControllers([this] { return gameManagerExists ? &controllers : nullptr; });
    }
    void TearDown() override {
        // The getter captures this fixture, while the registration is static and would otherwise
        // outlast it.
        DateTimeServiceHelper::SetTimedControllers({});
        ClockTest::TearDown();
    }
    /// The game's configuration with the fake provider in place of the network ones.
    void StartGameClock() {
        // Configure has to run before the providers are replaced: the assignment drops its network
        // providers but keeps its listeners, loggers and start timeout.
        auto run = StartHost([this](DateTimeServiceConfig& c) {
            DateTimeServiceHelper::Configure(c);
            c.Providers = {provider};
        });
        // The frame limit turns a start-up that does not end into a failed assertion instead of an
        // endless loop.
        for (int frame = 0; frame < 100 && !run.IsCompleted(); ++frame) RunFrames(1);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    }
    static std::string SavedSeconds(DateTime time) { return std::to_string(time.ToUnixTimeSeconds()); }

    std::shared_ptr<FakeProvider> provider = std::make_shared<FakeProvider>(std::vector<Answer>{Answer::AtSeconds(600)});
    RecordingControllers controllers;
    bool gameManagerExists = true;
    // One full pass, with the interrupt flag set for each controller.
    const std::vector<std::string> allInOrder{"store:true", "events:true", "recycling:true", "houses:true"};
};

TEST_F(GameClockSetUpTest, VerifiedTimeMovesTheGameClockThenTheControllersInOrder) {
    StartGameClock();
    auto trusted = DeviceNow() + TimeSpan::FromSeconds(600);
    EXPECT_EQ(SavedSeconds(trusted), Platform::PlayerPrefs::GetString("UTS"));
    // The stored value has whole seconds, so the expected time is cut to seconds in the same way
    // before the comparison.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(trusted.ToUnixTimeSeconds()), TimeManager::UtcNow());
    // The first synchronisation both verifies and finds a deviation.
    std::vector<std::string> twice = allInOrder;
    // Two passes of four controllers give eight entries, one whole pass after the other.
    twice.insert(twice.end(), allInOrder.begin(), allInOrder.end());
    EXPECT_EQ(twice, controllers.trace);
}

TEST_F(GameClockSetUpTest, ControllersNotCreatedYetAreSkipped) {
    gameManagerExists = false;
    StartGameClock();
    // Missing controllers stop only the last step: the game clock is still moved and saved.
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey("UTS"));
    EXPECT_TRUE(controllers.trace.empty());

    gameManagerExists = true;
    controllers.storeOffers = false;
    // With the store handler null, the remaining three are still synced in their usual order.
    DateTimeServiceHelper::SyncDependentServices(true);
    EXPECT_EQ((std::vector<std::string>{"events:true", "recycling:true", "houses:true"}), controllers.trace);
}

TEST_F(GameClockSetUpTest, PauseLeavesTheGameClockAndControllersAlone) {
    StartGameClock();
    controllers.trace.clear();
    // With the key removed, any write caused by the pause would show as the key coming back.
    Platform::PlayerPrefs::DeleteKey("UTS");
    Loop().SetApplicationPaused(true);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("UTS"));
    EXPECT_TRUE(controllers.trace.empty());
}

TEST_F(GameClockSetUpTest, ResumeRunsTheSetUpOnceMoreOrTwiceWhenTheDeviationChanged) {
    struct Case {
        double resumedOffset;
        int passes;
    };
    // Resuming at 600 seconds changes only the verified state, which gives one pass. Resuming at
    // 900 also moves the deviation from 600 to 900, so DateTimeChanged adds a second pass.
    for (const auto& c : {Case{600, 1}, Case{900, 2}}) {
        SCOPED_TRACE(c.resumedOffset);
        // The first answer serves the start and the second the resume.
        provider->SetScript({Answer::AtSeconds(600), Answer::AtSeconds(c.resumedOffset)});
        // Each case builds a new host, so the one from the previous case has to be reset first.
        Vornis::AppHost::ResetForTests();
        StartGameClock();
        Loop().SetApplicationPaused(true);
        // Cleared after the pause, so the trace holds just what the resume causes.
        controllers.trace.clear();
        Loop().SetApplicationPaused(false);
        std::vector<std::string> expected;
        for (int i = 0; i < c.passes; ++i) expected.insert(expected.end(), allInOrder.begin(), allInOrder.end());
        EXPECT_EQ(expected, controllers.trace);
    }
}

TEST_F(GameClockSetUpTest, GameClockRunsOnRealTimeFromTheTrustedTime) {
    StartGameClock();
    auto start = TimeManager::UtcNow();
    // The loop counts in milliseconds: 90000 is the 90 seconds expected below.
    Loop().RunFor(90000);
    EXPECT_EQ(start + TimeSpan::FromSeconds(90), TimeManager::UtcNow());

    // Only a verified clock moves the game clock.
    auto saved = Platform::PlayerPrefs::GetString("UTS");
    // Pausing drops the verified state, so the explicit SynchronizeTime call must leave the stored
    // value as it was.
    Loop().SetApplicationPaused(true);
    TimeManager::SynchronizeTime();
    EXPECT_EQ(saved, Platform::PlayerPrefs::GetString("UTS"));

    // The trusted time survives a restart.
    Platform::PlayerPrefs::Reload();
    // After the reset the manager has to take its time from the stored value, and it reads exactly
    // that second.
    TimeManager::ResetForTests();
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(std::stoll(saved)), TimeManager::UtcNow());
}

}  // namespace
