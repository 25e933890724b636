#pragma once
// The catalogue cells of the in-level catalogue (dormant: no component builds a catalogue
// configuration, so tests make them from their own templates):
//   RedecorObjectCollectionItemType, RedecorObjectCollectionItemConfig   what a cell shows
//   IObjectsCollection                  what a cell asks of the collection holding it
//   ObjectCollectionItemBase            the combined-states cell: events, locks, purchase, release
//   RedecorObjectCollectionItemBase     a library object's cell: price, content, new mark
//   RedecorObjectCollectionItem         the classic cell (Ingame)
//   RedecorObjectCollectionItemNew      the new-layout cell (IngameNew)
//   RedecorObjectCollectionRandomItem   a drawn object hidden behind a gift (RandomIngame)
//   RedecorObjectCollectionStoreItem    sold through the item purchase popup (Store)
// Animated switches run on unscaled time with the cell as id. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogItemPopups.h"
#include "catalogue/CatalogueCellTweens.h"
#include "catalogue/RedecorObjectCollectionItemRevealStates.h"
#include "catalogue/RedecorObjectCollectionItemStates.h"
#include "catalogue/RedecorObjectContent.h"
#include "catalogue/RedecorSubCategoryTabs.h"
#include "decor/RedecorController.h"
#include "decor/RedecorLibrary.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/kit/DynamicElements.h"
#include "ui/kit/WenButton.h"

