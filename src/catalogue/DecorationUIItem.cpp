/*
 * Runs a catalogue grid cell from the slot it is given to the click that selects it, and the
 * plainer cell of an unopened pack. Init uses a picture the atlas already has; failing that, it
 * shows the loading indicator and takes an icon from the pool, whose loaded or error event later
 * switches the cell to its content or its error look. Taking an icon does not request its loading:
 * StartLoadingIfNeeded does, directly or through the visibility test. CleanUp ends the cycle and
 * also opens each Init, so a cell can be filled again without being destroyed.
 */
#include "catalogue/DecorationUIItem.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "catalogue/DecorationIconsPool.h"
#include "catalogue/IconRenderers.h"
#include "catalogue/ItemViewsLibrary.h"
#include "decor/DecorViewHelpers.h"
#include "decor/RedecorUtils.h"
#include "decor/StuffLibrary.h"
#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "state/GameSaveData.h"

namespace Game {

namespace {

using DecorViews::SetShown;

// A reference that resolves to nothing is skipped, so callers pass optional objects without
// testing them.
void Show(const Platform::ObjectRef<Platform::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// Null while there is no save instance; the callers then show no new badge and mark nothing.
InventorySaveData* Inventory() {
    auto* save = GameSaveData::Instance();
    return save ? &save->Inventory : nullptr;
}

}  // namespace

Platform::Rect LayoutRect(const Platform::RectTransform& rect) {
    // The layout root's space: positions set this frame count at once, as the layout has them.
    return rect.RectInRoot();
}

// ---- DecorationUIItem

DecorationUIItem::DecorationUIItem(const DecorationUIItem& other)
    : IDecorationUIItem(other),
      _button(other._button),
      _loadingIndicator(other._loadingIndicator),
      _content(other._content),
      _contentDepthMask(other._contentDepthMask),
      _errorIndicator(other._errorIndicator),
      _newBadge(other._newBadge),
      _tierBg(other._tierBg),
      _bg(other._bg),
      _item_icon(other._item_icon),
      _itemIconView(other._itemIconView),
      _removedItemIcon(other._removedItemIcon),
      _normalColor(other._normalColor),
      _normalExtraColor(other._normalExtraColor),
      _coolDownColor(other._coolDownColor),
      _showTierBg(other._showTierBg),
      _sortingOrder(other._sortingOrder),
      _useExtraColor(other._useExtraColor),
      _useTexture(other._useTexture) {}

// The copy constructor takes over the source cell's references, and each has to pass through here
// to be remapped for the copy. A new reference field needs a line in both places.
void DecorationUIItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_loadingIndicator);
    remap.Remap(_content);
    remap.Remap(_contentDepthMask);
    remap.Remap(_errorIndicator);
    remap.Remap(_newBadge);
    remap.Remap(_tierBg);
    remap.Remap(_bg);
    remap.Remap(_item_icon);
    remap.Remap(_itemIconView);
    remap.Remap(_removedItemIcon);
}

// The copy constructor leaves out the click subscription and the selection listeners, so each copy
// subscribes to its own button here.
void DecorationUIItem::Awake() {
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { OnItemClick(); });
}

Platform::Quaternion DecorationUIItem::IconDefaultRotation() {
    return DecorationItem3Dto2DRenderer::IconDefaultRotation();
}

Platform::Quaternion DecorationUIItem::SlotIconRotation(const DecorationLibrarySlot& slot) {
    return DecorationItem3Dto2DRenderer::GetSlotIconRotation(slot);
}

Platform::RectTransform* DecorationUIItem::RectInternal() const { return GetComponent<Platform::RectTransform>(); }

