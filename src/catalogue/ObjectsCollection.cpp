/*
 * Fills a horizontal strip with one container per library object and turns what the containers
 * report into the collection's own preview, purchase, selection and interaction events. Initialize
 * either keeps the strip that is there or releases it, pulls new containers from the factory and
 * lays them out. Two separate marks run through the code: _selectedItem is the highlighted
 * container, _selectedObject the chosen one. Listeners may change the strip while an event is
 * being raised, so the handlers hold containers through handles and test them between steps.
 */
#include "catalogue/ObjectsCollection.h"

#include <algorithm>

#include "economy/FeedbacksLibrary.h"
#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/LayoutRebuilder.h"

namespace Game {

namespace {

using Type = RedecorObjectCollectionItemType;

// No object gives an empty id, so two openings without a first item compare as equal in the reuse
// test.
std::string IdOf(const std::shared_ptr<RedecorLibraryObject>& object) { return object ? object->GuidString() : std::string(); }

// The slot is the library's accessor for one feedback. A missing library or a missing feedback
// means no effect is played, and the caller carries on.
void PlayFeedback(FeedbacksLibrary::Feedback* (FeedbacksLibrary::*slot)()) {
    if (auto* feedbacks = FeedbacksLibrary::Instance())
        if (auto* feedback = (feedbacks->*slot)()) feedback->Play(nullptr, true);
}

}  // namespace

// ---- building

void ObjectsCollection::Initialize(const ObjectsCollectionConfig& config) {
    auto* factory = _factory.Get();
    if (!factory) {
        Platform::Console::LogError("Catalogue collection '" + Name() + "' has no factory; it shows nothing.");
        return;
    }
    auto* layout = _itemsLayout.Get();
    // Without a layout the cell width is 0, and RelayoutContent then measures the content as 0
    // wide.
    InitializeItems(&config, *factory, _itemsRoot.Get(), _itemsVfxRoot.Get(), layout ? layout->CellSize.x : 0.0f);
}

// A null configuration or one of another type fails the cast and leaves the strip as it was.
void ObjectsCollection::InitializeItems(const ObjectsCollectionConfig* config, RedecorCollectionObjectsFactory& factory,
                                        Platform::RectTransform* itemsRoot, Platform::RectTransform* itemsVfxRoot, float itemWidth) {
    if (const auto* redecor = dynamic_cast<const RedecorObjectsCollectionConfig*>(config))
        InitializeRedecorItems(*redecor, factory, itemsRoot, itemsVfxRoot, itemWidth);
}

void ObjectsCollection::InitializeRedecorItems(const RedecorObjectsCollectionConfig& config, RedecorCollectionObjectsFactory& factory,
                                               Platform::RectTransform* itemsRoot, Platform::RectTransform* itemsVfxRoot, float itemWidth) {
    // First level of reuse: the same room object, source and tag leave everything untouched,
    // including the highlight, the choice and the stored configuration. An empty room object id
    // never matches here, so such an opening goes on to the second test.
    if (!_customizableObjectId.empty() && _customizableObjectId == config.customizableObjectID && _source == config.source &&
        _categoryTag == config.objectCategoryTag)
        return;
    auto* controller = config.controller;
    if (!controller) {
        Platform::Console::LogError("Catalogue collection '" + Name() + "' was given no decoration controller; it shows nothing.");
        return;
    }
    // Taken before the members are overwritten below. The second reuse test needs the values of
    // the last opening; compared with the members themselves, it would match every time.
    const auto previousTag = _categoryTag;
    const auto previousFirstItem = _predefinedFirstItemId;
    _customizableObjectId = config.customizableObjectID;
    _categoryTag = config.objectCategoryTag;
    _predefinedFirstItemId = IdOf(config.predefinedFirstItem);
    // A copy, because PurchaseSelectedItem reads it long after the caller's configuration may be
    // gone.
    _config = std::make_shared<RedecorObjectsCollectionConfig>(config);
    _redecorController = controller;
    _isSelectedStateAvailable = config.isSelectedStateAvailable;

    const auto& objects = controller->GetSortedUnlockedObjectsInCategory(config.objectCategory, config.objectCategoryTag);
    // The number of containers a full strip would have. With 8 objects and a first item it is 9,
    // and 9 containers can be reused. A random object makes it 10 while the same strip still holds
    // 9, which forces a rebuild. A null object or a failed pull also leaves the strip short of
    // this number.
    const std::size_t expected = objects.size() + (config.randomObject ? 1 : 0) + (config.predefinedFirstItem ? 1 : 0);
    // The tag and the first item are part of the key: a tab of as many objects as the last one
    // shows its own.
    if (_category == config.objectCategory && _source == config.source && previousTag == config.objectCategoryTag &&
        previousFirstItem == _predefinedFirstItemId && _containers.size() == expected) {
        for (const auto& entry : _containers)
            if (auto* container = entry.Get()) {
                container->SetIsSelectedObject(false, false);
                container->ResetState();
            }
        return;
    }

    ClearObjects();
    // Written only for a rebuild: the test above reuses a strip only when both are already equal.
    _source = config.source;
    _category = config.objectCategory;
    std::vector<std::shared_ptr<RedecorLibraryObject>> sequence;
    if (config.predefinedFirstItem) sequence.push_back(config.predefinedFirstItem);
    sequence.insert(sequence.end(), objects.begin(), objects.end());

    const bool isNewCells = controller->IsNewIngameRedecorObjectsCatalog();
    // The handlers below capture this handle and test it, so that an event arriving after the
    // collection is gone does nothing.
    Platform::ObjectRef<ObjectsCollection> self(this);
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        const auto& object = sequence[i];
        if (!object) continue;
        auto* container = factory.PullObjectContainer(itemsRoot ? &itemsRoot->GetTransform() : nullptr);
        // The factory has no container to give, so the strip ends here with those already pulled.
        if (!container) break;
        RedecorObjectCollectionItemContainerConfig itemConfig;
        itemConfig.id = object->GuidString();
        itemConfig.libraryObject = object;
        // The first item, when there is one, was pushed first, so index 0 is that item only if the
        // configuration has it; otherwise index 0 is an ordinary object.
        itemConfig.itemType = (config.predefinedFirstItem && i == 0) ? Type::Placeholder : (isNewCells ? Type::IngameNew : Type::Ingame);
        itemConfig.redecorController = controller;
        itemConfig.vfxRoot = itemsVfxRoot;
        itemConfig.rotation = config.objectDeltaRotation;
        itemConfig.isShadowAvailable = true;
        itemConfig.source = config.source;
        itemConfig.isFreeUnlockedObject = config.isFreeUnlockedObjects;
        itemConfig.isDraggable = config.isItemsDraggable;
        itemConfig.isAutoSelectedAfterPurchase = config.isAutoSelectItemAfterPurchase;
        itemConfig.dontUseObjectPrice = config.dontUseObjectPrice;
        itemConfig.useObjectPackPrice = config.useObjectPackPrice;
        // True only for ids in the list; without a list no object is forced to be priced by a
        // video.
        itemConfig.isForcedAllUsesForAd =
            config.objectsForAd && std::find(config.objectsForAd->begin(), config.objectsForAd->end(), itemConfig.id) != config.objectsForAd->end();
        itemConfig.objectsCollection = this;
        // Comes before the subscriptions, so whatever the container raises while being set up does
        // not reach the collection.
        container->Initialize(itemConfig, &factory);

        std::vector<Platform::Subscription> subscriptions;
        subscriptions.push_back(container->Selected().Subscribe([self](RedecorObjectCollectionItemContainer& c) {
            if (self) self->OnContainerSelected(c);
        }));
        subscriptions.push_back(container->Purchased().Subscribe([self](RedecorObjectCollectionItemContainer& c, bool bought) {
            if (self) self->OnContainerPurchased(c, bought);
        }));
        subscriptions.push_back(container->Chose().Subscribe([self](RedecorObjectCollectionItemContainer& c) {
            if (self) self->OnContainerChose(c);
        }));
        subscriptions.push_back(container->Interacted().Subscribe([self](RedecorObjectCollectionItemContainer& c) {
            if (self) self->_objectInteracted.Raise(c.ObjectID());
        }));
        // Containers and their subscriptions are added in pairs, so equal indexes belong together.
        _containers.emplace_back(container);
        _containerSubscriptions.push_back(std::move(subscriptions));
    }
    RelayoutContent(itemWidth);
}

