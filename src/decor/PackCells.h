#pragma once
// Small cells of the decoration content: a received furniture object (RedecorNewItem), one held
// pack type among the furniture variants (RedecorPackVariant), and a large catalogue tab with a
// notification badge (BigCatalogTabItem).
#include <memory>

#include "decor/DecorCatalogueViews.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/InventoryPackType.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RedecorLibraryObject;

/// One received furniture object: its tier background and its rendered icon or 3D preview.
class RedecorNewItem : public Platform::Component {
public:
    static constexpr Platform::Color ShadowColor = FurniturePreviewShadowColor;

    RedecorNewItem() = default;
    RedecorNewItem(const RedecorNewItem& other);

    Platform::RectTransform* Root() const { return _root.Get(); }
    const std::shared_ptr<RedecorLibraryObject>& Object() const { return _object; }

    /// The ad-variant and show-tiers flags are not used: a received object always shows its tier.
    void InitContent(std::shared_ptr<RedecorLibraryObject> object, Platform::Vector3 rotation, bool isAdVariant, bool showTiers,
                     bool useTexture);
    /// Unloads the 3D preview when this cell set one up (also when the cell is destroyed).
    void ClearContent();

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<IRedecorObjectContent> _content;
    Platform::ObjectRef<Platform::RawImage> _contentView;
    Platform::ObjectRef<IRedecorObjectCollectionItemPattern> _tierBackground;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorNewItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override { ClearContent(); }

private:
    std::shared_ptr<RedecorLibraryObject> _object;
    bool _isNeedClearContent = false;
};

/// Selection height of the furniture variant cells.
struct VariantCellHeights {
    static constexpr float Selected = 323.0f;
    static constexpr float Normal = 298.0f;
    /// The root's height for the state, width unchanged.
    static void Apply(Platform::RectTransform* root, bool selected);
};

/// One held pack type offered among the furniture variants; invalid when it does not suit the room.
class RedecorPackVariant : public Platform::Component {
public:
    RedecorPackVariant() = default;
    RedecorPackVariant(const RedecorPackVariant& other);

    Platform::RectTransform* Root() const { return _root.Get(); }
    Wendax::UI::WenButton* Button() const { return _button.Get(); }
    InventoryPackType PackType() const { return _packType; }
    bool IncorrectRoomType() const { return _incorrectRoomType; }
    bool IsSelected() const { return _isSelected; }
    /// Raised by a click on the button.
    Platform::Event<RedecorPackVariant&>& OnSelected() { return _onSelected; }

    /// The type's big icon from the pack descriptors, and the invalid badge when asked.
    void InitContent(InventoryPackType type, bool isInvalid);
    void SetSelected(bool selected);
    void SetInterractable(bool value);

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Platform::Image> _selectedOutline;
    Platform::ObjectRef<Platform::Image> _icon;
    Platform::ObjectRef<Platform::Image> _invalidBadge;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorPackVariant>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;

private:
    InventoryPackType _packType = InventoryPackType::None;
    bool _incorrectRoomType = false;
    bool _isSelected = false;
    Platform::Event<RedecorPackVariant&> _onSelected;
    Platform::Subscription _click;
};

/// A large tab of the map catalogue with a count badge.
class BigCatalogTabItem : public Platform::Component {
public:
    BigCatalogTabItem() = default;
    BigCatalogTabItem(const BigCatalogTabItem& other);

    Wendax::UI::WenButton* Button() const { return _button.Get(); }
    int NotificationsCount() const { return _notificationsCount; }

    /// The inner-colour overlay shows on a tab that is not selected.
    void SetSelected(bool selected);
    /// The badge shows only for a count above 0, with the count as its text; otherwise the last
    /// text stays.
    void SetNotificationCount(int count);

    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<Platform::Image> _innerColor;
    Platform::ObjectRef<Platform::Image> _notificationBadge;
    Platform::ObjectRef<Platform::Text> _countText;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<BigCatalogTabItem>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;

private:
    int _notificationsCount = 0;
};

}  // namespace Game