void DecorationUIItem::Init(const std::shared_ptr<DecorationLibrarySlot>& slot, int sortingOrder, bool useTexture) {
    // Must come before the new slot is stored: it resets _slot, and it stops the former icon's
    // events from filling the cell for its new slot.
    CleanUp();
    _slot = slot;
    _sortingOrder = sortingOrder;
    auto* inventory = Inventory();
    Show(_newBadge, slot && inventory && inventory->IsDecorSlotNew(slot->GuidHash()));
    if (_showTierBg && slot) {
        if (auto* tier = _tierBg.Get()) tier->Initialize(slot->Tier);
    } else {
        SetShown(_tierBg, false);
    }
    _useExtraColor = slot && slot->HasWhiteObject();
    _useTexture = useTexture;
    // The depth mask goes with the 3D icon, so it is off whenever a texture is asked for, even if
    // the atlas has no picture yet.
    Show(_contentDepthMask, !useTexture);
    if (useTexture && slot) {
        if (auto* atlas = ItemViewsLibrary::Instance()) {
            // A picture found here completes the cell at once. No icon is taken from the pool, so
            // _slotIcon stays null and StartLoadingIfNeeded has nothing to do.
            if (auto picture = atlas->TryGetDecorationItemTexture(slot->SlotGuid())) {
                ShowContent();
                if (auto* view = _itemIconView.Get()) {
                    view->SetTexture(picture->Texture);
                    view->SetUVRect(picture->UVRect);
                }
                return;
            }
        }
    }
    // Reached in 3D mode and also in texture mode when the atlas has no picture; in that case the
    // pool's icon is the source OnSlotIconLoaded renders the picture from. A null slot stays on
    // the loading indicator.
    ShowLoadingIndicator();
    if (!slot) return;
    auto* pool = DecorationIconsPool::Instance();
    if (!pool) {
        Platform::Console::LogWarning("DecorationUIItem: no icon pool in the scene; the icon of '" + slot->SlotGuid() +
                                      "' is not shown.");
        return;
    }
    TakeIcon(pool->GetSlotIcon(slot));
}

// A null icon only empties the cell: slot and old icon are dropped, while the visible objects stay
// as they were.
void DecorationUIItem::Init(const std::shared_ptr<DecorationSlotIcon>& slotIcon, int sortingOrder) {
    CleanUp();
    if (!slotIcon) return;
    _slot = slotIcon->Slot();
    _sortingOrder = sortingOrder;
    auto* inventory = Inventory();
    Show(_newBadge, _slot && inventory && inventory->IsDecorSlotNew(_slot->GuidHash()));
    if (_showTierBg && _slot) {
        if (auto* tier = _tierBg.Get()) tier->Initialize(_slot->Tier);
    } else {
        SetShown(_tierBg, false);
    }
    ShowLoadingIndicator();
    TakeIcon(slotIcon);
}

// The icon must not be null. It is stored before anything can be notified, because
// OnSlotIconLoaded reads an empty _slotIcon as a cell that was cleaned up.
void DecorationUIItem::TakeIcon(std::shared_ptr<DecorationSlotIcon> icon) {
    _slotIcon = std::move(icon);
    _loaded = _slotIcon->OnIconLoaded().Subscribe([this](DecorationSlotIcon& loaded) { OnSlotIconLoaded(loaded); });
    _failed = _slotIcon->OnIconLoadedError().Subscribe([this](DecorationSlotIcon&) { ShowError(); });
    // Comes after both subscriptions: an icon that loaded earlier reports through the same handler
    // as a fresh one, which must be listening by then.
    _slotIcon->NotifyIfAlreadyLoaded();
}

// The setting is kept as well as applied, since ShowContent consults it each time the content
// appears.
void DecorationUIItem::SetShowTierBg(bool value) {
    _showTierBg = value;
    SetShown(_tierBg, value);
}

void DecorationUIItem::StartLoadingIfNeeded() {
    if (!_slotIcon) return;
    if (auto* pool = DecorationIconsPool::Instance()) pool->LoadSlotIconIfNeeded(_slotIcon);
}

void DecorationUIItem::StartLoadingIfNeededAndVisible(const Platform::ScrollRect& scroll) {
    // A cell that is not active in the hierarchy is left as it is: neither its holder nor its
    // loading is touched.
    if (!GetGameObject().ActiveInHierarchy()) return;
    auto* viewport = scroll.Viewport();
    auto* own = RectInternal();
    if (!viewport || !own) return;
    const auto view = LayoutRect(*viewport);
    const auto cell = LayoutRect(*own);
    bool visible = false;
    // The overlap is the smaller far edge minus the larger near edge. With a viewport from 0 to
    // 300, a cell from 250 to 350 gives 300 - 250 = 50 and is visible; one from 300 to 400 gives 0
    // and is not, so touching edges do not count. A view that scrolls along neither axis counts
    // the cell as hidden.
    if (scroll.Horizontal())
        visible = std::min(view.XMax(), cell.XMax()) - std::max(view.XMin(), cell.XMin()) > 0.0f;
    else if (scroll.Vertical())
        visible = std::min(view.YMax(), cell.YMax()) - std::max(view.YMin(), cell.YMin()) > 0.0f;
    if (auto* holder = _item_icon.Get()) holder->GetGameObject().SetActive(visible);
    if (visible) StartLoadingIfNeeded();
}

