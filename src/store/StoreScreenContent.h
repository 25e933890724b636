#pragma once
// What the main store takes from content: the screen's scene "StoreScreen" (the object tree of
// the document "assets/Local/StoreScreen.json"; the builder puts the screen's components on it)
// with its product card template, which the store's sections on other screens share.
namespace Platform {
class GameObject;
}

namespace Game {
class StoreScreenBundleOffer;
class StoreScreenIAPProduct;
class StoreScreenIAPProductSpecialOffer;
}

namespace Game::StoreScreenContent {

/// The scene document, under the content folder.
constexpr const char* SceneDocument = "assets/Local/StoreScreen.json";
/// The card template's path below the document's root.
constexpr const char* CardTemplatePath = "Templates/ProductCard";

/// Registers the scene's builder; once per process, before the first store opens.
void Register();
/// Puts the screen's components on the scene's objects (the document's tree, already made).
void Build(Platform::GameObject& root);
/// Makes the card's components on a card object of the document's form.
StoreScreenIAPProduct& BuildCard(Platform::GameObject& card);
/// Makes a bundle card's components on a card object of the document's form ("View/RewardCell"
/// with "Icon", "Art" and "Amount", or a packs view "View/Icons/Icon" with "Picture", "Art" and "Amount" and
/// "View/PacksCounter"; "Labels", "Price/Button" with "Icon" and "Amount", "Flare", and optionally
/// "ContentButton", which opens the offer's contents), its labels from `label` (none: no label).
StoreScreenBundleOffer& BuildBundleCard(Platform::GameObject& bundle, StoreScreenIAPProductSpecialOffer* label);
/// A hidden copy of the document's card template under `holder`, built; null (logged) when the
/// document or its template is missing or does not fit.
StoreScreenIAPProduct* CardTemplate(Platform::GameObject& holder);

}  // namespace Game::StoreScreenContent
