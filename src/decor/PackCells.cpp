/*
 * Fills three kinds of small cell with the data handed to them and keeps their selection, badge
 * and preview state. Scene parts are reached through object references that may be empty, so the
 * code here tests a pointer before using it and skips the step when the part is absent. Copies
 * take over the references but not the runtime state, so a cloned cell has to be filled again.
 */
#include "decor/PackCells.h"

#include "decor/DecorViewHelpers.h"
#include "decor/RedecorLibrary.h"
#include "economy/Descriptors.h"
#include "economy/EntityViews.h"
#include "platform/scene/GameObject.h"

namespace Game {

namespace {

using DecorViews::SetShown;

}  // namespace

// The object and the clear flag start at their defaults in a copy, so a clone does not unload a
// preview its source set up. A reference added to the class must be listed both here and in
// RemapReferences.
RedecorNewItem::RedecorNewItem(const RedecorNewItem& other)
    : Component(other), _root(other._root), _content(other._content), _contentView(other._contentView), _tierBackground(other._tierBackground) {}

void RedecorNewItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_content);
    remap.Remap(_contentView);
    remap.Remap(_tierBackground);
}

void RedecorNewItem::InitContent(std::shared_ptr<RedecorLibraryObject> object, Platform::Vector3 rotation, bool, bool, bool useTexture) {
    _object = std::move(object);
    // The parameter has been moved from, so _object is read from here on. Without an object the
    // tier background is left as it was.
    if (auto* tier = _tierBackground.Get(); tier && _object) tier->Initialize(_object->Tier());
    _isNeedClearContent = ShowFurniturePreview(_object, rotation, useTexture, _content.Get(), _contentView.Get());
}

void RedecorNewItem::ClearContent() {
    if (!_isNeedClearContent) return;
    // Dropping the flag first makes a second call, such as OnDestroy after an explicit clear,
    // return at once.
    _isNeedClearContent = false;
    if (auto* content = _content.Get()) content->UnloadContent();
}

void VariantCellHeights::Apply(Platform::RectTransform* root, bool selected) {
    if (!root) return;
    auto size = root->SizeDelta();
    size.y = selected ? Selected : Normal;
    root->SetSizeDelta(size);
}

RedecorPackVariant::RedecorPackVariant(const RedecorPackVariant& other)
    : Component(other),
      _root(other._root),
      _selectedOutline(other._selectedOutline),
      _icon(other._icon),
      _invalidBadge(other._invalidBadge),
      _button(other._button) {}

void RedecorPackVariant::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_root);
    remap.Remap(_selectedOutline);
    remap.Remap(_icon);
    remap.Remap(_invalidBadge);
    remap.Remap(_button);
}

void RedecorPackVariant::Awake() {
    // The copy constructor leaves out listeners and the click subscription, so a clone subscribes
    // to its own button here.
    if (auto* button = _button.Get()) _click = button->OnClick().Subscribe([this] { _onSelected.Raise(*this); });
}

void RedecorPackVariant::InitContent(InventoryPackType type, bool isInvalid) {
    _packType = type;
    if (auto* icon = _icon.Get()) {
        const auto* library = ResourcesLibrary::Instance();
        const auto* descriptor = library ? library->GetInventoryPackDescriptor(type) : nullptr;
        // Without a library or descriptor the sprite is cleared, so a refilled cell does not keep
        // the previous type's icon.
        icon->SetSprite(descriptor ? NamedSprite(descriptor->bigIcon) : nullptr);
    }
    _incorrectRoomType = isInvalid;
    SetShown(_invalidBadge, isInvalid);
}

void RedecorPackVariant::SetSelected(bool selected) {
    _isSelected = selected;
    SetShown(_selectedOutline, selected);
    VariantCellHeights::Apply(_root.Get(), selected);
}

void RedecorPackVariant::SetInterractable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

BigCatalogTabItem::BigCatalogTabItem(const BigCatalogTabItem& other)
    : Component(other),
      _button(other._button),
      _innerColor(other._innerColor),
      _notificationBadge(other._notificationBadge),
      _countText(other._countText) {}

void BigCatalogTabItem::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_button);
    remap.Remap(_innerColor);
    remap.Remap(_notificationBadge);
    remap.Remap(_countText);
}

void BigCatalogTabItem::SetSelected(bool selected) { SetShown(_innerColor, !selected); }

void BigCatalogTabItem::SetNotificationCount(int count) {
    _notificationsCount = count;
    SetShown(_notificationBadge, count > 0);
    if (count > 0)
        if (auto* text = _countText.Get()) text->SetText(std::to_string(count));
}

}  // namespace Game
