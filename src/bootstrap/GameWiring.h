#pragma once
// The handlers the level, its HUD and input, the HUD and the catalogue's icons take from the
// subsystems above them, as the composition root installs them.
#include <memory>

#include "economy/IViewSources.h"

namespace Game {

class GameEventsController;
class IngameActionsScheduler;
class MapObjectsController;
class TutorialController;

namespace GameWiring {

/// The map controller of the game layer's current build, or null.
MapObjectsController* CurrentMapObjects();
/// The events controller of the game layer's current build, or null.
GameEventsController* CurrentGameEvents();

/// The level's game flow (the game controller), the level's and its HUD's handlers and the input's
/// touch blockers: the mission index from the settings hub's missions, the map house of a scene,
/// the action queue's location, the tutorial camera and overlays, the inventory summaries and the
/// mission card's start. The others stay empty until their subsystems exist.
void InstallLevelHandlers(const std::shared_ptr<IngameActionsScheduler>& actions,
                          const std::shared_ptr<TutorialController>& tutorials);
/// The HUD's settings screen and the room's emoji.
void InstallHudHandlers();
/// The choose panel's icons: prepared and fitted as catalogue icons.
void InstallIconPreparer();
/// The kit's celebrations: the stars row's effect from the game's effect pool, the confetti's
/// gift-progress feedback with haptics.
void InstallCelebrationHooks();
/// The renovation stage's links: the house room's decoration object.
void InstallRenovationLinks();

/// Reward pictures from content: item pictures of the decoration libraries, the avatar and cup
/// libraries. Main thread.
class ContentViewSources final : public IViewSources {
public:
    std::shared_ptr<IItemIconLoad> LoadFurnitureIcon(const LibraryObject& object) override;
    std::shared_ptr<IItemIconLoad> GetSlotIcon(const DecorationSlot& slot) override;
    /// Slot icons are loaded when they are made.
    void LoadSlotIconIfNeeded(IItemIconLoad& slotIcon) override;
    std::optional<PictureViewSettings> GetAvatarView(const std::string& avatarId) const override;
    std::optional<PictureViewSettings> GetCupDescriptor(std::int32_t cupType) const override;
};

}  // namespace GameWiring

}  // namespace Game
