#pragma once
// The pooled pieces a catalogue cell's states show for an object's price (dormant with the cells):
//   RedecorUIObjectPriceBase and its money and rewarded-video views, with their pool
//   RedecorUIObjectButtonBase and its plain, money and complex (video or ticket) purchase buttons,
//     with their pool
//   RedecorUIObjectButtonVFX     the rising price label a money button may carry
//   RedecorObjectCatalogButton   a stand-alone toggle button with active and inactive colours
// Every piece's tweens run on unscaled time with the piece as id and die with it. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueCellTweens.h"
#include "decor/RedecorController.h"
#include "decor/RedecorObjectPrice.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/ComplexButton.h"
#include "ui/kit/WenButton.h"

namespace Game {

using RedecorObjectsCatalogSource = CatalogSource;

// ---- price views

/// A price shown by a cell state; the template's `PriceType` tells the pool which kind it is.
class RedecorUIObjectPriceBase : public Platform::Component {
public:
    virtual void Initialize(RedecorObjectPriceType objectPriceType, std::int32_t amount);
    /// The view's own object.
    void SetActive(bool active);
    void ShowImmediate();
    void HideImmediate();
    /// From the hidden pose: fades in while growing to 1 (OutBack).
    Platform::Tweening::Tween Show(float duration);
    /// Fades out while shrinking to 0 (InBack).
    Platform::Tweening::Tween Hide(float duration);
    Platform::RectTransform* Root() const { return _root.Get(); }

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    RedecorObjectPriceType PriceType = RedecorObjectPriceType::Money;

protected:
    RedecorUIObjectPriceBase() = default;
    RedecorUIObjectPriceBase(const RedecorUIObjectPriceBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;
};

/// The amount in plain decimals.
class RedecorUIObjectMoneyPrice : public RedecorUIObjectPriceBase {
public:
    RedecorUIObjectMoneyPrice() = default;
    RedecorUIObjectMoneyPrice(const RedecorUIObjectMoneyPrice&) = default;
    void Initialize(RedecorObjectPriceType objectPriceType, std::int32_t amount) override;

    Platform::ObjectRef<Platform::Text> _amount;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectMoneyPrice>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The rewarded-video marker.
class RedecorUIObjectADPrice : public RedecorUIObjectPriceBase {
public:
    RedecorUIObjectADPrice() = default;
    RedecorUIObjectADPrice(const RedecorUIObjectADPrice&) = default;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectADPrice>(*this); }
};

struct RedecorUIObjectPriceConfig {
    RedecorObjectPriceType priceType = RedecorObjectPriceType::Money;
    Platform::ObjectRef<RedecorUIObjectPriceBase> objectPriceTemplate;

    template <class Members>
    static void Describe(Members& m) {
        m.Field("priceType", &RedecorUIObjectPriceConfig::priceType).Field("objectPriceTemplate", &RedecorUIObjectPriceConfig::objectPriceTemplate);
    }
};

/// Hands out price views by type, last pushed first; the pool never shrinks.
class RedecorUIObjectPricesFactory : public Platform::Component {
public:
    RedecorUIObjectPricesFactory() = default;
    RedecorUIObjectPricesFactory(const RedecorUIObjectPricesFactory& other)
        : Component(other), _objectPriceConfigs(other._objectPriceConfigs), _objectPricesRoot(other._objectPricesRoot) {}

    /// The first config of the type decides the template; none: null. The view fills `parent`.
    RedecorUIObjectPriceBase* PullObjectPrice(RedecorObjectPriceType priceType, std::int32_t amount, Platform::RectTransform& parent);
    /// Waits switched off under the pool root.
    void PushObjectPrice(RedecorUIObjectPriceBase& objectPrice);

