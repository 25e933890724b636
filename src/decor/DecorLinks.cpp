#include "decor/DecorLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

IDecorGameLayer*& Installed() {
    static IDecorGameLayer* gameLayer = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { gameLayer = nullptr; });
    return gameLayer;
}

}  // namespace

void DecorLinks::SetGameLayer(IDecorGameLayer* gameLayer) { Installed() = gameLayer; }
IDecorGameLayer* DecorLinks::GameLayer() { return Installed(); }

bool DecorLinks::IsHouseLevelRunning() {
    auto* layer = GameLayer();
    return layer && layer->IsHouseLevelRunning();
}

bool DecorLinks::CanStoreBeShown() {
    auto* layer = GameLayer();
    return layer && layer->CanStoreBeShown();
}

bool DecorLinks::IsEventActive(const std::string& eventId) {
    auto* layer = GameLayer();
    return layer && layer->IsEventActive(eventId);
}

bool DecorLinks::IsRoomsLibraryDebugEnabled() {
    auto* layer = GameLayer();
    return layer && layer->IsRoomsLibraryDebugEnabled();
}

bool DecorLinks::IsTutorialLiveOpsLevelRunning() {
    auto* layer = GameLayer();
    return layer && layer->IsTutorialLiveOpsLevelRunning();
}

}  // namespace Game
