#pragma once
// Popups for a currency the player lacks: the cash popup of a house level (three bucks products
// of the store and a way back to the map), and three popups nothing opens yet: bucks for a
// rewarded video, gems, and likes, with the selectable items of the currency popup.
#include <any>
#include <cstdint>
#include <functional>

#include "economy/StoreProductsContainerBase.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/NoticePopups.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/RewardedVideoButtonModule.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// Loaded as the scene "NotEnoughCashInHousePopup" at plane distance 500; closes without a result.
class NotEnoughCashInHousePopup final : public NoticePopup<NotEnoughCashInHousePopup, std::any, std::any> {
public:
    static constexpr const char* SceneName = "NotEnoughCashInHousePopup";
    static constexpr const char* RewardPlacement = "NotEnoughCashInHouse";
    static constexpr const char* RewardedPlacement = "ad_rewarded_house_get_bucks_popup";
    static constexpr const char* TrackingSource = "not_enough_cash_in_house";
    static constexpr std::size_t OffersCount = 3;

    /// Shows the popup unless one is open or loading; `closed` once it has closed.
    static void Open(std::function<void()> closed = {});

    /// Resets the store-entry tracking record when this popup set it, then closes.
    void Close(const std::any& result) override;
    /// Back to the map behind the transition, then closed.
    void GoToMap();
    bool OwnsTrackingData() const { return _ownTrackingData; }

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton, _toMapButton;
    /// The store's section of the offers; none without a store.
    Platform::ObjectRef<StoreProductsContainerBase> _offersContainer;

protected:
    void OnLoaded(const std::any& parameters) override;

private:
    bool _ownTrackingData = false;
    Platform::Subscription _toMap, _purchaseCompleted;
};

// --- nothing opens these yet

struct NotEnoughCurrencyPopupInput {};
struct NotEnoughCurrencyPopupOutput {
    bool IsCurrencyReceived = false;
};

/// Loaded as the scene "NotEnoughCurrencyPopup": a watched rewarded video gives the settings'
/// amount of bucks and closes it with IsCurrencyReceived; its close button and blocker close it
/// without a result.
class NotEnoughCurrencyPopup final
    : public NoticePopup<NotEnoughCurrencyPopup, NotEnoughCurrencyPopupInput, NotEnoughCurrencyPopupOutput> {
public:
    using Input = NotEnoughCurrencyPopupInput;
    using Output = NotEnoughCurrencyPopupOutput;
    static constexpr const char* SceneName = "NotEnoughCurrencyPopup";
    static constexpr const char* Placement = "not_enough_currency_popup";
    static constexpr const char* AdsPlacement = "ad_rewarded_get_bucks";

    /// `closed` hears the result; none (nullopt) for a plain close.
    static void Open(std::function<void(std::optional<Output>)> closed = {});
    void OnAdImpressionCompleted(const Wendax::IAdsImpressionResult& result);

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton;
    Platform::ObjectRef<Wendax::UI::RewardedVideoButtonModule> _rewardedVideoButton;
    Platform::ObjectRef<Platform::Image> _currencyIcon;
    Platform::ObjectRef<Platform::Text> _currencyAmount;

protected:
    void Awake() override;
    void OnLoaded(const Input& parameters) override;

private:
    Platform::Subscription _impression;
};

enum class NotEnoughCashItemType : std::int32_t { None = 0, MoneyBox = 1, Minis = 2, Store = 3 };

/// A way to get the currency, offered as an item of a shortage popup.
class NotEnoughCurrencyItemBase : public Platform::Component {
public:
    NotEnoughCurrencyItemBase() = default;
    NotEnoughCurrencyItemBase(const NotEnoughCurrencyItemBase& other)
        : Component(other), _type(other._type), _content(other._content) {}

    NotEnoughCashItemType Type() const { return _type; }
    Platform::RectTransform* Content() const { return _content.Get(); }
    Platform::Event<NotEnoughCurrencyItemBase&>& ItemSelected() { return _itemSelected; }
    virtual void Initialize() {}

