#pragma once
// The HUD's column of bundle offers: one button per offer of the store offers handler's HUD list,
// grown in when an offer joins and shrunk away when it leaves; a tap opens the offer's popup. A
// level-specific column (in an event's house) shows only that event's offers.
//
// Scene references are public ObjectRef members with their scene names; any may be missing.
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "store/StoreOffersHandler.h"
#include "ui/kit/TimerView.h"
#include "ui/kit/WenButton.h"

namespace Wendax::UI {
class TweenTimerController;
}

namespace Game {

/// The small view of an offer on its button: a description of the offer's item total.
class BundleOfferButtonView final : public Platform::Component {
public:
    BundleOfferButtonView() = default;
    BundleOfferButtonView(const BundleOfferButtonView& other) : Component(other), _description(other._description) {}

    /// Adds up the offer's items (a pack counts its pack type's items times its amount, any other
    /// reward its amount) and shows them in the description's format `format` ("{0}").
    void Initialize(const StoreOfferData& offerData, const std::string& format);
    /// The last total shown; none before an offer with rewards.
    std::optional<std::int32_t> ItemsTotal() const { return _itemsTotal; }
    /// The item total of a reward list.
    static std::int32_t CountItems(const std::vector<RewardSettings>& rewards);

    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _description;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BundleOfferButtonView>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_description); }

private:
    std::optional<std::int32_t> _itemsTotal;
};

/// One offer on the HUD.
class UIStoreBundleOfferButton final : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;
    /// What a tap asks for: the offer's popup (offer id, action source); installed by the
    /// composition root, logged while none is.
    using PopupOpener = std::function<void(const std::string& offerId, const std::string& actionSource)>;
    static void SetPopupOpener(PopupOpener opener);
    static bool HasPopupOpener();

    UIStoreBundleOfferButton() = default;
    /// A copy takes the references and sizes, not the offer or its animations.
    UIStoreBundleOfferButton(const UIStoreBundleOfferButton& other);

    /// Clones `buttonView` under the view root with the offer and its format, and starts the
    /// countdown when the offer has a timer and an end time.
    void Initialize(const StoreOfferData& offerData, const BundleOfferButtonView* buttonView, const std::string& format);
    void Show();
    /// Collapses, then `callback`.
    void Hide(std::function<void()> callback);
    void HideImmediate();
    void ShowImmediate() {}
    void ShowOfferPopup();
    const StoreOfferData& OfferData() const { return _offerData; }
    BundleOfferButtonView* View() const { return _view.Get(); }
    bool IsTimerShown() const;

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::RectTransform> _viewRoot;
    Platform::ObjectRef<Wendax::UI::TextTimerView> _timerView;
    float _offerHeight = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStoreBundleOfferButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    StoreOfferData _offerData;
    Platform::ObjectRef<BundleOfferButtonView> _view;
    std::shared_ptr<Wendax::UI::TweenTimerController> _timer;
    Platform::Subscription _click;
};

/// The column; reads the running store offers handler when the game layer is up.
class UIStoreBundleOffersController final : public Wendax::DeferredBehaviour {
public:
    UIStoreBundleOffersController() = default;
    /// A copy takes the references and the flag, not the buttons or the subscriptions.
    UIStoreBundleOffersController(const UIStoreBundleOffersController& other);

    /// A button from the template under the root, appended to the list; null (logged) for an offer
    /// without a view.
    UIStoreBundleOfferButton* CreateOfferButton(const StoreOfferData& offerData);
    /// The offer's button view and its description format: the owner event's downloaded view, else
    /// the view library's descriptor; none (logged) for an offer with neither.
    std::optional<std::string> GetOfferButtonView(const std::string& offerId) const;
    /// A development aid: a button of the offer "test_offer" without rewards, grown in.
    void AddTestBundle();
    /// The buttons shown, in creation order.
    std::vector<UIStoreBundleOfferButton*> Buttons() const;
    const std::optional<std::set<std::string>>& AvailableOffers() const { return _availableOffers; }

    Platform::ObjectRef<Platform::RectTransform> _offerButtonsRoot;
    Platform::ObjectRef<UIStoreBundleOfferButton> _offerButtonTemplate;
    /// The default button view, cloned under each button's view root.
    Platform::ObjectRef<BundleOfferButtonView> _buttonViewTemplate;
    bool _isLevelSpecificOffers = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIStoreBundleOffersController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void DeferredStart() override;
    void DeferredOnDestroy() override { _subscriptions.clear(); }

private:
    void OnAdded(const StoreOfferData& offerData);
    void OnRemoved(const StoreOfferData& offerData);

    std::vector<Platform::ObjectRef<UIStoreBundleOfferButton>> _offerButtons;
    std::optional<std::set<std::string>> _availableOffers;
    std::vector<Platform::Subscription> _subscriptions;
};

namespace UIStoreBundleOffersTemplate {
/// The column under `parent`: its layout root, an inactive button template with every part and
/// the default button view.
UIStoreBundleOffersController& Build(Platform::GameObject& parent, bool levelSpecific = false);
}  // namespace UIStoreBundleOffersTemplate

}  // namespace Game

PLATFORM_TYPE_NAME(Game::BundleOfferButtonView, "Game.BundleOfferButtonView")
PLATFORM_TYPE_NAME(Game::UIStoreBundleOfferButton, "Game.UIStoreBundleOfferButton")
PLATFORM_TYPE_NAME(Game::UIStoreBundleOffersController, "Game.UIStoreBundleOffersController")