void ObjectsCollection::ClearObjects() {
    // The subscriptions go first, so that nothing a container raises during its release is handled
    // here.
    _containerSubscriptions.clear();
    // The list is moved to a local before the loop, so code called from Release finds an empty
    // strip and not one that is half released.
    auto containers = std::move(_containers);
    _containers.clear();
    for (const auto& entry : containers)
        if (auto* container = entry.Get()) container->Release();
    // A rebuilt strip has neither a selected nor a chosen container.
    _selectedItem.Reset();
    _selectedObject.Reset();
}

void ObjectsCollection::ResetItems() {
    for (const auto& entry : _containers)
        if (auto* container = entry.Get()) container->ResetState();
}

// ---- layout

void ObjectsCollection::RelayoutContent(float itemWidth) {
    // Centres a strip that is narrower than the viewport and makes any other scroll from the left
    // edge. Five items of 200 with paddings of 20 and 20 and a spacing of 10 are 1000 + 40 + 40 =
    // 1080 wide. In a viewport of 1200 that strip is centred and fixed; in one of 1000 it is
    // anchored left and scrolls. An exact fit counts as scrolling, since the comparison is strict.
    auto* root = _itemsRoot.Get();
    if (!root) return;
    const float count = static_cast<float>(_containers.size());
    float width = count * itemWidth;
    if (auto* layout = _itemsLayout.Get()) {
        width += static_cast<float>(layout->Padding.left + layout->Padding.right);
        // Gaps lie between items, one fewer than the items; an empty strip would otherwise
        // subtract a spacing.
        if (count > 0) width += layout->Spacing.x * (count - 1);
    }
    auto* viewport = _viewport.Get();
    const bool centred = viewport && viewport->GetRect().width > width;
    const float x = centred ? 0.5f : 0.0f;
    // Both anchors and the pivot share one x, so the content keeps its place against the
    // viewport's middle or left edge; the y values are kept.
    root->SetAnchorMin({x, root->AnchorMin().y});
    root->SetAnchorMax({x, root->AnchorMax().y});
    root->SetPivot({x, root->Pivot().y});
    // Kept for later: SetIsLocked and ShowItems return to this value after they have switched
    // scrolling off.
    _isScrollAvailable = !centred;
    SetHorizontal(_isScrollAvailable);
    // Placed now, before the next trigger pass: containers stacked where they were pulled would
    // all enter the viewport and make a cell each.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void ObjectsCollection::SetHorizontal(bool horizontal) {
    if (auto* scroll = _scrollRect.Get()) scroll->SetHorizontal(horizontal);
}

