#pragma once
// The process's one start-up logger, created from the settings at the engine's first start-up
// stage, and the extensions that observe it.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/BootstrapLoggerSettings.h"
#include "framework/CommonBootstrapLogger.h"
#include "framework/IBootstrapLoggerExtension.h"

namespace Wendax::Loggers {

/// The engine's earliest start-up stages, in the order the engine reaches them.
enum class EngineStartupStage : std::int32_t {
    SubsystemRegistration = 0,
    AfterCodeModulesLoaded = 1,
    BeforeSplashScreen = 2,
    BeforeSceneLoad = 3,
};

/// Forwards its events to extensions; an extension's error is written to the console as an error
/// and the next extension is still called. Stopping clears `Current`. Main thread only.
class BootstrapLogger : public Vornis::CommonBootstrapLogger {
public:
    /// Mode from the settings; stops itself when the host's run completes.
    explicit BootstrapLogger(const BootstrapLoggerSettings& settings);

    /// On the first call only, creates, starts and keeps as `Current` a logger when the settings'
    /// mode is not Disabled. Returns `Current` (null when disabled, and again after the stop).
    static std::shared_ptr<BootstrapLogger> GetInstanceOrNull();
    static std::shared_ptr<BootstrapLogger> Current();
    static void SetCurrent(std::shared_ptr<BootstrapLogger> logger);

    /// Where GetInstanceOrNull reads the settings; without a provider the defaults apply.
    static void SetSettingsProvider(std::function<BootstrapLoggerSettings()> provider);
    /// Called by the game's entry point at each of the engine's start-up stages: gets (on the
    /// first stage, creates) the logger and logs a line naming the stage.
    static void OnEngineStartupStage(EngineStartupStage stage);
    /// Forgets `Current`, the creation attempt and the settings provider.
    static void ResetForTests();

    /// A null extension is ignored. When already started, the extension is told at once.
    void AddExtension(std::shared_ptr<IBootstrapLoggerExtension> extension);

protected:
    void LoggerStarted() override;
    void LoggerStopped() override;
    void MessageLogged(const std::string& message, int logType) override;
    void MessageReceived(const std::string& message, int logType, Platform::TimeSpan timestamp) override;

private:
    template <class Call>
    void ForEachExtension(const Call& call);

    std::vector<std::shared_ptr<IBootstrapLoggerExtension>> _extensions;
    bool _started = false;
};

}  // namespace Wendax::Loggers
