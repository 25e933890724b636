/*
 * Builds the node trees of four decoration screens in code: the catalogue, the box popup, the
 * extra reward and the bundle feedback. Register ties each scene name to a document and a builder.
 * A builder names the paths it needs and stops if they are not complete; otherwise it adds the
 * screen component, places and decorates the nodes, and stores pointers to them in the component's
 * public fields. The screens reach their widgets through those fields, so a path, its node and its
 * field have to change together. Progress, DecorationCell and Window hold the parts that several
 * widgets share.
 */
#include "catalogue/DecorationCatalogueContent.h"

#include <memory>
#include <string>

#include "catalogue/BundleOfferPackFeedbackPopup.h"
#include "catalogue/CatalogueViewParts.h"
#include "catalogue/DecorationBoxExtraRewardScreen.h"
#include "catalogue/DecorationBoxPopup.h"
#include "catalogue/DecorationCatalogScreen.h"
#include "catalogue/DecorationUIItem.h"
#include "catalogue/ItemsCatalogContent.h"
#include "decor/PackCells.h"
#include "economy/RewardViews.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "screens/ContentParts.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/UIBaseAnimatedElement.h"
#include "ui/kit/UiColours.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::DecorationCatalogueContent {

namespace {

using CatalogueViewParts::Picture;
using CatalogueViewParts::PlainText;
using ContentParts::Place;
using ContentParts::Stretch;
using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;
using Wendax::UI::WenButton;

/// A progress bar: its back and the filled image over it.
Platform::Image& Progress(GameObject& bar, Vector2 position, Platform::Color colour) {
    Place(bar, position, {360, 36});
    Picture(bar, nullptr).SetColor({0, 0, 0, 0.25f});
    // A Fill child already in the document is reused; otherwise one is created, so the document
    // need not list it.
    auto& fill = bar.Find("Fill") ? *bar.Find("Fill") : bar.CreateChild("Fill");
    Stretch(fill);
    auto& image = Picture(fill, nullptr);
    image.SetColor(colour);
    // The filled type is what makes the fill amount visible. The bar starts empty, and the
    // screen's UpdateBoxInfo sets its real value.
    image.SetImageType(Platform::ImageType::Filled);
    image.SetFillAmount(0);
    return image;
}

/// A decoration cell made at `side`: its picture holders keep a margin of 20 inside it, as the
/// catalogue's do (the cell builder sizes them for the catalogue's cells).
DecorationUIItem& DecorationCell(GameObject& cell, float side) {
    Place(cell, {}, {side, side});
    auto& item = ItemsCatalogContent::BuildDecorationCell(cell);
    // For a side of 170 the holders become 130 wide, and for 220 they become 180. A holder the
    // cell does not have is skipped. This has to follow BuildDecorationCell, or its own sizes
    // would replace these.
    for (const char* holder : {"Content/item_icon", "Content/IconView"})
        if (auto* found = cell.Find(holder)) Place(*found, {}, {side - 40, side - 40});
    return item;
}

/// A popup window faded and scaled in and out.
Wendax::UI::UIAnimatedElementsSequence& Window(GameObject& root, GameObject& shade, GameObject& window, Vector2 size) {
    return ContentParts::PopupWindow(root, shade, window, size);
}

}  // namespace

