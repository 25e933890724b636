/*
 * Keeps one non-owning pointer to the game layer, which is null until installed and again after a
 * backend process-state reset, so callers must check it.
 */
#include "backend/CloudSaveGameLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

ICloudSaveGameLayer*& Installed() {
    static ICloudSaveGameLayer* gameLayer = nullptr;
    return gameLayer;
}

const Platform::ProcessStateRegistration g_reset(Platform::ProcessLayer::Backend, [] { Installed() = nullptr; });

}  // namespace

void CloudSaveGameLinks::SetGameLayer(ICloudSaveGameLayer* gameLayer) { Installed() = gameLayer; }
ICloudSaveGameLayer* CloudSaveGameLinks::GameLayer() { return Installed(); }

}  // namespace Game
