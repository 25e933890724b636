/*
 * Turns the object tree of the store document into a working store screen by adding components to
 * its named objects and pointing their fields at each other. Build makes the hidden templates
 * first, because the sections keep a pointer to the product card, then the scrolling column, the
 * top bar and the purchase feedback, and last the bundle cards for the offers factory.
 * CardTemplate builds the same product card under another holder, from a tree it loads once and
 * keeps. A required object that is missing ends the build with an exception from Need; the builder
 * set by Register and CardTemplate both catch it and log it.
 */
#include "store/StoreScreenContent.h"

#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

#include "economy/RewardViews.h"
#include "platform/assets/Asset.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/ContentParts.h"
#include "services/localization/LocalizedTextModule.h"
#include "store/BundleOfferRewardsViews.h"
#include "store/StoreScreen.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreScreenIAPProduct.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/FlareFx.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"

namespace Game::StoreScreenContent {

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Wendax::ScreenDocument::Rect;
namespace Parts = ContentParts;
namespace Colours = Wendax::UI::UiColours;

// Height of the strip left free above the scrolling sections. The title and the back button are
// placed from it too: -300 + 60 gives -240, which is 240 below the screen's top and 60 above the
// strip's lower edge, so a new height moves all three together.
constexpr float TopBarHeight = 300.0f;

/// A required part: a missing one fails the build with the document's name.
GameObject& Need(GameObject& root, const std::string& path) {
    // The path counts from `root`, not from the document, so a call on a nested object gives a
    // short path. The error then shows just that path, for example 'Button', after the document's
    // name.
    auto* found = root.Find(path);
    if (!found) throw Platform::KeyNotFoundException(std::string("The document '") + SceneDocument + "' has no object '" + path + "'.");
    return *found;
}

// Makes a text that lets touches through to whatever lies behind it, so an amount drawn on a
// button does not block the button. A caller whose text has to take touches switches the raycast
// target on again, as the lock timer does.
Platform::Text& PlainText(GameObject& object, Platform::Color colour) {
    auto& text = object.AddComponent<Wendax::Localization::UIText>();
    text.SetRaycastTarget(false);
    text.SetColor(colour);
    return text;
}

// Makes a picture that keeps its sprite's proportions and lets touches through. Callers that want
// the sprite to fill its whole rectangle, such as the flares and the label, switch the proportions
// off on the returned image.
Platform::Image& Picture(GameObject& object, const std::string& sprite, Platform::Color colour = Platform::Color::white) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(Parts::SpriteNamed(sprite));
    image.SetColor(colour);
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A complex button paid by a rewarded video (the container whose button is `video`) or, while the
// player holds one, by a ticket (the container whose button is `ticket`).
Wendax::UI::ComplexButton& VideoOrTicketButton(GameObject& button, GameObject& video, GameObject& ticket, const std::string& labelKey) {
    // Both containers fill the same button area, so the change between video and ticket does not
    // move the button.
    Parts::Stretch(video);
    Parts::Button(video, labelKey);
    Parts::Stretch(ticket);
    Parts::Button(ticket, "");
    // Without a label the button has to be invisible but still usable. Alpha 0 hides the images
    // and leaves them in place as touch areas; disabling them would take the touch away as well.
    if (labelKey.empty())
        for (auto* part : {&video, &ticket})
            if (auto* image = part->GetComponent<Platform::Image>()) image->SetColor({1, 1, 1, 0});
    // The ticket icon is optional: Find is used instead of Need, so a document without it still
    // builds.
    if (auto* icon = ticket.Find("Icon")) {
        Parts::Place(*icon, {0, 0}, {44, 44});
        Picture(*icon, "tickets_small_0");
    }
    video.AddComponent<Wendax::UI::AdsButtonContainer>().SetButton(&video.AddComponent<Wendax::UI::RewardedVideoButtonModule>());
    // Looks up the button that Parts::Button made on `ticket` above, so this line has to stay
    // after that call.
    ticket.AddComponent<Wendax::UI::TicketsButtonContainer>().SetButton(ticket.GetComponent<Wendax::UI::WenButton>());
    return button.AddComponent<Wendax::UI::ComplexButton>();
}

// Builds the four ways a card can be paid for or blocked, each under its own object below
// "States", and lists them in the product. The main buttons and the lock timer share one place and
// size, so the card looks the same when one state replaces another.
void BuildStates(GameObject& card, StoreScreenIAPProduct& product) {
    const Vector2 buttonAt{0, -105}, buttonSize{200, 56};

    auto& freeRoot = Need(card, "States/Free");
    auto& free = freeRoot.AddComponent<StoreScreenIAPProductFreeState>();
    auto& freeMark = Need(freeRoot, "Button");
    Parts::Place(freeMark, buttonAt, buttonSize);
    free._button = &Parts::Button(freeMark, "free_key");
    if (auto* image = freeMark.GetComponent<Platform::Image>()) image->SetColor(Colours::Confirm);
    free._freeTransform = &Rect(freeMark);
    auto& badge = Need(freeRoot, "Badge");
    Parts::Place(badge, {100, 120}, {28, 28});
    Picture(badge, "button", Colours::Danger);
    free._notificationBadge = &Rect(badge);

    auto& rewardedRoot = Need(card, "States/Rewarded");
    auto& rewarded = rewardedRoot.AddComponent<StoreScreenIAPProductRewardedState>();
    auto& small = Need(rewardedRoot, "SmallButton");
    Parts::Place(small, buttonAt, buttonSize);
    rewarded._smallButton = &VideoOrTicketButton(small, Need(small, "Video"), Need(small, "Ticket"), "watch_video_key");
    auto& big = Need(rewardedRoot, "Button");
    // The same offset and size as the Reward picture in BuildCard: this unlabelled, clear button
    // is meant to lie over the picture, so the two have to be changed together.
    Parts::Place(big, {0, 40}, {120, 120});
    rewarded._button = &VideoOrTicketButton(big, Need(big, "Video"), Need(big, "Ticket"), "");
    auto& videoBadge = Need(rewardedRoot, "Badge");
    Parts::Place(videoBadge, {100, 120}, {28, 28});
    Picture(videoBadge, "button", Colours::Danger);
    rewarded._notificationBadge = &Rect(videoBadge);

    auto& ingameRoot = Need(card, "States/Ingame");
    auto& ingame = ingameRoot.AddComponent<StoreScreenIAPProductIngameCurrencyState>();
    auto& price = Need(ingameRoot, "Button");
    Parts::Place(price, buttonAt, buttonSize);
    ingame._button = &Parts::Button(price, "");
    ingame._priceTransform = &Rect(price);
    auto& priceIcon = Need(price, "Icon");
    Parts::Place(priceIcon, {-50, 0}, {44, 44});
    ingame._priceIcon = &Picture(priceIcon, "");
    auto& priceAmount = Need(price, "Amount");
    Parts::Place(priceAmount, {25, 0}, {110, 48});
    ingame._priceAmount = &PlainText(priceAmount, Colours::OnDark);

    auto& lockedRoot = Need(card, "States/Locked");
    auto& locked = lockedRoot.AddComponent<StoreScreenIAPProductLockedState>();
    auto& timer = Need(lockedRoot, "Timer");
    Parts::Place(timer, buttonAt, buttonSize);
    // The timer text is the button's own touch area.
    auto& timerText = PlainText(timer, Colours::Ink);
    // PlainText has just switched this off. The object has no image, so without this line the
    // button added to it below would have nothing to receive a touch.
    timerText.SetRaycastTarget(true);
    locked._lockTimer = &timerText;
    locked._button = &timer.AddComponent<Wendax::UI::WenButton>();

    // StoreScreenIAPProduct reaches its states only through this list: it initialises, hides and
    // subscribes to what it finds here. A state built above but left out of the list would not
    // take part in the card. FindState returns the first entry of a type, so a type belongs in the
    // list once.
    product._states = {&free, &rewarded, &ingame, &locked};
}

}  // namespace

