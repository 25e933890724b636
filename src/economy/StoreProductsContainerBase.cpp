/*
 * Creates a screen's product container through an installed factory, so callers need not know the
 * concrete class.
 */
#include "economy/StoreProductsContainerBase.h"

#include <utility>

#include "platform/core/ProcessState.h"

namespace Game {

namespace {
// The static is built on first use, whatever the start-up order. Once the registered callback
// empties it, HasMaker is false and AddTo returns null.
StoreProductsContainerBase::Maker& InstalledMaker() {
    static StoreProductsContainerBase::Maker maker;
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Game, [] { maker = {}; });
    return maker;
}
}  // namespace

void StoreProductsContainerBase::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }
bool StoreProductsContainerBase::HasMaker() { return static_cast<bool>(InstalledMaker()); }

StoreProductsContainerBase* StoreProductsContainerBase::AddTo(Platform::GameObject& holder) {
    const auto& make = InstalledMaker();
    return make ? make(holder) : nullptr;
}

}  // namespace Game