    std::vector<RedecorUIObjectPriceConfig> _objectPriceConfigs;
    Platform::ObjectRef<Platform::RectTransform> _objectPricesRoot;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectPricesFactory>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::map<RedecorObjectPriceType, std::vector<Platform::ObjectRef<RedecorUIObjectPriceBase>>> objectPricesByType;
};

// ---- purchase buttons

/// The amount that rises and fades over a money button; it destroys its own object once shown.
class RedecorUIObjectButtonVFX : public Platform::Component {
public:
    RedecorUIObjectButtonVFX() = default;
    RedecorUIObjectButtonVFX(const RedecorUIObjectButtonVFX&) = default;

    void Initialize(const RedecorObjectPrice& objectPrice);
    void ShowVFXImmediate();
    void HideVFXImmediate();
    /// Shown, then (wait 0.25 s, fade out over 0.25 s) while rising 50 and growing to 2 over 0.5 s
    /// (OutSine); then the label's object is destroyed.
    Platform::Tweening::Tween ShowVFX();
    /// No hide animation: an empty tween.
    Platform::Tweening::Tween HideVFX(float duration);

    Platform::ObjectRef<Platform::CanvasGroup> _contentGroup;
    Platform::ObjectRef<Platform::Text> _priceAmount;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectButtonVFX>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;
};

/// A purchase button shown by a cell state; raises `ButtonClicked` when the player pays with it.
class RedecorUIObjectButtonBase : public Platform::Component {
public:
    virtual void Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource, bool isRandomObject);
    virtual void SetInteractable(bool interactable) = 0;
    void SetActive(bool active);
    void ShowImmediate();
    void HideImmediate();
    Platform::Tweening::Tween Show(float duration);
    Platform::Tweening::Tween Hide(float duration);
    Platform::Event<RedecorUIObjectButtonBase&>& ButtonClicked() { return _buttonClicked; }
    RedecorUIObjectButtonVFX* VfxTemplate() const { return _vfxTemplate.Get(); }
    Platform::RectTransform* Root() const { return _root.Get(); }
    RedecorObjectsCatalogSource Source() const { return source; }

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::CanvasGroup> _canvasGroup;
    Platform::ObjectRef<RedecorUIObjectButtonVFX> _vfxTemplate;
    RedecorObjectPriceType PriceType = RedecorObjectPriceType::Money;

protected:
    RedecorUIObjectButtonBase() = default;
    RedecorUIObjectButtonBase(const RedecorUIObjectButtonBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;
    void RaiseClicked() { _buttonClicked.Raise(*this); }

    RedecorObjectsCatalogSource source = RedecorObjectsCatalogSource::None;

private:
    Platform::RecordEvent<RedecorUIObjectButtonBase&> _buttonClicked;
};

/// A plain button: its click is the purchase.
class RedecorUIObjectSimpleButton : public RedecorUIObjectButtonBase {
public:
    RedecorUIObjectSimpleButton() = default;
    RedecorUIObjectSimpleButton(const RedecorUIObjectSimpleButton&) = default;
    void SetInteractable(bool interactable) override;
    void OnButtonClick() { RaiseClicked(); }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectSimpleButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    CellTweens::Unshared<Platform::Subscription> _click;
};

/// A plain button with the amount; hands the price to a rising label on it.
class RedecorUIObjectMoneyButton : public RedecorUIObjectSimpleButton {
public:
    RedecorUIObjectMoneyButton() = default;
    RedecorUIObjectMoneyButton(const RedecorUIObjectMoneyButton&) = default;
    void Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource, bool isRandomObject) override;

    Platform::ObjectRef<Platform::Text> _priceAmount;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectMoneyButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// Pays by a rewarded video or a ticket: clicked only when the use succeeded.
class RedecorUIObjectComplexButton : public RedecorUIObjectButtonBase {
public:
    /// The rewarded placement of each catalogue source (None has none).
    static const std::map<RedecorObjectsCatalogSource, std::string> RewardVideoPlacements;
    static constexpr const char* RandomObjectPlacement = "ad_rewarded_get_furniture_random";

    RedecorUIObjectComplexButton() = default;
    RedecorUIObjectComplexButton(const RedecorUIObjectComplexButton&) = default;
    /// Throws KeyNotFoundException for source None unless the object is the random one.
    void Initialize(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource objectsCatalogSource, bool isRandomObject) override;
    void SetInteractable(bool interactable) override;