namespace Game {

/// The kind of cell; selects the cell template.
enum class RedecorObjectCollectionItemType : std::int32_t { Ingame = 0, Store = 1, Meta = 2, RandomIngame = 3, Placeholder = 4, IngameNew = 5 };

/// The collection a cell lives in, as far as the cell needs it.
class IObjectsCollection {
public:
    virtual ~IObjectsCollection() = default;
    /// The id of the object placed in the room; none when nothing is.
    virtual std::optional<std::string> SelectedObject() const = 0;
};

struct RedecorObjectCollectionItemConfigBase {
    std::string id;
    RedecorObjectCollectionItemType itemType = RedecorObjectCollectionItemType::Ingame;
    std::shared_ptr<RedecorLibraryObject> libraryObject;
    RedecorController* redecorController = nullptr;
    Platform::ObjectRef<Platform::RectTransform> vfxRoot;
    Platform::Vector3 rotation;
    bool isShadowAvailable = false;
    RedecorObjectsCatalogSource source = RedecorObjectsCatalogSource::None;
    bool isFreeUnlockedObject = false;
    bool isDraggable = false;
    bool isAutoSelectedAfterPurchase = false;
    bool isForcedAllUsesForAd = false;
    bool dontUseObjectPrice = false;
    bool useObjectPackPrice = false;
    IObjectsCollection* objectsCollection = nullptr;
};

struct RedecorObjectCollectionItemConfig : RedecorObjectCollectionItemConfigBase {
    /// The flags to start with; None: the cell's own resting flags.
    RedecorCollectionItemStateType state = RedecorCollectionItemStateType::None;
};

/// Flag arithmetic of the cells' states.
constexpr RedecorCollectionItemStateType operator|(RedecorCollectionItemStateType a, RedecorCollectionItemStateType b) {
    return static_cast<RedecorCollectionItemStateType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RedecorCollectionItemStateType Without(RedecorCollectionItemStateType set, RedecorCollectionItemStateType flag) {
    return static_cast<RedecorCollectionItemStateType>(static_cast<std::int32_t>(set) & ~static_cast<std::int32_t>(flag));
}
constexpr bool Has(RedecorCollectionItemStateType set, RedecorCollectionItemStateType flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

using ObjectCollectionItemElement =
    Wendax::UI::ConfigurableDynamicCombinedStatesElement<RedecorCollectionItemStateType, RedecorObjectCollectionItemStateConfig>;

/// A catalogue cell: the union of its state components' looks. Raises Selected (the cell was
/// tapped), ObjectSelected (the object is to be placed), Interacted (any press) and
/// ObjectPurchased (true for a paid purchase).
class ObjectCollectionItemBase : public ObjectCollectionItemElement {
public:
    /// The purchase placement of each catalogue source; None has none and cannot buy.
    static const std::map<RedecorObjectsCatalogSource, std::string> PlacementsBySource;

    const std::string& ObjectId() const { return config.id; }
    RedecorObjectCollectionItemType ItemType() const { return config.itemType; }
    const RedecorObjectCollectionItemConfig& Config() const { return config; }
    Platform::RectTransform* Root() const { return _root.Get(); }
    Wendax::UI::WenButton* Button() const { return _button.Get(); }
    RedecorUIObjectButtonBase* PurchaseButtonOfCell() const { return purchaseButton.Get(); }
    Wendax::UI::WenButton* SelectButton() const { return selectButton.Get(); }
    const RedecorObjectPrice& Price() const { return _price; }
    bool IsInteractionLocked() const { return isInteractionLockedByContent || isInteractionLockedByState; }

    virtual bool IsPreviewAvailable() const { return true; }
    virtual void Initialize(const RedecorObjectCollectionItemConfig& itemConfig);
    virtual RedecorUIObjectButtonBase* GetPurchaseButton();
    virtual RedecorObjectPrice GetObjectPrice() const = 0;
    virtual bool IsObjectPurchased(const std::string& objectId) const = 0;
    virtual void InitializeContent() = 0;
    /// Back to the pool: a reveal still playing ends first, then pieces and content go back, the
    /// state objects are active again, the tweens die and the flags are None.
    virtual void Release();
    virtual void ReleaseContent() = 0;
    virtual void ResetState() = 0;
    virtual void SetIsSelectedObject(bool selected, bool updateState) = 0;
    virtual RedecorCollectionItemStateType GetDefaultState() const = 0;
    virtual void SelectImmediate() {}
    virtual void Select() {}
    virtual bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement) = 0;
    /// The purchase sequence: feedback and ObjectPurchased, Default at once, then the reveal.
    virtual void OnRedecorObjectPurchased(bool isFree);

    void UnselectImmediate();
    void Unselect();
    Platform::Vector3 GetPurchaseFeedbackPoint() const;
    /// Buys an object without uses; otherwise places it (Interacted, then the purchase sequence).
    void SelectItemObject();
    void ChooseAvailableObject();
    /// Interacted; nothing more while the reveal plays or for source None; otherwise the purchase.
    void TryPurchase();
    void LockInteractionByState(bool locked);
    void LockInteractionByContent(bool locked);

    Platform::Event<ObjectCollectionItemBase&>& Selected() { return _selected; }
    Platform::Event<ObjectCollectionItemBase&>& ObjectSelected() { return _objectSelected; }
    Platform::Event<ObjectCollectionItemBase&>& Interacted() { return _interacted; }
    Platform::Event<ObjectCollectionItemBase&, bool>& ObjectPurchased() { return _objectPurchased; }

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    ObjectCollectionItemBase() = default;
    ObjectCollectionItemBase(const ObjectCollectionItemBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override;

    /// Sets the flags at once, every state refreshed.
    void SetStatesNow(RedecorCollectionItemStateType states) { SetStates(states, true); }
    /// Animates to the flags; the tween is the cell's.
    void AnimateTo(RedecorCollectionItemStateType states);
    /// Animates to `first`, then to `second`, in one tween of the cell.
    void AnimateThrough(RedecorCollectionItemStateType first, RedecorCollectionItemStateType second);
    /// Called when the reveal ends, before its flag goes.
    virtual void OnRevealEnding() {}
    /// The state component of the flag, or null.
    RedecorObjectCollectionItemStateBase* StateOf(RedecorCollectionItemStateType flag) const;

    RedecorObjectCollectionItemConfig config;
    bool isInteractionLockedByContent = false;
    bool isInteractionLockedByState = false;
    Platform::ObjectRef<RedecorUIObjectButtonBase> purchaseButton;
    Platform::ObjectRef<Wendax::UI::WenButton> selectButton;
    RedecorObjectPrice _price;

private:
    void UpdateInteractable();
    void EndReveal();

    std::vector<IReleasable*> _releasableStates;
    Platform::RecordEvent<ObjectCollectionItemBase&> _selected, _objectSelected, _interacted;
    Platform::RecordEvent<ObjectCollectionItemBase&, bool> _objectPurchased;
    CellTweens::Unshared<Platform::Subscription> _buttonClick, _purchaseClick, _selectClick;
    /// Set while a reveal plays: its end step is still due.
    bool _isRevealPending = false;
};

/// A cell of one library object.
class RedecorObjectCollectionItemBase : public ObjectCollectionItemBase {
public:
    /// The controller's price with a pack capacity of 1, or the floor box capacity of the game
    /// settings (14 without them) for a floor priced per box.
    static RedecorObjectPrice GetObjectPrice(const RedecorLibraryObject& libraryObject, bool useObjectPackPrice, bool isForceAllUsesForAd,
                                             const RedecorController& controller);

    void Initialize(const RedecorObjectCollectionItemConfig& itemConfig) override;
    RedecorObjectPrice GetObjectPrice() const override;
    bool IsObjectPurchased(const std::string& objectId) const override;
    void InitializeContent() override;
    void Release() override;
    void ReleaseContent() override;
    void SelectImmediate() override { UnmarkNew(); }
    void Select() override { UnmarkNew(); }
    bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement) override;
    virtual bool IsObjectUnlocked() const = 0;

    RedecorObjectContent* ObjectContent() const { return _objectContent.Get(); }
    const std::shared_ptr<RedecorLibraryObject>& LibraryObject() const { return _libraryObjectShown; }
    /// The object when unlocked, else none.
    const std::shared_ptr<RedecorLibraryObject>& UnlockedLibraryObject() const { return libraryObject; }

    Platform::ObjectRef<RedecorObjectContent> _objectContent;

protected:
    RedecorObjectCollectionItemBase() = default;
    RedecorObjectCollectionItemBase(const RedecorObjectCollectionItemBase&) = default;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDisable() override { ReleaseContent(); }

    RedecorController* Controller() const { return config.redecorController; }
    bool IsNew() const;
    void UnmarkNew();
    RedecorCollectionItemStateType NewFlag() const { return IsNew() ? RedecorCollectionItemStateType::New : RedecorCollectionItemStateType::None; }
    /// The replacing purchase of the classic and new-layout cells: the collection's chosen object
    /// is the one replaced.
    bool TryReplacingPurchase(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement);

    std::shared_ptr<RedecorLibraryObject> libraryObject;

private:
    std::shared_ptr<RedecorLibraryObject> _libraryObjectShown;
    CellTweens::Unshared<Platform::Subscription> _contentUpdated;
};

/// The classic cell.
class RedecorObjectCollectionItem : public RedecorObjectCollectionItemBase {
public:
    RedecorObjectCollectionItem() = default;
    RedecorObjectCollectionItem(const RedecorObjectCollectionItem&) = default;

    void Initialize(const RedecorObjectCollectionItemConfig& itemConfig) override;
    void InitializeContent() override;
    bool IsObjectUnlocked() const override;
    void ResetState() override;
    void SetIsSelectedObject(bool selected, bool) override { _isSelectedObject = selected; }
    RedecorCollectionItemStateType GetDefaultState() const override;
    void SelectImmediate() override;
    void Select() override;
    bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement) override {
        return TryReplacingPurchase(objectId, price, placement);
    }
    RedecorCollectionItemStateType GetSelectionState() const;
    bool IsSelectedObject() const { return _isSelectedObject; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItem>(*this); }

private:
    bool _isSelectedObject = false;
};

/// The new-layout cell.
class RedecorObjectCollectionItemNew : public RedecorObjectCollectionItemBase {
public:
    static constexpr Platform::Color ShadowColor{0.8156863f, 0.7529412f, 0.8f, 0.5f};

