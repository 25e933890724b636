#pragma once
// The scenes of the map's own popups: their documents in content and the builders that put the
// components and layout on them. A document without one of a popup's elements is an error naming
// the element; that popup then closes as soon as it loads, calling its opener back.
namespace Platform {
class GameObject;
}

namespace Game::MapPopupsContent {

/// Registers the scenes' builders; once per process, before the first of them opens.
void Register();

void BuildNotEnoughToolsPopup(Platform::GameObject& root);
void BuildHouseOnSalePopup(Platform::GameObject& root);
void BuildHouseOnSaleWaitingOfferPopup(Platform::GameObject& root);
void BuildHouseOnSaleOfferPopup(Platform::GameObject& root);
void BuildHouseRenovationRewardScreen(Platform::GameObject& root);
void BuildPurchaseHousePopup(Platform::GameObject& root);
void BuildPurchaseHouseInfoPopup(Platform::GameObject& root);

}  // namespace Game::MapPopupsContent