    NotEnoughCashItemType _type = NotEnoughCashItemType::None;
    Platform::ObjectRef<Platform::RectTransform> _content;

protected:
    void OnItemSelected() { _itemSelected.Raise(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_content); }

private:
    Platform::Event<NotEnoughCurrencyItemBase&> _itemSelected;
};

/// A button item: a click selects it.
class NotEnoughCashItem final : public NotEnoughCurrencyItemBase {
public:
    NotEnoughCashItem() = default;
    NotEnoughCashItem(const NotEnoughCashItem& other) : NotEnoughCurrencyItemBase(other), _button(other._button) {}

    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NotEnoughCashItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnEnable() override;
    void OnDisable() override { _click.Reset(); }

private:
    Platform::Subscription _click;
};

/// A rewarded-video item: a successful use of its button selects it, a failed one does nothing.
class NotEnoughCurrencyRewardedVideoItem : public NotEnoughCurrencyItemBase {
public:
    NotEnoughCurrencyRewardedVideoItem() = default;
    NotEnoughCurrencyRewardedVideoItem(const NotEnoughCurrencyRewardedVideoItem& other)
        : NotEnoughCurrencyItemBase(other), _button(other._button) {}

    virtual std::string Placement() const = 0;
    /// The button with Placement as both its placements, analytics on; subscribed once.
    void Initialize() override;

    Platform::ObjectRef<Wendax::UI::ComplexButton> _button;

protected:
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    Platform::Subscription _used;
};

class NotEnoughCurrencyMinisItem final : public NotEnoughCurrencyRewardedVideoItem {
public:
    std::string Placement() const override { return "ad_rewarded_sorting_level_popup"; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<NotEnoughCurrencyMinisItem>(*this); }
};

/// Loaded as the scene "NotEnoughGemsPopup"; its close button and blocker close it.
class NotEnoughGemsPopup final : public NoticePopup<NotEnoughGemsPopup, std::any, std::any> {
public:
    static constexpr const char* SceneName = "NotEnoughGemsPopup";
    static void Open(std::function<void()> closed = {});

    Platform::ObjectRef<Wendax::UI::WenButton> _touchBlocker, _closeButton;

protected:
    void OnLoaded(const std::any& parameters) override;
};

/// Loaded as the scene "NoLikesPopup" at plane distance 500, sorting order 10: any end of its
/// rewarded button's use closes it, the gem button does nothing, the close button closes it.
class NoLikesPopup final : public NoticePopup<NoLikesPopup, std::any, std::any> {
public:
    static constexpr const char* SceneName = "NoLikesPopup";
    static constexpr const char* AdsPlacement = "ad_rewarded_add_likes";
    static void Open(std::function<void()> closed = {});

    Platform::ObjectRef<Wendax::UI::WenButton> _closeButton, _gemButton;
    Platform::ObjectRef<Wendax::UI::ComplexButton> _rewardedButton;

protected:
    void Awake() override;
    void OnLoaded(const std::any& parameters) override;

private:
    Platform::Subscription _used;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::NotEnoughCashInHousePopup, "Game.NotEnoughCashInHousePopup")
PLATFORM_TYPE_NAME(Game::NotEnoughCurrencyPopup, "Game.NotEnoughCurrencyPopup")
PLATFORM_TYPE_NAME(Game::NotEnoughCurrencyItemBase, "Game.NotEnoughCurrencyItemBase")
PLATFORM_TYPE_NAME(Game::NotEnoughCashItem, "Game.NotEnoughCashItem")
PLATFORM_TYPE_NAME(Game::NotEnoughCurrencyRewardedVideoItem, "Game.NotEnoughCurrencyRewardedVideoItem")
PLATFORM_TYPE_NAME(Game::NotEnoughCurrencyMinisItem, "Game.NotEnoughCurrencyMinisItem")
PLATFORM_TYPE_NAME(Game::NotEnoughGemsPopup, "Game.NotEnoughGemsPopup")
PLATFORM_TYPE_NAME(Game::NoLikesPopup, "Game.NoLikesPopup")