// Builds the card from the parts named in the document and stores each in the product's fields; a
// missing part throws. The special offer container comes out without labels, and the caller fills
// it once it has built a label, as Build and CardTemplate both do.
StoreScreenIAPProduct& BuildCard(GameObject& card) {
    // Comes before any Rect or Parts::Place call, which work on RectTransforms. CardTemplate
    // passes a tree created straight from the asset, so the card cannot count on a scene having
    // prepared it.
    Wendax::ScreenDocument::AddRectTransforms(card);
    // The size comes from the products container's own constants, so the card and the section that
    // arranges it cannot drift apart.
    Rect(card).SetSizeDelta({StoreScreenProductsContainer::CardWidth, StoreScreenProductsContainer::CardHeight});
    auto& product = card.AddComponent<StoreScreenIAPProduct>();

    auto& back = Need(card, "Back");
    Parts::Stretch(back);
    auto& backImage = back.AddComponent<Platform::Image>();
    backImage.SetSprite(Parts::SpriteNamed(Colours::CardSprite));
    backImage.SetColor(Colours::Card);
    backImage.SetRaycastTarget(false);
    auto& backPart = back.AddComponent<StoreScreenIAPProductBack>();
    backPart._back = &backImage;
    backPart._freeColor = Colours::Paper;
    product._back = &backPart;

    auto& title = Need(card, "Title");
    Parts::Place(title, {0, 110}, {220, 36});
    // Title, Caption and FreeCaption have the same place and size and all start hidden, so a fresh
    // card shows no overlapping texts. The product later shows Caption when it has a product name,
    // and FreeCaption while purchases by video are left.
    title.SetActive(false);
    product._title = &title.AddComponent<StoreScreenIAPProductTitle>();

    auto& reward = Need(card, "Reward");
    Parts::Place(reward, {0, 40}, {120, 120});
    auto& item = reward.AddComponent<RewardItem>();
    item._view = &Rect(reward);
    auto& icon = Need(reward, "Icon");
    Parts::Stretch(icon);
    item._icon = &Picture(icon, "");
    product._rewardItem = &item;

    auto& amount = Need(card, "Amount");
    Parts::Place(amount, {0, -45}, {220, 44});
    auto& amountPart = amount.AddComponent<StoreScreenIAPProductAmount>();
    amountPart._amountText = &PlainText(amount, Colours::Ink);
    amountPart._prefix = "+";
    product._amount = &amountPart;

    auto& caption = Need(card, "Caption");
    Parts::Place(caption, {0, 110}, {220, 36});
    product._iapCaptionText = &Parts::PanelText(caption, "");
    caption.SetActive(false);
    auto& freeCaption = Need(card, "FreeCaption");
    Parts::Place(freeCaption, {0, 110}, {220, 36});
    // The text of this key is used as a format: UpdateFreeCaption in the product gives it a
    // formatter that fills in the number of purchases left.
    product._freeCaptionText = &Parts::PanelText(freeCaption, "store_purchases_left_key");
    freeCaption.SetActive(false);

    auto& labels = Need(card, "Labels");
    Parts::Place(labels, {-55, 122}, {130, 34});
    product._specialOfferContainer = &labels.AddComponent<StoreScreenIAPProductSpecialOfferContainer>();

    auto& flare = Need(card, "Flare");
    Parts::Place(flare, {-150, 0}, {40, 300});
    // White at a quarter of full opacity. Keeping the proportions is switched off so the sprite
    // fills the whole narrow strip, 40 wide and 300 high.
    Picture(flare, "", {1, 1, 1, 0.25f}).SetPreserveAspect(false);
    // The effect sits on the card and not on the strip it uses, and the product keeps it:
    // Initialize stops it, StartPlayFx starts it after the configured delay.
    auto& flareFx = card.AddComponent<Wendax::UI::UIFlareFx>();
    flareFx._targetTransform = &Rect(card);
    flareFx._flareTransform = &Rect(flare);
    product._flareFx = &flareFx;

    BuildStates(card, product);
    return product;
}