// The catalogue's nodes overlap in pairs that the screen switches at run time, so several
// rectangles below are the same on purpose. When one of a pair is moved, the other has to move
// with it.
void BuildScreen(GameObject& root) {
    ContentParts::ScreenRoot(root);
    // Every parts[...] lookup in this function uses a path from this list, so a node added below
    // has to be listed here too.
    ContentParts::Elements parts(root, DecorationCatalogScreen::SceneName,
                                 {"Shade", "Catalog", "CellTemplates", "BoxPanel", "BoxPanel/BlurBg", "BoxPanel/BlurBgExtra",
                                  "BoxPanel/BoxInfo", "BoxPanel/BoxInfo/Count", "BoxPanel/BoxInfo/Progress", "BoxPanel/BoxInfoExtra",
                                  "BoxPanel/BoxInfoExtra/Count", "BoxPanel/BoxInfoExtra/Progress", "BoxPanel/BoxInfoExtra/GiftIcon",
                                  "BoxPanel/BoxInfoExtra/CheckIcon", "BoxPanel/Box", "BoxPanel/BoxReady", "TutorialText", "BackButton",
                                  "FillTheBoxButton", "FillTheBoxButton/Count", "ConfirmButton"});
    // Leaves before the screen component is added, so an incomplete document does not give a
    // screen with some of its fields empty.
    if (!parts.Complete()) return;
    // The view is built before the component is added for the same reason: without a view there is
    // no catalogue screen on this root.
    auto* view = ItemsCatalogContent::BuildDecorView(parts["Catalog"], parts["CellTemplates"], DecorationCatalogScreen::SceneName);
    if (!view) return;
    auto& screen = root.AddComponent<DecorationCatalogScreen>();
    Stretch(parts["Shade"]);
    Picture(parts["Shade"], nullptr, true).SetColor(Wendax::UI::UiColours::Paper);
    // The view keeps the upper part of the display; the box panel sits below it.
    auto& catalog = Rect(parts["Catalog"]);
    catalog.SetAnchoredPosition({0, 180});
    screen._catalogView = view;

    Place(parts["BoxPanel"], {0, -760}, {1080, 400});
    // Both backgrounds cover the whole panel. UpdateBoxInfo shows the plain or the extra one, so
    // their different colours tell the player which state the box is in.
    Stretch(parts["BoxPanel/BlurBg"]);
    Picture(parts["BoxPanel/BlurBg"], nullptr).SetColor({0.93f, 0.9f, 0.84f, 1});
    screen._blurBg = &parts["BoxPanel/BlurBg"];
    Stretch(parts["BoxPanel/BlurBgExtra"]);
    Picture(parts["BoxPanel/BlurBgExtra"], nullptr).SetColor({0.98f, 0.86f, 0.6f, 1});
    screen._blurBgExtra = &parts["BoxPanel/BlurBgExtra"];
    // Both info panels take the same rectangle, since UpdateBoxInfo shows one and hides the other.
    for (const char* info : {"BoxPanel/BoxInfo", "BoxPanel/BoxInfoExtra"}) Place(parts[info], {120, 80}, {420, 160});
    screen._boxInfo = &parts["BoxPanel/BoxInfo"];
    screen._boxInfoExtra = &parts["BoxPanel/BoxInfoExtra"];
    Place(parts["BoxPanel/BoxInfo/Count"], {0, 40}, {400, 70});
    // This label, the extra panel's count and the count on the Fill button all receive the same
    // string from the box.
    screen._boxItemsCount = &PlainText(parts["BoxPanel/BoxInfo/Count"], 52, Wendax::UI::UiColours::Ink);
    Place(parts["BoxPanel/BoxInfoExtra/Count"], {0, 40}, {400, 70});
    screen._boxItemsExtraCount = &PlainText(parts["BoxPanel/BoxInfoExtra/Count"], 52, Wendax::UI::UiColours::Ink);
    // Each info panel has its own bar, because they measure different things: this one the share
    // of the whole capacity, the extra one the share of the places beyond the original capacity.
    screen._boxProgress = &Progress(parts["BoxPanel/BoxInfo/Progress"], {0, -30}, {0.36f, 0.74f, 0.35f, 1});
    screen._boxProgressExtra = &Progress(parts["BoxPanel/BoxInfoExtra/Progress"], {0, -30}, {0.95f, 0.65f, 0.2f, 1});
    Place(parts["BoxPanel/BoxInfoExtra/GiftIcon"], {220, -30}, {80, 80});
    Picture(parts["BoxPanel/BoxInfoExtra/GiftIcon"], "ev_a_premium_chest");
    screen._giftIcon = &parts["BoxPanel/BoxInfoExtra/GiftIcon"];
    // Lies exactly where the gift icon is. OnLoaded shows one of the two, depending on
    // ShowGiftForExtraDecor.
    Place(parts["BoxPanel/BoxInfoExtra/CheckIcon"], {220, -30}, {80, 80});
    Picture(parts["BoxPanel/BoxInfoExtra/CheckIcon"], "check_mark");
    screen._checkIcon = &parts["BoxPanel/BoxInfoExtra/CheckIcon"];
    Place(parts["BoxPanel/Box"], {-300, 60}, {260, 260});
    Picture(parts["BoxPanel/Box"], "pack_box");
    // Besides being the picture of the open box, this node is the target to which picked icons
    // fly, so moving it also moves the end of the flight.
    screen._box = &parts["BoxPanel/Box"];
    // Has the place, size and picture of Box, so nothing jumps when a full box swaps one for the
    // other. They stay two nodes because the screen toggles them separately.
    Place(parts["BoxPanel/BoxReady"], {-300, 60}, {260, 260});
    Picture(parts["BoxPanel/BoxReady"], "pack_box");
    screen._boxReady = &parts["BoxPanel/BoxReady"];

    Place(parts["TutorialText"], {0, -470}, {1000, 120});
    ContentParts::PanelText(parts["TutorialText"], "decor_catalog_tutorial_key");
    // OnLoaded decides whether this text is visible, so no state is set here.
    screen._tutorialText = &parts["TutorialText"];
    Place(parts["BackButton"], {-440, 860}, {120, 120});
    screen._backButton = &ContentParts::Button(parts["BackButton"], "");
    Place(parts["FillTheBoxButton"], {200, -860}, {460, 140});
    screen._fillTheBoxButton = &ContentParts::Button(parts["FillTheBoxButton"], "decor_catalog_fill_the_box_key");
    // The label keeps the left part of the button, the count the right.
    if (auto* label = parts["FillTheBoxButton"].Find("Label")) Place(*label, {-80, 0}, {300, 140});
    Place(parts["FillTheBoxButton/Count"], {160, 0}, {140, 80});
    screen._fillTheBoxCount = &PlainText(parts["FillTheBoxButton/Count"], 36, Wendax::UI::UiColours::OnDark);
    // Covers the same rectangle as the Fill button. UpdateBoxInfo shows Confirm for a full box and
    // Fill otherwise, so the two are not on display together.
    Place(parts["ConfirmButton"], {200, -860}, {460, 140});
    screen._confirmButton = &ContentParts::Button(parts["ConfirmButton"], "decor_catalog_confirm_key");
}

