/*
 * Keeps catalogue content alive between previews so that an object shown again need not load
 * twice. LoadContent hands out an idle view of the object or creates one; ReturnContentToPool
 * makes it idle again, or drops it if its load had not begun or its content is gone. Views report
 * state changes to OnItemStateChanged, which trims the list when a load ends with more than
 * PoolSize views listed. Visibility decides whether a view can be reused, while
 * _recentlyLoadedItems decides whether trimming must spare it.
 */
#include "catalogue/RedecorUIContentItemsPool.h"

#include <algorithm>

#include "decor/RedecorLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

RedecorUIContentItemsPool::RedecorUIContentItemsPool() { _items.reserve(PoolSize); }

// Only the root reference is taken over. Views and subscriptions stay with the source pool, whose
// handlers capture its own this pointer.
RedecorUIContentItemsPool::RedecorUIContentItemsPool(const RedecorUIContentItemsPool& other)
    : Singleton(other), _itemsRoot(other._itemsRoot) {
    _items.reserve(PoolSize);
}

void RedecorUIContentItemsPool::RemapReferences(const Platform::ObjectRemap& remap) { remap.Remap(_itemsRoot); }

Platform::Transform* RedecorUIContentItemsPool::ItemsRoot() {
    if (auto* root = _itemsRoot.Get()) return &root->GetTransform();
    return &GetGameObject().GetTransform();
}

std::shared_ptr<ContentItemView> RedecorUIContentItemsPool::LoadContent(const std::shared_ptr<RedecorLibraryObject>& redecorObject) {
    std::vector<std::shared_ptr<ContentItemView>> lost;
    // Lost views are gathered first because DropLostView erases from _items, which would
    // invalidate this loop.
    for (const auto& view : _items)
        if (!view->IsVisible() && view->ContentLost()) lost.push_back(view);
    for (const auto& view : lost) DropLostView(view);
    auto found = std::find_if(_items.begin(), _items.end(),
                              [&](const auto& view) { return view->RedecorLibObject() == redecorObject && !view->IsVisible(); });
    std::shared_ptr<ContentItemView> view;
    if (found != _items.end()) {
        view = *found;
    } else {
        // Subscriptions are keyed by raw address, and emplace keeps an existing entry. A stale key
        // has to go first, or a new view allocated at the same address would get no handler.
        ForgetDroppedViews();
        view = std::make_shared<ContentItemView>(redecorObject, nullptr, ItemsRoot());
        _subscriptions.emplace(view.get(), view->OnStateChanged().Subscribe([this](ContentItemView::State state) { OnItemStateChanged(state); }));
        _items.push_back(view);
    }
    // Recorded before the load starts, so that a trim raised meanwhile already spares this view.
    _recentlyLoadedItems.insert(view);
    view->SetVisible(true);
    view->LoadContent();
    return view;
}

void RedecorUIContentItemsPool::PreloadContent(const std::shared_ptr<RedecorLibraryObject>& redecorObject) {
    if (redecorObject) (void)LoadContent(redecorObject);
}

void RedecorUIContentItemsPool::ForgetDroppedViews() {
    std::erase_if(_subscriptions, [&](const auto& entry) {
        return std::none_of(_items.begin(), _items.end(), [&](const auto& view) { return view.get() == entry.first; });
    });
}

void RedecorUIContentItemsPool::ReturnContentToPool(const std::shared_ptr<ContentItemView>& view) {
    if (!view) return;
    auto found = std::find(_items.begin(), _items.end(), view);
    if (found == _items.end()) return;
    // Nothing has been loaded yet, so there is nothing to cache: the view leaves the list before
    // it is told to unload.
    if (view->CurrentState() == ContentItemView::State::WaitForLoading) {
        _items.erase(found);
        view->UnloadContent();
    }
    _recentlyLoadedItems.erase(view);
    view->SetVisible(false);
    // A model that died with the preview it was shown in (destroyed with its parent before it
    // came back) is no cache any more.
    if (view->ContentLost()) {
        DropLostView(view);
        return;
    }
    view->ReturnToPool();
}

void RedecorUIContentItemsPool::DropLostView(const std::shared_ptr<ContentItemView>& view) {
    std::erase(_items, view);
    view->ForgetLostContent();
}

void RedecorUIContentItemsPool::MarkAllItemsAsInvisible() {
    for (const auto& view : _items) view->SetVisible(false);
}

void RedecorUIContentItemsPool::OnItemStateChanged(ContentItemView::State state) {
    using State = ContentItemView::State;
    if (state != State::Loaded || _items.size() <= PoolSize) return;
    // Newest first: the PoolSize newest live views survive, and every view still handed out.
    // Unloading raises state changes into this handler, so the views to unload are gathered first.
    std::vector<std::shared_ptr<ContentItemView>> kept, unload;
    // Spared views count as live too. With 130 loaded views and PoolSize 128, the two oldest reach
    // 129 and 130 and are unloaded, unless they are still handed out, in which case the list stays
    // longer than 128.
    std::size_t live = 0;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const auto& view = *it;
        switch (view->CurrentState()) {
            case State::WaitForLoading:
            case State::Loading:
            case State::Loaded:
                if (++live > PoolSize && !_recentlyLoadedItems.contains(view)) {
                    unload.push_back(view);
                    continue;
                }
                break;
            // Views already on their way out leave the list without a second unload call.
            case State::WaitForUnloading:
            case State::Unloading:
            case State::Unloaded:
                continue;
            default:
                break;
        }
        kept.push_back(view);
    }
    std::reverse(kept.begin(), kept.end());
    // The trimmed list, back in creation order, is in place before the first unload, so a nested
    // call of this handler works on the final list.
    _items = std::move(kept);
    for (const auto& view : unload) view->UnloadContent();
}

void RedecorUIContentItemsPool::OnDestroy() {
    for (const auto& view : _items) view->ReleaseContent();
    Singleton::OnDestroy();
}

}  // namespace Game
