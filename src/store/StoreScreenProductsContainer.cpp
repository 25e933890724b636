/*
 * Builds one section of a store: a header, a grid of product cards copied from a template, and an
 * optional info row below them. InitializeProducts drops the previous cards, creates and wires new
 * ones, then calls Layout, which places the parts from the top down and publishes the total as the
 * preferred height. AnimateIn later scales the same parts up one after another, passing a running
 * delay by reference so that a caller can chain sections. Offer changes reach a card by product
 * id, and card purchases are raised again on the section.
 */
#include "store/StoreScreenProductsContainer.h"

#include <algorithm>

#include "game/GameHudManager.h"
#include "game/GameManager.h"
#include "platform/core/Console.h"
#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/analytics/AnalyticsHelper.h"
#include "services/localization/LocalizedTextModule.h"
#include "store/StoreOffersHandler.h"
#include "store/StoreScreenContent.h"
#include "ui/kit/WenButton.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

namespace Tw = Platform::Tweening;
using Platform::Vector3;

constexpr float HeaderStep = 0.05f, CardStep = 0.03f;

// From zero to full scale after `delay`, with the object as tween id; `then` when it ends.
void GrowIn(Platform::GameObject& object, float duration, float delay, std::function<void()> then = {}) {
    // Scaled to zero at once, not when the delay ends, so the object stays unseen while it waits.
    object.GetTransform().SetLocalScale(Vector3::zero);
    auto tween = StoreStateTweens::ScaleTo(object, 1.0f, duration, Tw::Ease::OutBack, &object).SetDelay(delay);
    if (then) tween.OnComplete(std::move(then));
}

template <class T>
bool Shows(const Platform::ObjectRef<T>& text) {
    auto* found = text.Get();
    return found && found->HasKey();
}

// Top-anchored and stretched across the parent, at `top` below its top edge.
void PlaceRow(Platform::RectTransform& rect, float top, float height) {
    // Both vertical anchors sit on the parent's top edge, so the size delta's y is the row's real
    // height; horizontally the anchors span the parent, so x = 0 means its full width.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, height});
    rect.SetAnchoredPosition({0.0f, -top});
}

}  // namespace

// --- header

void StoreScreenProductsContainerHeader::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_title);
    remap.Remap(_description);
    remap.Remap(_layoutElement);
}

bool StoreScreenProductsContainerHeader::ShowsTitle() const { return Shows(_title); }
bool StoreScreenProductsContainerHeader::ShowsDescription() const { return Shows(_description); }

void StoreScreenProductsContainerHeader::Initialize(const std::string& titleKey, const std::string& descriptionKey) {
    // An empty key leaves the text's present key alone, so a header whose texts already have keys
    // still shows them.
    if (auto* title = _title.Get(); title && !titleKey.empty()) title->SetKey(titleKey);
    if (auto* description = _description.Get(); description && !descriptionKey.empty()) description->SetKey(descriptionKey);
    const bool title = ShowsTitle(), description = ShowsDescription();
    if (auto* text = _title.Get()) text->GetGameObject().SetActive(title);
    if (auto* text = _description.Get()) text->GetGameObject().SetActive(description);
    GetGameObject().SetActive(title || description);
    // With the default sizes both texts give 80 + 50 + 10 = 140, the title alone 80; the gap
    // counts only when both show.
    if (auto* element = _layoutElement.Get())
        element->PreferredHeight = (title ? _titleHeight : 0.0f) + (description ? _descriptionHeight : 0.0f) + (title && description ? _spacing : 0.0f);
}

void StoreScreenProductsContainerHeader::AnimateIn(float duration, float& delay) {
    for (const auto* text : {_title.Get(), _description.Get()}) {
        if (!text || !text->HasKey()) continue;
        delay += HeaderStep;
        GrowIn(text->GetGameObject(), duration, delay);
    }
}

// --- info panel

void StoreScreenInfoPanel::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_mapButton); }

void StoreScreenInfoPanel::Awake() {
    Platform::ObjectRef<StoreScreenInfoPanel> self(this);
    if (auto* button = _mapButton.Get())
        _click = button->OnClick().Subscribe([self] {
            if (self) self->SwitchToMap();
        });
}

void StoreScreenInfoPanel::SwitchToMap() {
    // Raised before the game is looked up, so listeners hear it even when there is no map to load.
    // The code below touches no member of the panel, so it doesn't depend on the panel outliving
    // its listeners.
    _switchedToMap.Raise();
    Wendax::Analytics::AnalyticsHelper::TrackItemsPackNotEnoughCurrency();
    auto* game = GameManager::Instance();
    if (!game) {
        Platform::Console::LogWarning("Store: no game to load the map of.");
        return;
    }
    if (auto* hud = game->HudManager()) hud->HideAllUI();
    game->LoadMapScene(true);
}

