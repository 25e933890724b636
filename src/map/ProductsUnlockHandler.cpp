#include "map/ProductsUnlockHandler.h"

#include "platform/core/ProcessState.h"

namespace Game {

ProductsUnlockHandler& ProductsUnlockHandler::Instance() {
    static ProductsUnlockHandler instance;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Map,
                                                          [] { instance = ProductsUnlockHandler(); });
    return instance;
}

void ProductsUnlockHandler::Initialize(const ProductsSettings& settings) {
    _settings = &settings;
    _descriptors = 0;
}

void ProductsUnlockHandler::Deinit() {
    _settings = nullptr;
    _descriptors = 0;
}

}  // namespace Game
