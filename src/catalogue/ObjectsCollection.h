#pragma once
// The horizontally scrolling strip of catalogue cells of one decoration category: one container
// per library object, which holds a cell only inside the viewport; which container is selected
// (looked at) and which is chosen (placed in the room); purchases through the decoration
// controller; and the events the panel hears, by object id. Dormant: tests configure it.
//
// Sections: building (InitializeItems and its reuse), layout, selection and choice, purchase,
// pulses.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ObjectsCatalogConfigs.h"
#include "catalogue/RedecorCollectionObjectsFactory.h"
#include "catalogue/RedecorObjectCollectionItemContainer.h"
#include "catalogue/RedecorObjectCollectionItems.h"
#include "platform/core/Event.h"
#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/ui/Collider2D.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Game {

/// Main thread; tweens and triggers run in the frame loop.
class ObjectsCollection : public Platform::Component, public IObjectsCollection {
public:
    /// How many containers the show pulse touches at most.
    static constexpr int MaxShownPulses = 12;

    ObjectsCollection() = default;
    ObjectsCollection(const ObjectsCollection& other)
        : Component(other),
          _itemsRoot(other._itemsRoot),
          _itemsLayout(other._itemsLayout),
          _itemsVfxRoot(other._itemsVfxRoot),
          _viewport(other._viewport),
          _scrollRect(other._scrollRect),
          _viewportCollider(other._viewportCollider),
          _additionalViewportCollider(other._additionalViewportCollider),
          _factory(other._factory) {}

    /// Builds from the collection's own factory, items root, effects root and the layout's cell
    /// width (InitializeItems).
    void Initialize(const ObjectsCollectionConfig& config);
    /// Nothing for a missing configuration or one that is not a RedecorObjectsCollectionConfig.
    /// The configuration brings the controller and the selection flag and is kept for purchases;
    /// each container gets its own configuration.
    void InitializeItems(const ObjectsCollectionConfig* config, RedecorCollectionObjectsFactory& factory, Platform::RectTransform* itemsRoot,
                         Platform::RectTransform* itemsVfxRoot, float itemWidth);
    /// Every container rests: no flags, neither selected nor chosen.
    void ResetItems();
    /// Pulses at most the first 12 containers; scrolling is off meanwhile and the layout's choice
    /// comes back with the last pulse, which calls back. No container: at once.
    void ShowItems(std::function<void()> callback);
    /// Scrolling off; the containers holding a cell shrink away, the last one calls back. None
    /// holds a cell: at once.
    void HideItems(std::function<void()> callback);
    /// Locked: no scrolling; unlocked: the scrolling the layout chose.
    void SetIsLocked(bool locked);
    /// The containers whose id is not excluded (all without a set) stop or start taking input.
    void SetIsLockedAllObjects(bool locked, const std::optional<std::set<std::string>>& excludedIds = std::nullopt);
    void SelectItem(RedecorObjectCollectionItemContainer& container, bool immediate);
    /// Buys or chooses the selected container: its cell does it when it has one.
    void PurchaseSelectedItem();

    /// The chosen container's id (IObjectsCollection).
    std::optional<std::string> SelectedObject() const override;
    /// The chosen container (placed in the room), or null.
    RedecorObjectCollectionItemContainer* SelectedObjectContainer() const { return _selectedObject.Get(); }
    /// The selected container (looked at), or null.
    RedecorObjectCollectionItemContainer* SelectedItem() const { return _selectedItem.Get(); }
    Platform::Vector2 Offset() const;
    const std::vector<Platform::ObjectRef<RedecorObjectCollectionItemContainer>>& Containers() const { return _containers; }
    const RedecorObjectsCollectionConfig* Config() const { return _config.get(); }
    /// Whether the layout chose to scroll (the strip is at least as wide as the viewport).
    bool IsScrollAvailable() const { return _isScrollAvailable; }

    Platform::Event<const std::string&>& ObjectPreviewed() { return _objectPreviewed; }
    Platform::Event<const std::string&>& ObjectPurchased() { return _objectPurchased; }
    Platform::Event<const std::string&>& ObjectInteracted() { return _objectInteracted; }
    Platform::Event<const std::string&>& ObjectSelected() { return _objectSelected; }

    Platform::ObjectRef<Platform::RectTransform> _itemsRoot;
    Platform::ObjectRef<Platform::GridLayoutGroup> _itemsLayout;
    Platform::ObjectRef<Platform::RectTransform> _itemsVfxRoot;
    Platform::ObjectRef<Platform::RectTransform> _viewport;
    Platform::ObjectRef<Platform::ScrollRect> _scrollRect;
    Platform::ObjectRef<Platform::BoxCollider2D> _viewportCollider;
    Platform::ObjectRef<Platform::BoxCollider2D> _additionalViewportCollider;
    Platform::ObjectRef<RedecorCollectionObjectsFactory> _factory;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ObjectsCollection>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnDestroy() override;

private:
    using ContainerRef = Platform::ObjectRef<RedecorObjectCollectionItemContainer>;

    void InitializeRedecorItems(const RedecorObjectsCollectionConfig& config, RedecorCollectionObjectsFactory& factory,
                                Platform::RectTransform* itemsRoot, Platform::RectTransform* itemsVfxRoot, float itemWidth);
    void ClearObjects();
    void RelayoutContent(float itemWidth);
    void SetHorizontal(bool horizontal);

    void SelectItemIfNeeded(RedecorObjectCollectionItemContainer& container);
    void ChooseItemIfNeeded(RedecorObjectCollectionItemContainer& container);
    void CallObjectSelectedEventIfNeeded(RedecorObjectCollectionItemContainer& container);
    void OnContainerSelected(RedecorObjectCollectionItemContainer& container);
    void OnContainerChose(RedecorObjectCollectionItemContainer& container);
    void OnContainerPurchased(RedecorObjectCollectionItemContainer& container, bool bought);

    RedecorController* _redecorController = nullptr;
    std::string _customizableObjectId;
    std::vector<ContainerRef> _containers;
    std::vector<std::vector<Platform::Subscription>> _containerSubscriptions;
    std::shared_ptr<const RedecorObjectsCollectionConfig> _config;
    bool _isSelectedStateAvailable = false;
    std::optional<RedecorCategoryType> _category;
    std::string _categoryTag;
    std::string _predefinedFirstItemId;
    RedecorObjectsCatalogSource _source = RedecorObjectsCatalogSource::None;
    bool _isScrollAvailable = true;
    ContainerRef _selectedObject;
    ContainerRef _selectedItem;
    Platform::RecordEvent<const std::string&> _objectPreviewed, _objectPurchased, _objectInteracted, _objectSelected;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::ObjectsCollection, "Game.ObjectsCollection")
