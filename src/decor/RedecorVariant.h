#pragma once
// One cell of the furniture variant selector: the object's rendered icon or 3D preview, the ad,
// gem or tier background, the new badge, and the selection outline and height. The catalogue
// uses its seen-marking too.
#include <memory>

#include "decor/DecorCatalogueViews.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/kit/WenButton.h"

namespace Game {

class RedecorLibraryObject;

/// Main thread.
class RedecorVariant : public Platform::Component {
public:
    static constexpr Platform::Color ShadowColor = FurniturePreviewShadowColor;

    RedecorVariant() = default;
    RedecorVariant(const RedecorVariant& other);

    const std::shared_ptr<RedecorLibraryObject>& NullableRedecorLibraryObject() const { return _nullableRedecorObject; }
    Platform::RectTransform* Root() const { return _root.Get(); }
    Wendax::UI::WenButton* Button() const { return _button.Get(); }
    Platform::RectTransform* RectTransform() const { return GetComponent<Platform::RectTransform>(); }
    bool IsAdVariant() const { return _isAdVariant; }
    bool IsGemVariant() const { return _isGemVariant; }
    bool IsSelected() const { return _isSelected; }
    /// A tap on a cell that holds an object (after its new mark is dropped).
    Platform::Event<RedecorVariant&>& OnSelected() { return _onSelected; }

    /// The preview, then the background: ad, else gem (when the cell has one), else the tier
    /// with showTiers; the new badge when asked and the inventory marks the object new.
    void InitContent(std::shared_ptr<RedecorLibraryObject> redecorObject, Platform::Vector3 rotation, bool isAdVariant, bool isGemVariant,
                     bool showTiers, bool showNewBadge, bool useTexture);
    /// Unloads the 3D preview when this cell set one up.
    void ClearContent();
    void SetSelected(bool selected);
    void SetInterractable(bool value);
    /// Marks the object seen when the active cell lies wholly inside the scroll view's viewport.
    void MarkAsSeenIfNeeded(const Platform::ScrollRect& scroll);

    Platform::ObjectRef<Platform::RectTransform> _root;
    Platform::ObjectRef<Wendax::UI::WenButton> _button;
    Platform::ObjectRef<IRedecorObjectContent> _content;
    Platform::ObjectRef<Platform::RawImage> _contentView;
    Platform::ObjectRef<Platform::Image> _selectedOutline;
    Platform::ObjectRef<Platform::Image> _adItemBackground;
    Platform::ObjectRef<Platform::Image> _gemItemBackground;
    Platform::ObjectRef<IRedecorObjectCollectionItemPattern> _tierBackground;
    Platform::ObjectRef<Platform::Image> _newBadge;
    Platform::ObjectRef<Platform::Text> _bundleID;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorVariant>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void Awake() override;
    void OnDestroy() override { ClearContent(); }

private:
    void OnSelectClick();

    std::shared_ptr<RedecorLibraryObject> _nullableRedecorObject;
    bool _isNeedClearContent = false;
    bool _isAdVariant = false;
    bool _isGemVariant = false;
    bool _isSelected = false;
    Platform::Event<RedecorVariant&> _onSelected;
    Platform::Subscription _click;
};

}  // namespace Game
