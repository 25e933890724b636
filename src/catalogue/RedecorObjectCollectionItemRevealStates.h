#pragma once
// The purchase reveals of the catalogue cells (dormant with the cells) and the random cell's
// purchase state:
//   RedecorObjectCollectionItemPurchaseVFXState        bought copies fly in and land on the plates
//   RedecorObjectCollectionItemRandomPurchaseVFXState  the gift bursts open onto the object
//   RedecorObjectCollectionItemPurchaseVFXNewState     one effect (new layout)
//   RedecorObjectCollectionItemRandomPurchaseState     the gift hiding the object until bought
// While a reveal state is active the cell's buttons are locked. Effects they spawn are destroyed
// once their particles are gone. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/RedecorObjectCollectionItemStates.h"
#include "platform/core/Type.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedTextModule.h"
#include "ui/kit/Vfx.h"

namespace Game {

/// What the two stash reveals share: the stash count, the counter, the plates and the copies.
class RedecorObjectCollectionItemStashRevealState : public RedecorObjectCollectionItemState {
public:
    static constexpr float DelayBetweenItems = 0.12f;
    static constexpr float ItemFlyDuration = 0.45f;
    static constexpr float FeedbackDuration = 0.1f;

    /// The reveal's length for n copies: (n − 1) × 0.12 + 0.45 + 0.1, or 0.1 without copies.
    static float GetAnimationsDelay(int n);

    void Initialize(RedecorObjectCollectionItemStateConfig config) override;
    /// Also locks (or unlocks) the cell's buttons.
    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    int ObjectsCountInStash() const { return _objectsCountInStash; }
    std::size_t AnimatedItemsCount() const { return _animatedItems.value.size(); }

    bool _isObjectStashAvailable = true;
    bool _isObjectStashLimited = true;
    Platform::ObjectRef<Platform::RectTransform> _objectRoot;
    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::RectTransform> _background;
    Platform::ObjectRef<Platform::RectTransform> _content;
    Platform::ObjectRef<Wendax::Localization::LocalizedTextModule> _localizedText;
    Platform::ObjectRef<RedecorObjectCollectionItemBackground> _stackedBackground;
    float _offset = 0.0f;
    Platform::ObjectRef<Wendax::UI::Vfx> _vfxTemplate;
    Platform::ObjectRef<Platform::RectTransform> _vfxAnchor;

protected:
    RedecorObjectCollectionItemStashRevealState() { _stateType = RedecorCollectionItemStateType::PurchaseVFX; }
    RedecorObjectCollectionItemStashRevealState(const RedecorObjectCollectionItemStashRevealState&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;

    int GetObjectsCountInStash() const;
    /// The counter shows `count` through its localized format.
    void ShowCount(int count) const;
    void DestroyAnimatedItems();
    /// Steps 1 and 2 of a reveal: the counts, then the sequence's first callback. Returns n, the
    /// copies due, and fills `next` (the new count).
    int BeginReveal(Platform::Tweening::Sequence& sequence, int& next);

    std::function<void(bool)> _itemInteractionLock;
    Platform::ObjectRef<Platform::RectTransform> _vfxRoot;
    RedecorController* _redecorController = nullptr;
    std::function<bool(const std::string&)> _isObjectPurchased;
    std::string _objectId;
    int _objectsCountInStash = 0;
    CellTweens::Unshared<std::vector<Platform::ObjectRef<Platform::GameObject>>> _animatedItems;
};

/// The classic reveal: one copy per use gained flies in from the screen's lower left corner.
class RedecorObjectCollectionItemPurchaseVFXState : public RedecorObjectCollectionItemStashRevealState {
public:
    RedecorObjectCollectionItemPurchaseVFXState() = default;
    RedecorObjectCollectionItemPurchaseVFXState(const RedecorObjectCollectionItemPurchaseVFXState&) = default;

    bool TryShow(Platform::Tweening::Tween& tween) override;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemPurchaseVFXState>(*this); }

private:
    void StartFlight(int index, float delay);
    void PressFeedback(int index);
};

/// The random cell's reveal: the gift shrinks away and the object's picture grows in its place.
class RedecorObjectCollectionItemRandomPurchaseVFXState : public RedecorObjectCollectionItemStashRevealState {
public:
    RedecorObjectCollectionItemRandomPurchaseVFXState() = default;
    RedecorObjectCollectionItemRandomPurchaseVFXState(const RedecorObjectCollectionItemRandomPurchaseVFXState&) = default;

