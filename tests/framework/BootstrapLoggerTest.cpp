#include "framework/BootstrapLogger.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "support/ProcessReset.h"

using Platform::TimeSpan;
using namespace Wendax::Loggers;

namespace {

/// Records every event as one readable line.
class RecordingExtension : public IBootstrapLoggerExtension {
public:
    void LoggerStarted() override { Events.push_back("started"); }
    void LoggerStopped() override { Events.push_back("stopped"); }
    void MessageReceived(int logType, TimeSpan timestamp, const std::string& message) override {
        Events.push_back("received " + std::to_string(logType) + " " + timestamp.ToString() + " " + message);
    }
    void MessageLogged(const std::string& message) override { Events.push_back("logged " + message); }
    std::vector<std::string> Events;
};

class ThrowingExtension : public IBootstrapLoggerExtension {
public:
    void LoggerStarted() override { Fail(); }
    void LoggerStopped() override { Fail(); }
    void MessageReceived(int, TimeSpan, const std::string&) override { Fail(); }
    void MessageLogged(const std::string&) override { Fail(); }
    int Calls = 0;

private:
    void Fail() {
        ++Calls;
        throw Platform::InvalidOperationException("extension broke");
    }
};

BootstrapLoggerSettings WithMode(BootstrapLoggingMode mode) {
    BootstrapLoggerSettings settings;
    settings.SetReleaseLoggingMode(mode);
    return settings;
}

// The provider below holds on to the fixture: the process reset in TearDown drops it first.
class BootstrapLoggerTest : public TestSupport::ProcessTest {
protected:
    void SetUp() override {
        Platform::Clock::UseManualTime();
        Platform::Console::SetPrinting(false);
    }
    /// Installs a settings provider that counts its calls.
    void ProvideSettings(BootstrapLoggerSettings settings) {
        BootstrapLogger::SetSettingsProvider([this, settings] {
            ++_settingsReads;
            return settings;
        });
    }

    Platform::ConsoleCapture _console;
    int _settingsReads = 0;
};

const std::string ExtensionError = "System.InvalidOperationException: extension broke";

}  // namespace

TEST(BootstrapLoggerSettings, BuildKindChoosesTheMode) {
    BootstrapLoggerSettings settings;
    EXPECT_EQ(settings.LoggingMode(), BootstrapLoggingMode::Summary);
    settings.SetEditorLoggingMode(BootstrapLoggingMode::Disabled);
    settings.SetDevLoggingMode(BootstrapLoggingMode::InPlace);
    settings.SetReleaseLoggingMode(BootstrapLoggingMode::Summary | BootstrapLoggingMode::InPlace);
    EXPECT_EQ(settings.LoggingMode(), BootstrapLoggingMode::Summary | BootstrapLoggingMode::InPlace);
    settings.SetDevelopmentBuild(true);
    EXPECT_EQ(settings.LoggingMode(), BootstrapLoggingMode::InPlace);
    EXPECT_EQ(BootstrapLogger(settings).LoggingMode(), BootstrapLoggingMode::InPlace);
    EXPECT_TRUE(BootstrapLogger(settings).EnableAutostop());
}

TEST_F(BootstrapLoggerTest, FirstCallCreatesAndStartsTheLoggerOnce) {
    ProvideSettings(WithMode(BootstrapLoggingMode::InPlace));
    auto logger = BootstrapLogger::GetInstanceOrNull();
    ASSERT_NE(logger, nullptr);
    EXPECT_TRUE(logger->IsRunning());
    EXPECT_EQ(logger->LoggingMode(), BootstrapLoggingMode::InPlace);
    EXPECT_EQ(BootstrapLogger::Current(), logger);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), logger);
    EXPECT_EQ(_settingsReads, 1);
    EXPECT_EQ(_console.Count("App started"), 1u);
}

TEST_F(BootstrapLoggerTest, DisabledModeCreatesNoLogger) {
    ProvideSettings(WithMode(BootstrapLoggingMode::Disabled));
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
    BootstrapLogger::OnEngineStartupStage(EngineStartupStage::BeforeSceneLoad);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
    EXPECT_EQ(_settingsReads, 1);
    EXPECT_TRUE(_console.Entries().empty());
}

TEST_F(BootstrapLoggerTest, WithoutSettingsTheSummaryModeApplies) {
    auto logger = BootstrapLogger::GetInstanceOrNull();
    ASSERT_NE(logger, nullptr);
    EXPECT_EQ(logger->LoggingMode(), BootstrapLoggingMode::Summary);
}

