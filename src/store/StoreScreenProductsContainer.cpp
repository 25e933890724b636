#include "store/StoreScreenProductsContainer.h"

#include "economy/RewardsHelper.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/ScreenDocument.h"

namespace Game {

namespace {

std::string Caption(const IAPStoreProductSettings& product) {
    if (!product._productName.empty()) return product._productName;
    return "+" + std::to_string(product._reward.Value());
}

}  // namespace

void StoreScreenProductsContainer::InitializeProducts(const Config& config, float& flareDelay) {
    for (auto& card : _cards)
        if (auto* button = card.button.Get()) Platform::Object::Destroy(&button->GetGameObject());
    _cards.clear();
    _clicks.clear();
    _config = config;
    auto& root = GetGameObject();
    Wendax::ScreenDocument::Rect(root);
    const float count = static_cast<float>(config.productsSettings.size());
    const float width = count * CardWidth + (count - 1.0f) * Spacing;
    for (std::size_t k = 0; k < config.productsSettings.size(); ++k) {
        const auto& product = config.productsSettings[k];
        auto& object = root.CreateChild("Product_" + product._productId);
        auto& rect = Wendax::ScreenDocument::Rect(object);
        rect.SetSizeDelta({CardWidth, CardHeight});
        rect.SetAnchoredPosition({-width / 2.0f + CardWidth / 2.0f + static_cast<float>(k) * (CardWidth + Spacing), 0.0f});
        object.AddComponent<Platform::Image>();
        auto& button = object.AddComponent<Wendax::UI::WenButton>();
        auto& label = object.CreateChild("Caption");
        Wendax::ScreenDocument::Rect(label).SetSizeDelta({CardWidth, CardHeight / 3.0f});
        label.AddComponent<Platform::Text>().SetText(Caption(product));
        flareDelay += 0.5f;
        _cards.push_back({product, &button, flareDelay});
        Platform::ObjectRef<StoreScreenProductsContainer> self(this);
        _clicks.push_back(button.OnClick().Subscribe([self, k] {
            if (self) self->Purchase(k);
        }));
    }
}

void StoreScreenProductsContainer::AnimateIn(float duration, float& delay) {
    namespace Tw = Platform::Tweening;
    for (auto& card : _cards) {
        auto* button = card.button.Get();
        if (!button) continue;
        Platform::ObjectRef<Platform::GameObject> object(&button->GetGameObject());
        object->GetTransform().SetLocalScale(Platform::Vector3::zero);
        Tw::Tweens::To<Platform::Vector3>([object] { return object ? object->GetTransform().LocalScale() : Platform::Vector3::one; },
                                          [object](Platform::Vector3 value) {
                                              if (object) object->GetTransform().SetLocalScale(value);
                                          },
                                          Platform::Vector3::one, duration)
            .SetDelay(delay)
            .SetEase(Tw::Ease::OutBack)
            .SetUpdate(true)
            .SetId(this);
        delay += duration / 2.0f;
    }
}

void StoreScreenProductsContainer::Purchase(std::size_t card) {
    if (card >= _cards.size()) return;
    const auto product = _cards[card].product;
    RewardsHelper::GiveReward(product._reward, _config.placement);
    Platform::Console::Log("Store: " + product._productId + " bought (" + _config.placement + ").");
    _productPurchaseCompleted.Raise(product);
}

void StoreScreenProductsContainer::Install() {
    SetMaker([](Platform::GameObject& holder) -> StoreProductsContainerBase* { return &holder.AddComponent<StoreScreenProductsContainer>(); });
}

void StoreScreenProductsContainer::OnDestroy() {
    Platform::Tweening::Tweens::Kill(this);
    _clicks.clear();
}

}  // namespace Game