void DecorationUIItem::MarkAsSeenIfNeeded(const Platform::ScrollRect& scroll) {
    if (!GetGameObject().ActiveInHierarchy() || !_slot) return;
    auto* viewport = scroll.Viewport();
    auto* own = RectInternal();
    if (!viewport || !own) return;
    const auto view = LayoutRect(*viewport);
    const auto cell = LayoutRect(*own);
    // Two opposite corners inside an upright rectangle mean the whole cell is inside. This is
    // stricter than the loading test: in a viewport from 0 to 300, a cell from 250 to 350 starts
    // loading but is not yet marked seen.
    if (!view.Contains(cell.Min()) || !view.Contains(cell.Max())) return;
    if (auto* inventory = Inventory()) inventory->MarkAsSeenSlot(_slot->GuidHash());
}

// The extra colour is for slots with a white object, as Init found them; the setting lasts until
// the next Init from a slot.
void DecorationUIItem::SetBackgroundColour() {
    if (auto* bg = _bg.Get()) bg->SetColor(_useExtraColor ? _normalExtraColor : _normalColor);
}

// Shows one of the two icon forms, the 3D holder or the flat picture, by _useTexture, and undoes
// what the loading, error and removed looks changed.
void DecorationUIItem::ShowContent() {
    Show(_content, true);
    if (auto* holder = _item_icon.Get()) holder->GetGameObject().SetActive(!_useTexture);
    SetShown(_itemIconView, _useTexture);
    SetShown(_removedItemIcon, false);
    SetShown(_tierBg, _showTierBg);
    Show(_errorIndicator, false);
    Show(_loadingIndicator, false);
    SetBackgroundColour();
}

// The tier background is hidden although Init has just filled it in; ShowContent brings it back if
// the setting allows.
void DecorationUIItem::ShowLoadingIndicator() {
    Show(_content, false);
    SetShown(_tierBg, false);
    Show(_errorIndicator, false);
    Show(_loadingIndicator, true);
}

void DecorationUIItem::ShowError() {
    Show(_content, false);
    SetShown(_tierBg, false);
    Show(_errorIndicator, true);
    Show(_loadingIndicator, false);
    SetBackgroundColour();
}

// Only the look changes: slot and icon are kept, so ShowContent can restore the cell without
// another Init. The RemovedFromBox flag is not touched here.
void DecorationUIItem::ShowAsRemovedFromBox() {
    Show(_content, true);
    if (auto* holder = _item_icon.Get()) holder->GetGameObject().SetActive(false);
    SetShown(_itemIconView, false);
    SetShown(_removedItemIcon, true);
    SetShown(_tierBg, false);
    Show(_errorIndicator, false);
    Show(_loadingIndicator, false);
    if (auto* bg = _bg.Get()) bg->SetColor(_coolDownColor);
}

void DecorationUIItem::SetInteractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