    RedecorObjectCollectionItemNew() = default;
    RedecorObjectCollectionItemNew(const RedecorObjectCollectionItemNew&) = default;

    void Initialize(const RedecorObjectCollectionItemConfig& itemConfig) override;
    void InitializeContent() override;
    bool IsObjectUnlocked() const override;
    void ResetState() override;
    void SetIsSelectedObject(bool selected, bool updateState) override;
    RedecorCollectionItemStateType GetDefaultState() const override;
    void SelectImmediate() override;
    void Select() override;
    bool TryPurchaseRedecorObject(const std::string& objectId, const RedecorObjectPrice& price, const std::string& placement) override {
        return TryReplacingPurchase(objectId, price, placement);
    }
    /// The Default state first hears that a purchase is in progress.
    void OnRedecorObjectPurchased(bool isFree) override;
    RedecorCollectionItemStateType GetSelectionState() const;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionItemNew>(*this); }
    void OnRevealEnding() override;

private:
    RedecorObjectCollectionItemDefaultNewState* DefaultNewState() const;

    bool _isSelectedObject = false;
};

/// The random cell: its object stays behind a gift until bought.
class RedecorObjectCollectionRandomItem : public RedecorObjectCollectionItemBase {
public:
    RedecorObjectCollectionRandomItem() = default;
    RedecorObjectCollectionRandomItem(const RedecorObjectCollectionRandomItem&) = default;

