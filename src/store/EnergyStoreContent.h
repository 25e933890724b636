#pragma once
// What the energy store takes from content: the store's energy block of the settings hub, the
// bundle offers' view descriptors, and the screen's scene "EnergyStoreScreen" (its object tree is
// the catalogue's scene document; the builder puts the screen's components on it).
#include <memory>
#include <string>

#include "state/IAPEnergySettings.h"
#include "store/StoreOffers.h"

namespace Platform {
class GameObject;
}

namespace Game::EnergyStoreContent {

/// The catalogue document of the screen's scene, under the content folder.
constexpr const char* SceneDocument = "assets/Local/EnergyStoreScreen.json";
/// The view descriptors of the bundle offers, under the content folder.
constexpr const char* ViewsDocument = "BundleOfferViewsLibrary";

/// A copy of the hub's "_iapSettings" → "_energySettings"; an empty block without a hub or
/// without "_iapSettings".
std::shared_ptr<const IAPEnergySettings> FromHub();

/// Registers the screen's scene builder and reads the view descriptors into their library; once
/// per process, before the first energy store opens. A missing document is logged: the store then
/// cannot open (its scene has no screen) and the game goes on.
void Register();

/// Puts the screen's components on the scene's objects (the document's tree, already made).
void Build(Platform::GameObject& root);

}  // namespace Game::EnergyStoreContent