// Stops scrolling only; the containers have their own lock. Unlocking does not make a centred
// strip scroll.
void ObjectsCollection::SetIsLocked(bool locked) { SetHorizontal(!locked && _isScrollAvailable); }

// Excluded containers are skipped, not set to the opposite: they keep the lock state they had.
void ObjectsCollection::SetIsLockedAllObjects(bool locked, const std::optional<std::set<std::string>>& excludedIds) {
    for (const auto& entry : _containers) {
        auto* container = entry.Get();
        if (!container || (excludedIds && excludedIds->contains(container->ObjectID()))) continue;
        container->SetIsLocked(locked);
    }
}

// The scroll's content is preferred and the items root serves when there is no scroll. With
// neither, the offset is zero.
Platform::Vector2 ObjectsCollection::Offset() const {
    auto* scroll = _scrollRect.Get();
    auto* content = scroll ? scroll->Content() : _itemsRoot.Get();
    return content ? content->AnchoredPosition() : Platform::Vector2{};
}

// ---- selection and choice

std::optional<std::string> ObjectsCollection::SelectedObject() const {
    // Reports the chosen container, not the highlighted one; empty when nothing is chosen or the
    // container no longer exists.
    auto* chosen = _selectedObject.Get();
    if (!chosen) return std::nullopt;
    return chosen->ObjectID();
}