namespace {

// Makes one special offer label for the cards to refer to. The text key is the same whatever
// `type` is passed; both callers pass MostPopular.
StoreScreenIAPProductSpecialOffer& BuildLabel(GameObject& label, IAPStoreProductSpecialOfferType type) {
    Wendax::ScreenDocument::AddRectTransforms(label);
    Parts::Stretch(label);
    Picture(label, "button", Colours::Danger).SetPreserveAspect(false);
    auto& text = Need(label, "Text");
    Parts::ButtonLabel(text, "store_most_popular_key");
    auto& offer = label.AddComponent<StoreScreenIAPProductSpecialOffer>();
    offer._specialOfferType = type;
    return offer;
}

// Wires one currency's section and adds it to the screen's list, so the order of the calls in
// Build is the order of that list. The sections all point to the same card template, and a change
// to that template reaches each of them.
void BuildSection(StoreScreen& screen, GameObject& section, Currency type, const std::string& titleKey, StoreScreenIAPProduct& card,
                  bool withInfo) {
    auto& container = section.AddComponent<StoreScreenProductsContainer>();
    section.AddComponent<Platform::LayoutElement>();
    container._productType = type;
    container._iapProductTemplate = &card;
    auto& header = Need(section, "Header");
    auto& headerPart = header.AddComponent<StoreScreenProductsContainerHeader>();
    headerPart._layoutElement = &header.AddComponent<Platform::LayoutElement>();
    headerPart._titleHeight = 60.0f;
    auto& title = Need(header, "Title");
    Parts::Place(title, {0, 0}, {900, 60});
    // Anchor and pivot both at the top centre make the text hang from the header's upper edge. The
    // title, 60 high at 0, covers 0 to 60 downwards; the description, 50 high at -70, covers 70 to
    // 120, which leaves a gap of 10.
    Rect(title).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Rect(title).SetPivot({0.5f, 1.0f});
    headerPart._title = &Parts::PanelText(title, titleKey);
    auto& description = Need(header, "Description");
    Parts::Place(description, {0, -70}, {900, 50});
    Rect(description).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Rect(description).SetPivot({0.5f, 1.0f});
    headerPart._description = &Parts::PanelText(description, "");
    container._header = &headerPart;
    container._productsRoot = &Rect(Need(section, "Products"));
    // Only a section asked for with info needs the "Info" object in the document; for the others
    // `_info` is left as it was and the object is not looked for.
    if (withInfo) {
        auto& info = Need(section, "Info");
        Rect(info).SetSizeDelta({0, 44});
        auto& text = Need(info, "Text");
        Parts::Place(text, {0, 0}, {900, 44});
        Parts::PanelText(text, "store_info_key");
        container._info = &Rect(info);
    }
    // Stored as a pointer: the section object owns the container, and the screen only refers to
    // it.
    screen._containers.emplace_back(&container);
}

}  // namespace