    bool IsPreviewAvailable() const override;
    void Initialize(const RedecorObjectCollectionItemConfig& itemConfig) override;
    /// The random purchase state's button; a template without that state for Purchase is an
    /// InvalidOperationException.
    RedecorUIObjectButtonBase* GetPurchaseButton() override;
    void InitializeContent() override;
    void ResetState() override;
    void SetIsSelectedObject(bool selected, bool) override { _isSelectedObject = selected; }
    RedecorCollectionItemStateType GetDefaultState() const override;
    void SelectImmediate() override;
    void Select() override;
    bool IsObjectUnlocked() const override { return true; }
    RedecorCollectionItemStateType GetSelectionState() const;
    /// The flags Select and SelectImmediate end on.
    RedecorCollectionItemStateType GetSelectionTarget() const;

    Platform::ObjectRef<RedecorObjectCollectionItemBackground> _background;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionRandomItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    bool _isSelectedObject = false;
};

/// The store cell: a purchase goes through the item purchase popup.
class RedecorObjectCollectionStoreItem : public RedecorObjectCollectionItemBase {
public:
    static constexpr Platform::Color ShadowColor{0.8156863f, 0.7529412f, 0.8f, 0.5f};

    RedecorObjectCollectionStoreItem() = default;
    RedecorObjectCollectionStoreItem(const RedecorObjectCollectionStoreItem&) = default;

    void Initialize(const RedecorObjectCollectionItemConfig& itemConfig) override;
    void InitializeContent() override;
    void ResetState() override { SetStatesNow(GetDefaultState()); }
    void SetIsSelectedObject(bool, bool) override {}
    RedecorCollectionItemStateType GetDefaultState() const override;
    /// Charges nothing here: the popup sells.
    bool TryPurchaseRedecorObject(const std::string&, const RedecorObjectPrice&, const std::string&) override { return true; }
    /// Opens the popup; the purchase sequence runs only when it reports the object bought.
    void OnRedecorObjectPurchased(bool isFree) override;
    bool IsObjectUnlocked() const override;

    Platform::ObjectRef<Platform::Text> _debugTagsText;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorObjectCollectionStoreItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ObjectCollectionItemBase, "Game.ObjectCollectionItemBase")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemBase, "Game.RedecorObjectCollectionItemBase")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItem, "Game.RedecorObjectCollectionItem")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionItemNew, "Game.RedecorObjectCollectionItemNew")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionRandomItem, "Game.RedecorObjectCollectionRandomItem")
PLATFORM_TYPE_NAME(Game::RedecorObjectCollectionStoreItem, "Game.RedecorObjectCollectionStoreItem")
