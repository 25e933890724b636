// The game's clock set-up against the local server's "/runtime" and SNTP responder.
#include <gtest/gtest.h>

#include "ClockTestSupport.h"
#include "app/AppHost.h"
#include "platform/core/Clock.h"
#include "platform/storage/PlayerPrefs.h"
#include "server/LocalServer.h"
#include "services/time/DateTimeService.h"
#include "services/time/DateTimeServiceHelper.h"
#include "services/time/GalvoraDateTimeProvider.h"
#include "services/time/NtpDateTimeProvider.h"
#include "services/time/TimeManager.h"
#include "support/HangGuard.h"

namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Wendax::Timing::DateTimeService;
using Wendax::Timing::NtpDateTimeProvider;

class NetworkClockTest : public ClockTests::ClockTest {
protected:
    void SetUp() override {
        ClockTest::SetUp();
        server.Start();
        server.Clock().Set(Server::ServerClock::TimePoint(std::chrono::milliseconds(ServerTime.ToUnixTimeMilliseconds())));
        Wendax::Timing::GalvoraDateTimeProvider::SetServerUrl(server.BaseUrl());
        Wendax::Timing::NtpSettings settings;
        settings.GoogleNtpServer = settings.MicrosoftNtpServer = "127.0.0.1";
        settings.Port = static_cast<std::uint16_t>(server.SntpPort());
        // The responder answers: a busy machine may be slow to, which must not count as silence.
        settings.ReceiveTimeout = TimeSpan::FromSeconds(static_cast<double>(TestSupport::HangGuard.count()));
        NtpDateTimeProvider::SetSettings(settings);
    }
    /// A responder that never answers, waited for only briefly.
    void SilenceSntp() {
        server.SetSntpFault({Server::FaultMode::Error});
        auto settings = NtpDateTimeProvider::Settings();
        settings.ReceiveTimeout = TimeSpan::FromMilliseconds(100);
        NtpDateTimeProvider::SetSettings(settings);
    }
    void TearDown() override {
        server.Stop();
        ClockTest::TearDown();
    }
    /// The game's start-up of the clock; frames of the default step until the host has run.
    /// Synchronisations are counted from the first, which may end before the host's run does.
    void StartGame() {
        auto run = StartHost([this](Wendax::Timing::DateTimeServiceConfig& config) {
            Wendax::DateTimeServiceHelper::Configure(config);
            config.SyncCompleted.SubscribeForever([this](bool) { ++completed; });
        });
        for (int frame = 0; frame < 100 && !run.IsCompleted(); ++frame) RunFrames(1);
        ASSERT_TRUE(run.IsCompletedSuccessfully()) << Platform::FullText(run.Error());
    }
    Wendax::Timing::IDateTimeService& Clock() { return *DateTimeService::Instance(); }
    /// Zero-length frames until the clock has finished `count` synchronisations in all. Counted
    /// from the start, not from the call: a synchronisation may end while frames of time run.
    bool WaitForSyncs(int count) {
        return PumpUntil([&] { return completed >= count; });
    }
    std::size_t RuntimeRequests() { return server.Journal().EntriesFor("/runtime").size(); }

    const DateTime ServerTime = DateTime(2030, 6, 1, 12, 0, 0, Platform::DateTimeKind::Utc);
    Server::LocalServer server{{.port = 0, .dataDir = {}, .sntpPort = 0}};
    int completed = 0;
};

TEST_F(NetworkClockTest, DeviceClockOffByMoreThanAMinuteIsCorrected) {
    struct Case {
        int deviceBehindSeconds;
        bool corrected;
    };
    for (const auto& c : {Case{59, false}, Case{61, true}}) {
        SCOPED_TRACE(c.deviceBehindSeconds);
        Vornis::AppHost::ResetForTests();
        Platform::Clock::SetDeviceUtcTicks((ServerTime - TimeSpan::FromSeconds(c.deviceBehindSeconds)).Ticks());
        auto run = StartHost(&Wendax::DateTimeServiceHelper::Configure);
        ASSERT_TRUE(PumpUntil([&] { return run.IsCompleted(); }));
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(Clock().IsSynchronized());
        EXPECT_EQ(c.corrected ? ServerTime : DeviceNow(), Clock().UtcNow());
        EXPECT_EQ(std::to_string(Clock().UtcNow().ToUnixTimeSeconds()), Platform::PlayerPrefs::GetString("UTS"));
    }
}

TEST_F(NetworkClockTest, FailingPublisherEndpointFallsBackToSntp) {
    server.SetRuntimeFault({Server::FaultMode::Error});
    Platform::Clock::SetDeviceUtcTicks((ServerTime - TimeSpan::FromHours(2)).Ticks());
    auto run = StartHost(&Wendax::DateTimeServiceHelper::Configure);
    ASSERT_TRUE(PumpUntil([&] { return run.IsCompleted() && Clock().IsSynchronized(); }));
    EXPECT_EQ(ServerTime, Clock().UtcNow());
    ASSERT_EQ(1u, RuntimeRequests());
    EXPECT_EQ(500, server.Journal().EntriesFor("/runtime").front().Status);
}

TEST_F(NetworkClockTest, SlowPublisherEndpointDoesNotHoldStartUp) {
    server.SetRuntimeFault({Server::FaultMode::Delay, std::chrono::milliseconds(60000)});
    auto run = StartHost(&Wendax::DateTimeServiceHelper::Configure);
    Loop().RunFor(200);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_FALSE(Clock().IsSynchronized());
    Loop().RunFor(2800);
    EXPECT_FALSE(Clock().IsSynchronized());
    // Past the request's 3 s the SNTP server is asked.
    Loop().RunFor(50);
    EXPECT_TRUE(PumpUntil([&] { return Clock().IsSynchronized(); }));
}

TEST_F(NetworkClockTest, WithBothProvidersDownTheGameStartsAndRetries) {
    server.SetRuntimeFault({Server::FaultMode::Error});
    SilenceSntp();
    StartGame();
    EXPECT_TRUE(Clock().IsReady());
    ASSERT_TRUE(WaitForSyncs(1));
    EXPECT_FALSE(Clock().IsSynchronized());
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("UTS"));
    EXPECT_EQ(1u, RuntimeRequests());

    Loop().RunFor(5000);
    ASSERT_TRUE(WaitForSyncs(2));
    EXPECT_EQ(2u, RuntimeRequests());
    EXPECT_FALSE(Clock().IsSynchronized());

    server.SetRuntimeFault({});
    Loop().RunFor(5000);
    ASSERT_TRUE(WaitForSyncs(3));
    EXPECT_TRUE(Clock().IsSynchronized());
    EXPECT_TRUE(Platform::PlayerPrefs::HasKey("UTS"));
}

}  // namespace