namespace {

/// A packs card's view ("View/Icons/Icon" with "Picture", "Art" and "Amount", "View/PacksCounter"): the
/// rewards view puts an icon per reward in the row and the packs in all beside it.
void BuildPacksView(GameObject& view, StoreScreenBundleOffer& card) {
    // The offer view is the part the card knows; it passes the work on to the rewards view, which
    // holds the row, the icon template and the counter set up below.
    auto& offerView = view.AddComponent<BundleOfferView>();
    auto& rewards = view.AddComponent<PacksBundleRewardsView>();
    offerView._rewardsView = &rewards;
    auto& icons = Need(view, "Icons");
    Parts::Place(icons, {-90, 0}, {460, 190});
    auto& row = icons.AddComponent<Platform::HorizontalLayoutGroup>();
    row.Spacing = 10;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    // The row positions its icons but neither resizes nor spreads them, so each keeps the 150 by
    // 180 set on the template. Two icons take 150 + 10 + 150 = 310 of the row's 460 and stand in
    // its middle.
    row.ChildControlWidth = false;
    row.ChildControlHeight = false;
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    rewards._viewsRoot = &Rect(icons);
    auto& icon = Need(icons, "Icon");
    Parts::Place(icon, {}, {150, 180});
    // The icon in the document is a pattern for the real ones. Hidden, it takes no place in the
    // row, since a layout group skips inactive children.
    icon.SetActive(false);
    auto& item = icon.AddComponent<RewardItem>();
    auto& picture = Need(icon, "Picture");
    Parts::Place(picture, {0, 20}, {120, 120});
    item._icon = &Picture(picture, "");
    // A reward drawn by its own 2D view takes the picture's place, above the amount.
    auto& art = Need(icon, "Art");
    Parts::Place(art, {0, 20}, {120, 120});
    item._view = &Rect(art);
    auto& amount = Need(icon, "Amount");
    Parts::Place(amount, {0, -65}, {150, 44});
    item._amount = &PlainText(amount, Colours::Ink);
    auto& rewardIcon = icon.AddComponent<PacksBundleRewardIcon>();
    rewardIcon._rewardItem = &item;
    rewards._iconTemplate = &rewardIcon;
    auto& packs = Need(view, "PacksCounter");
    Parts::Place(packs, {230, -25}, {160, 70});
    auto& packsText = PlainText(packs, Colours::Ink);
    packsText.SetFontSize(48);
    rewards._packsCounter = &packsText;
    card._offerView = &offerView;
}

}  // namespace

