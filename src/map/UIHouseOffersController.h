#pragma once
// The HUD's list of houses on sale: one button per house with its picture, the time until the
// next buyer and, once a buyer has made an offer, the buyer's avatar, a message bubble and a badge
// of an offer not yet seen. A tap opens the house's waiting or offer popup.
//
// Scene references are public ObjectRef members with their scene names; any may be missing.
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/DeferredBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/core/Type.h"
#include "platform/math/Vector2.h"
#include "platform/runtime/Cancellation.h"
#include "platform/runtime/Task.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/HouseOffersData.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// One house on sale, made from the list's template.
class UIHouseOfferButton : public Platform::Component {
public:
    static constexpr float AnimationDuration = 0.2f;

    UIHouseOfferButton() = default;
    /// A copy takes the references and sizes, not the house or the running animations.
    UIHouseOfferButton(const UIHouseOfferButton& other);

    /// The house scene of its record.
    const std::string& HouseOfferId() const { return _houseId; }
    /// Shows the record and starts the countdown (once).
    void Initialize(const HouseOfferData& houseOfferData);
    /// The house's picture for its outfit; none (logged) without one.
    void UpdateOfferIcon(const HouseOfferData& houseOfferData);
    /// The time text, and the buyer with its avatar while an offer is on the table.
    void UpdateOfferValues(const HouseOfferData& houseOfferData);
    /// The record's offer time from now, plus one second; zero without a record.
    Platform::TimeSpan GetRemainingTime() const;
    void UpdateRemainingTimeValue(Platform::TimeSpan remainingTime);
    static double GetUpdateInterval(Platform::TimeSpan remainingTime);
    /// (current preferred width, the state's height + the offset).
    Platform::Vector2 GetLayoutSize() const;
    /// The badge scales in (out-back) or out (in-back) in 0.2 s.
    void SetIsNew(bool isNew);
    /// The animated change to a new offer.
    void UpdateOffer(const HouseOfferData& houseOfferData);
    void Show();
    /// Collapses, then `callback`.
    void Hide(std::function<void()> callback);
    void HideImmediate();
    void ShowImmediate() {}
    /// The waiting popup while waiting for the first buyer, the offer popup while an offer is on
    /// the table.
    void ShowOfferPopup();

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::LayoutElement> _layoutElement;
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::Text> _remainingTime;
    Platform::ObjectRef<Platform::GameObject> _offerOwnerContainer;
    Platform::ObjectRef<Platform::GameObject> _avatarRoot;
    Platform::ObjectRef<Platform::Image> _avatar;
    Platform::ObjectRef<Platform::GameObject> _messageRoot;
    Platform::ObjectRef<Platform::GameObject> _offerIsNewNotification;
    float _offset = 0.0f;
    float _waitingOfferHeight = 0.0f;
    float _offerIsReadyHeight = 0.0f;

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIHouseOfferButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    const HouseOfferData* Record() const;
    HouseOfferState State() const;
    static Platform::Task<void> RunCountdown(Platform::ObjectRef<UIHouseOfferButton> self, Platform::CancellationToken token);

    std::string _houseId;
    Platform::Tweening::Tween _notificationBadgeTween;
    Platform::Tweening::Tween _offerTween;
    Platform::CancellationTokenSource _countdown;
    bool _countdownRunning = false;
    Platform::Subscription _click;
};

/// Owns the buttons and follows the sale's events; filled only while the auction is enabled.
class UIHouseOffersController : public Wendax::DeferredBehaviour {
public:
    UIHouseOffersController() = default;
    /// A copy takes the references, not the buttons or the subscriptions.
    UIHouseOffersController(const UIHouseOffersController& other)
        : DeferredBehaviour(other),
          _houseOfferButtonsRoot(other._houseOfferButtonsRoot),
          _houseOfferButtonTemplate(other._houseOfferButtonTemplate) {}

    /// A button from the template under the root, shown animated and appended to the list.
    UIHouseOfferButton* CreateOfferButton(const HouseOfferData& houseOfferData);
    /// The buttons in creation order (those collapsed after a sale have left it).
    const std::vector<Platform::ObjectRef<UIHouseOfferButton>>& Buttons() const { return _offerButtons; }

    Platform::ObjectRef<Platform::RectTransform> _houseOfferButtonsRoot;
    Platform::ObjectRef<UIHouseOfferButton> _houseOfferButtonTemplate;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<UIHouseOffersController>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override {
        remap.Remap(_houseOfferButtonsRoot);
        remap.Remap(_houseOfferButtonTemplate);
    }
    void DeferredStart() override;
    void DeferredOnDestroy() override { _subscriptions.clear(); }

private:
    UIHouseOfferButton* FindButton(const std::string& houseId) const;

    std::vector<Platform::ObjectRef<UIHouseOfferButton>> _offerButtons;
    std::vector<Platform::Subscription> _subscriptions;
};

namespace UIHouseOffersTemplate {
/// The list under `parent`: its layout root and an inactive button template with every part.
UIHouseOffersController& Build(Platform::GameObject& parent);
}  // namespace UIHouseOffersTemplate

}  // namespace Game

PLATFORM_TYPE_NAME(Game::UIHouseOfferButton, "Game.UIHouseOfferButton")
PLATFORM_TYPE_NAME(Game::UIHouseOffersController, "Game.UIHouseOffersController")
