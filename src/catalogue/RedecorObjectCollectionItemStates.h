#pragma once
// The visual states of a catalogue cell (dormant with the cells), one component per flag of
// RedecorCollectionItemStateType, and the stacked plates behind a cell's picture:
//   IReleasable, IPurchaseButtonOwner             what a cell asks of its states
//   RedecorObjectCollectionItemState              the common base (tweens, immediate poses)
//   Default / DefaultNew / DefaultNotPurchased / DefaultStack / Purchase / CatalogItemPurchase /
//   CommonSelect / CommonSelectNew / ReadyToSelect / Select / Selected / Locked / New / Free
//   RedecorObjectCollectionItemBackground         the plates
// The purchase reveals and the random cell's purchase state are in
// RedecorObjectCollectionItemRevealStates.h. Animations last AnimationDuration, run on unscaled
// time and carry the state as id; a state kills them when destroyed. Main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueCellTweens.h"
#include "catalogue/RedecorObjectCollectionItemPattern.h"
#include "catalogue/RedecorSubCategoryTabs.h"
#include "catalogue/RedecorUIObjectPrices.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/DynamicElementStateBase.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// A state holding pooled pieces or added components, handed back when the cell is pooled.
class IReleasable {
public:
    virtual ~IReleasable() = default;
    virtual void Release() = 0;
};

/// A state through which a cell finds its purchase button.
class IPurchaseButtonOwner {
public:
    virtual ~IPurchaseButtonOwner() = default;
    virtual RedecorUIObjectButtonBase* PurchaseButton() const = 0;
};

using RedecorObjectCollectionItemStateBase =
    Wendax::UI::ConfigurableDynamicElementStateBase<RedecorCollectionItemStateType, RedecorObjectCollectionItemStateConfig>;

/// What every cell state shares: the animation time, its tweens and a configuration it ignores
/// unless it says otherwise.
class RedecorObjectCollectionItemState : public RedecorObjectCollectionItemStateBase {
public:
    static constexpr float AnimationDuration = 0.15f;

    void Initialize(RedecorObjectCollectionItemStateConfig) override {}
    /// Stops, without completing, every tween whose id is the state.
    void KillTweens();

protected:
    RedecorObjectCollectionItemState() = default;
    RedecorObjectCollectionItemState(const RedecorObjectCollectionItemState&) = default;
    void OnDestroy() override { KillTweens(); }
    /// Tags an animation of the state: unscaled time, the state as id.
    Platform::Tweening::Tween& Own(Platform::Tweening::Tween& tween);
    /// A callback that runs `step` on the state while it is alive.
    template <class Self>
    static std::function<void()> Later(Self* self, void (*step)(Self&)) {
        Platform::ObjectRef<Self> handle(self);
        return [handle, step] {
            if (auto* state = handle.Get()) step(*state);
        };
    }
};

/// The stacked plates behind a cell's picture; plate 0 is `_background`, later plates are copies
/// drawn behind it, each one step of `_offset` further out.
class RedecorObjectCollectionItemBackground : public Platform::Component {
public:
    RedecorObjectCollectionItemBackground() = default;
    RedecorObjectCollectionItemBackground(const RedecorObjectCollectionItemBackground& other);

    void Initialize(float offset, bool isTarget);
    Platform::Color GetShadowColor(bool isTarget) const { return isTarget ? _targetShadowColor : _defaultShadowColor; }
    /// 1 − offset × index per channel, clamped to 0..1.
    Platform::Color GetColor(int index, bool isTarget) const;
    /// Exactly `count` plates (nothing for 0), plate i at (0, step × i).
    void ShowImmediate(int count);
    /// Every plate at (0, 0).
    void HideImmediate();
    /// Plates slide out one after another from the one below; false and no tween with one plate.
    bool TryShow(float duration, Platform::Tweening::Tween& tween);
    bool TryHide(float duration, Platform::Tweening::Tween& tween);
    /// Only the last plate slides out by one step over the whole duration.
    bool TryShowLast(float duration, Platform::Tweening::Tween& tween);
    /// Every plate but the first is destroyed.
    void Release();
    int PlatesCount() const { return static_cast<int>(_plates.size()); }
    Platform::RectTransform* Plate(int index) const;

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::Graphic> _background;
    Platform::Color _defaultColor{1, 1, 1, 1}, _targetColor{1, 1, 1, 1};
    Platform::Color _defaultShadowColor{1, 1, 1, 1}, _targetShadowColor{1, 1, 1, 1};
    Platform::Vector4 _defaultColorOffset, _targetColorOffset;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemBackground>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    void EnsurePlates();
    static void PlaceAt(Platform::RectTransform* plate, float y);

