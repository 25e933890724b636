#pragma once
// The popups' and small screens' scenes: their documents in content and the builders that put
// the components and layout on them. A document without one of a screen's elements is an error
// naming the element; that screen then closes as soon as it loads, calling its opener back with
// nothing changed.
namespace Platform {
class GameObject;
}

namespace Game::PopupsContent {

/// Registers the scenes' builders; once per process, before the first of them opens.
void Register();

void BuildCloudSaveAlertScreen(Platform::GameObject& root);
void BuildGameVersionLockScreen(Platform::GameObject& root);
void BuildAdsInformationPopup(Platform::GameObject& root);
void BuildNotEnoughEnergyPopup(Platform::GameObject& root);
void BuildEnergyLossPopup(Platform::GameObject& root);
void BuildEnergyTutorialPopup(Platform::GameObject& root);
void BuildInvalidBoosterPopup(Platform::GameObject& root);
void BuildResultBonusInfoPopup(Platform::GameObject& root);
void BuildWallPaintingInfoPopup(Platform::GameObject& root);
void BuildCurrencyPackTransferSkipPopup(Platform::GameObject& root);
/// The deliveries stack's template (CurrencyPackTransfersUIController::GroupPath).
void BuildCurrencyPackTransferViewsGroup(Platform::GameObject& root);
/// The offers' container is the store's (StoreProductsContainerBase::AddTo); without a store the
/// popup shows no offers.
void BuildNotEnoughCashInHousePopup(Platform::GameObject& root);
void BuildNotEnoughCurrencyPopup(Platform::GameObject& root);
void BuildNotEnoughGemsPopup(Platform::GameObject& root);
void BuildNoLikesPopup(Platform::GameObject& root);

}  // namespace Game::PopupsContent
