#pragma once
// The scene's one pool of decoration icon loaders: a cell asking for a slot gets an idle loader of
// that slot when one exists (its icon shows at once), icons load on the pool's component, returned
// icons are parked inactive under it, and once more than PoolSize icons have loaded the oldest
// idle loaded one is unloaded, one per return.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "catalogue/DecorationSlotIcon.h"
#include "framework/Singleton.h"
#include "platform/core/Type.h"

namespace Game {

class DecorationLibrarySlot;

/// A scene singleton. `_icons` runs from the least recently used or loaded to the most. Main thread.
class DecorationIconsPool : public Wendax::Singleton<DecorationIconsPool> {
public:
    static constexpr std::int32_t PoolSize = 128;

    DecorationIconsPool() { _icons.reserve(PoolSize); }
    DecorationIconsPool(const DecorationIconsPool& other) : Singleton(other) { _icons.reserve(PoolSize); }

    /// An idle loader of the same slot object (moved to the end), else a new one; marked used.
    std::shared_ptr<DecorationSlotIcon> GetSlotIcon(const std::shared_ptr<DecorationLibrarySlot>& slot);
    /// Starts the loader's routine on this component unless it has loaded.
    void LoadSlotIconIfNeeded(const std::shared_ptr<DecorationSlotIcon>& slotIcon);
    /// Gives a loader back: the cell's handlers go (the pool's stays); one that never started
    /// loading is dropped; a loaded one is parked and may make the pool evict one idle loaded icon.
    void ReturnToPool(const std::shared_ptr<DecorationSlotIcon>& slotIcon);

    const std::vector<std::shared_ptr<DecorationSlotIcon>>& Icons() const { return _icons; }
    std::int32_t TotalItemsCount() const { return _totalItemsCount; }
    std::int32_t LoadedItemsCount() const { return _loadedItemsCount; }

protected:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<DecorationIconsPool>(*this); }
    /// The loaders cells still hold stop reporting to the pool.
    void OnDestroy() override;

private:
    void OnIconLoaded(DecorationSlotIcon& icon);
    static bool ContentLost(const DecorationSlotIcon& icon);
    void DropLost();
    void MoveToEnd(const DecorationSlotIcon& icon);

    std::int32_t _totalItemsCount = 0;
    std::int32_t _loadedItemsCount = 0;
    std::vector<std::shared_ptr<DecorationSlotIcon>> _icons;
};

}  // namespace Game

PLATFORM_TYPE_NAME(Game::DecorationIconsPool, "Game.DecorationIconsPool")