void DecorationUIItem::OnSlotIconLoaded(DecorationSlotIcon& icon) {
    if (!_slotIcon) {
        // Cleaned up meanwhile: the icon and its slot are taken again.
        for (const auto& held : DecorationIconsPool::Instance() ? DecorationIconsPool::Instance()->Icons()
                                                                : std::vector<std::shared_ptr<DecorationSlotIcon>>{})
            if (held.get() == &icon) _slotIcon = held;
        _slot = icon.Slot();
    }
    // Done before the checks below, so an icon that reports itself loaded without a scene object
    // still ends the loading state, with empty content.
    ShowContent();
    auto* object = icon.IconSceneObject();
    if (!object || !_slot) return;
    if (_useTexture) {
        auto* atlas = ItemViewsLibrary::Instance();
        auto* view = _itemIconView.Get();
        if (!atlas || !view) return;
        // In texture mode the 3D object is only the source of the picture and is not placed in the
        // cell. A failed rendering is logged and the view keeps its texture, so the exception does
        // not travel on into the icon's event.
        try {
            const auto picture = atlas->GetDecorationItemTexture(*_slot, *object);
            view->SetTexture(picture.Texture);
            view->SetUVRect(picture.UVRect);
        } catch (const std::exception& error) {
            Platform::Console::LogError("The icon of '" + _slot->SlotGuid() + "' cannot be rendered: " + error.what());
        }
        return;
    }
    auto* holder = _item_icon.Get();
    if (!holder) return;
    // A negative order, such as the default -1, leaves the object's own sorting as it is.
    if (_sortingOrder >= 0) RedecorUtils::SetSortingOrder(*object, _sortingOrder);
    auto& t = object->GetTransform();
    // The parent is set without keeping the world position, then position and scales are reset, so
    // the fitting below starts from the same state whatever an earlier fitting left on the object
    // or the holder.
    t.SetParent(&holder->GetTransform(), false);
    object->SetActive(true);
    t.SetLocalPosition(Platform::Vector3::zero);
    t.SetLocalScale(Platform::Vector3::one);
    holder->GetTransform().SetLocalScale(Platform::Vector3::one);
    RedecorUtils::ScaleAndRotateIconObject(*object, holder, Platform::Vector2::zero, Platform::Vector3::zero,
                                           SlotIconRotation(*_slot), true, true);
}

Platform::GameObject& DecorationUIItem::CloneContent(Platform::Transform& newParent) {
    auto* content = _content.Get();
    // Without a content object the whole cell is copied instead.
    if (!content) content = &GetGameObject();
    auto& copy = Platform::Object::Instantiate(*content, content->GetTransform().Parent());
    // The copy is made beside the original and then moved with its world position kept, so it
    // starts out exactly over the original, wherever newParent lies.
    copy.GetTransform().SetParent(&newParent, true);
    // Only direct children are filtered, and by name: renaming the holder object would leave the
    // copy with nothing shown.
    for (auto* child : copy.Children()) child->SetActive(child->Name() == "item_icon");
    return copy;
}

// Counts children of the 3D holder, so a picture shown through _itemIconView does not count as
// loaded here.
bool DecorationUIItem::IsContentLoaded() const {
    auto* holder = _item_icon.Get();
    return holder && holder->GetGameObject().ChildCount() > 0;
}

void DecorationUIItem::CleanUp() {
    // The subscriptions go first, so nothing the pool does to the returned icon is reported to
    // this cell. A second call finds no icon and returns nothing twice.
    _loaded.Reset();
    _failed.Reset();
    if (_slotIcon)
        if (auto* pool = DecorationIconsPool::Instance()) pool->ReturnToPool(_slotIcon);
    _slotIcon.reset();
    _slot.reset();
}

void DecorationUIItem::OnItemClick() {
    if (_useTexture) {
        auto* view = _itemIconView.Get();
        // A texture cell may have no pool icon, so readiness is read from the view: it needs a
        // texture and a UV rectangle with area. A width of 0 makes the click do nothing.
        if (!view || !view->GetTexture() || view->UVRect().width <= 0.0f || view->UVRect().height <= 0.0f) return;
    } else if (!_slotIcon || !_slotIcon->IsLoaded()) {
        return;
    }
    if (_slot)
        if (auto* inventory = Inventory()) inventory->MarkDecorSlotAsNotNew(_slot->GuidHash());
    // Init reads the new state only once, so the badge is hidden here by hand. Listeners are
    // called last and find the slot already marked as not new.
    Show(_newBadge, false);
    _onSelected.Raise(*this);
}

// ---- DecorationPackUIItem

void DecorationPackUIItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_icon);
}

void DecorationPackUIItem::Awake() {
    // No readiness test as in the slot cell: InitContent sets the sprite at once, so there is no
    // loading state to wait for.
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { _onSelected.Raise(*this); });
}

void DecorationPackUIItem::InitContent(InventoryPackType type, int index) {
    _packType = type;
    _packIndex = index;
    if (auto* icon = _icon.Get()) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* descriptor = library ? library->GetInventoryPackDescriptor(type) : nullptr;
        // A missing library or descriptor clears the sprite, so a cell filled again does not keep
        // the previous pack's icon.
        icon->SetSprite(descriptor ? NamedSprite(descriptor->bigIcon) : nullptr);
    }
}

}  // namespace Game