// Builds one bundle card in the form its document object has: with "View/Icons" BuildPacksView
// fills `_offerView`, without it "View/RewardCell" becomes `_rewardTemplate`, so one call sets one
// of the two. The labels, price button and flare are the same for both forms.
StoreScreenBundleOffer& BuildBundleCard(GameObject& bundle, StoreScreenIAPProductSpecialOffer* label) {
    Parts::Place(bundle, {0, 0}, {996, 220});
    // Layout groups ask for a preferred height and would not use the size given to Place. The 220
    // is therefore written twice and has to be changed in both lines.
    bundle.AddComponent<Platform::LayoutElement>().PreferredHeight = 220;
    auto& panel = bundle.AddComponent<Platform::Image>();
    panel.SetSprite(Parts::SpriteNamed(Colours::CardSprite));
    panel.SetColor(Colours::Card);
    panel.SetRaycastTarget(false);
    auto& card = bundle.AddComponent<StoreScreenBundleOffer>();

    auto& view = Need(bundle, "View");
    Parts::Place(view, {-150, -5}, {640, 190});
    card._viewRoot = &Rect(view);
    if (view.Find("Icons")) {
        BuildPacksView(view, card);
    } else {
        auto& cell = Need(view, "RewardCell");
        Parts::Place(cell, {0, 0}, {180, 180});
        // Hidden for the same reason as the packs icon: it is a pattern and not a reward to show.
        cell.SetActive(false);
        auto& item = cell.AddComponent<RewardItem>();
        auto& icon = Need(cell, "Icon");
        Parts::Place(icon, {0, 20}, {120, 120});
        item._icon = &Picture(icon, "");
        // A reward drawn by its own 2D view takes the picture's place, above the amount.
        auto& art = Need(cell, "Art");
        Parts::Place(art, {0, 20}, {120, 120});
        item._view = &Rect(art);
        auto& amount = Need(cell, "Amount");
        Parts::Place(amount, {0, -65}, {180, 44});
        item._amount = &PlainText(amount, Colours::Ink);
        card._rewardTemplate = &item;
    }
    // Optional: the contents screen's button, at the view's upper right.
    if (auto* content = bundle.Find("ContentButton")) {
        Parts::Place(*content, {140, 55}, {64, 64});
        card._contentButton = &Parts::Button(*content, "");
        if (auto* image = content->GetComponent<Platform::Image>()) {
            image->SetSprite(Parts::SpriteNamed("info_button"));
            // White leaves the sprite's own colours as they are, in place of the tint of an
            // ordinary button.
            image->SetColor(Platform::Color::white);
            image->SetPreserveAspect(true);
        }
    }

    auto& labels = Need(bundle, "Labels");
    Parts::Place(labels, {-400, 88}, {150, 34});
    auto& container = labels.AddComponent<StoreScreenIAPProductSpecialOfferContainer>();
    // With a null label the container's list is not touched, so the card simply has no label to
    // show.
    if (label) container._specialOffers = {label};
    card._specialOfferContainer = &container;

    auto& price = Need(bundle, "Price");
    Parts::Place(price, {360, 0}, {220, 90});
    auto& control = price.AddComponent<ProductPurchaseControl>();
    auto& button = Need(price, "Button");
    Parts::Stretch(button);
    auto& module = button.AddComponent<CurrencyPurchaseModule>();
    module._button = &Parts::Button(button, "");
    module._priceTransform = &Rect(button);
    auto& priceIcon = Need(button, "Icon");
    Parts::Place(priceIcon, {-60, 0}, {56, 56});
    module._priceIcon = &Picture(priceIcon, "");
    auto& priceAmount = Need(button, "Amount");
    Parts::Place(priceAmount, {30, 0}, {120, 56});
    module._priceAmount = &PlainText(priceAmount, Colours::OnDark);
    // This list links the purchase control on "Price" to the module on the button below it; the
    // module made here takes currency.
    control._modules = {&module};
    card._productPurchaseControl = &control;

    auto& flare = Need(bundle, "Flare");
    // As high as the card and close to its left edge: half of the card's 996 is 498, and the
    // strip's position is -450.
    Parts::Place(flare, {-450, 0}, {40, 220});
    Picture(flare, "", {1, 1, 1, 0.25f}).SetPreserveAspect(false);
    auto& flareFx = bundle.AddComponent<Wendax::UI::UIFlareFx>();
    flareFx._targetTransform = &Rect(bundle);
    flareFx._flareTransform = &Rect(flare);
    card._flareFx = &flareFx;
    return card;
}