    float _offset = 0.0f;
    bool _isTarget = false;
    std::vector<Platform::ObjectRef<Platform::RectTransform>> _plates;
};

/// Shared by the states that show a pooled price view.
class RedecorObjectCollectionItemPriceHolder {
public:
    RedecorUIObjectPriceBase* ObjectPrice() const { return _objectPrice.value.Get(); }
    /// Holds a view pulled from `_pricesFactory` by the caller.
    void SetObjectPrice(RedecorUIObjectPriceBase* price) { _objectPrice.value = price; }

    Platform::ObjectRef<RedecorUIObjectPricesFactory> _pricesFactory;

protected:
    void SetPriceActive(bool active) const;
    void ReleasePrice();

    CellTweens::Unshared<Platform::ObjectRef<RedecorUIObjectPriceBase>> _objectPrice;
};

/// Default: the count of uses the player holds.
class RedecorObjectCollectionItemDefaultState : public RedecorObjectCollectionItemState,
                                                public RedecorObjectCollectionItemPriceHolder,
                                                public IReleasable {
public:
    RedecorObjectCollectionItemDefaultState() { _stateType = RedecorCollectionItemStateType::Default; }
    RedecorObjectCollectionItemDefaultState(const RedecorObjectCollectionItemDefaultState&) = default;

    void Initialize(RedecorObjectCollectionItemStateConfig config) override;
    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override;
    /// Rewrites the count when the object is purchased.
    void UpdateContent();

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Text> _count;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemDefaultState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    RedecorController* _redecorController = nullptr;
    std::function<bool(const std::string&)> _isObjectPurchased;
    std::string _objectId;
};

/// Default of the new-layout cell: "X{count}" of the uses, the price and the tier background.
class RedecorObjectCollectionItemDefaultNewState : public RedecorObjectCollectionItemState,
                                                   public RedecorObjectCollectionItemPriceHolder,
                                                   public IReleasable {
public:
    RedecorObjectCollectionItemDefaultNewState() { _stateType = RedecorCollectionItemStateType::Default; }
    RedecorObjectCollectionItemDefaultNewState(const RedecorObjectCollectionItemDefaultNewState&) = default;

    /// Also clears the purchase-in-progress mark: a pooled cell starts without it.
    void Initialize(RedecorObjectCollectionItemStateConfig config) override;
    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override;
    /// While set, the count shown leaves out the use being bought (its reveal is still to come).
    void SetObjectPurchaseInProgress() { _isPurchaseInProgress = true; }
    void ClearObjectPurchaseInProgress() { _isPurchaseInProgress = false; }
    bool IsObjectPurchaseInProgress() const { return _isPurchaseInProgress; }

    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<Platform::Text> _count;
    Platform::ObjectRef<Platform::RectTransform> _priceAnchor;
    Platform::ObjectRef<RedecorObjectCollectionItemPattern> _pattern;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemDefaultNewState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    int CountShown() const;

    RedecorController* _redecorController = nullptr;
    std::function<bool(const std::string&)> _isObjectPurchased;
    std::string _objectId;
    bool _isPurchaseInProgress = false;
};

