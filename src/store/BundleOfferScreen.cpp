/*
 * Builds the bundle offer popup's scene in code and runs it from loading to closing. Register ties
 * Build to the scene name; Build lays out the elements and hands the screen its references, which
 * OnLoaded and BuildView then fill from the settings of the offer id passed to Open. Close
 * buttons, the shade and the back button lead to one Close, which saves the offer as proposed and
 * animates out. The _closing flag lets that happen once, and _loaded limits the saving to offers
 * that were really shown.
 */
#include "store/BundleOfferScreen.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "economy/Entities.h"
#include "economy/EntitiesHelper.h"
#include "economy/RewardViews.h"
#include "framework/BackButtonPressedEventResult.h"
#include "platform/core/Console.h"
#include "platform/culture/CompositeFormatter.h"
#include "platform/culture/CultureCatalog.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/ContentParts.h"
#include "services/localization/UIText.h"
#include "state/IAPSettings.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/UiColours.h"
#include "ui/screens/ScreenDocument.h"
#include "ui/screens/UIScreenLayout.h"

namespace Game {

namespace {

using Platform::GameObject;
using Wendax::ScreenDocument::Rect;
namespace Parts = ContentParts;

constexpr float RowsHeight = 440.0f, RowHeight = 130.0f;

/// The small counter picture of a currency ("Gems" → "gems_small_0"); empty for none.
std::string CurrencySprite(const std::string& currency) {
    if (currency.empty()) return {};
    std::string name = currency;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + "_small_0";
}

// Runs before OnLoaded uses the references set here. If a named element is missing it returns
// early with _contentMissing set, so the references stay unset and OnLoaded closes the popup
// instead of building it.
void Build(GameObject& root) {
    auto& screen = root.AddComponent<BundleOfferScreen>();
    Parts::ScreenRoot(root);
    const Parts::Elements parts(root, BundleOfferScreen::SceneName,
                                {"Shade", "Window", "Window/Title", "Window/Rewards", "Window/Price", "Window/Price/Icon",
                                 "Window/Price/Amount", "Window/CloseButton", "Templates", "Templates/RewardRow",
                                 "Templates/RewardRow/Icon", "Templates/RewardRow/Amount"});
    screen._contentMissing = !parts.Complete();
    if (screen._contentMissing) return;
    Parts::PopupWindow(root, parts["Shade"], parts["Window"], {900, 1000});
    // The shade behind the window becomes a button, so a click on it can close the popup.
    screen._touchBlocker = &parts["Shade"].AddComponent<Wendax::UI::WenButton>();

    Parts::Place(parts["Window/Title"], {0, 380}, {700, 120});
    Parts::PanelText(parts["Window/Title"], "bundle_offer_title_key");
    Parts::Place(parts["Window/Rewards"], {0, 40}, {760, RowsHeight});
    screen._viewRoot = &Rect(parts["Window/Rewards"]);

    auto& price = parts["Window/Price"];
    Parts::Place(price, {0, -300}, {400, 100});
    Parts::Place(parts["Window/Price/Icon"], {-90, 0}, {80, 80});
    auto& priceIcon = parts["Window/Price/Icon"].AddComponent<Platform::Image>();
    priceIcon.SetPreserveAspect(true);
    priceIcon.SetRaycastTarget(false);
    Parts::Place(parts["Window/Price/Amount"], {60, 0}, {200, 90});
    auto& priceText = parts["Window/Price/Amount"].AddComponent<Wendax::Localization::UIText>();
    priceText.SetRaycastTarget(false);
    priceText.SetColor(Wendax::UI::UiColours::Ink);
    screen._priceText = &priceText;
    screen._priceIcon = &priceIcon;

    auto& close = parts["Window/CloseButton"];
    Parts::Place(close, {385, 435}, {110, 110});
    screen._closeButton = &Parts::Button(close, "");

    auto& templates = parts["Templates"];
    // The templates' parent is inactive, so the sample row itself is not displayed; BuildView
    // clones the row under the view root and activates the clone.
    templates.SetActive(false);
    auto& row = parts["Templates/RewardRow"];
    Wendax::ScreenDocument::AddRectTransforms(row);
    Rect(row).SetSizeDelta({760, RowHeight - 10});
    auto& item = row.AddComponent<RewardItem>();
    item._view = &Rect(row);
    auto& icon = parts["Templates/RewardRow/Icon"];
    Parts::Place(icon, {-260, 0}, {110, 110});
    auto& iconImage = icon.AddComponent<Platform::Image>();
    iconImage.SetRaycastTarget(false);
    item._icon = &iconImage;
    auto& amount = parts["Templates/RewardRow/Amount"];
    Parts::Place(amount, {80, 0}, {480, 100});
    auto& amountText = amount.AddComponent<Wendax::Localization::UIText>();
    amountText.SetRaycastTarget(false);
    amountText.SetColor(Wendax::UI::UiColours::Ink);
    item._amount = &amountText;
    screen._rewardTemplate = &item;
}

}  // namespace

void BundleOfferScreen::Register() { Wendax::ScreenDocument::RegisterScene(SceneName, SceneDocument, Build); }

void BundleOfferScreen::Open(Input input, std::function<void()> closed) {
    Platform::Console::Log("Bundle offer screen of " + input.OfferId + " (from " + input.ActionSource + ").");
    // The output is dropped here: the caller's callback takes no argument and may be empty.
    Show(std::move(input), [closed = std::move(closed)](const Output&) {
        if (closed) closed();
    });
}

BundleOfferScreen* BundleOfferScreen::Current() { return Wendax::UIScreenLayout::FindScreen<BundleOfferScreen>(); }

void BundleOfferScreen::OnLoaded(const Input& parameters) {
    _parameters = parameters;
    UIScreen::OnLoaded(parameters);
    _viewAnimation = GetComponent<Wendax::UI::UIBaseAnimatedElement>();
    Platform::ObjectRef<BundleOfferScreen> self(this);
    // The click handlers hold an ObjectRef rather than a bare this, and test it before use, so a
    // click that outlives the screen does nothing.
    if (auto* close = _closeButton.Get())
        _closeClick = close->OnClick().Subscribe([self] {
            if (self) self->Close(Output{});
        });
    if (auto* blocker = _touchBlocker.Get(); blocker && _needTouchBlockerAction)
        _blockerClick = blocker->OnClick().Subscribe([self] {
            if (self) self->Close(Output{});
        });
    auto* handler = StoreOffersHandler::Current();
    // Without a handler the result is null too, so that case ends like an offer id with no
    // settings.
    const auto* settings = handler ? handler->Settings()._offersSettings.GetBundle(_parameters.OfferId) : nullptr;
    if (_contentMissing || !settings) {
        if (!_contentMissing)
            Platform::Console::LogError("BundleOfferScreen: the bundle offer '" + _parameters.OfferId + "' has no settings; the popup closes.");
        // Nothing was shown: the offer is not saved as proposed.
        _closing = true;
        // The base Close is called directly: this class's own Close would return at once because
        // _closing is set, and would otherwise play the closing animation.
        UIScreen::Close(Output{});
        return;
    }
    _bundleOfferSettings = *settings;
    // Set before the view is built; from here on Close saves the offer as proposed.
    _loaded = true;
    BuildView();
    if (auto* animation = _viewAnimation.Get()) {
        animation->Prepare();
        animation->AnimateIn(0, {});
    }
}

void BundleOfferScreen::BuildView() {
    _rewardEntities.clear();
    for (const auto& reward : _bundleOfferSettings._rewards) _rewardEntities.push_back(EntitiesHelper::GetEntity(reward));
    auto* root = _viewRoot.Get();
    auto* rowTemplate = _rewardTemplate.Get();
    if (root && rowTemplate) {
        // Rows keep their full step while they fit and are squeezed after that. Three rewards: 440
        // / 3 is about 147, so the step stays 130 and y runs 130, 0, -130. Five rewards: the step
        // is 88 and y runs from 176 down to -176. The empty case avoids a division by zero.
        const float step = _rewardEntities.empty() ? RowHeight : std::min(RowHeight, RowsHeight / static_cast<float>(_rewardEntities.size()));
        float y = step * (static_cast<float>(_rewardEntities.size()) - 1.0f) / 2.0f;
        for (const auto& entity : _rewardEntities) {
            // A null entity gets no row and leaves y as it is, so the next reward takes its place.
            if (!entity) continue;
            auto& object = Platform::Object::Instantiate(rowTemplate->GetGameObject(), &root->GetTransform());
            object.SetActive(true);
            auto& rect = Rect(object);
            // Both anchors sit at the parent's centre, so the position is an offset from that
            // centre and the size delta is the row's full size.
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect.SetAnchoredPosition({0, y});
            // Up to three rows are 120 high with a gap of 10; from four on the height equals the
            // step (110 for four) and the rows touch.
            rect.SetSizeDelta({760, std::min(RowHeight - 10, step)});
            y -= step;
            auto* row = object.GetComponent<RewardItem>();
            try {
                row->Initialize(*entity, -1);
            } catch (const std::exception& error) {
                // A reward this popup cannot picture still shows its amount.
                Platform::Console::LogError("BundleOfferScreen: " + std::string(error.what()));
            }
            // Comes after Initialize so that this text wins over one set there, and it runs even
            // when Initialize threw. An amount of 1500 reads "x1,500" in a culture that groups
            // with commas.
            if (auto* amount = row->_amount.Get())
                amount->SetText(Platform::Format(Platform::CultureCatalog::CurrentCulture(), "x{0:N0}", entity->Amount()));
            _rows.emplace_back(row);
        }
    }
    // A real-money price is not taken here: only a currency price is shown.
    const auto& price = _bundleOfferSettings._price;
    const bool priced = price._priceType == IAPStoreProductPriceType::Currency;
    if (auto* text = _priceText.Get()) {
        // The text's parent is the price element that also holds the icon, so both are hidden
        // together when the price is not in a currency.
        if (auto* parent = text->GetGameObject().Parent()) parent->SetActive(priced);
        text->SetText(Platform::Format(Platform::CultureCatalog::CurrentCulture(), "{0:N0}", price._amount));
    }
    if (auto* icon = _priceIcon.Get()) icon->SetSprite(Parts::SpriteNamed(CurrencySprite(priced ? price._id : "")));
}

void BundleOfferScreen::OnBackButtonPressed(Wendax::IBackButtonPressedEventArgs& args) {
    // Set on every press, even when the screen is not interactable and the press closes nothing.
    args.SetResult(Wendax::BackButtonPressedEventResult::Suppress);
    if (Interactable()) Close(Output{});
}

// The argument is ignored and an empty output is passed on. A second call, such as a click during
// the closing animation, returns at the first check, so the offer is saved once at most.
void BundleOfferScreen::Close(const Output&) {
    if (_closing) return;
    _closing = true;
    ClosingStarted();
    _closeClick.Reset();
    _blockerClick.Reset();
    // The offer stays on the HUD from now on.
    if (auto* handler = StoreOffersHandler::Current(); handler && _loaded) handler->SaveProposedBundleOffer(_parameters.OfferId);
    auto* animation = _viewAnimation.Get();
    if (!animation) {
        UIScreen::Close(Output{});
        return;
    }
    Platform::ObjectRef<BundleOfferScreen> self(this);
    animation->AnimateOut(0, [self] {
        // The qualified call skips this override, which would return because of _closing. The
        // reference is tested because the screen may be destroyed before the animation ends.
        if (self) self->UIScreen::Close(Output{});
    });
}

void BundleOfferScreen::OnDestroy() {
    // Covers a screen destroyed without Close having run, where the click subscriptions are still
    // held.
    _closeClick.Reset();
    _blockerClick.Reset();
    UIScreen::OnDestroy();
}

}  // namespace Game
