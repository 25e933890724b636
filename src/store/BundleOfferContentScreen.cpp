/*
 * Builds the popup that shows what one bundle offer contains and runs it from loading to closing.
 * Build wires the scene's parts into the screen's references; OnLoaded then looks up the offer's
 * rewards, turns them into entities, lists cells for the furniture and decorations, and hands the
 * same entities to the offer's view. The screen owns those entities for its lifetime because the
 * view keeps their addresses as keys. Close takes effect once, guarded by _closing, and ends in
 * the base class after the exit animation. Cells count the viewports they overlap and toggle their
 * content by that count.
 */
#include "store/BundleOfferContentScreen.h"

#include <exception>

#include "catalogue/DecorationUIItem.h"
#include "catalogue/ItemsCatalogContent.h"
#include "decor/RedecorLibrary.h"
#include "decor/RedecorVariant.h"
#include "decor/StuffLibrary.h"
#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/LibraryObject.h"
#include "economy/RewardViews.h"
#include "framework/BackButtonPressedEventResult.h"
#include "platform/core/Console.h"
#include "state/HashedString.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectMask2D.h"
#include "screens/ContentParts.h"
#include "services/localization/UIText.h"
#include "state/IAPSettings.h"
#include "store/BundleOfferRewardsViews.h"
#include "store/ProductPurchaseControl.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::GameObject;
using Wendax::ScreenDocument::Rect;
namespace Parts = ContentParts;
namespace Colours = Wendax::UI::UiColours;

// Side of a square grid cell. Three columns and two gaps of 30 take 3 * 236 + 2 * 30 = 768 of the
// content's width of 860, so a larger cell must still fit.
constexpr float CellSize = 236.0f;

Platform::Text& Label(GameObject& object, Platform::Color colour, int size) {
    auto& text = object.AddComponent<Wendax::Localization::UIText>();
    // The label takes no raycasts, so a tap on the price amount reaches the button it lies on.
    text.SetRaycastTarget(false);
    text.SetColor(colour);
    text.SetFontSize(size);
    return text;
}

