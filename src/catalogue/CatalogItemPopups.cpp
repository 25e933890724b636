/*
 * Runs two catalogue popups: one displays a furniture or decoration item, the other sells a
 * furniture item singly or as a pack. In both, Awake subscribes the buttons and finds the optional
 * view animation, OnLoaded stores the input and fills the views from it, and Close lets only its
 * first call through, plays the exit animation and then closes the base screen. The selling popup
 * also takes its controller in OnLoaded, and its price and purchase methods do nothing useful
 * until that is set.
 */
#include "catalogue/CatalogItemPopups.h"

#include <algorithm>
#include <string>

#include "catalogue/ObjectsViewLibrary.h"
#include "decor/DecorViewHelpers.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "decor/StuffLibrary.h"
#include "economy/Utils.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/tween/Ease.h"
#include "ui/screens/BackButtonPressedEventArgs.h"

namespace Game {

namespace {

using DecorViews::SetShown;

Platform::Canvas* CanvasOf(Wendax::UIScreenCore& screen) { return screen.GetCanvas(); }

// Empty when the library is absent, the tier is not listed or its entry is null. The display popup
// then keeps the colour it has, while the purchase popup logs an error.
std::optional<Platform::Color> TierViewColour(RedecorObjectTier tier) {
    auto* library = ObjectsViewLibrary::Instance();
    if (!library) return std::nullopt;
    const auto& byTier = library->PatternColorsByTier();
    const auto found = byTier.find(tier);
    if (found == byTier.end() || !found->second) return std::nullopt;
    return found->second->color;
}

}  // namespace

// ---- CatalogItemPopup

void CatalogItemPopup::Awake() {
    UIScreen::Awake();
    // The flag picks the action: true opens the packs popup, false closes this one. A button
    // absent from the scene is skipped.
    const auto bind = [this](const Platform::ObjectRef<Wendax::UI::WenButton>& button, bool packs) {
        if (auto* b = button.Get())
            _clicks.push_back(b->OnClick().Subscribe([this, packs] { packs ? OpenPacksPopup() : InternalClose(); }));
    };
    bind(_touchBlocker, false);
    bind(_tapToClose, false);
    bind(_packOfferButton, true);
    _viewAnimation = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
}

void CatalogItemPopup::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    // Stored before WaitForContent, which reads the mode from here.
    _parameters = input;
    if (auto* canvas = CanvasOf(*this)) {
        canvas->SetPlaneDistance(100.0f);
        // Raised before the decoration cell is set up below, because the cell is given this order:
        // a canvas at 10 becomes 11, and the cell gets 11.
        canvas->SetSortingOrder(canvas->SortingOrder() + 1);
    }
    const bool furniture = input.IsFurnitureMode();
    // Furniture mode must imply a library object, as it is used here without a check. A missing
    // decoration slot counts as Tier1.
    const RedecorObjectTier tier = furniture
                                       ? input.LibraryObject->Tier()
                                       : (input.DecorationSlot ? input.DecorationSlot->Tier : RedecorObjectTier::Tier1);
    const auto colours =
        std::find_if(_colors.begin(), _colors.end(), [&](const TiersColorSettings& c) { return c.tier == tier; });
    // The first entry for the tier wins; without one the colours set in the scene remain.
    if (colours != _colors.end()) {
        if (auto* bg = _tierBg.Get()) bg->SetColor(colours->bgColor);
        if (auto* gradient = _tierGradient.Get()) {
            gradient->SetGradientColorOne(colours->gradientColor.WithAlpha(0.5f));
            gradient->SetSecondColor(colours->bgColor.WithAlpha(0.0f));
        }
        if (auto* light = _tierLight.Get()) light->SetColor(colours->lightColor.WithAlpha(0.5f));
    }
    // The content loads later, so the rotator starts disabled and without a root; WaitForContent
    // supplies the root once there is one.
    if (auto* rotator = _elementRotator.Get()) {
        rotator->SetElementRoot(nullptr);
        rotator->SetEnabled(false);
    }
    if (furniture) {
        SetShown(_objectView, true);
        SetShown(_decorView, false);
        if (auto* view = _objectView.Get())
            view->Initialize(input.LibraryObject, true, false, false, true, 2, false, Platform::Vector3::zero,
                             RedecorObjectContent::DefaultShadowColor);
        // Furniture that cannot be rotated never hands its content to the rotator.
        if (input.LibraryObject->IsRotatable()) WaitForContent();
    } else {
        SetShown(_decorView, true);
        SetShown(_objectView, false);
        // Replaces the background colour set above, so it has to come after it. The gradient and
        // the light keep the colours from the tier list.
        if (tier != RedecorObjectTier::Tier1)
            if (auto colour = TierViewColour(tier))
                if (auto* bg = _tierBg.Get()) bg->SetColor(*colour);
        if (auto* cell = _decorView.Get()) {
            cell->Init(input.DecorationSlot, CanvasOf(*this) ? CanvasOf(*this)->SortingOrder() : 0, false);
            cell->SetShowTierBg(false);
            cell->StartLoadingIfNeeded();
            WaitForContent();
        }
    }
    if (auto* container = _decorPacksContainer.Get()) container->GetGameObject().SetActive(!furniture);
    if (auto* container = _furniturePacksContainer.Get()) container->GetGameObject().SetActive(furniture);
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0.0f, {});
    }
}