/// The price of an object not yet bought.
class RedecorObjectCollectionItemDefaultNotPurchasedState : public RedecorObjectCollectionItemState,
                                                            public RedecorObjectCollectionItemPriceHolder,
                                                            public IReleasable {
public:
    RedecorObjectCollectionItemDefaultNotPurchasedState() { _stateType = RedecorCollectionItemStateType::DefaultNotPurchased; }
    RedecorObjectCollectionItemDefaultNotPurchasedState(const RedecorObjectCollectionItemDefaultNotPurchasedState&) = default;

    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override { ReleasePrice(); }

    Platform::ObjectRef<Platform::RectTransform> _priceAnchor;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectCollectionItemDefaultNotPurchasedState>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// One plate per use held (at most 3), the picture lifted onto the top one.
class RedecorObjectCollectionItemDefaultStackState : public RedecorObjectCollectionItemState, public IReleasable {
public:
    RedecorObjectCollectionItemDefaultStackState() { _stateType = RedecorCollectionItemStateType::DefaultStack; }
    RedecorObjectCollectionItemDefaultStackState(const RedecorObjectCollectionItemDefaultStackState&) = default;

    void Initialize(RedecorObjectCollectionItemStateConfig config) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override;

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<RedecorObjectCollectionItemBackground> _background;
    float _offset = 0.0f;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemDefaultStackState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    int PlatesShown() const;

    RedecorController* _redecorController = nullptr;
    std::function<bool(const std::string&)> _isObjectPurchased;
    std::string _objectId;
};

/// The purchase button of an object for sale, pulled from the buttons' pool.
class RedecorObjectCollectionItemPurchaseState : public RedecorObjectCollectionItemState, public IReleasable, public IPurchaseButtonOwner {
public:
    RedecorObjectCollectionItemPurchaseState() { _stateType = RedecorCollectionItemStateType::Purchase; }
    RedecorObjectCollectionItemPurchaseState(const RedecorObjectCollectionItemPurchaseState&) = default;

    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override;
    RedecorUIObjectButtonBase* PurchaseButton() const override { return _purchaseButton.value.Get(); }
    void SetPurchaseButton(RedecorUIObjectButtonBase* button) { _purchaseButton.value = button; }

    Platform::ObjectRef<Platform::RectTransform> _buttonAnchor;
    Platform::ObjectRef<RedecorUIObjectButtonsFactory> _buttonsFactory;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemPurchaseState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    CellTweens::Unshared<Platform::ObjectRef<RedecorUIObjectButtonBase>> _purchaseButton;
};

/// The purchase button placed on the template itself; no animation.
class RedecorObjectCatalogItemPurchaseState : public RedecorObjectCollectionItemState, public IPurchaseButtonOwner {
public:
    RedecorObjectCatalogItemPurchaseState() { _stateType = RedecorCollectionItemStateType::Purchase; }
    RedecorObjectCatalogItemPurchaseState(const RedecorObjectCatalogItemPurchaseState&) = default;

    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    RedecorUIObjectButtonBase* PurchaseButton() const override { return _purchaseButton.Get(); }

    Platform::ObjectRef<RedecorUIObjectButtonBase> _purchaseButton;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCatalogItemPurchaseState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_purchaseButton); }
};

/// The highlight of the cell the player looks at, in the template's colour.
class RedecorObjectCollectionItemCommonSelectState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemCommonSelectState() { _stateType = RedecorCollectionItemStateType::CommonItemSelect; }
    RedecorObjectCollectionItemCommonSelectState(const RedecorObjectCollectionItemCommonSelectState&) = default;

    /// The first call captures `_background`'s colour.
    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    std::optional<Platform::Color> CapturedColor() const { return _backgroundColor; }

    Platform::ObjectRef<Platform::Graphic> _background;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemCommonSelectState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_background); }

private:
    std::optional<Platform::Color> _backgroundColor;
};

/// The new layout's highlight: an outline that grows to `_offsetMax`.
class RedecorObjectCollectionItemCommonSelectNewState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemCommonSelectNewState() { _stateType = RedecorCollectionItemStateType::CommonItemSelect; }
    RedecorObjectCollectionItemCommonSelectNewState(const RedecorObjectCollectionItemCommonSelectNewState&) = default;

    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    Platform::Vector2 OffsetMax() const;

    Platform::ObjectRef<Platform::Graphic> _outline;
    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::Vector2 _offsetMax;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemCommonSelectNewState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The button that places an owned object.
class RedecorObjectCollectionItemReadyToSelectState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemReadyToSelectState() { _stateType = RedecorCollectionItemStateType::ReadyToSelect; }
    RedecorObjectCollectionItemReadyToSelectState(const RedecorObjectCollectionItemReadyToSelectState&) = default;

    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    Wendax::UI::WenButton* SelectButton() const { return _selectButton.Get(); }

    Platform::ObjectRef<Wendax::UI::WenButton> _selectButton;
    Platform::ObjectRef<Platform::CanvasGroup> _buttonCanvasGroup;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemReadyToSelectState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The "use" label of a free object.
