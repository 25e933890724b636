#include "backend/CloudSavesHelper.h"

#include <memory>
#include <optional>
#include <string>

#include "backend/BackendClientHelper.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSaveServiceConfig.h"
#include "framework/EngineConsoleLogger.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/data/DateTime.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSaveMetadata.h"
#include "state/GameSettings.h"

namespace Game {

using Galvora::SyncGameSaveResult;

void CloudSavesHelper::Configure(Galvora::CloudSaveServiceConfig& config) {
    config.Enabled = BackendClientHelper::GetBackendSettings().IsCloudSaveEnabled;
    config.AutosyncEnabled = false;
    config.AutouploadAfterSync = true;
    config.SyncGameSaveFunc = &CloudSavesHelper::SyncGameSaveFunc;
    config.UploadGameSaveFunc = &CloudSavesHelper::UploadGameSaveFunc;
    config.Loggers.push_back(std::make_shared<Wendax::Loggers::EngineConsoleLogger>(Wendax::Loggers::LogLevel::Error));
}

void CloudSavesHelper::Run() {
    auto& service = Galvora::CloudSaveService::Instance();
    Wendax::Analytics::AnalyticsHelper::TrackCloudSaveServiceState(std::string("init"), std::nullopt);
    service.SetAutosyncEnabled(true);
}

Platform::Task<SyncGameSaveResult> CloudSavesHelper::SyncGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                                      Platform::CancellationToken cancellationToken) {
    auto reading = client.GetCloudSaveHeaderAsync<GameSaveMetadata>(CloudSaveSlot, cancellationToken);
    auto header = co_await std::move(reading);
    if (!header) {
        Platform::Console::Log("Cloud save: no save in the cloud yet.");
        co_return SyncGameSaveResult::NoData;
    }
    if (!header->Metadata()) co_return SyncGameSaveResult::InvalidData;
    Platform::Console::Log("Cloud save: the cloud holds a save of level " + std::to_string(header->Metadata()->Level) +
                           "; the local save is kept.");
    co_return SyncGameSaveResult::KeepLocalSave;
}

Platform::Task<void> CloudSavesHelper::UploadGameSaveFunc(Galvora::ICloudSaveClient& client,
                                                          Platform::CancellationToken cancellationToken) {
    auto* save = GameSaveData::Instance();
    if (!save) throw Platform::InvalidOperationException("There is no save to upload.");
    auto metadata = GameSaveMetadata::Create(*save);
    metadata.CloudSaveTime = Platform::DateTime::UtcNow();
    auto uploading = client.UploadCloudSaveAsync(CloudSaveSlot, Galvora::CloudSaveValue::Of(*save),
                                                 Galvora::CloudSaveValue::Of(metadata), cancellationToken);
    co_await std::move(uploading);
    // The record may have been replaced meanwhile; only the one uploaded takes the time.
    if (GameSaveData::Instance() == save) save->CloudSaveTime = metadata.CloudSaveTime;
}

bool CloudSavesHelper::TryEnableAfterLevelCompleted(std::int32_t level) {
    auto& service = Galvora::CloudSaveService::Instance();
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    if (!service.IsReady() || !save || !settings) return false;
    const auto& cloud = settings->CloudSaveSettings();
    if (!cloud.IsEnabled() || save->IsCloudSaveChangedManually || save->IsCloudSaveActivated || service.Enabled())
        return false;
    if (cloud.AutoLoginAfterLevel() < 0 || level < cloud.AutoLoginAfterLevel()) return false;
    // Switching on needs the interactive sign-in, which comes with the game's cloud-save
    // settings: until then the attempt is reported and the flags stay as a failed sign-in
    // leaves them.
    Platform::Console::Log("Cloud save: switching on after level " + std::to_string(level) +
                           " waits for the backend sign-in.");
    Wendax::Analytics::AnalyticsHelper::TrackCloudSaveServiceState(std::string("enable"),
                                                                    std::string("Trigger: AfterLevel"));
    return true;
}

}  // namespace Game