void CatalogItemPopup::WaitForContent() {
    const bool furniture = _parameters.IsFurnitureMode();
    // Polls until the content exists: true asks for another round and false ends the routine.
    StartRoutine([this, furniture] {
        auto* rotator = _elementRotator.Get();
        if (furniture) {
            auto* view = _objectView.Get();
            auto* content = view ? view->ContentView() : nullptr;
            // Keeps waiting while the view lives but has no content yet, and gives up once the
            // view is gone.
            if (!content) return view != nullptr;
            if (rotator) rotator->SetElementRoot(content);
            return false;
        }
        auto* cell = _decorView.Get();
        if (!cell) return false;
        if (!cell->IsContentLoaded()) return true;
        auto children = cell->ItemIcon()->GetGameObject().Children();
        // The first child of the icon becomes the root; a loaded icon without children leaves the
        // rotator with none.
        if (rotator && !children.empty()) rotator->SetElementRoot(children.front());
        return false;
    });
}

void CatalogItemPopup::Close(const Output& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    // Hidden by a tween of its own, alongside the view animation.
    if (auto* rotator = _elementRotator.Get())
        Utils::AnimateHide(rotator->GetTransform(), 0.3f, 0.0f, this, Platform::Tweening::Ease::InBack, true);
    // The result is copied, since the caller's reference may not last until the animation ends.
    // The qualified call reaches the base; this class's Close would return at the closing flag.
    animation->AnimateOut(0.0f, [this, result] { UIScreen::Close(result); });
}

void CatalogItemPopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    if (Interactable() && !_closing)
        Close({});
    else
        Wendax::BackButtonPressedEventArgsExtensions::Suppress(args);
}

// ---- CatalogItemPurchasePopup

std::int32_t CatalogItemPurchasePopup::GetPackPriceAmount(const RedecorObjectPrice& price, std::int32_t packCount,
                                                          std::int32_t freeItems) {
    // More free items than the pack holds make the pack free, not a credit.
    return std::max(0, price.Amount() * (packCount - freeItems));
}

// Charges only the items that are not free, at the price of one. At 100 each, a pack of 5 with 1
// free costs 100 × (5 - 1) = 400; with 6 free the product is -100 and the result 0. Without a
// controller it is 0.
std::int32_t CatalogItemPurchasePopup::GetPackPriceAmount(const RedecorObjectPrice& price) const {
    if (!_redecorController) return 0;
    return GetPackPriceAmount(price, _redecorController->ItemsPackCount(), _redecorController->ItemsPackFreeItems());
}

void CatalogItemPurchasePopup::Awake() {
    UIScreen::Awake();
    if (auto* b = _touchBlocker.Get()) _clicks.push_back(b->OnClick().Subscribe([this] { InternalClose(); }));
    if (auto* b = _simpleButton.Get()) _clicks.push_back(b->OnClick().Subscribe([this] { SimplePurchase(); }));
    if (auto* b = _packButton.Get()) _clicks.push_back(b->OnClick().Subscribe([this] { PackPurchase(); }));
    _viewAnimation = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
}

// The price of a single item, asked of the controller on each call rather than remembered, so a
// purchase uses the price current at the tap. Without an object or controller it is a default
// price.
RedecorObjectPrice CatalogItemPurchasePopup::Price() const {
    if (!_redecorController || !_parameters.LibraryObject) return {};
    return _redecorController->GetObjectPrice(*_parameters.LibraryObject, 1, false);
}