// Builds the popup that OpenBoxPopup shows for the current box. All its nodes except the shade sit
// under Window, so they move and scale with it.
void BuildPopup(GameObject& root) {
    ContentParts::ScreenRoot(root);
    ContentParts::Elements parts(root, DecorationBoxPopup::SceneName,
                                 {"Shade", "Window", "Window/Title", "Window/Counter", "Window/Items", "Window/Items/Grid",
                                  "Window/Items/Grid/Cell", "Window/CloseButton", "Window/FillTheBoxButton", "Window/ConfirmButton",
                                  "Window/ExtraDecorButton", "Window/ExtraDecorButton2", "Window/ExtraDecorTutorial",
                                  "Window/ExtraDecorTutorial/Text"});
    // As in BuildScreen, no component is added unless all the listed nodes are there.
    if (!parts.Complete()) return;
    auto& popup = root.AddComponent<DecorationBoxPopup>();
    auto& animation = Window(root, parts["Shade"], parts["Window"], {1000, 1500});
    // One sequence serves for both showing and hiding, so a change to it affects both.
    popup._showAnimation = &animation;
    popup._hideAnimation = &animation;
    Place(parts["Window/Title"], {0, 660}, {800, 100});
    ContentParts::PanelText(parts["Window/Title"], "decor_box_popup_title_key");
    Place(parts["Window/Counter"], {0, 560}, {300, 80});
    popup._counter = &PlainText(parts["Window/Counter"], 52, Wendax::UI::UiColours::Ink);
    Place(parts["Window/Items"], {0, 40}, {920, 920});
    // Clips the grid to this square, so that further rows do not run over the counter above or the
    // buttons below.
    parts["Window/Items"].AddComponent<Platform::RectMask2D>();
    popup._itemsGrid = &CatalogueViewParts::TopGrid(parts["Window/Items/Grid"],
                                                    {{920, 920}, 170, 10, 5, Platform::TextAnchor::UpperLeft, 10, 15});
    // The side repeats the 170 passed to TopGrid above. Change both together, or the cell and the
    // grid no longer agree.
    DecorationCell(parts["Window/Items/Grid/Cell"], 170);
    Place(parts["Window/CloseButton"], {430, 690}, {110, 110});
    popup._closeButton = &ContentParts::Button(parts["Window/CloseButton"], "");
    // Fill and Confirm share one rectangle, and so do the two extra decor buttons below. Only one
    // of each pair can usefully be visible at a time, which the popup has to see to through the
    // stored pointers.
    for (const char* path : {"Window/FillTheBoxButton", "Window/ConfirmButton"}) Place(parts[path], {-200, -600}, {400, 140});
    popup._fillTheBoxButton = &ContentParts::Button(parts["Window/FillTheBoxButton"], "decor_catalog_fill_the_box_key");
    popup._confirmButton = &ContentParts::Button(parts["Window/ConfirmButton"], "decor_catalog_confirm_key");
    for (const char* path : {"Window/ExtraDecorButton", "Window/ExtraDecorButton2"}) Place(parts[path], {220, -600}, {400, 140});
    popup._extraDecorButton = &ContentParts::Button(parts["Window/ExtraDecorButton"], "decor_box_extra_gift_key");
    popup._extraDecorButton2 = &ContentParts::Button(parts["Window/ExtraDecorButton2"], "decor_box_extra_key");
    Place(parts["Window/ExtraDecorTutorial"], {220, -450}, {460, 130});
    auto& bubble = parts["Window/ExtraDecorTutorial"];
    Picture(bubble, "dialog_box", true).SetColor(Wendax::UI::UiColours::Card);
    // The whole bubble is a button and not just a label, so the popup can react to a tap on it;
    // the text is a separate child stretched over it.
    popup._extraDecorTutorial = &bubble.AddComponent<WenButton>();
    Stretch(parts["Window/ExtraDecorTutorial/Text"]);
    popup._extraDecorTutorialText = &ContentParts::PanelText(parts["Window/ExtraDecorTutorial/Text"], "decor_box_extra_tutorial_key");
    // Starts hidden, together with its text, until something activates it. The pointers stored
    // above stay valid while it is inactive.
    bubble.SetActive(false);
}

