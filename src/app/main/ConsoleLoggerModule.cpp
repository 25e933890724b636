/*
 * Attaches two actions to the host builder, both in the CommonServices layer and under the same
 * service name. The configure action settles the configuration, builds the logger and binds it to
 * ILogger as a singleton. The run action resolves ILogger from the same container and logs one
 * line through it, so it needs the configure action to have run first.
 */
#include "app/main/ConsoleLoggerModule.h"

#include "app/AppHostExtensions.h"
#include "app/ioc/ServiceContainer.h"
#include "app/ioc/ServiceFluentDescriptorExtensions.h"
#include "app/ioc/ServiceProviderExtensions.h"
#include "framework/EngineConsoleLogger.h"
#include "framework/LoggerExtensions.h"

PLATFORM_TYPE_NAME(Wendax::Loggers::ILogger, "Wendax.Loggers.ILogger")
PLATFORM_TYPE_NAME(Wendax::Loggers::EngineConsoleLogger, "Wendax.Loggers.EngineConsoleLogger")

namespace Game {

constexpr const char* ServiceName = "ConsoleLogger";

ConsoleLoggerModule::ConsoleLoggerModule(std::shared_ptr<ConsoleLoggerConfiguration> configuration,
                                         std::function<void(ConsoleLoggerConfiguration&)> configure)
    : _configuration(std::move(configuration)), _configure(std::move(configure)) {}

void ConsoleLoggerModule::AttachToAppHostBuilder(Vornis::IAppHostBuilder& builder) {
    using namespace Vornis::AppHostActionExtensions;
    // Both actions capture a bare `this`, so the module must still exist when the host calls them.
    AddConfigureAction(builder, Vornis::AppHostLayer::CommonServices, ServiceName,
                       [this](Vornis::IAppHost& host) { Configure(host); }, "Game.ConsoleLoggerModule.Configure");
    AddRunAction(builder, Vornis::AppHostLayer::CommonServices, ServiceName,
                 [this](Vornis::IAppHost& host) { Run(host); }, "Game.ConsoleLoggerModule.Run");
}

void ConsoleLoggerModule::Configure(Vornis::IAppHost& host) {
    if (!_configuration) _configuration = std::make_shared<ConsoleLoggerConfiguration>();
    // The callback edits the configuration in place, so a caller that passed its own object sees
    // the changes. It must run before the logger is built: a Level set here is the one the
    // constructor receives on the next line.
    if (_configure) _configure(*_configuration);
    auto logger = std::make_shared<Wendax::Loggers::EngineConsoleLogger>(_configuration->Level);
    Vornis::Ioc::ServiceFluentDescriptorExtensions::CreateService<Wendax::Loggers::EngineConsoleLogger>(
        host.ServiceContainer(), logger)
        .ExclusivelyBindTo<Wendax::Loggers::ILogger>()
        .AsSingleton();
}

void ConsoleLoggerModule::Run(Vornis::IAppHost& host) {
    // Throws InvalidOperationException when nothing is bound to ILogger, so the dereference below
    // never meets null.
    auto logger = Vornis::Ioc::ServiceProviderExtensions::GetRequiredService<Wendax::Loggers::ILogger>(host.ServiceContainer());
    Wendax::Loggers::LoggerExtensions::LogInfo(*logger, "Console logger ready");
}

}  // namespace Game