void CatalogItemPurchasePopup::OnLoaded(const Input& input) {
    UIScreen::OnLoaded(input);
    _parameters = input;
    if (auto* canvas = GetCanvas()) canvas->SetPlaneDistance(490.0f);
    auto* manager = GameManager::Instance();
    _redecorController = manager ? &manager->DecorObjectsController() : nullptr;
    const auto& object = input.LibraryObject;
    // Returning here skips the entrance animation and leaves the labels as they are. The purchase
    // methods stop at their own guards, and the popup can still be closed.
    if (!object || !_redecorController) {
        Platform::Console::LogError("CatalogItemPurchasePopup: no object or no decoration controller; nothing to buy.");
        return;
    }
    if (auto* rotator = _elementRotator.Get()) rotator->SetEnabled(object->IsRotatable());
    if (auto* view = _objectView.Get())
        view->Initialize(object, true, false, true, true, 2, true, Platform::Vector3::zero,
                         RedecorObjectContent::DefaultShadowColor);
    if (auto* count = _itemsCount.Get())
        count->SetText(std::to_string(_redecorController->ObjectsCountInStash(object->GuidString())));
    const auto price = Price();
    if (auto colour = TierViewColour(object->Tier())) {
        if (auto* back = _tierBack.Get()) back->SetColor(*colour);
        if (auto* gradient = _tierBackGradient.Get()) {
            // Only the colour comes from the tier; each gradient end keeps the alpha it had in the
            // scene.
            gradient->SetGradientColorOne(colour->WithAlpha(gradient->GradientColorOne().a));
            gradient->SetSecondColor(colour->WithAlpha(gradient->SecondColor().a));
        }
    } else {
        Platform::Console::LogError("CatalogItemPurchasePopup: the tier view settings do not list the tier of '" +
                                    object->GuidString() + "'.");
    }
    const auto formatWith = [](std::int32_t value) {
        return [value](const Platform::CultureInfo&, const std::string& format) {
            std::string text = format;
            // Replaces the first "{0}", which is three characters long: with 5, "Buy {0}" becomes
            // "Buy 5". The check is needed because replace throws on npos; a format without the
            // mark is returned unchanged.
            if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(value));
            return text;
        };
    };
    if (auto* title = _simpleButtonTitle.Get()) title->SetFormatter(formatWith(1));
    if (auto* amount = _simpleButtonCurrencyAmount.Get()) amount->SetText(std::to_string(price.Amount()));
    if (_redecorController->IsPackPurchaseInCatalogAvailable()) {
        SetShown(_packButton, true);
        if (auto* title = _packButtonTitle.Get()) title->SetFormatter(formatWith(_redecorController->ItemsPackCount()));
        if (auto* amount = _packButtonCurrencyAmount.Get()) amount->SetText(std::to_string(GetPackPriceAmount(price)));
        const bool sale = _redecorController->ItemsPackSale() >= 1;
        SetShown(_packButtonFreeItems, sale);
        // The count is written only when its label is shown, so a pack with 1 free item on sale
        // reads "+1".
        if (auto* value = _packButtonFreeItemsValue.Get(); value && sale)
            value->SetText("+" + std::to_string(_redecorController->ItemsPackFreeItems()));
    } else {
        SetShown(_packButton, false);
    }
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0.0f, {});
    }
}

void CatalogItemPurchasePopup::Purchase(const RedecorObjectPrice& price) {
    if (!_redecorController || !_parameters.LibraryObject) return;
    auto* canvas = GetCanvas();
    // Hands the controller a place in front of this popup: one sorting step higher and 10 units
    // nearer, so 480 for the plane distance of 490 set in OnLoaded.
    const int order = canvas ? canvas->SortingOrder() + 1 : 1;
    const float distance = canvas ? canvas->PlaneDistance() - 10.0f : 0.0f;
    // Closes with a true result only when the purchase goes through; otherwise the popup stays
    // open for another try.
    if (_redecorController->TryPurchaseRedecorObject(_parameters.LibraryObject->GuidString(), price, Placement, order,
                                                     distance))
        Close({true});
}

void CatalogItemPurchasePopup::SimplePurchase() { Purchase(Price()); }

void CatalogItemPurchasePopup::PackPurchase() {
    const auto price = Price();
    // The amount is already the total for the whole pack, and the count travels with it. The
    // fallback of 1 is never bought, because Purchase returns when there is no controller.
    Purchase(RedecorObjectPrice(price.Type(), GetPackPriceAmount(price),
                                _redecorController ? _redecorController->ItemsPackCount() : 1));
}

void CatalogItemPurchasePopup::Close(const Output& result) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(result);
        return;
    }
    animation->AnimateOut(0.0f, [this, result] { UIScreen::Close(result); });
}

// Never suppresses the event, unlike the display popup. A second press while closing ends at the
// flag in Close.
void CatalogItemPurchasePopup::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs&) { Close({}); }

}  // namespace Game
