#include "assets/AddressableHelper.h"

#include <memory>

#include "assets/AddressableServiceConfig.h"
#include "assets/DownloadOperationsFactory.h"

namespace Game {

void AddressableHelper::Configure(Wendax::Assets::AddressableServiceConfig& config) {
    config.OperationsFactory = std::make_shared<Wendax::Assets::DownloadOperationsFactory>();
}

}  // namespace Game