// Moves the highlight and raises no event. The old container is unselected before the new one is
// stored, so at most one is highlighted. SelectItemIfNeeded handles the same container itself, as
// here it would be unselected and selected again.
void ObjectsCollection::SelectItem(RedecorObjectCollectionItemContainer& container, bool immediate) {
    if (auto* previous = _selectedItem.Get()) {
        if (immediate) previous->UnselectImmediate();
        else previous->Unselect();
    }
    _selectedItem = &container;
    if (immediate) container.SelectImmediate();
    else container.Select();
}

void ObjectsCollection::SelectItemIfNeeded(RedecorObjectCollectionItemContainer& container) {
    if (!_isSelectedStateAvailable) return;
    if (_selectedItem.Get() == &container) {
        // Already highlighted: the container is told again, but the preview event is not repeated.
        container.Select();
        return;
    }
    SelectItem(container, false);
    if (container.IsPreviewAvailable()) _objectPreviewed.Raise(container.ObjectID());
}

void ObjectsCollection::ChooseItemIfNeeded(RedecorObjectCollectionItemContainer& container) {
    // With tracking off nothing is ever marked as chosen here. Choosing the same container again
    // stops here too, so the feedback plays only on a change.
    if (!_isSelectedStateAvailable || _selectedObject.Get() == &container) return;
    if (auto* previous = _selectedObject.Get()) previous->SetIsSelectedObject(false, true);
    _selectedObject = &container;
    container.SetIsSelectedObject(true, false);
    PlayFeedback(&FeedbacksLibrary::ObjectSelection);
}

void ObjectsCollection::CallObjectSelectedEventIfNeeded(RedecorObjectCollectionItemContainer& container) {
    // The comparison covers two cases: a choice that was not stored because tracking is off, and a
    // strip rebuilt by a preview listener, as ClearObjects empties _selectedObject.
    if (_selectedObject.Get() == &container) _objectSelected.Raise(container.ObjectID());
}

void ObjectsCollection::OnContainerSelected(RedecorObjectCollectionItemContainer& container) { SelectItemIfNeeded(container); }

// The order is choice, highlight with its preview, then the selected event, so listeners of the
// last one already read the new SelectedObject. Choosing the chosen object again still raises that
// event, which lets the panel slide out on a second confirmation.
void ObjectsCollection::OnContainerChose(RedecorObjectCollectionItemContainer& container) {
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> handle(&container);
    ChooseItemIfNeeded(container);
    // Each step can run outside code that destroys the container, so the reference is used again
    // only while the handle holds.
    if (!handle) return;
    SelectItemIfNeeded(container);
    if (!handle) return;
    CallObjectSelectedEventIfNeeded(container);
}

// The container is chosen and highlighted even when nothing was bought; the flag only decides
// whether the purchase is reported, and that comes last.
void ObjectsCollection::OnContainerPurchased(RedecorObjectCollectionItemContainer& container, bool bought) {
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> handle(&container);
    ChooseItemIfNeeded(container);
    if (!handle) return;
    SelectItemIfNeeded(container);
    if (handle && bought) _objectPurchased.Raise(container.ObjectID());
}

// ---- purchase

