/*
 * Keeps one service object for the whole process; its flags therefore outlive any single host that
 * runs it.
 */
#include "framework/host/LocalizationService.h"

namespace Wendax {

const std::shared_ptr<LocalizationService>& LocalizationService::Instance() {
    static const auto instance = std::make_shared<LocalizationService>();
    return instance;
}

void LocalizationService::Run(Vornis::IAppHost& /*appHost*/, const LocalizationServiceConfig& /*config*/) {
    _isEnabled = false;
    _isReady = true;
}

}  // namespace Wendax
