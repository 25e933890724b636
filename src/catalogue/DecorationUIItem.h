#pragma once
// The grid cell of one decoration slot (its 3D icon from the icon pool, or its picture from the
// icon atlas, with loading and error indicators, a new badge, an optional tier background and a
// removed-from-box look), and the grid cell of one unopened inventory pack.
#include <memory>

#include "catalogue/DecorationSlotIcon.h"
#include "decor/DecorCatalogueViews.h"
#include "platform/core/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/InventoryPackType.h"
#include "ui/kit/WenButton.h"

namespace Game {

class DecorationLibrarySlot;

/// Main thread.
class DecorationUIItem : public IDecorationUIItem {
public:
    DecorationUIItem() = default;
    DecorationUIItem(const DecorationUIItem& other);

    /// -50 degrees about y, then -35 about x.
    static Platform::Quaternion IconDefaultRotation();
    /// Wall decorations and magnets face the viewer; every other slot takes the default.
    static Platform::Quaternion SlotIconRotation(const DecorationLibrarySlot& slot);

    /// Fills the cell for a slot: new badge, tier background, then the atlas picture (useTexture
    /// and one rendered) or the slot's icon from the pool, shown once loaded. Loading itself starts
    /// when the cell becomes visible or its owner asks.
    void Init(const std::shared_ptr<DecorationLibrarySlot>& slot, int sortingOrder, bool useTexture) override;
    /// The same with an icon already taken from the pool; the texture and colour settings stay.
    void Init(const std::shared_ptr<DecorationSlotIcon>& slotIcon, int sortingOrder);
    void SetShowTierBg(bool value) override;
    void StartLoadingIfNeeded() override;
    /// The 3D holder is shown exactly while the cell overlaps the viewport along the scroll
    /// view's axis (horizontal first); a visible cell starts loading.
    void StartLoadingIfNeededAndVisible(const Platform::ScrollRect& scroll);
    /// Marks the slot seen when the cell lies wholly inside the viewport.
    void MarkAsSeenIfNeeded(const Platform::ScrollRect& scroll);
    void ShowContent();
    void ShowAsRemovedFromBox();
    void SetInteractable(bool value);
    /// A copy of the content under `newParent` (world position kept) showing only "item_icon".
    Platform::GameObject& CloneContent(Platform::Transform& newParent);
    /// A 3D icon is in place under the icon holder.
    bool IsContentLoaded() const;
    /// Gives the icon back to the pool and forgets slot and icon.
    void CleanUp();
    /// The click: ignored until the icon shows; then the slot is no longer new and OnSelected is raised.
    void OnItemClick();

    Platform::Event<DecorationUIItem&>& OnSelected() { return _onSelected; }
    const std::shared_ptr<DecorationLibrarySlot>& Slot() const { return _slot; }
    const std::shared_ptr<DecorationSlotIcon>& SlotIcon() const { return _slotIcon; }
    Platform::RectTransform* ItemIcon() const { return _item_icon.Get(); }
    Platform::RectTransform* RectInternal() const;
    bool ShowTierBg() const { return _showTierBg; }
    bool RemovedFromBox = false;

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::GameObject> _loadingIndicator;
    Platform::ObjectRef<Platform::GameObject> _content;
    Platform::ObjectRef<Platform::GameObject> _contentDepthMask;
    Platform::ObjectRef<Platform::GameObject> _errorIndicator;
    Platform::ObjectRef<Platform::GameObject> _newBadge;
    Platform::ObjectRef<IRedecorObjectCollectionItemPattern> _tierBg;
    Platform::ObjectRef<Platform::Image> _bg;
    Platform::ObjectRef<Platform::RectTransform> _item_icon;
    Platform::ObjectRef<Platform::RawImage> _itemIconView;
    Platform::ObjectRef<Platform::Image> _removedItemIcon;
    Platform::Color _normalColor = Platform::Color::white;
    Platform::Color _normalExtraColor = Platform::Color::white;
    Platform::Color _coolDownColor = Platform::Color::white;
    bool _showTierBg = true;
    int _sortingOrder = -1;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorationUIItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override { CleanUp(); }

private:
    void ShowLoadingIndicator();
    void ShowError();
    void TakeIcon(std::shared_ptr<DecorationSlotIcon> icon);
    void OnSlotIconLoaded(DecorationSlotIcon& icon);
    void SetBackgroundColour();

    bool _useExtraColor = false;
    bool _useTexture = false;
    std::shared_ptr<DecorationLibrarySlot> _slot;
    std::shared_ptr<DecorationSlotIcon> _slotIcon;
    Platform::Event<DecorationUIItem&> _onSelected;
    Platform::Subscription _click;
    Platform::Subscription _loaded;
    Platform::Subscription _failed;
};

/// One unopened pack of the inventory: its type's big icon. Main thread.
class DecorationPackUIItem : public Platform::Component {
public:
    DecorationPackUIItem() = default;
    DecorationPackUIItem(const DecorationPackUIItem& other)
        : Component(other), _button(other._button), _icon(other._icon) {}

    void InitContent(InventoryPackType type, int index);
    void ClearOnSelectedHandlers() { _onSelected.RemoveAllListeners(); }
    /// Raised by a click.
    Platform::Event<DecorationPackUIItem&>& OnSelected() { return _onSelected; }
    InventoryPackType PackType() const { return _packType; }
    int PackIndex() const { return _packIndex; }

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _icon;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorationPackUIItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    InventoryPackType _packType = InventoryPackType::None;
    int _packIndex = -1;
    Platform::Event<DecorationPackUIItem&> _onSelected;
    Platform::Subscription _click;
};

/// A rect transform's rectangle as the visibility and seen tests compare it: in its layout root's
/// space (the viewport and its cells share the root), from its bottom-left to its top-right corner.
Platform::Rect LayoutRect(const Platform::RectTransform& rect);

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationUIItem, "Game.DecorationUIItem")
PLATFORM_TYPE_NAME(Game::DecorationPackUIItem, "Game.DecorationPackUIItem")