TEST_F(BootstrapLoggerTest, StartupStagesAreLoggedAndTheStopEndsTheProcessLogger) {
    const EngineStartupStage stages[] = {EngineStartupStage::SubsystemRegistration,
                                         EngineStartupStage::AfterCodeModulesLoaded,
                                         EngineStartupStage::BeforeSplashScreen, EngineStartupStage::BeforeSceneLoad};
    for (auto stage : stages) {
        BootstrapLogger::OnEngineStartupStage(stage);
        Platform::Clock::Advance(TimeSpan::FromMilliseconds(250));
    }
    auto logger = BootstrapLogger::Current();
    ASSERT_NE(logger, nullptr);
    logger->Stop(true, nullptr);
    EXPECT_EQ(BootstrapLogger::Current(), nullptr);
    // Stopped for good: later stages neither create a logger nor log.
    BootstrapLogger::OnEngineStartupStage(EngineStartupStage::BeforeSceneLoad);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
    EXPECT_EQ(_console.Messages(), (std::vector<std::string>{
                                       "BootstrapLogger\n"
                                       "[INF | 00:00:00]: App started\n"
                                       "[INF | 00:00:00]: Log started\n"
                                       "[INF | 00:00:00]: Engine start-up: subsystem registration\n"
                                       "[INF | 00:00:00.2500000]: Engine start-up: code modules loaded\n"
                                       "[INF | 00:00:00.5000000]: Engine start-up: before splash screen\n"
                                       "[INF | 00:00:00.7500000]: Engine start-up: before first scene load\n"
                                       "[INF | 00:00:01]: Done\n",
                                   }));
}

TEST_F(BootstrapLoggerTest, StopIsSafeWhenCurrentIsTheLastOwner) {
    BootstrapLogger* logger = BootstrapLogger::GetInstanceOrNull().get();
    auto extension = std::make_shared<RecordingExtension>();
    logger->AddExtension(extension);
    logger->Stop(true, nullptr);  // frees the logger: Current held the only reference
    EXPECT_EQ(BootstrapLogger::Current(), nullptr);
    EXPECT_EQ(extension->Events.back(), "stopped");
}

TEST_F(BootstrapLoggerTest, StoppingAnotherLoggerKeepsCurrent) {
    auto current = BootstrapLogger::GetInstanceOrNull();
    BootstrapLogger other(WithMode(BootstrapLoggingMode::Summary));
    other.Start();
    other.Stop(true, nullptr);
    EXPECT_EQ(BootstrapLogger::Current(), current);
    BootstrapLogger::SetCurrent(nullptr);
    EXPECT_EQ(BootstrapLogger::GetInstanceOrNull(), nullptr);
}

TEST_F(BootstrapLoggerTest, ExtensionsSeeEveryEventInOrder) {
    BootstrapLogger logger(WithMode(BootstrapLoggingMode::InPlace));
    auto extension = std::make_shared<RecordingExtension>();
    logger.AddExtension(extension);
    EXPECT_TRUE(extension->Events.empty());
    logger.Start();
    Platform::Clock::Advance(TimeSpan::FromSeconds(1.5));
    logger.Log(2, "x");
    logger.Stop(true, nullptr);
    const std::string p = "logged BootstrapLogger: ";
    EXPECT_EQ(extension->Events, (std::vector<std::string>{
                                     "received 3 00:00:00 App started",
                                     p + "[INF | 00:00:00]: App started",
                                     "received 3 00:00:00 Log started",
                                     p + "[INF | 00:00:00]: Log started",
                                     "started",
                                     "received 2 00:00:01.5000000 x",
                                     p + "[WRN | 00:00:01.5000000]: x",
                                     "received 3 00:00:01.5000000 Done",
                                     p + "[INF | 00:00:01.5000000]: Done",
                                     "logged BootstrapLogger\n",
                                     "stopped",
                                 }));
}

TEST_F(BootstrapLoggerTest, ExtensionAddedAfterTheStartIsToldAtOnce) {
    BootstrapLogger logger(WithMode(BootstrapLoggingMode::Summary));
    logger.Start();
    auto late = std::make_shared<RecordingExtension>();
    logger.AddExtension(late);
    logger.AddExtension(nullptr);
    EXPECT_EQ(late->Events, (std::vector<std::string>{"started"}));
    logger.Stop(true, nullptr);
    auto afterStop = std::make_shared<RecordingExtension>();
    logger.AddExtension(afterStop);
    EXPECT_TRUE(afterStop->Events.empty());
}

TEST_F(BootstrapLoggerTest, AFailingExtensionIsReportedAndTheOthersStillCalled) {
    BootstrapLogger logger(WithMode(BootstrapLoggingMode::Summary));
    auto throwing = std::make_shared<ThrowingExtension>();
    auto recording = std::make_shared<RecordingExtension>();
    logger.AddExtension(throwing);
    logger.AddExtension(recording);
    EXPECT_NO_THROW(logger.Start());
    EXPECT_NO_THROW(logger.Log(3, "x"));
    EXPECT_NO_THROW(logger.AddExtension(throwing));  // told LoggerStarted at once, and fails
    EXPECT_NO_THROW(logger.Stop(true, nullptr));
    EXPECT_EQ(recording->Events.size(), 7u);  // 4 received, started, logged summary, stopped
    EXPECT_EQ(recording->Events.back(), "stopped");
    // Before the second add: two opening lines, started, "x"; the add itself; then "Done", the
    // summary and the stop, once per entry of the list.
    EXPECT_EQ(throwing->Calls, 4 + 1 + 2 * 3);
    EXPECT_EQ(_console.Count(ExtensionError), static_cast<std::size_t>(throwing->Calls));
    for (auto& entry : _console.Entries())
        if (entry.Message == ExtensionError) {
            EXPECT_EQ(entry.Type, Platform::LogType::Error);
        }
}