Platform::Image& Picture(GameObject& object, const std::string& sprite) {
    auto& image = object.AddComponent<Platform::Image>();
    image.SetSprite(Parts::SpriteNamed(sprite));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

/// A cell's box, its body and the trigger that shows its content only inside the viewport.
void WatchViewport(GameObject& cell, GameObject& content) {
    cell.AddComponent<Platform::Rigidbody2D>();
    cell.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    cell.AddComponent<BundleOfferContentItemTrigger>()._content = &content;
    // Hidden at first, to match the trigger's count of 0. The first enter event from a tagged
    // viewport shows the content.
    content.SetActive(false);
}

/// The offer's view: its pack icons side by side, the packs in all, and the description.
BundleOfferView& BuildView(GameObject& view, const Parts::Elements& parts) {
    Parts::Place(view, {0, 0}, {860, 330});
    auto& made = view.AddComponent<BundleOfferView>();
    auto& rewards = view.AddComponent<PacksBundleRewardsView>();
    made._rewardsView = &rewards;

    auto& icons = parts["Templates/View/Icons"];
    Parts::Place(icons, {-60, 40}, {700, 220});
    auto& row = icons.AddComponent<Platform::HorizontalLayoutGroup>();
    row.Spacing = 20;
    row.ChildAlignment = Platform::TextAnchor::MiddleCenter;
    // The row only positions the icons; they keep their own 200 by 220. Three of them take 3 * 200
    // + 2 * 20 = 640 of the row's 700.
    row.ChildControlWidth = false;
    row.ChildControlHeight = false;
    row.ChildForceExpandWidth = false;
    row.ChildForceExpandHeight = false;
    rewards._viewsRoot = &Rect(icons);

    auto& icon = parts["Templates/View/Icons/Icon"];
    Parts::Place(icon, {}, {200, 220});
    // The icon template sits inside the row it fills, so it stays inactive there;
    // PacksBundleRewardsView activates the copies it makes of it.
    icon.SetActive(false);
    auto& item = icon.AddComponent<RewardItem>();
    auto& picture = parts["Templates/View/Icons/Icon/Picture"];
    Parts::Place(picture, {0, 25}, {150, 150});
    item._icon = &Picture(picture, "");
    // A reward drawn by its own 2D view takes the picture's place, above the amount.
    auto& art = parts["Templates/View/Icons/Icon/Art"];
    Parts::Place(art, {0, 25}, {150, 150});
    item._view = &Rect(art);
    auto& amount = parts["Templates/View/Icons/Icon/Amount"];
    Parts::Place(amount, {0, -80}, {200, 50});
    item._amount = &Label(amount, Colours::Ink, 38);
    // PacksBundleRewardsView copies the object that holds this component, and the component passes
    // the entity on to the RewardItem beside it, which holds the picture, art and amount wired
    // above.
    auto& rewardIcon = icon.AddComponent<PacksBundleRewardIcon>();
    rewardIcon._rewardItem = &item;
    rewards._iconTemplate = &rewardIcon;

    auto& packs = parts["Templates/View/PacksCounter"];
    Parts::Place(packs, {350, 60}, {140, 80});
    rewards._packsCounter = &Label(packs, Colours::Ink, 54);
    auto& items = parts["Templates/View/ItemsCounter"];
    Parts::Place(items, {350, -10}, {140, 60});
    // The counters root and counter template stay unset for this view, so it makes an icon for
    // each reward but no separate pack counters.
    rewards._itemsCounter = &Label(items, Colours::Ink, 34);

    auto& description = parts["Templates/View/Description"];
    Parts::Place(description, {0, -130}, {820, 60});
    auto& describing = description.AddComponent<SimpleBundleOfferDescription>();
    // The description puts the summed reward amount into this localised text through a formatter.
    // Its _rewardValue stays unset here, which it tolerates.
    describing._rewardDescription = &Parts::PanelText(description, "bundle_offer_content_packs_key");
    made._description = &describing;
    return made;
}

void Build(GameObject& root) {
    // The screen component is added before the parts are checked, so that an incomplete scene
    // still has a screen that can load, see _contentMissing and close itself.
    auto& screen = root.AddComponent<BundleOfferContentScreen>();
    Parts::ScreenRoot(root);
    const Parts::Elements parts(root, BundleOfferContentScreen::SceneName,
                                {"Shade", "Window", "Window/Title", "Window/View", "Window/Items", "Window/Items/Content", "Window/Price",
                                 "Window/Price/Button", "Window/Price/Button/Icon", "Window/Price/Button/Amount", "Window/CloseButton",
                                 "Templates", "Templates/View", "Templates/View/Icons", "Templates/View/Icons/Icon",
                                 "Templates/View/Icons/Icon/Picture", "Templates/View/Icons/Icon/Art", "Templates/View/Icons/Icon/Amount", "Templates/View/PacksCounter",
                                 "Templates/View/ItemsCounter", "Templates/View/Description", "Templates/FurnitureCell",
                                 "Templates/DecorCell"});
    screen._contentMissing = !parts.Complete();
    // Nothing below is wired in this case, so the references stay null. OnLoaded must test
    // _contentMissing before it relies on them.
    if (screen._contentMissing) return;
    Parts::PopupWindow(root, parts["Shade"], parts["Window"], {960, 1560});
    screen._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();

    Parts::Place(parts["Window/Title"], {0, 680}, {760, 110});
    Parts::PanelText(parts["Window/Title"], "bundle_offer_content_title_key");
    Parts::Place(parts["Window/View"], {0, 410}, {860, 330});
    screen._viewRoot = &Rect(parts["Window/View"]);

    // The list: its viewport is the trigger the cells' boxes enter and leave.
    auto& viewport = parts["Window/Items"];
    Parts::Place(viewport, {0, -170}, {860, 760});
    viewport.AddComponent<Platform::RectMask2D>();
    auto& backdrop = viewport.AddComponent<Platform::Image>();
    backdrop.SetColor({0, 0, 0, 0.06f});
    viewport.SetTag(BundleOfferContentItemTrigger::ViewportTag);
    viewport.AddComponent<Platform::BoxCollider2D>().SetIsTrigger(true);
    auto& content = parts["Window/Items/Content"];
    auto& contentRect = Rect(content);
    // Anchors and pivot sit at the top centre, so the content hangs from the viewport's upper edge
    // and its rows run downwards.
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({860, 760});
    auto& grid = content.AddComponent<Platform::GridLayoutGroup>();
    grid.CellSize = {CellSize, CellSize};
    grid.Spacing = {30, 30};
    grid.GridConstraint = Platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.ConstraintCount = 3;
    // Two rows take 20 + 2 * 236 + 30 = 522 of the viewport's height of 760; three take 788, so
    // the third is partly cut off until the list is scrolled.
    grid.Padding.top = 20;
    grid.ChildAlignment = Platform::TextAnchor::UpperCenter;
    auto& scroll = viewport.AddComponent<Platform::ScrollRect>();
    scroll.SetViewport(&Rect(viewport));
    scroll.SetContent(&contentRect);
    scroll.SetHorizontal(false);
    // Vertical scrolling starts off as well; OnLoaded turns it on when the entrance animation has
    // ended, or at once if there is none.
    scroll.SetVertical(false);
    screen._itemsScroll = &scroll;
    screen._itemsRoot = &contentRect;

    auto& price = parts["Window/Price"];
    Parts::Place(price, {0, -650}, {340, 120});
    auto& control = price.AddComponent<ProductPurchaseControl>();
    auto& button = parts["Window/Price/Button"];
    Parts::Stretch(button);
    auto& module = button.AddComponent<CurrencyPurchaseModule>();
    module._button = &Parts::Button(button, "");
    module._priceTransform = &Rect(button);
    Parts::Place(parts["Window/Price/Button/Icon"], {-85, 0}, {72, 72});
    module._priceIcon = &Picture(parts["Window/Price/Button/Icon"], "");
    Parts::Place(parts["Window/Price/Button/Amount"], {40, 0}, {170, 80});
    module._priceAmount = &Label(parts["Window/Price/Button/Amount"], Colours::OnDark, 48);
    control._modules = {&module};
    screen._productPurchaseControl = &control;

    auto& close = parts["Window/CloseButton"];
    Parts::Place(close, {415, 715}, {110, 110});
    screen._closeButton = &Parts::Button(close, "");

    auto& templates = parts["Templates"];
    // The templates live under an inactive parent and so are not drawn. Their copies are placed
    // under the view root or the list's content instead.
    templates.SetActive(false);
    screen._viewTemplate = &BuildView(parts["Templates/View"], parts);
    auto& furniture = parts["Templates/FurnitureCell"];
    auto& variant = ItemsCatalogContent::BuildFurnitureCell(furniture);
    // The trigger hides the preview and not the cell itself: the cell's box has to stay active to
    // notice the viewport. Without a preview the cell gets no trigger.
    if (auto* preview = furniture.Find("Preview")) WatchViewport(furniture, *preview);
    screen._furnitureItemTemplate = &variant;
    auto& decor = parts["Templates/DecorCell"];
    auto& decorItem = ItemsCatalogContent::BuildDecorationCell(decor);
    if (auto* shown = decorItem._content.Get()) WatchViewport(decor, *shown);
    screen._decorItemTemplate = &decorItem;
}

// The libraries look objects up by the hash of their id; an empty id becomes 0 without being
// hashed.
std::int32_t HashOf(const std::string& guid) { return guid.empty() ? 0 : HashedString::Compute(guid); }

}  // namespace

