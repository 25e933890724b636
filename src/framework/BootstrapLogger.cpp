/*
 * Keeps one current start-up logger for the process and passes its events on to extensions. The
 * first request for the logger, normally a start-up stage, creates and starts it from the
 * provider's settings; later stages log to the same object. The base class drives the rest: its
 * Start, Log and Stop call the hooks overridden here, and each hook walks the extension list. The
 * shared state sits in one function-local struct, from which the stop hook drops the current
 * logger.
 */
#include "framework/BootstrapLogger.h"

#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"

namespace Wendax::Loggers {
namespace {

struct ProcessState {
    std::shared_ptr<BootstrapLogger> current;
    // Stays true when the mode was Disabled or the logger has stopped, so neither leads to a
    // second creation.
    bool creationAttempted = false;
    std::function<BootstrapLoggerSettings()> settingsProvider;
};

ProcessState& State() {
    static ProcessState state;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Framework,
                                                          [] { BootstrapLogger::ResetForTests(); });
    return state;
}

const char* StageLine(EngineStartupStage stage) {
    switch (stage) {
        case EngineStartupStage::SubsystemRegistration: return "Engine start-up: subsystem registration";
        case EngineStartupStage::AfterCodeModulesLoaded: return "Engine start-up: code modules loaded";
        case EngineStartupStage::BeforeSplashScreen: return "Engine start-up: before splash screen";
        case EngineStartupStage::BeforeSceneLoad: return "Engine start-up: before first scene load";
    }
    // Reached only by a value cast from outside the enum's range.
    return "Engine start-up: unknown stage";
}

/// Runs one extension call; its error is reported and goes no further.
template <class Call>
void Guarded(IBootstrapLoggerExtension& extension, const Call& call) {
    // Catching here keeps one extension's error from ending the loop in ForEachExtension or
    // reaching the code that logged.
    try {
        call(extension);
    } catch (...) {
        Platform::Console::LogError(Platform::FullText(std::current_exception()));
    }
}

}  // namespace

BootstrapLogger::BootstrapLogger(const BootstrapLoggerSettings& settings)
    : CommonBootstrapLogger(settings.LoggingMode(), true) {}

std::shared_ptr<BootstrapLogger> BootstrapLogger::GetInstanceOrNull() {
    auto& state = State();
    if (!state.creationAttempted) {
        // Set before the settings are read, so a nested call from the provider returns Current
        // instead of creating a second logger.
        state.creationAttempted = true;
        auto settings = state.settingsProvider ? state.settingsProvider() : BootstrapLoggerSettings();
        if (settings.LoggingMode() != BootstrapLoggingMode::Disabled) {
            auto logger = std::make_shared<BootstrapLogger>(settings);
            // Published before Start, so code reached from Start's hooks or console writes already
            // finds this logger as Current.
            state.current = logger;
            logger->Start();
        }
    }
    return state.current;
}

std::shared_ptr<BootstrapLogger> BootstrapLogger::Current() { return State().current; }

void BootstrapLogger::SetCurrent(std::shared_ptr<BootstrapLogger> logger) { State().current = std::move(logger); }

// Takes effect only if set before the first GetInstanceOrNull; after that the settings are not
// read again until ResetForTests.
void BootstrapLogger::SetSettingsProvider(std::function<BootstrapLoggerSettings()> provider) {
    State().settingsProvider = std::move(provider);
}

void BootstrapLogger::OnEngineStartupStage(EngineStartupStage stage) {
    if (auto logger = GetInstanceOrNull()) Vornis::BootstrapLoggerExtensions::Log(*logger, StageLine(stage));
}

// Drops the reference without calling Stop, so no summary is written and no extension is told.
void BootstrapLogger::ResetForTests() { State() = ProcessState(); }

void BootstrapLogger::AddExtension(std::shared_ptr<IBootstrapLoggerExtension> extension) {
    if (!extension) return;
    _extensions.push_back(extension);
    if (_started) Guarded(*extension, [](IBootstrapLoggerExtension& e) { e.LoggerStarted(); });
}

template <class Call>
void BootstrapLogger::ForEachExtension(const Call& call) {
    // A snapshot, so an extension added from a callback is neither skipped nor told twice.
    auto extensions = _extensions;
    for (auto& extension : extensions) Guarded(*extension, call);
}

void BootstrapLogger::LoggerStarted() {
    // Set before the walk: an extension added from one of these callbacks is missing from the
    // snapshot, but AddExtension then tells it directly, so it hears of the start once.
    _started = true;
    ForEachExtension([](IBootstrapLoggerExtension& e) { e.LoggerStarted(); });
}

void BootstrapLogger::LoggerStopped() {
    // Cleared first, so an extension added during the stop is not told that the logger started.
    _started = false;
    ForEachExtension([](IBootstrapLoggerExtension& e) { e.LoggerStopped(); });
    // Only this logger's own stop ends the process's logger. Current may be the last owner, so
    // it is released last and nothing of this logger is touched afterwards.
    auto& current = State().current;
    if (current.get() == this) current.reset();
}

void BootstrapLogger::MessageLogged(const std::string& message, int) {
    ForEachExtension([&](IBootstrapLoggerExtension& e) { e.MessageLogged(message); });
}

void BootstrapLogger::MessageReceived(const std::string& message, int logType, Platform::TimeSpan timestamp) {
    ForEachExtension([&](IBootstrapLoggerExtension& e) { e.MessageReceived(logType, timestamp, message); });
}

}  // namespace Wendax::Loggers
