/*
 * Keeps used and idle icon loaders in one list whose order decides eviction: a loader moves to the
 * back when handed out or loaded, and the search for one to unload starts at the front. A loader
 * goes out through GetSlotIcon, loads as a routine on this component, reports back through the
 * pool's subscription and returns through ReturnToPool. The loaded count goes up once per loader
 * and must drop when a counted loader leaves the list.
 */
#include "catalogue/DecorationIconsPool.h"

#include <algorithm>

#include "platform/core/Console.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Game {

bool DecorationIconsPool::ContentLost(const DecorationSlotIcon& icon) {
    if (!icon.IsLoaded()) return false;
    auto* object = icon.IconSceneObject();
    return !object || object->IsDestroyPending();
}

void DecorationIconsPool::DropLost() {
    // A loaded icon whose object went with a scene that held it is loaded again when asked for.
    std::erase_if(_icons, [this](const std::shared_ptr<DecorationSlotIcon>& icon) {
        // A loader in use stays even when its object is gone, because a cell still holds it;
        // ReturnToPool drops it later.
        if (icon->IsUsed || !ContentLost(*icon)) return false;
        icon->PoolSubscription.Reset();
        // The object is gone or going, but the loader's asset handles still need releasing.
        icon->UnloadIconContent();
        if (icon->CountedByPool) --_loadedItemsCount;
        return true;
    });
    _totalItemsCount = static_cast<std::int32_t>(_icons.size());
}

std::shared_ptr<DecorationSlotIcon> DecorationIconsPool::GetSlotIcon(
    const std::shared_ptr<DecorationLibrarySlot>& slot) {
    DropLost();
    // Slots match by pointer, so two slot objects with equal ids get separate loaders.
    const auto found = std::find_if(_icons.begin(), _icons.end(),
                                    [&](const auto& icon) { return icon->Slot() == slot && !icon->IsUsed; });
    if (found != _icons.end()) {
        auto icon = *found;
        icon->IsUsed = true;
        _icons.erase(found);
        _icons.push_back(icon);
        return icon;
    }
    auto icon = std::make_shared<DecorationSlotIcon>(slot, &GetTransform());
    icon->IsUsed = true;
    icon->PoolSubscription =
        icon->OnIconLoaded().Subscribe([this](DecorationSlotIcon& loaded) { OnIconLoaded(loaded); });
    _icons.push_back(icon);
    _totalItemsCount = static_cast<std::int32_t>(_icons.size());
    return icon;
}

void DecorationIconsPool::OnDestroy() {
    // The handlers capture this pool, and cells may keep loaders alive after it.
    for (const auto& icon : _icons) icon->PoolSubscription.Reset();
    Singleton::OnDestroy();
}

void DecorationIconsPool::MoveToEnd(const DecorationSlotIcon& icon) {
    const auto found =
        std::find_if(_icons.begin(), _icons.end(), [&](const auto& held) { return held.get() == &icon; });
    if (found == _icons.end() || found + 1 == _icons.end()) return;
    auto held = *found;
    _icons.erase(found);
    _icons.push_back(std::move(held));
}

void DecorationIconsPool::OnIconLoaded(DecorationSlotIcon& icon) {
    // A load counts once: a cell raising the event of an icon already counted only moves it.
    MoveToEnd(icon);
    if (!icon.CountedByPool) {
        icon.CountedByPool = true;
        ++_loadedItemsCount;
    }
}

void DecorationIconsPool::LoadSlotIconIfNeeded(const std::shared_ptr<DecorationSlotIcon>& slotIcon) {
    if (!slotIcon || slotIcon->IsLoaded()) return;
    if (!IsActiveAndEnabled()) {
        Platform::Console::LogWarning("DecorationIconsPool: inactive, the icon of '" +
                                      std::string(slotIcon->Slot() ? slotIcon->Slot()->SlotGuid() : "") +
                                      "' does not load.");
        return;
    }
    // The routine holds the loader, so a loader dropped meanwhile still ends its attempt.
    auto routine = slotIcon->LoadIconRoutine();
    StartRoutine([slotIcon, routine] { return routine(); });
}

void DecorationIconsPool::ReturnToPool(const std::shared_ptr<DecorationSlotIcon>& slotIcon) {
    if (!slotIcon) return;
    // The cell's handlers go; the pool's own subscription stays.
    slotIcon->ClearEventHandlers();
    // Clearing removed every listener, this pool's included; without subscribing again, a load
    // that finishes after the return would go uncounted.
    slotIcon->PoolSubscription =
        slotIcon->OnIconLoaded().Subscribe([this](DecorationSlotIcon& loaded) { OnIconLoaded(loaded); });
    slotIcon->IsUsed = false;
    // Loading never started, so there is no content worth parking.
    if (slotIcon->IsWaitForLoading()) {
        std::erase(_icons, slotIcon);
        slotIcon->PoolSubscription.Reset();
        _totalItemsCount = static_cast<std::int32_t>(_icons.size());
        return;
    }
    // A loader still loading or in error stays listed as idle, and a later request for its slot
    // can pick it up.
    if (!slotIcon->IsLoaded()) return;
    // IsUsed is already false here, which DropLost needs to remove this loader.
    if (ContentLost(*slotIcon)) {
        DropLost();
        return;
    }
    if (auto* icon = slotIcon->IconSceneObject()) {
        icon->GetTransform().SetParent(&GetTransform(), false);
        icon->SetActive(false);
    }
    // With 128 loaded nothing is unloaded; a 129th makes this return unload one, possibly the icon
    // just returned when no other loaded one is idle.
    if (_loadedItemsCount <= PoolSize) return;
    const auto evicted =
        std::find_if(_icons.begin(), _icons.end(), [](const auto& icon) { return !icon->IsUsed && icon->IsLoaded(); });
    if (evicted == _icons.end()) return;
    auto icon = *evicted;
    icon->UnloadIconContentIfNeeded();
    _icons.erase(evicted);
    icon->PoolSubscription.Reset();
    _totalItemsCount = static_cast<std::int32_t>(_icons.size());
    --_loadedItemsCount;
}

}  // namespace Game