void BundleOfferContentScreen::Register() { Wendax::ScreenDocument::RegisterScene(SceneName, SceneDocument, Build); }

void BundleOfferContentScreen::Open(Input input, std::function<void()> closed) {
    // Logged first, because the next statement moves the input away.
    Platform::Console::Log("Bundle offer contents of " + input.OfferSettings._offerId + " (from " + input.ActionSource + ").");
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

BundleOfferContentScreen* BundleOfferContentScreen::Current() { return Wendax::UIScreenLayout::FindScreen<BundleOfferContentScreen>(); }

// Runs in a fixed order: close buttons, the offer's settings, cells, layout, the offer's view, the
// entrance and at last the purchase control. The early exit for missing content or settings comes
// before any cell is made.
void BundleOfferContentScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    SetPlaneDistance(300.0f);
    _viewAnimation = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    // The callbacks below can run after the screen is gone, so they hold this reference and test
    // it instead of capturing the bare pointer.
    Platform::ObjectRef<BundleOfferContentScreen> self(this);
    auto closeOnClick = [&](Wendax::UI::WenButton* button) {
        if (button)
            _subscriptions.push_back(button->OnClick().Subscribe([self] {
                if (self) self->Close(Output{});
            }));
    };
    closeOnClick(_closeButton.Get());
    if (_needTouchBlockerAction) closeOnClick(_touchBlocker.Get());

    auto* handler = StoreOffersHandler::Current();
    // The rewards come from the store's current settings, found by the offer's id. The price and
    // the id handed to the purchase control below come from the input. No handler counts as no
    // settings.
    const auto* settings = handler ? handler->Settings()._offersSettings.GetBundle(_parameters.OfferSettings._offerId) : nullptr;
    if (_contentMissing || !settings) {
        if (!_contentMissing)
            Platform::Console::LogError("BundleOfferContentScreen: the bundle offer '" + _parameters.OfferSettings._offerId +
                                        "' has no settings; the screen closes.");
        // Setting the flag here makes any later Close a no-op, and the base class is called
        // directly because the override would then return at once. No exit animation plays, as
        // nothing has been shown by an entrance.
        _closing = true;
        UIScreen::Close(Output{});
        return;
    }
    _bundleOfferSettings = *settings;
    for (const auto& reward : _bundleOfferSettings._rewards) {
        auto entity = EntitiesHelper::GetEntity(reward);
        if (entity) AddCells(*entity);
        // A reward without an entity is stored as null, so RewardEntityCount matches the number of
        // authored rewards; the views skip nulls. Moving the pointer into the vector leaves the
        // entity at its address, which the view later uses as a key.
        _rewardEntities.push_back(std::move(entity));
    }
    // Lays the new cells out now, so they have their grid positions before the entrance begins.
    if (auto* root = _itemsRoot.Get()) Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    if (_items.empty() && _decorItems.empty()) FoldEmptyList();

    auto* viewRoot = _viewRoot.Get();
    if (auto* view = _viewTemplate.Get(); view && viewRoot) {
        auto& object = Platform::Object::Instantiate(view->GetGameObject(), &viewRoot->GetTransform());
        object.SetActive(true);
        _offerView = object.GetComponent<BundleOfferView>();
        try {
            // The view may be left half filled when a reward throws, since rewards before it have
            // already been shown.
            _offerView->Initialize(_rewardEntities);
        } catch (const std::exception& error) {
            // The rewards stay listed and the offer can still be bought; only its view is partial.
            Platform::Console::LogError(std::string("BundleOfferContentScreen: ") + error.what());
        }
    }

    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, [self] {
            if (!self) return;
            if (auto* scroll = self->_itemsScroll.Get()) scroll->SetVertical(true);
        });
    } else if (auto* scroll = _itemsScroll.Get()) {
        scroll->SetVertical(true);
    }

    if (auto* control = _productPurchaseControl.Get()) {
        control->Initialize(_parameters.OfferSettings._offerId, _parameters.OfferSettings._price, _parameters.Placement, "",
                            _parameters.ActionSource, std::nullopt);
        _subscriptions.push_back(control->PurchaseStarted().Subscribe([self] {
            if (self && self->_parameters.PurchaseStartedCallback) self->_parameters.PurchaseStartedCallback();
        }));
        _subscriptions.push_back(control->PurchaseCompleted().Subscribe([self] {
            if (!self) return;
            // The callback is copied out before it runs, because it may destroy the screen and
            // with it _parameters. For the same reason the reference is tested again before
            // closing.
            if (auto completed = self->_parameters.PurchaseCompletedCallback) completed();
            if (self) self->Close(Output{});
        }));
    }
}