// --- container

StoreScreenProductsContainer::StoreScreenProductsContainer(const StoreScreenProductsContainer& other)
    : StoreProductsContainerBase(other), _productType(other._productType), _header(other._header), _productsRoot(other._productsRoot),
      _info(other._info), _iapProductTemplate(other._iapProductTemplate) {}

void StoreScreenProductsContainer::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_header);
    remap.Remap(_productsRoot);
    remap.Remap(_info);
    remap.Remap(_iapProductTemplate);
}

Platform::RectTransform* StoreScreenProductsContainer::Root() const { return GetComponent<Platform::RectTransform>(); }

// A linear search over the list, which keeps the cards in display order. Null for an unknown id
// and also for a card that has since been destroyed.
StoreScreenIAPProduct* StoreScreenProductsContainer::Card(const std::string& productId) const {
    for (const auto& [id, card] : _products)
        if (id == productId) return card.Get();
    return nullptr;
}

void StoreScreenProductsContainer::Clear() {
    for (auto& [id, card] : _products)
        if (auto* found = card.Get()) Platform::Object::Destroy(&found->GetGameObject());
    _products.clear();
    _cardEvents.clear();
}

void StoreScreenProductsContainer::InitializeProducts(const StoreProductsContainerBase::Config& config, float& flareDelay) {
    // Copies just the base part; the added fields keep their defaults: no analytics data, no
    // feedback handler, and the colour scheme flag false.
    Config full;
    static_cast<StoreProductsContainerBase::Config&>(full) = config;
    InitializeProducts(full, flareDelay);
}

void StoreScreenProductsContainer::InitializeProducts(const Config& config, float& flareDelay) {
    // Comes first so that a repeated call replaces the section's cards; otherwise the old ids
    // would trip the duplicate check below.
    Clear();
    _config = config;
    if (auto* header = _header.Get()) header->Initialize(config.titleKey, config.descriptionKey);
    Platform::ObjectRef<StoreScreenProductsContainer> self(this);
    if (auto* handler = StoreOffersHandler::Current())
        _offerStateChanged = handler->OfferStateChanged().Subscribe([self](StoreOffersHandler&, const std::string& productId) {
            if (self) self->OnOfferStateChanged(productId);
        });
    if (!_iapProductTemplate) _iapProductTemplate = StoreScreenContent::CardTemplate(GetGameObject());
    auto* cardTemplate = _iapProductTemplate.Get();
    auto* root = _productsRoot ? &_productsRoot->GetTransform() : &GetTransform();
    for (std::size_t i = 0; i < config.productsSettings.size(); ++i) {
        const auto& product = config.productsSettings[i];
        if (Card(product._productId))
            throw Platform::ArgumentException("An item with the same key has already been added. Key: " + product._productId);
        // The step grows with the index and the sum runs on in the caller's variable: from 0, four
        // cards get 0, 0.3, 0.9 and 1.8. It advances before the template check, so the caller's
        // value doesn't depend on a template being there.
        flareDelay += 0.3f * static_cast<float>(i);
        if (!cardTemplate) continue;
        auto& object = Platform::Object::Instantiate(cardTemplate->GetGameObject(), root);
        object.SetName("Product_" + product._productId);
        object.SetActive(true);
        auto* card = object.GetComponent<StoreScreenIAPProduct>();
        StoreScreenIAPProduct::Config cardConfig;
        cardConfig.productSettings = product;
        if (const auto label = config.specialOffers.find(product._productId); label != config.specialOffers.end())
            cardConfig.specialOfferSettings = label->second;
        cardConfig.placement = config.placement;
        cardConfig.rewardedPlacement = config.rewardedPlacement;
        cardConfig.analyticsData = config.analyticsData;
        cardConfig.flareDelay = flareDelay;
        cardConfig.feedbackHandler = config.feedbackHandler;
        cardConfig.unchangedColorScheme = config.unchangedColorScheme;
        card->Initialize(cardConfig);
        _cardEvents.push_back(card->PurchaseStarted().Subscribe([self](const IAPStoreProductSettings& bought) {
            if (self) self->_productPurchaseStarted.Raise(bought);
        }));
        _cardEvents.push_back(card->PurchaseCompleted().Subscribe([self](const IAPStoreProductSettings& bought) {
            if (self) self->_productPurchaseCompleted.Raise(bought);
        }));
        // Listed only after Initialize, so Card can't find the card, and offer changes pass it by,
        // while it is still being set up.
        _products.emplace_back(product._productId, card);
    }
    if (!cardTemplate && !config.productsSettings.empty())
        Platform::Console::LogError("StoreScreenProductsContainer: there is no card template; the section shows no cards.");
    GetGameObject().SetActive(IsActive());
    Layout();
}