// Builds the screen that presents the reward for extra decor. The container with the gift, the
// reward and the amount is run by its own component, and the screen holds a pointer to that
// component.
void BuildExtraReward(GameObject& root) {
    ContentParts::ScreenRoot(root);
    ContentParts::Elements parts(root, DecorationBoxExtraRewardScreen::SceneName,
                                 {"Shade", "Window", "Window/Title", "Window/Container", "Window/Container/Gift", "Window/Container/Reward",
                                  "Window/Container/RewardImage", "Window/Container/Amount", "Window/CloseButton"});
    if (!parts.Complete()) return;
    auto& screen = root.AddComponent<DecorationBoxExtraRewardScreen>();
    Window(root, parts["Shade"], parts["Window"], {900, 1200});
    Place(parts["Window/Title"], {0, 480}, {800, 120});
    ContentParts::PanelText(parts["Window/Title"], "decor_box_extra_reward_title_key");
    Place(parts["Window/Container"], {0, 60}, {600, 600});
    Place(parts["Window/Container/Gift"], {}, {420, 420});
    Picture(parts["Window/Container/Gift"], "ev_a_premium_chest");
    // The reward root and the reward image both cover the container, so whichever is used fills
    // the same area.
    Stretch(parts["Window/Container/Reward"]);
    Stretch(parts["Window/Container/RewardImage"]);
    // The handler goes on the container and gets its parts by pointer. They have to be its own
    // children for the switch at the end of the setup to hide them all.
    auto& container = parts["Window/Container"].AddComponent<RewardContainerHandler>();
    container._rewardRoot = &parts["Window/Container/Reward"];
    container._rewardImage = &Picture(parts["Window/Container/RewardImage"], nullptr);
    // The animator sits on the gift node and not on the container, so it belongs to the chest
    // picture alone.
    container._animator = &parts["Window/Container/Gift"].AddComponent<Platform::Animator>();
    Place(parts["Window/Container/Amount"], {0, -260}, {300, 80});
    container._amountText = &PlainText(parts["Window/Container/Amount"], 56, Wendax::UI::UiColours::Ink);
    container._callbackDelay = 0.5f;
    // Switching off the parent hides the gift, the reward and the amount at once, while their own
    // active flags stay as they are.
    parts["Window/Container"].SetActive(false);
    screen._rewardContainer = &container;
    Place(parts["Window/CloseButton"], {0, -470}, {480, 150});
    screen._closeButton = &ContentParts::Button(parts["Window/CloseButton"], "decor_box_extra_reward_tap_key");
}