void BundleOfferContentScreen::FoldEmptyList() {
    auto* scroll = _itemsScroll.Get();
    auto* viewport = scroll ? scroll->GetComponent<Platform::RectTransform>() : nullptr;
    auto* window = viewport ? viewport->ParentRect() : nullptr;
    if (!window) return;
    constexpr float Margin = 40.0f;
    // For a list 760 high centred at -170 the gap is 800. The window shrinks from 1560 to 760, the
    // view moves from 410 to 10 and the price from -650 to -250. The window shrinks about its
    // centre, so shifting by half the gap keeps the distance to its edges: the title at 680 was
    // 100 below the top edge at 780, and at 280 it is 100 below 380.
    const float gap = viewport->SizeDelta().y + Margin, middle = viewport->AnchoredPosition().y;
    scroll->GetGameObject().SetActive(false);
    window->SetSizeDelta(window->SizeDelta() - Platform::Vector2{0, gap});
    // What lay above the list comes down and what lay below it comes up, by half the gap each.
    for (auto* child : window->GetGameObject().Children()) {
        auto* rect = child->GetComponent<Platform::RectTransform>();
        // The list itself is hidden by now and serves just as the dividing line, so it stays where
        // it is.
        if (!rect || rect == viewport) continue;
        auto at = rect->AnchoredPosition();
        at.y += at.y > middle ? -gap / 2 : gap / 2;
        rect->SetAnchoredPosition(at);
    }
}

RedecorVariant* BundleOfferContentScreen::AddFurnitureCell() {
    auto* cellTemplate = _furnitureItemTemplate.Get();
    auto* root = _itemsRoot.Get();
    if (!cellTemplate || !root) return nullptr;
    auto& object = Platform::Object::Instantiate(cellTemplate->GetGameObject(), &root->GetTransform());
    object.SetActive(true);
    return object.GetComponent<RedecorVariant>();
}

