#include "backend/CloudSavesHelper.h"

#include <optional>
#include <string>

#include "backend/BackendClientHelper.h"
#include "backend/CloudSaveService.h"
#include "backend/CloudSaveServiceConfig.h"
#include "platform/core/Console.h"
#include "services/analytics/AnalyticsHelper.h"
#include "state/GameSaveData.h"
#include "state/GameSettings.h"

namespace Game {

void CloudSavesHelper::Configure(Galvora::CloudSaveServiceConfig& config) {
    config.IsEnabled = BackendClientHelper::GetBackendSettings().IsCloudSaveEnabled;
}

void CloudSavesHelper::Run() {
    auto* service = Galvora::CloudSaveService::Instance();
    if (!service) return;
    Wendax::Analytics::AnalyticsHelper::TrackCloudSaveServiceState(std::string("init"), std::nullopt);
    auto* save = GameSaveData::Instance();
    if (save && save->IsCloudSaveFirstSyncRequired)
        Platform::Console::Log("Cloud save: the first synchronisation runs once the backend is reached.");
    service->SetAutoSync(true);
}

bool CloudSavesHelper::TryEnableAfterLevelCompleted(std::int32_t level) {
    auto* service = Galvora::CloudSaveService::Instance();
    auto* save = GameSaveData::Instance();
    auto* settings = GameSettings::NullableInstance();
    if (!service || !save || !settings) return false;
    const auto& cloud = settings->CloudSaveSettings();
    if (!cloud.IsEnabled() || save->IsCloudSaveChangedManually || save->IsCloudSaveActivated || service->IsEnabled())
        return false;
    if (cloud.AutoLoginAfterLevel() < 0 || level < cloud.AutoLoginAfterLevel()) return false;
    // Switching on needs the backend sign-in, which comes with the backend client's network
    // layer: until then the attempt is reported and the flags stay as a failed sign-in leaves them.
    Platform::Console::Log("Cloud save: switching on after level " + std::to_string(level) +
                           " waits for the backend sign-in.");
    Wendax::Analytics::AnalyticsHelper::TrackCloudSaveServiceState(std::string("enable"),
                                                                    std::string("Trigger: AfterLevel"));
    return true;
}

}  // namespace Game