    Platform::ObjectRef<Wendax::UI::ComplexButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectComplexButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    CellTweens::Unshared<Platform::Subscription> _useCompleted;
};

struct RedecorUIObjectButtonConfig {
    RedecorObjectPriceType priceType = RedecorObjectPriceType::Money;
    Platform::ObjectRef<RedecorUIObjectButtonBase> objectButtonTemplate;

    template <class Members>
    static void Describe(Members& m) {
        m.Field("priceType", &RedecorUIObjectButtonConfig::priceType).Field("objectButtonTemplate", &RedecorUIObjectButtonConfig::objectButtonTemplate);
    }
};

/// Hands out purchase buttons by the price's type, last pushed first; the pool never shrinks.
class RedecorUIObjectButtonsFactory : public Platform::Component {
public:
    RedecorUIObjectButtonsFactory() = default;
    RedecorUIObjectButtonsFactory(const RedecorUIObjectButtonsFactory& other)
        : Component(other), _objectButtonsConfigs(other._objectButtonsConfigs), _objectButtonsRoot(other._objectButtonsRoot) {}

    /// As the price pool, matching the price's type; the button also sits at local position 0.
    RedecorUIObjectButtonBase* PullObjectButton(const RedecorObjectPrice& objectPrice, RedecorObjectsCatalogSource source, bool isRandomObject,
                                                Platform::RectTransform& parent);
    void PushObjectButton(RedecorUIObjectButtonBase& objectButton);

    std::vector<RedecorUIObjectButtonConfig> _objectButtonsConfigs;
    Platform::ObjectRef<Platform::RectTransform> _objectButtonsRoot;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIObjectButtonsFactory>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::map<RedecorObjectPriceType, std::vector<Platform::ObjectRef<RedecorUIObjectButtonBase>>> _objectButtonsByType;
};

/// A toggle: each click switches it between its active and inactive colours with a pulse.
class RedecorObjectCatalogButton : public Platform::Component {
public:
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseHalfDuration = 0.15f;
    static constexpr float ColorDuration = 0.3f;

    RedecorObjectCatalogButton() = default;
    RedecorObjectCatalogButton(const RedecorObjectCatalogButton&) = default;

    bool IsActive() const { return _isActive; }
    /// Stores the value only; the colours stay as they are.
    void SetIsActive(bool value) { _isActive = value; }
    void Reset();
    void ActivateImmediate();
    void DeactivateImmediate();
    void Activate();
    void Deactivate();
    void SwitchState();

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Graphic> _outline;
    Platform::ObjectRef<Platform::Graphic> _background;
    Platform::ObjectRef<Platform::Text> _label;
    Platform::Color _activeOutlineColor, _activeBackgroundColor, _activeLabelColor;
    Platform::Color _inactiveOutlineColor, _inactiveBackgroundColor, _inactiveLabelColor;
    bool _isActive = false;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCatalogButton>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void SetColors(bool active);
    void AnimateTo(bool active);

    CellTweens::Unshared<Platform::Subscription> _click;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorUIObjectPriceBase, "Game.RedecorUIObjectPriceBase")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectMoneyPrice, "Game.RedecorUIObjectMoneyPrice")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectADPrice, "Game.RedecorUIObjectADPrice")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectPricesFactory, "Game.RedecorUIObjectPricesFactory")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectButtonBase, "Game.RedecorUIObjectButtonBase")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectSimpleButton, "Game.RedecorUIObjectSimpleButton")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectMoneyButton, "Game.RedecorUIObjectMoneyButton")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectComplexButton, "Game.RedecorUIObjectComplexButton")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectButtonsFactory, "Game.RedecorUIObjectButtonsFactory")
PLATFORM_TYPE_NAME(Game::RedecorUIObjectButtonVFX, "Game.RedecorUIObjectButtonVFX")
PLATFORM_TYPE_NAME(Game::RedecorObjectCatalogButton, "Game.RedecorObjectCatalogButton")
