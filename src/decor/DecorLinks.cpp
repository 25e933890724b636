/*
 * Keeps two borrowed pointers, the game layer and the catalogue's views, in function-local statics
 * that start null; setters and getters share them through one accessor each, and the shorthands
 * test the layer for null before asking it.
 */
#include "decor/DecorLinks.h"

#include "platform/core/ProcessState.h"

namespace Game {

namespace {

IDecorGameLayer*& Installed() {
    static IDecorGameLayer* gameLayer = nullptr;
    // Built once, on the first call, it registers a callback that nulls the pointer for the Decor
    // process layer, so a reset drops what was installed. The lambda needs no capture because the
    // pointer is static.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { gameLayer = nullptr; });
    return gameLayer;
}

IDecorCatalogueViews*& InstalledViews() {
    static IDecorCatalogueViews* views = nullptr;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Decor, [] { views = nullptr; });
    return views;
}

}  // namespace

void DecorLinks::SetGameLayer(IDecorGameLayer* gameLayer) { Installed() = gameLayer; }
IDecorGameLayer* DecorLinks::GameLayer() { return Installed(); }
void DecorLinks::SetCatalogueViews(IDecorCatalogueViews* views) { InstalledViews() = views; }
IDecorCatalogueViews* DecorLinks::CatalogueViews() { return InstalledViews(); }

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