    bool TryShow(Platform::Tweening::Tween& tween) override;

    Platform::ObjectRef<Platform::RectTransform> _preview;
    Platform::ObjectRef<Platform::RectTransform> _gift;
    Platform::ObjectRef<Platform::RectTransform> _giftLabel;
    Platform::ObjectRef<Wendax::UI::Vfx> _unlockGiftVfx;

protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<RedecorObjectCollectionItemRandomPurchaseVFXState>(*this);
    }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

/// The new layout's reveal: one effect, then a short wait.
class RedecorObjectCollectionItemPurchaseVFXNewState : public RedecorObjectCollectionItemState {
public:
    static constexpr float FeedbackDuration = 0.15f;

    RedecorObjectCollectionItemPurchaseVFXNewState() { _stateType = RedecorCollectionItemStateType::PurchaseVFX; }
    RedecorObjectCollectionItemPurchaseVFXNewState(const RedecorObjectCollectionItemPurchaseVFXNewState&) = default;

    void Initialize(RedecorObjectCollectionItemStateConfig config) override;
    void SetActive(bool active) override;
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    Wendax::UI::Vfx* LastVfx() const { return _vfx.value.Get(); }

    Platform::ObjectRef<Wendax::UI::Vfx> _vfxTemplate;
    Platform::ObjectRef<Platform::RectTransform> _vfxAnchor;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemPurchaseVFXNewState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    std::function<void(bool)> _itemInteractionLock;
    Platform::ObjectRef<Platform::RectTransform> _vfxRoot;
    CellTweens::Unshared<Platform::ObjectRef<Wendax::UI::Vfx>> _vfx;
};

/// The random cell's Purchase state: a gift and a label over the hidden picture, and the button.
class RedecorObjectCollectionItemRandomPurchaseState : public RedecorObjectCollectionItemState, public IReleasable {
public:
    RedecorObjectCollectionItemRandomPurchaseState() { _stateType = RedecorCollectionItemStateType::Purchase; }
    RedecorObjectCollectionItemRandomPurchaseState(const RedecorObjectCollectionItemRandomPurchaseState&) = default;

    void SetActive(bool active) override;
    void ShowImmediate() override;
    void HideImmediate() override;
    /// Starts from the hidden pose with the state's object kept on.
    bool TryShow(Platform::Tweening::Tween& tween) override;
    bool TryHide(Platform::Tweening::Tween& tween) override;
    void Release() override;
    RedecorUIObjectButtonBase* PurchaseButton() const { return _purchaseButton.value.Get(); }
    void SetPurchaseButton(RedecorUIObjectButtonBase* button) { _purchaseButton.value = button; }

    Platform::ObjectRef<Platform::RectTransform> _preview;
    Platform::ObjectRef<Platform::RectTransform> _giftIcon;
    Platform::ObjectRef<Platform::RectTransform> _itemLabel;
    Platform::ObjectRef<Platform::RectTransform> _buttonAnchor;
    Platform::ObjectRef<RedecorUIObjectButtonsFactory> _buttonsFactory;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemRandomPurchaseState>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    void GiftPose(bool shown);
    /// The hidden pose at once, its tweens left running.
    void HiddenPose();

    CellTweens::Unshared<Platform::ObjectRef<RedecorUIObjectButtonBase>> _purchaseButton;
};

/// Plays a copy of the effect under `parent` at the anchor's world position; the copy is destroyed
/// once its particles are gone (at once when it has none).
Wendax::UI::Vfx* SpawnRevealVfx(const Wendax::UI::Vfx& effect, Platform::Transform* parent, const Platform::RectTransform* anchor);

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemPurchaseVFXState, "Game.RedecorObjectCollectionItemPurchaseVFXState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemRandomPurchaseVFXState, "Game.RedecorObjectCollectionItemRandomPurchaseVFXState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemPurchaseVFXNewState, "Game.RedecorObjectCollectionItemPurchaseVFXNewState")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemRandomPurchaseState, "Game.RedecorObjectCollectionItemRandomPurchaseState")