void Build(GameObject& root) {
    Parts::ScreenRoot(root);
    // Added before anything that may throw, so a failed build leaves a half-wired StoreScreen on
    // the root; the handler in Register looks for exactly this component and removes it.
    auto& screen = root.AddComponent<StoreScreen>();
    screen.SetRootCanvasGroup(root.GetComponent<Platform::CanvasGroup>());

    auto& background = Need(root, "Background");
    Parts::Stretch(background);
    Parts::PaperPanel(background);

    auto& templates = Need(root, "Templates");
    // An inactive parent keeps all templates below it out of sight and out of play, whatever their
    // own active flags say.
    templates.SetActive(false);
    auto& card = BuildCard(Need(templates, "ProductCard"));
    auto& label = BuildLabel(Need(templates, "Label_MostPopular"), IAPStoreProductSpecialOfferType::MostPopular);
    // The same label object serves the product card and, further down, each bundle card.
    card._specialOfferContainer->_specialOffers = {&label};

    auto& viewport = Need(root, "Viewport");
    Parts::Stretch(viewport);
    Rect(viewport).SetOffsetMax({0, -TopBarHeight});
    viewport.AddComponent<Platform::RectMask2D>();
    // The sections run below the screen: a finger's drag scrolls them, also between the cards
    // (a clear picture takes the touch there).
    viewport.AddComponent<Platform::Image>().SetColor({1, 1, 1, 0});
    auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
    scroll.SetHorizontal(false);
    auto& content = Need(viewport, "Content");
    auto& contentRect = Rect(content);
    // The content spans the viewport's width and hangs from its top edge. Its height starts at 0
    // and is set by the size fitter from the column's preferred height, and with the pivot at the
    // top it grows downwards, so the first section stays in view.
    contentRect.SetAnchors({0, 1}, {1, 1});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<Platform::VerticalLayoutGroup>();
    column.Spacing = 24;
    column.ChildControlWidth = true;
    // The column sets its children's heights from their layout values, and with expansion off it
    // does not share out spare height between them.
    column.ChildControlHeight = true;
    column.ChildForceExpandHeight = false;
    content.AddComponent<Platform::ContentSizeFitter>().VerticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
    scroll.SetContent(&contentRect);
    scroll.SetViewport(&Rect(viewport));
    screen._productsContent = &contentRect;

    auto& bundles = Need(content, "Bundles");
    auto& bundleColumn = bundles.AddComponent<Platform::VerticalLayoutGroup>();
    bundleColumn.Spacing = 12;
    bundleColumn.ChildForceExpandHeight = false;
    bundles.AddComponent<Platform::ContentSizeFitter>().VerticalFit = Platform::ContentSizeFitter::FitMode::PreferredSize;
    screen._bundlesContainer = &Rect(bundles);
    // Only the Bucks section gets the info line.
    BuildSection(screen, Need(content, "Bucks"), Currency::Bucks, "reward_bucks", card, true);
    BuildSection(screen, Need(content, "Tickets"), Currency::Tickets, "reward_tickets", card, false);
    BuildSection(screen, Need(content, "Gems"), Currency::Gems, "reward_gems", card, false);
    BuildSection(screen, Need(content, "Keys"), Currency::Keys, "reward_keys", card, false);
    auto& spacer = Need(content, "BannerSpacer");
    // No height is set here; the screen keeps the element so that the room for a banner at this
    // point of the column can be changed later.
    screen._bannerOffset = &spacer.AddComponent<Platform::LayoutElement>();

    // The top bar spans the screen: its title and back button keep to its top.
    Parts::Stretch(Need(root, "TopBar"));
    auto& title = Need(root, "TopBar/Title");
    Parts::Place(title, {0, 0}, {600, 90});
    Rect(title).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Rect(title).SetAnchoredPosition({0, -TopBarHeight + 60});
    Parts::PanelText(title, "store_title_key");
    auto& back = Need(root, "TopBar/BackButton");
    Rect(back).SetAnchors({0, 1}, {0, 1});
    Parts::Place(back, {90, -TopBarHeight + 60}, {110, 110});
    screen._backButton = &Parts::Button(back, "");

    auto& target = Need(root, "FeedbackTarget");
    Rect(target).SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    Parts::Place(target, {0, -120}, {100, 100});
    auto& feedback = Need(root, "Feedback");
    Parts::Stretch(feedback);
    auto& handler = feedback.AddComponent<StoreProductPurchaseFeedbackHandler>();
    handler._targetPoint = &Rect(target);
    // Kept among the inactive templates, so it shows only through what the handler makes of it.
    auto& item = Need(templates, "FeedbackItem");
    Parts::Place(item, {0, 0}, {100, 100});
    auto& flying = item.AddComponent<StoreProductPurchaseFeedbackItem>();
    flying._view = &Picture(item, "");
    handler._itemTemplate = &flying;
    handler._itemsLimit = 10;
    screen._productPurchaseFeedbackHandler = &handler;

    auto& factory = templates.AddComponent<BundleOffersFactory>();
    // Each bundle template is named after its offer type ("BundleCard_1").
    for (auto* bundle : templates.Children()) {
        const auto& name = bundle->Name();
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test. Other templates, such as "ProductCard", are passed over.
        if (name.rfind("BundleCard_", 0) != 0) continue;
        IAPBundleOfferType type = IAPBundleOfferType::None;
        try {
            // Reads the number after the first underscore: "BundleCard_1" gives "1" and so the
            // offer type with value 1. stoi throws when no number is there or it does not fit an
            // int.
            type = static_cast<IAPBundleOfferType>(std::stoi(name.substr(name.find('_') + 1)));
        } catch (const std::exception&) {
            // Replaces stoi's bare message with one that names the template. It ends the whole
            // build, not just this card.
            throw Platform::ArgumentException(std::string("The document '") + SceneDocument + "': the card template '" + name +
                                              "' names no offer type.");
        }
        factory._offers.push_back({type, &BuildBundleCard(*bundle, &label)});
    }
    screen._offersFactory = &factory;
}

