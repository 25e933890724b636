/*
 * Keeps an optional configuration and an optional callback from construction until the host's
 * configure action, where the two settle the log level.
 */
#pragma once
// Registers the engine-console logger as the application's ILogger service.
#include <functional>
#include <memory>

#include "app/IAppHost.h"
#include "framework/ILogger.h"
#include "framework/LogLevel.h"

namespace Game {

struct ConsoleLoggerConfiguration {
    Wendax::Loggers::LogLevel Level = Wendax::Loggers::LogLevel::Information;
};

class ConsoleLoggerModule : public Vornis::IAppHostModule {
public:
    // Both arguments may be left out: a null configuration is replaced by a default one (Level
    // Information) in Configure, and an empty callback is skipped.
    explicit ConsoleLoggerModule(std::shared_ptr<ConsoleLoggerConfiguration> configuration = {},
                                 std::function<void(ConsoleLoggerConfiguration&)> configure = {});
    void AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) override;
    std::string TypeFullName() const override { return "Game.ConsoleLoggerModule"; }

private:
    void Configure(Vornis::IAppHost& host);
    void Run(Vornis::IAppHost& host);

    // Shared with the caller when one was passed in; otherwise null until Configure runs.
    std::shared_ptr<ConsoleLoggerConfiguration> _configuration;
    std::function<void(ConsoleLoggerConfiguration&)> _configure;
};

}  // namespace Game