// Picks the cells by the entity's concrete type: a bundle gives a cell for each item its library
// finds, a single object gives one at most. Other entities, such as currencies and item packs, add
// none, and if no reward adds any, OnLoaded folds the list.
void BundleOfferContentScreen::AddCells(const IEntity& entity) {
    // The libraries are asked for only when a reward needs one.
    auto addFurniture = [&](RedecorLibraryObject* object) {
        if (!object) return;
        auto* cell = AddFurnitureCell();
        if (!cell) return;
        // The cell receives shared ownership of the library object, so the object must already be
        // held by a shared_ptr.
        cell->InitContent(object->shared_from_this(), Platform::Vector3::zero, false, false, true, true, true);
        _items.emplace_back(cell->GetComponent<Platform::RectTransform>());
    };
    auto addDecoration = [&](const std::shared_ptr<DecorationLibrarySlot>& slot) {
        auto* cellTemplate = _decorItemTemplate.Get();
        auto* root = _itemsRoot.Get();
        if (!slot || !cellTemplate || !root) return;
        auto& object = Platform::Object::Instantiate(cellTemplate->GetGameObject(), &root->GetTransform());
        auto* cell = object.GetComponent<DecorationUIItem>();
        const auto* canvas = GetCanvas();
        // The cell gets the sorting order of this screen's canvas, or 0 when there is no canvas.
        cell->Init(slot, canvas ? canvas->SortingOrder() : 0, true);
        cell->StartLoadingIfNeeded();
        object.SetActive(true);
        _decorItems.emplace_back(cell);
    };
    if (const auto* bundle = dynamic_cast<const FurnitureItemsBundleEntity*>(&entity)) {
        // A bundle without a pack skips the library altogether, so the loop below can use Pack
        // freely. An item the library does not know comes back as null and adds no cell.
        if (auto* furniture = bundle->Pack ? RedecorLibrary::Instance() : nullptr)
            for (const auto hash : bundle->Pack->Items) addFurniture(furniture->GetObject(hash, false, true));
    } else if (const auto* bundle = dynamic_cast<const DecorationItemsBundleEntity*>(&entity)) {
        if (auto* decorations = bundle->Pack ? StuffLibrary::Instance() : nullptr)
            for (const auto hash : bundle->Pack->Items) addDecoration(decorations->GetDecorationSlot(hash));
    } else if (const auto* single = dynamic_cast<const FurnitureEntity*>(&entity)) {
        if (auto* furniture = RedecorLibrary::Instance()) addFurniture(furniture->GetObject(HashOf(single->Id), false, true));
    } else if (const auto* single = dynamic_cast<const DecorationItemEntity*>(&entity)) {
        if (auto* decorations = StuffLibrary::Instance()) addDecoration(decorations->GetDecorationSlot(HashOf(single->Id)));
    }
}

void BundleOfferContentScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // The press is marked as handled in either case, so while the screen is not interactable it
    // neither closes this screen nor passes on.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close(Output{});
}

void BundleOfferContentScreen::Close(const Output&) {
    // A second tap, or a purchase completing during the exit animation, must not start another
    // close.
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    // Cuts off the buttons and the purchase control, so they no longer call into the screen while
    // it animates out.
    _subscriptions.clear();
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(Output{});
        return;
    }
    Platform::ObjectRef<BundleOfferContentScreen> self(this);
    animation->AnimateOut(0, [self] {
        // Names the base class explicitly: the override would see _closing set and return without
        // closing.
        if (self) self->UIScreen::Close(Output{});
    });
}

void BundleOfferContentScreen::OnDestroy() {
    // Covers a screen destroyed without passing through Close.
    _subscriptions.clear();
    UIScreen::OnDestroy();
}

void BundleOfferContentItemTrigger::OnTriggerEnter2D(Platform::BoxCollider2D& other) {
    const auto& object = other.GetGameObject();
    if (!object.CompareTag(ViewportTag) && !object.CompareTag(AdditionalViewportTag)) return;
    // Counts overlaps because a cell can touch two tagged boxes at once: entering both gives 2,
    // leaving one gives 1 and the content stays, leaving the other gives 0 and it hides.
    ++_inside;
    if (auto* content = _content.Get()) content->SetActive(true);
}

void BundleOfferContentItemTrigger::OnTriggerExit2D(Platform::BoxCollider2D& other) {
    const auto& object = other.GetGameObject();
    if (!object.CompareTag(ViewportTag) && !object.CompareTag(AdditionalViewportTag)) return;
    // An exit without a counted enter must not take the count below 0, or the next enter would
    // leave it at 0 and a later exit would misjudge the overlap.
    if (_inside > 0) --_inside;
    if (_inside > 0) return;
    if (auto* content = _content.Get()) content->SetActive(false);
}

}  // namespace Game
