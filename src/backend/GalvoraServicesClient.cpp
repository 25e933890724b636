#include "backend/GalvoraServicesClient.h"

#include <string>

#include "app/AppHost.h"
#include "app/ServiceSingleton.h"
#include "app/storage/StorageService.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"

namespace Galvora {

GalvoraServicesClient::GalvoraServicesClient(GalvoraServicesClientConfig config) : _config(std::move(config)) {}

GalvoraServicesClient* GalvoraServicesClient::Instance() {
    if (!Vornis::AppHost::Instance()) return nullptr;
    return Vornis::ServiceNullableSingleton<GalvoraServicesClient>::Instance();
}

// The record holds the session's tokens: its files are readable by the player's user alone.
void GalvoraServicesClient::LoadData() {
    using Vornis::Storage::RuntimeMode;
    auto provider = std::make_shared<DataProvider>(DataFileName, RuntimeMode::Disabled, RuntimeMode::Disabled,
                                                   Platform::FilePermissions::OwnerOnly);
    try {
        provider->LoadOrCreate();
    } catch (...) {
        Platform::Console::LogError("Failed to load file '" + std::string(DataFileName) +
                                    "'; the backend session is kept for this run only.\n" +
                                    Platform::FullText(std::current_exception()));
        _memoryData = std::make_unique<GalvoraServicesClientData>();
        _data = _memoryData.get();
        return;
    }
    Vornis::Storage::StorageService::Instance().AddDataProvider(StorageId, provider,
                                                                Vornis::Storage::DataProviderOptions::Autosave);
    _provider = std::move(provider);
    _data = _provider->Data();
    _data->SetDataProvider(_provider.get());
}

Platform::Task<void> GalvoraServicesClient::RunAsync(Platform::CancellationToken) {
    LoadData();
    _isReady = true;
    if (auto logger = Wendax::Loggers::LoggerUtils::GetLoggerWrapper(_config.Loggers, false)) {
        logger->Log(Wendax::Loggers::LogLevel::Information,
                    "Galvora services client configured. Startup connection mode = " +
                        std::to_string(static_cast<int>(_config.StartupConnectionMode)) + ".");
    }
    return Platform::CompletedTask();
}

}  // namespace Galvora
