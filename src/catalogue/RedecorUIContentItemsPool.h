#pragma once
// The scene's one pool of loaded catalogue content for previews: a view per piece of loaded
// content, an idle view of the same object handed out again instead of loading twice, and the
// list trimmed to the newest views once it grows past PoolSize.
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "catalogue/ContentItemView.h"
#include "framework/Singleton.h"
#include "platform/core/Type.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Transform.h"

namespace Game {

class RedecorLibraryObject;

/// A scene singleton; content is parked inactive under `_itemsRoot` (the pool's own transform
/// when none is set). Main thread.
class RedecorUIContentItemsPool : public Wendax::Singleton<RedecorUIContentItemsPool> {
public:
    static constexpr std::size_t PoolSize = 128;

    RedecorUIContentItemsPool();
    RedecorUIContentItemsPool(const RedecorUIContentItemsPool& other);

    /// Hands out an idle view of the object (reference-equal), else a new one, marks it visible
    /// and starts its load. A null object gets a view that ends in Error.
    std::shared_ptr<ContentItemView> LoadContent(const std::shared_ptr<RedecorLibraryObject>& redecorObject);
    /// The same, for content wanted soon; the view stays handed out until MarkAllItemsAsInvisible.
    /// A null object is ignored.
    void PreloadContent(const std::shared_ptr<RedecorLibraryObject>& redecorObject);
    /// Gives a view back: one still waiting to load is dropped and never loads; a loaded one is
    /// parked and stays as the object's cache. A view the pool does not hold is ignored.
    void ReturnContentToPool(const std::shared_ptr<ContentItemView>& view);
    /// Every view becomes idle, so that the next request of its object may take it.
    void MarkAllItemsAsInvisible();

    /// The views in creation order.
    const std::vector<std::shared_ptr<ContentItemView>>& Items() const { return _items; }
    bool IsHandedOut(const std::shared_ptr<ContentItemView>& view) const { return _recentlyLoadedItems.contains(view); }

    Platform::ObjectRef<Platform::GameObject> _itemsRoot;

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RedecorUIContentItemsPool>(*this); }
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    /// Releases every view's content, then ends the singleton registration.
    void OnDestroy() override;

private:
    void OnItemStateChanged(ContentItemView::State state);
    Platform::Transform* ItemsRoot();
    /// Outside any raise of their events: the handlers of views no longer listed.
    void ForgetDroppedViews();
    void DropLostView(const std::shared_ptr<ContentItemView>& view);

    std::vector<std::shared_ptr<ContentItemView>> _items;
    std::set<std::shared_ptr<ContentItemView>> _recentlyLoadedItems;
    /// The pool's handler on each view it created; dropped once the view left the list.
    std::map<const ContentItemView*, Platform::Subscription> _subscriptions;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::RedecorUIContentItemsPool, "Game.RedecorUIContentItemsPool")