class RedecorObjectCollectionItemSelectState : public RedecorObjectCollectionItemState {
public:
    static constexpr const char* ButtonTextKey = "use_key";

    RedecorObjectCollectionItemSelectState() { _stateType = RedecorCollectionItemStateType::Select; }
    RedecorObjectCollectionItemSelectState(const RedecorObjectCollectionItemSelectState&) = default;

    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;

    Platform::ObjectRef<Wendax::UI::WenButton> _selectButton;
    Platform::ObjectRef<Platform::Text> _selectButtonText;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _selectButtonLocalizedText;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemSelectState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The mark of the object placed in the room.
class RedecorObjectCollectionItemSelectedState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemSelectedState() { _stateType = RedecorCollectionItemStateType::Selected; }
    RedecorObjectCollectionItemSelectedState(const RedecorObjectCollectionItemSelectedState&) = default;

    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;

    Platform::ObjectRef<Platform::RectTransform> _selected;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemSelectedState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_selected); }
};

/// The lock over a locked object; its highlight background gets a canvas of its own, drawn over
/// the neighbouring cells.
class RedecorObjectCollectionItemLockedState : public RedecorObjectCollectionItemState, public IReleasable {
public:
    RedecorObjectCollectionItemLockedState() { _stateType = RedecorCollectionItemStateType::Locked; }
    RedecorObjectCollectionItemLockedState(const RedecorObjectCollectionItemLockedState&) = default;

    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    /// The added canvas is destroyed; the next show adds a new one.
    void Release() override;
    Platform::Canvas* SelectedBackgroundCanvas() const { return _selectedBackgroundCanvas.value.Get(); }

    Platform::ObjectRef<Platform::Image> _lockIcon;
    Platform::ObjectRef<Platform::Image> _noImageIcon;
    Platform::ObjectRef<Platform::Graphic> _selectedBackground;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemLockedState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    CellTweens::Unshared<Platform::ObjectRef<Platform::Canvas>> _selectedBackgroundCanvas;
};

/// The "new" mark.
class RedecorObjectCollectionItemNewState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemNewState() { _stateType = RedecorCollectionItemStateType::New; }
    RedecorObjectCollectionItemNewState(const RedecorObjectCollectionItemNewState&) = default;

    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;

    Platform::ObjectRef<Platform::CanvasGroup> _newMark;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemNewState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override { remap.Remap(_newMark); }
};

/// A free object: its own object only, never animated.
class RedecorObjectCollectionItemFreeState : public RedecorObjectCollectionItemState {
public:
    RedecorObjectCollectionItemFreeState() { _stateType = RedecorCollectionItemStateType::Free; }
    RedecorObjectCollectionItemFreeState(const RedecorObjectCollectionItemFreeState&) = default;

    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemFreeState>(*this); }
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemBackground, "Game.RedecorObjectCollectionItemBackground")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemDefaultState, "Game.RedecorObjectCollectionItemDefaultState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemDefaultNewState, "Game.RedecorObjectCollectionItemDefaultNewState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemDefaultNotPurchasedState, "Game.RedecorObjectCollectionItemDefaultNotPurchasedState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemDefaultStackState, "Game.RedecorObjectCollectionItemDefaultStackState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemPurchaseState, "Game.RedecorObjectCollectionItemPurchaseState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCatalogItemPurchaseState, "Game.RedecorObjectCatalogItemPurchaseState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemCommonSelectState, "Game.RedecorObjectCollectionItemCommonSelectState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemCommonSelectNewState, "Game.RedecorObjectCollectionItemCommonSelectNewState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemReadyToSelectState, "Game.RedecorObjectCollectionItemReadyToSelectState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemSelectState, "Game.RedecorObjectCollectionItemSelectState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemSelectedState, "Game.RedecorObjectCollectionItemSelectedState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemLockedState, "Game.RedecorObjectCollectionItemLockedState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemNewState, "Game.RedecorObjectCollectionItemNewState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemFreeState, "Game.RedecorObjectCollectionItemFreeState")
