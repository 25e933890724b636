#include "backend/GalvoraServicesClient.h"

#include <string>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"

namespace Galvora {

GalvoraServicesClient::GalvoraServicesClient(GalvoraServicesClientConfig config) : _config(std::move(config)) {}

GalvoraServicesClient* GalvoraServicesClient::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<GalvoraServicesClient>::Instance();
}

Platform::Task<void> GalvoraServicesClient::RunAsync(Platform::CancellationToken) {
    _isReady = true;
    if (auto logger = Wendax::Loggers::LoggerUtils::GetLoggerWrapper(_config.Loggers, false)) {
        logger->Log(Wendax::Loggers::LogLevel::Information,
                    "Galvora services client configured. Startup connection mode = " +
                        std::to_string(static_cast<int>(_config.StartupConnectionMode)) + ".");
    }
    return Platform::CompletedTask();
}

}  // namespace Galvora