void StoreScreenProductsContainer::Layout() {
    const float cards = static_cast<float>(_products.size());
    // Rounds up: 6 cards give (6 + 3) / 4 = 2 rows, 2 * 320 + 12 = 652 high. Without cards both
    // rows and height are 0.
    const int rows = (static_cast<int>(_products.size()) + CardsPerRow - 1) / CardsPerRow;
    const float cardsHeight = static_cast<float>(rows) * CardHeight + static_cast<float>(std::max(0, rows - 1)) * Spacing;
    float top = 0.0f;
    auto* header = _header.Get();
    if (header && header->GetGameObject().ActiveSelf()) {
        const auto* element = header->_layoutElement.Get();
        const float height = element ? element->PreferredHeight : 0.0f;
        PlaceRow(Wendax::ScreenDocument::Rect(header->GetGameObject()), top, height);
        top += height + Spacing;
    }
    auto* root = _productsRoot.Get();
    if (root) PlaceRow(*root, top, cardsHeight);
    const float rowWidth = std::min(cards, float(CardsPerRow)) * (CardWidth + Spacing) - Spacing;
    for (std::size_t k = 0; k < _products.size(); ++k) {
        auto* card = _products[k].second.Get();
        if (!card) continue;
        const int column = static_cast<int>(k) % CardsPerRow, row = static_cast<int>(k) / CardsPerRow;
        auto& rect = Wendax::ScreenDocument::Rect(card->GetGameObject());
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({CardWidth, CardHeight});
        // The last row is centred by its own count. With 6 cards its 2 are 492 wide, and their
        // centres land at -246 + 120 = -126 and at 126, under the middle two of the full row
        // above.
        const float lastRowCards = std::min(float(CardsPerRow), cards - float(row * CardsPerRow));
        const float width = row == rows - 1 ? lastRowCards * (CardWidth + Spacing) - Spacing : rowWidth;
        rect.SetAnchoredPosition({-width / 2.0f + CardWidth / 2.0f + float(column) * (CardWidth + Spacing),
                                  (root ? 0.0f : -top) - float(row) * (CardHeight + Spacing)});
    }
    top += cardsHeight;
    if (auto* info = _info.Get()) {
        const float height = info->SizeDelta().y;
        top += Spacing;
        PlaceRow(*info, top, height);
        top += height;
    }
    // For both header texts at their default sizes, 6 cards and no info row: 140 + 12 + 652 = 804.
    if (auto* element = GetComponent<Platform::LayoutElement>()) element->PreferredHeight = top;
}

void StoreScreenProductsContainer::AnimateIn(float duration, float& delay) {
    if (!IsActive()) return;
    if (auto* header = _header.Get(); header && header->GetGameObject().ActiveSelf()) header->AnimateIn(duration, delay);
    for (const auto& [id, ref] : _products) {
        auto* card = ref.Get();
        if (!card) continue;
        Platform::ObjectRef<StoreScreenIAPProduct> handle(card);
        // The flare waits for the growth to end. The callback may run after the card is gone,
        // hence the handle.
        GrowIn(card->GetGameObject(), duration, delay, [handle] {
            if (handle) handle->StartPlayFx();
        });
        delay += CardStep;
    }
    if (auto* info = _info.Get()) {
        GrowIn(info->GetGameObject(), duration, delay);
        delay += CardStep;
    }
}

// A product that belongs to another section finds no card here and is ignored.
void StoreScreenProductsContainer::OnOfferStateChanged(const std::string& productId) {
    if (auto* card = Card(productId)) card->UpdateState();
}

void StoreScreenProductsContainer::Install() {
    // The maker only adds the component. Such a container has no scene references, so it falls
    // back on the card template of StoreScreenContent and on itself as the cards' parent.
    SetMaker([](Platform::GameObject& holder) -> StoreProductsContainerBase* { return &holder.AddComponent<StoreScreenProductsContainer>(); });
}

void StoreScreenProductsContainer::OnDestroy() {
    // GrowIn uses the object's address as the tween id, so whatever it may have animated is killed
    // by that same address: cards, header texts and info row.
    for (const auto& [id, card] : _products)
        if (auto* found = card.Get()) Tw::Tweens::Kill(&found->GetGameObject());
    if (auto* header = _header.Get()) {
        if (auto* title = header->_title.Get()) Tw::Tweens::Kill(&title->GetGameObject());
        if (auto* description = header->_description.Get()) Tw::Tweens::Kill(&description->GetGameObject());
    }
    if (auto* info = _info.Get()) Tw::Tweens::Kill(&info->GetGameObject());
    _offerStateChanged.Reset();
    _cardEvents.clear();
}

}  // namespace Game