// Unlike the two popups above, this one has no window: the title, the list and the buttons lie
// directly on the root over the shade, and no window animation is built.
void BuildBundlePopup(GameObject& root) {
    ContentParts::ScreenRoot(root);
    ContentParts::Elements parts(root, BundleOfferPackFeedbackPopup::SceneName,
                                 {"Shade", "Title", "Scroll", "Scroll/Grid", "Templates", "Templates/FurnitureItem",
                                  "Templates/FurnitureItem/TierBg", "Templates/FurnitureItem/Icon", "Templates/DecorCell",
                                  "TapToContinue", "TapToContinueBottom"});
    if (!parts.Complete()) return;
    auto& popup = root.AddComponent<BundleOfferPackFeedbackPopup>();
    Stretch(parts["Shade"]);
    popup._shade = &ContentParts::Shade(parts["Shade"], 0.8f);
    Place(parts["Title"], {0, 720}, {900, 120});
    ContentParts::LocalizedText(parts["Title"], "bundle_pack_feedback_title_key");
    popup._title = &parts["Title"];
    Place(parts["Scroll"], {0, 0}, {1000, 1200});
    // The mask belongs to the fixed Scroll node while the grid inside it is what scrolls, so rows
    // leaving the area are cut off at its edge.
    parts["Scroll"].AddComponent<Platform::RectMask2D>();
    // The 220 here is also the side of both templates below. All three have to stay equal for
    // furniture and decoration cells to line up in one grid.
    auto& layout = CatalogueViewParts::TopGrid(parts["Scroll/Grid"],
                                               {{1000, 1200}, 220, 20, 4, Platform::TextAnchor::UpperCenter});
    popup._newItemsGrid = &layout;
    popup._scrollRect = &CatalogueViewParts::VerticalScroll(parts["Scroll"], Rect(parts["Scroll/Grid"]));

    // The parent is inactive, so neither template is visible, yet their own active flags are
    // untouched. A copy placed under an active parent therefore shows without being switched on.
    parts["Templates"].SetActive(false);
    auto& furniture = parts["Templates/FurnitureItem"];
    Place(furniture, {}, {220, 220});
    auto& item = furniture.AddComponent<RedecorNewItem>();
    // The item's root is its own rectangle, so the template is complete in itself and refers to
    // nothing outside its node.
    item._root = &Rect(furniture);
    Stretch(parts["Templates/FurnitureItem/TierBg"]);
    Picture(parts["Templates/FurnitureItem/TierBg"], "variant_cell");
    Stretch(parts["Templates/FurnitureItem/Icon"]);
    auto& raw = parts["Templates/FurnitureItem/Icon"].AddComponent<Platform::RawImage>();
    // The icon only displays something, so it is kept from catching taps.
    raw.SetRaycastTarget(false);
    item._contentView = &raw;
    popup._redecorNewItemTemplate = &item;
    // Uses the same cell builder as the box popup, at 220 instead of 170, so its picture holders
    // come out at 180.
    popup._decorationUIItemTemplate = &DecorationCell(parts["Templates/DecorCell"], 220);

    // The whole display continues, and so does the label at the bottom.
    Stretch(parts["TapToContinue"]);
    auto& anywhere = ContentParts::Button(parts["TapToContinue"], "");
    // An alpha of 0.01 cannot be seen, yet the button keeps an image over the whole display to
    // receive taps. Removing the image would take that surface away.
    if (auto* image = parts["TapToContinue"].GetComponent<Platform::Image>()) image->SetColor({0, 0, 0, 0.01f});
    Place(parts["TapToContinueBottom"], {0, -760}, {700, 120});
    auto& label = ContentParts::Button(parts["TapToContinueBottom"], "tap_to_continue_key");
    // Both buttons go into one list, so the popup can treat a tap anywhere and a tap on the label
    // alike.
    popup._tapToContinueButtons = {&anywhere, &label};
}

// The names come from the screen classes themselves, so the string registered here is the one that
// Open and OpenBoxPopup pass to TryShow. A new screen needs its document and its builder
// registered as a pair under its own name.
void Register() {
    Wendax::ScreenDocument::RegisterScene(DecorationCatalogScreen::SceneName, ScreenDocument, BuildScreen);
    Wendax::ScreenDocument::RegisterScene(DecorationBoxPopup::SceneName, PopupDocument, BuildPopup);
    Wendax::ScreenDocument::RegisterScene(DecorationBoxExtraRewardScreen::SceneName, ExtraRewardDocument, BuildExtraReward);
    Wendax::ScreenDocument::RegisterScene(BundleOfferPackFeedbackPopup::SceneName, BundleDocument, BuildBundlePopup);
}

}  // namespace Game::DecorationCatalogueContent
