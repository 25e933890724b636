#pragma once
// The house rooms' decoration screens made from their content documents: the decoration
// catalogue with its box panels, the box popup with its grid template, the extra reward screen
// and the bundle contents popup. A document missing a part is logged with the part and holds no
// screen, so opening it fails (and is logged by its opener).
namespace Platform {
class GameObject;
}

namespace Game::DecorationCatalogueContent {

constexpr const char* ScreenDocument = "assets/Local/DecorationCatalogScreen.json";
constexpr const char* PopupDocument = "assets/Local/DecorationBoxPopup.json";
constexpr const char* ExtraRewardDocument = "assets/Local/DecorationBoxExtraRewardScreen.json";
constexpr const char* BundleDocument = "assets/Local/BundleOfferPackFeedbackPopup.json";

/// Registers the four scenes with their documents (the composition root calls it once).
void Register();
void BuildScreen(Platform::GameObject& root);
void BuildPopup(Platform::GameObject& root);
void BuildExtraReward(Platform::GameObject& root);
void BuildBundlePopup(Platform::GameObject& root);

}  // namespace Game::DecorationCatalogueContent
