#pragma once
// How the economy reaches the subsystems above it: each implements the economy's small interface
// and the composition root installs it; the game controller installs itself while its game layer
// exists. A missing link means that subsystem is not there: callers treat it as "none".
#include <memory>

#include "economy/IGameFlow.h"
#include "economy/IGameHud.h"
#include "economy/IInventory.h"
#include "economy/IMapObjects.h"
#include "economy/IMissions.h"
#include "economy/IProfile.h"
#include "economy/IRecycling.h"
#include "economy/IStoreScreens.h"
#include "economy/IViewSources.h"

namespace Game {

/// Main thread.
class EconomyLinks {
public:
    struct Subsystems {
        std::shared_ptr<IInventory> Inventory;
        std::shared_ptr<IDecorationCatalogue> Catalogue;
        std::shared_ptr<IMapObjects> MapObjects;
        std::shared_ptr<IMissionsHandler> Missions;
        std::shared_ptr<INarrative> Narrative;
        std::shared_ptr<IRecycling> Recycling;
        std::shared_ptr<IStoreScreens> Store;
        std::shared_ptr<IProfileAvatars> Avatars;
        std::shared_ptr<ILiveOps> LiveOps;
        std::shared_ptr<IViewSources> ViewSources;
    };

    /// Replaces every subsystem link.
    static void Install(Subsystems subsystems);
    static const Subsystems& Current();
    /// The game controller while its game layer exists (null otherwise); not owned.
    static void SetGameFlow(IGameFlow* flow);
    static IGameFlow* GameFlow();

    // Shorthands; each null when absent.
    static IInventory* Inventory() { return Current().Inventory.get(); }
    static IDecorationCatalogue* Catalogue() { return Current().Catalogue.get(); }
    static IMapObjects* MapObjects() { return Current().MapObjects.get(); }
    static IMissionsHandler* Missions() { return Current().Missions.get(); }
    static INarrative* Narrative() { return Current().Narrative.get(); }
    static IRecycling* Recycling() { return Current().Recycling.get(); }
    static IStoreScreens* Store() { return Current().Store.get(); }
    static IProfileAvatars* Avatars() { return Current().Avatars.get(); }
    static ILiveOps* LiveOps() { return Current().LiveOps.get(); }
    static IViewSources* ViewSources() { return Current().ViewSources.get(); }
    static EnergyController* Energy();
    static ProgressController* Progress();
    static IGameHud* Hud();
    /// The completed-missions count of the missions handler; 0 without one.
    static std::int32_t CompletedMissionsCount();

    /// Drops every link.
    static void Reset();
};

}  // namespace Game
