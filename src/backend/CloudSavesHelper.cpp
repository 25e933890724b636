#include "backend/CloudSavesHelper.h"

#include "backend/BackendClientHelper.h"
#include "backend/CloudSaveServiceConfig.h"

namespace Game {

void CloudSavesHelper::Configure(Galvora::CloudSaveServiceConfig& config) {
    config.IsEnabled = BackendClientHelper::GetBackendSettings().IsCloudSaveEnabled;
}

}  // namespace Game
