/*
 * Registers a builder for each map popup and, when its scene opens, turns the document's bare
 * elements into a laid-out screen. A builder adds the screen's component, collects the elements it
 * needs, records in _contentMissing whether one is absent, and only then places them and stores
 * references to the images, texts and buttons in the component's fields. The sale and purchase
 * popups share SaleWindow for the frame; the tools popup and the reward screen set up their own.
 * The builders subscribe to no button, they only hand the parts over. A button must be made before
 * the label on it, since a label takes its colour from what lies above it in the tree.
 */
#include "map/MapPopupsContent.h"

#include <string>
#include <vector>

#include "map/HouseSalePopups.h"
#include "map/NotEnoughToolsPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::MapPopupsContent {

namespace {

using namespace ContentParts;
using Platform::GameObject;
using Platform::Vector2;

/// The shade and the window, the window animated in and out by the root's sequence.
Wendax::UI::UIBaseAnimatedElement& Window(GameObject& root, const Elements& parts, Vector2 size) {
    return PopupWindow(root, parts["Shade"], parts["Window"], size);
}

/// The text lies on the paper of a window, not on a button or the shade.
bool OnPaper(const GameObject& object) {
    // The walk starts at the object itself and goes up to the root, and the nearest match decides.
    // A button inside a window is met before the window's panel, so its label does not count as
    // lying on paper.
    for (const auto* at = &object.GetTransform(); at; at = at->Parent()) {
        const auto& holder = at->GetGameObject();
        if (holder.GetComponent<Wendax::UI::WenButton>()) return false;
        if (const auto* image = holder.GetComponent<Platform::Image>(); image && image->SpriteName() == Wendax::UI::UiColours::PanelSprite)
            return true;
    }
    // Neither a button nor a panel up to the root: the text is treated as lying on dark ground.
    return false;
}

/// A text that takes no touches, in the ink of what it lies on.
Platform::Text& Label(GameObject& object, Vector2 position, Vector2 size) {
    Place(object, position, size);
    auto& text = object.AddComponent<Platform::Text>();
    text.SetRaycastTarget(false);
    // The colour is chosen once, from the components the ancestors have at this moment. If a
    // button were added after its label, the walk would pass the button's object and could reach
    // the window's panel behind it.
    text.SetColor(OnPaper(object) ? Wendax::UI::UiColours::Ink : Wendax::UI::UiColours::OnDark);
    return text;
}

// An image that keeps its sprite's proportions inside the given box and takes no touches, so that
// an icon on a button does not swallow the press. The sprite is left for the screen to set.
Platform::Image& Icon(GameObject& object, Vector2 position, Vector2 size) {
    Place(object, position, size);
    auto& image = object.AddComponent<Platform::Image>();
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

/// Registers a screen whose document lies under assets/Local/ by its scene name.
template <class TScreen>
void RegisterLocal(void (*build)(GameObject&)) {
    // NotEnoughToolsPopup, for example, is read from assets/Local/NotEnoughToolsPopup.json. The
    // scene name is both the registered name and the file name, so the two have to change
    // together.
    Wendax::ScreenDocument::RegisterScene(TScreen::SceneName, std::string("assets/Local/") + TScreen::SceneName + ".json", build);
}

/// A sale screen's root, shade (its touch blocker), window and close button; false, with the
/// screen marked, when the document lacks one of `required`.
template <class TScreen>
bool SaleWindow(GameObject& root, TScreen& screen, std::vector<const char*> required, Vector2 size) {
    ScreenRoot(root);
    // The shared elements go in front of the caller's own, so a caller lists just what its screen
    // adds. The list is taken by value to be extended here.
    required.insert(required.begin(), {"Shade", "Window", "Window/Title", "Window/CloseButton"});
    const Elements parts(root, TScreen::SceneName, required);
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return false;
    Window(root, parts, size);
    screen._touchBlocker = &parts["Shade"].template AddComponent<Wendax::UI::WenButton>();
    // The title beside the close button in the window's top corner, never under it.
    Place(parts["Window/Title"], {-60, size.y / 2 - 100}, {size.x - 300, 120});
    // For a 900 by 900 window the title is 600 wide at (-60, 350) and the button 120 wide at (380,
    // 380). The title ends at 240 and the button begins at 320. Both edges move with half the
    // width, so the gap of 80 stays the same for other window sizes.
    Place(parts["Window/CloseButton"], {size.x / 2 - 70, size.y / 2 - 70}, {120, 120});
    screen._closeButton = &Button(parts["Window/CloseButton"], "");
    // The sale builders rely on this result: after it they dereference what Find returns without a
    // check of their own.
    return true;
}

}  // namespace

// Ties each screen type's SceneName to its builder; a new popup needs a line here besides its
// builder and its document.
void Register() {
    RegisterLocal<NotEnoughToolsPopup>(BuildNotEnoughToolsPopup);
    RegisterLocal<HouseOnSalePopup>(BuildHouseOnSalePopup);
    RegisterLocal<HouseOnSaleWaitingOfferPopup>(BuildHouseOnSaleWaitingOfferPopup);
    RegisterLocal<HouseOnSaleOfferPopup>(BuildHouseOnSaleOfferPopup);
    RegisterLocal<HouseRenovationRewardScreen>(BuildHouseRenovationRewardScreen);
    RegisterLocal<PurchaseHousePopup>(BuildPurchaseHousePopup);
    RegisterLocal<PurchaseHouseInfoPopup>(BuildPurchaseHouseInfoPopup);
}

void BuildNotEnoughToolsPopup(GameObject& root) {
    // Added before the elements are checked, so that a scene with an incomplete document still has
    // a popup that carries _contentMissing.
    auto& popup = root.AddComponent<NotEnoughToolsPopup>();
    ScreenRoot(root);
    const Elements parts(root, NotEnoughToolsPopup::SceneName,
                         {"Shade", "Window", "Window/Title", "Window/ToolIcon", "Window/Counter", "Window/CloseButton",
                          "Window/PurchaseButton", "Window/PurchaseButton/Icon", "Window/PurchaseButton/Amount",
                          "Window/RecyclingButton"});
    popup._contentMissing = !parts.Complete();
    if (popup._contentMissing) return;
    popup._animation = &Window(root, parts, {900, 1000});
    // The shade is a button of its own: NotEnoughToolsPopup closes on it just as it does on the
    // close button.
    popup._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();
    Place(parts["Window/Title"], {0, 380}, {800, 120});
    PanelText(parts["Window/Title"], "not_enough_tools_title_key");
    popup._toolIcon = &Icon(parts["Window/ToolIcon"], {0, 150}, {260, 260});
    popup._counter = &Label(parts["Window/Counter"], {0, -30}, {400, 100});
    Place(parts["Window/CloseButton"], {380, 430}, {120, 120});
    popup._closeButton = &Button(parts["Window/CloseButton"], "");
    // Two buttons of 380 centred at -210 and 210 cover -400 to -20 and 20 to 400, which leaves 40
    // between them and 50 to each side of the 900 window.
    Place(parts["Window/PurchaseButton"], {-210, -330}, {380, 150});
    // Made before its Amount label, which looks upwards for a button to choose its colour.
    popup._purchaseButton = &Button(parts["Window/PurchaseButton"], "");
    // On the 380 wide button the icon covers -145 to -55 and the amount -40 to 160, so the two do
    // not overlap.
    popup._purchaseIcon = &Icon(parts["Window/PurchaseButton/Icon"], {-100, 0}, {90, 90});
    popup._purchaseAmount = &Label(parts["Window/PurchaseButton/Amount"], {60, 0}, {200, 100});
    Place(parts["Window/RecyclingButton"], {210, -330}, {380, 150});
    popup._recyclingButton = &Button(parts["Window/RecyclingButton"], "not_enough_tools_recycling_key");
}

void BuildHouseOnSalePopup(GameObject& root) {
    auto& popup = root.AddComponent<HouseOnSalePopup>();
    if (!SaleWindow(root, popup, {"Window/Amount", "Window/PutUpButton"}, {900, 900})) return;
    auto* window = root.Find("Window");
    // SaleWindow has placed the title but written nothing into it; each sale builder sets its own
    // text.
    PanelText(*window->Find("Title"), "house_on_sale_title_key");
    popup._currencyAmount = &Label(*window->Find("Amount"), {0, 40}, {600, 140});
    Place(*window->Find("PutUpButton"), {0, -300}, {460, 150});
    popup._putUpOnAuctionButton = &Button(*window->Find("PutUpButton"), "house_on_sale_put_up_key");
}

void BuildHouseOnSaleWaitingOfferPopup(GameObject& root) {
    auto& popup = root.AddComponent<HouseOnSaleWaitingOfferPopup>();
    if (!SaleWindow(root, popup, {"Window/RemainingTime", "Window/SkipWithGemsButton", "Window/SkipWithGemsButton/Price"}, {900, 900}))
        return;
    auto* window = root.Find("Window");
    PanelText(*window->Find("Title"), "house_waiting_offer_title_key");
    popup._remainingTime = &Label(*window->Find("RemainingTime"), {0, 60}, {600, 140});
    Place(*window->Find("SkipWithGemsButton"), {0, -300}, {460, 150});
    popup._skipWithGemsButton = &Button(*window->Find("SkipWithGemsButton"), "");
    // The price comes after its button, so that it is coloured for a button and not for the
    // window's paper.
    popup._skipWaitingPrice = &Label(*window->Find("SkipWithGemsButton/Price"), {0, 0}, {300, 100});
}

void BuildHouseOnSaleOfferPopup(GameObject& root) {
    auto& popup = root.AddComponent<HouseOnSaleOfferPopup>();
    if (!SaleWindow(root, popup, {"Window/RemainingTime", "Window/Offer", "Window/Offer/Icon", "Window/Offer/Amount", "Window/AcceptButton"},
                    {900, 1000}))
        return;
    auto* window = root.Find("Window");
    PanelText(*window->Find("Title"), "house_offer_title_key");
    popup._remainingTime = &Label(*window->Find("RemainingTime"), {0, 250}, {600, 100});
    auto& offer = *window->Find("Offer");
    Place(offer, {0, 20}, {700, 200});
    // The rect of the whole group, so the popup holds icon and amount together as well as one by
    // one.
    popup._offerReward = &Wendax::ScreenDocument::Rect(offer);
    Icon(*offer.Find("Icon"), {-200, 0}, {140, 140});
    // The popup keeps the icon's rect and not its image, hence the second lookup after Icon has
    // added the image. The icon covers -270 to -130 and the amount -120 to 280, both inside the
    // 700 wide group.
    popup._offerIcon = &Wendax::ScreenDocument::Rect(*offer.Find("Icon"));
    popup._offerAmount = &Label(*offer.Find("Amount"), {80, 0}, {400, 140});
    Place(*window->Find("AcceptButton"), {0, -330}, {460, 150});
    popup._acceptButton = &Button(*window->Find("AcceptButton"), "house_offer_accept_key");
}

void BuildHouseRenovationRewardScreen(GameObject& root) {
    auto& screen = root.AddComponent<HouseRenovationRewardScreen>();
    // This screen has no window: shade, texts, reward row and claim button stand directly under
    // the root, so SaleWindow does not fit it.
    ScreenRoot(root);
    const Elements parts(root, HouseRenovationRewardScreen::SceneName,
                         {"Shade", "Caption", "Description", "Rewards", "RewardTemplate", "RewardTemplate/Icon", "RewardTemplate/Amount",
                          "ClaimButton"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    screen._shade = &Shade(parts["Shade"], 0.8f);
    Place(parts["Caption"], {0, 600}, {900, 160});
    LocalizedText(parts["Caption"], "house_renovation_reward_caption_key");
    screen._caption = &Wendax::ScreenDocument::Rect(parts["Caption"]);
    Place(parts["Description"], {0, 420}, {900, 160});
    LocalizedText(parts["Description"], "house_renovation_reward_description_key");
    screen._description = &Wendax::ScreenDocument::Rect(parts["Description"]);
    auto& rewards = parts["Rewards"];
    Place(rewards, {0, 0}, {1000, 300});
    auto& row = rewards.AddComponent<Platform::HorizontalLayoutGroup>();
    // Items of the template's 240 width with gaps of 30 take 780 for three and 1050 for four, so
    // three fit into the row's 1000. Without forced expansion the spare space is not shared out
    // among them.
    row.Spacing = 30;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    row.ChildForceExpandWidth = row.ChildForceExpandHeight = false;
    screen._rewardItemsRoot = &Wendax::ScreenDocument::Rect(rewards);
    auto& item = parts["RewardTemplate"];
    Place(item, {0, 0}, {240, 280});
    // The template is just a pattern and stays hidden. It lies beside the row, not in it, so it
    // takes no place among the rewards.
    item.SetActive(false);
    auto& reward = item.AddComponent<RewardItem>();
    reward._view = &Wendax::ScreenDocument::Rect(item);
    reward._icon = &Icon(parts["RewardTemplate/Icon"], {0, 40}, {200, 200});
    reward._amount = &Label(parts["RewardTemplate/Amount"], {0, -110}, {240, 70});
    screen._rewardItemTemplate = &reward;
    Place(parts["ClaimButton"], {0, -500}, {460, 160});
    screen._claimButton = &Button(parts["ClaimButton"], "claim_key");
}

void BuildPurchaseHousePopup(GameObject& root) {
    auto& popup = root.AddComponent<PurchaseHousePopup>();
    if (!SaleWindow(root, popup, {"Window/Amount", "Window/PurchaseButton"}, {900, 900})) return;
    auto* window = root.Find("Window");
    PanelText(*window->Find("Title"), "purchase_house_title_key");
    popup._currencyAmount = &Label(*window->Find("Amount"), {0, 40}, {600, 140});
    Place(*window->Find("PurchaseButton"), {0, -300}, {460, 150});
    popup._purchaseButton = &Button(*window->Find("PurchaseButton"), "purchase_house_buy_key");
}

void BuildPurchaseHouseInfoPopup(GameObject& root) {
    auto& popup = root.AddComponent<PurchaseHouseInfoPopup>();
    if (!SaleWindow(root, popup, {"Window/Body"}, {900, 800})) return;
    auto* window = root.Find("Window");
    PanelText(*window->Find("Title"), "purchase_house_info_title_key");
    // The body is plain text: the only buttons this builder gives the popup are the touch blocker
    // and the close button from SaleWindow.
    Place(*window->Find("Body"), {0, 0}, {800, 400});
    PanelText(*window->Find("Body"), "purchase_house_info_description_key");
}

}  // namespace Game::MapPopupsContent
