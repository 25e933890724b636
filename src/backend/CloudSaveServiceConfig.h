#pragma once
// Configuration of the cloud save service.
#include <cstdint>

#include <memory>
#include <vector>

#include "framework/ILogger.h"

namespace Galvora {

struct CloudSaveServiceConfig {
    /// Off unless the game's configuration action turns it on.
    bool IsEnabled = false;
    /// The block size the cloud-save client encodes uploads with.
    std::int32_t BlockSize = 524288;  // CloudSaveServiceUtils::DefaultBlockSize
    /// Combined into the cloud-save client's one logger; none: nothing is logged.
    std::vector<std::shared_ptr<Wendax::Loggers::ILogger>> Loggers;
};

}  // namespace Galvora