// Hands over the builder that runs on the scene's root object. The builder lets no standard
// exception out, so a document that does not fit costs the store screen and not the loading of the
// scene.
void Register() {
    Wendax::ScreenDocument::RegisterScene(StoreScreen::SceneName, SceneDocument, [](GameObject& root) {
        try {
            Build(root);
        } catch (const std::exception& error) {
            // A document that does not fit leaves a scene without a store screen: the store does not open.
            Platform::Console::LogError(std::string("StoreScreen: ") + error.what());
            // Immediate removal matters: the component has unset fields at this point and must not
            // live on to run with them.
            for (auto* screen : root.GetComponents<StoreScreen>()) Platform::Object::DestroyImmediate(screen);
        }
    });
}

namespace {

// Walks down from the root named "StoreScreen", one name of the path at a time. After a failed
// step `tree` stays null through the remaining names, so the single check at the end covers the
// root and each level. Among siblings of the same name the last one wins. The result points into
// `asset` and is valid only as long as that is kept.
const Platform::Assets::ObjectTree* FindTree(const Platform::Assets::SceneAsset& asset, std::initializer_list<const char*> path) {
    const Platform::Assets::ObjectTree* tree = nullptr;
    for (const auto& root : asset.Roots())
        if (root.Name == "StoreScreen") tree = &root;
    for (const char* name : path) {
        const Platform::Assets::ObjectTree* child = nullptr;
        if (tree)
            for (const auto& candidate : tree->Children)
                if (candidate.Name == name) child = &candidate;
        tree = child;
    }
    if (!tree) throw Platform::KeyNotFoundException(std::string("The document '") + SceneDocument + "' lacks a card template.");
    return tree;
}

}  // namespace