void ObjectsCollection::PurchaseSelectedItem() {
    // Buys or confirms the highlighted container. One with a live cell leaves the work to the
    // cell; one without, such as a container scrolled out of view, goes through the steps below.
    Platform::ObjectRef<RedecorObjectCollectionItemContainer> handle(_selectedItem.Get());
    auto* container = handle.Get();
    if (!container) return;
    if (auto* cell = container->Object()) {
        cell->SelectItemObject();
        return;
    }
    auto* controller = _redecorController;
    const auto& config = container->Config();
    if (!controller || !_config) return;
    // An owned object costs nothing: it is chosen and highlighted, and no purchase is reported.
    if (controller->IsObjectPurchased(container->ObjectID())) {
        PlayFeedback(&FeedbacksLibrary::SuccessPurchase);
        ChooseItemIfNeeded(*container);
        if (handle) SelectItemIfNeeded(*container);
    } else if (config.itemType == Type::Ingame || config.itemType == Type::IngameNew) {
        if (!config.libraryObject) return;
        const auto price = RedecorObjectCollectionItemBase::GetObjectPrice(*config.libraryObject, config.useObjectPackPrice,
                                                                           config.isForcedAllUsesForAd, *controller);
        const auto placement = ObjectCollectionItemBase::PlacementsBySource.find(_source);
        // Checked before the purchase is tried, so a source without a placement cannot spend
        // anything.
        if (placement == ObjectCollectionItemBase::PlacementsBySource.end()) {
            Platform::Console::LogError("Catalogue collection '" + Name() + "': a catalogue of no source has no purchase placement; nothing is bought.");
            return;
        }
        // Read before OnContainerPurchased moves the choice, so the purchase receives the object
        // chosen until now, or an empty id if there was none.
        const auto previous = SelectedObject().value_or(std::string());
        // A failed purchase has already shown the shortage: nothing is chosen or reported.
        if (!controller->TryPurchaseRedecorObject(container->ObjectID(), price, placement->second, previous, _config->dontUseObjectPrice)) return;
        OnContainerPurchased(*container, true);
    } else {
        // Other item types, such as the placeholder, have no price here and count as bought at
        // once.
        OnContainerPurchased(*container, true);
    }
    // The container is normally chosen already, so this call mainly adds the selected event. It
    // also runs for an object that was owned before.
    if (handle && _config && _config->isAutoSelectItemAfterPurchase) OnContainerChose(*handle);
}

// ---- pulses

void ObjectsCollection::ShowItems(std::function<void()> callback) {
    // No scrolling while the containers pulse; it is restored at the end.
    SetHorizontal(false);
    std::vector<RedecorObjectCollectionItemContainer*> containers;
    for (const auto& entry : _containers)
        if (auto* container = entry.Get()) containers.push_back(container);
    // Also guards the subtraction below: with no containers the unsigned 0 - 1 would wrap to a
    // huge index.
    if (containers.empty()) {
        SetHorizontal(_isScrollAvailable);
        if (callback) callback();
        return;
    }
    // Only the first MaxShownPulses containers pulse, and the last of them carries the callback.
    // If the limit were 8, a strip of 12 would start 0 to 6 without one and 7 with it.
    const std::size_t last = std::min<std::size_t>(containers.size(), MaxShownPulses) - 1;
    for (std::size_t i = 0; i < last; ++i) containers[i]->Show(nullptr);
    Platform::ObjectRef<ObjectsCollection> self(this);
    containers[last]->Show([self, callback = std::move(callback)] {
        // The layout's choice comes back: a centred strip stays fixed.
        if (self) self->SetHorizontal(self->_isScrollAvailable);
        // Outside the handle test, so the caller is told even if the collection has gone
        // meanwhile.
        if (callback) callback();
    });
}

// Only containers with a live cell pulse, with no upper limit, and the last one carries the
// callback. Scrolling stays off afterwards, also when there was nothing to hide; ShowItems or a
// new layout sets it again.
void ObjectsCollection::HideItems(std::function<void()> callback) {
    SetHorizontal(false);
    std::vector<RedecorObjectCollectionItemContainer*> shown;
    for (const auto& entry : _containers)
        if (auto* container = entry.Get(); container && container->Object()) shown.push_back(container);
    if (shown.empty()) {
        if (callback) callback();
        return;
    }
    for (std::size_t i = 0; i + 1 < shown.size(); ++i) shown[i]->Hide(nullptr);
    shown.back()->Hide(std::move(callback));
}

// Covers the references to other scene objects; containers, highlight and choice are absent
// because building and use fill them.
void ObjectsCollection::RemapReferences(const Platform::ObjectRemap& remap) {
    remap.Remap(_itemsRoot);
    remap.Remap(_itemsLayout);
    remap.Remap(_itemsVfxRoot);
    remap.Remap(_viewport);
    remap.Remap(_scrollRect);
    remap.Remap(_viewportCollider);
    remap.Remap(_additionalViewportCollider);
    remap.Remap(_factory);
}

void ObjectsCollection::OnDestroy() {
    // Ends the tweens that have this collection as their id, so none runs on after it.
    Platform::Tweening::Tweens::Kill(this);
    _containerSubscriptions.clear();
}

}  // namespace Game