// Each call makes its own inactive child and its own card under `holder`, so holders do not share
// a card; only the loaded asset is shared. Callers have to check for null.
StoreScreenIAPProduct* CardTemplate(GameObject& holder) {
    static std::optional<Platform::Assets::SceneAsset> asset;
    // Registered once, on the first call. When the process state of the Store layer is reset, the
    // asset is dropped and the next call loads the document again.
    static const Platform::ProcessStateRegistration reset(Platform::ProcessLayer::Store, [] { asset.reset(); });
    try {
        if (!asset) {
            const auto text = Platform::Resources::LoadText(SceneDocument);
            if (!text) throw Platform::InvalidOperationException(std::string("There is no document '") + SceneDocument + "'.");
            asset.emplace(SceneDocument, std::vector<std::uint8_t>(text->begin(), text->end()));
        }
        auto& templates = holder.CreateChild("StoreCardTemplates");
        templates.SetActive(false);
        // FindTree throws before anything is created from a missing template, so the dereference
        // here never meets a null.
        auto& card = BuildCard(FindTree(*asset, {"Templates", "ProductCard"})->Create(nullptr, &templates));
        auto& label = BuildLabel(FindTree(*asset, {"Templates", "Label_MostPopular"})->Create(nullptr, &templates),
                                 IAPStoreProductSpecialOfferType::MostPopular);
        card._specialOfferContainer->_specialOffers = {&label};
        return &card;
    } catch (const std::exception& error) {
        Platform::Console::LogError(std::string("Store: no product card: ") + error.what());
        return nullptr;
    }
}

}  // namespace Game::StoreScreenContent
