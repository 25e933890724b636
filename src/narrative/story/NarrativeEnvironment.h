#pragma once
// What the story's steps and the action kinds reach of the game: the component their waits run on,
// the map screen and model, the missions, the HUD, the level start and the dialogs screen. The
// composition root installs the game's; tests install their own.
#include <functional>
#include <memory>
#include <string>

#include "state/Currency.h"

namespace Platform {
class Component;
class RectTransform;
}

namespace Game {

class INarrativeMap;
class MapObjectsController;
class GlobalMissionsHandler;
class GameSaveData;
class IngameActionsScheduler;
class NarrativeActionDialogsStep;
class Mission;

struct NarrativeEnvironment {
    /// The component the waits run on (the game controller's); null while there is none.
    std::function<Platform::Component*()> Host;
    /// The shown map screen's operations; null while no map screen is shown.
    std::function<INarrativeMap*()> Map;
    std::function<MapObjectsController*()> MapObjects;
    std::function<GlobalMissionsHandler*()> Missions;
    std::function<GameSaveData*()> Save;
    std::function<IngameActionsScheduler*()> Scheduler;
    /// Starts the mission's level from the map (source "tutorial").
    std::function<void(const Mission&)> StartMission;
    /// A level scene exists.
    std::function<bool()> LevelExists;
    /// Opens the dialogs screen with the step; the screen calls the step's Complete as the last
    /// act of closing.
    std::function<void(std::shared_ptr<NarrativeActionDialogsStep>)> OpenDialogs;
    // The HUD.
    std::function<void()> PrepareProgressContainerForTutorial;
    std::function<void(std::function<void()> shown)> ShowProgressContainer;
    /// Shows or hides the HUD's recycling button.
    std::function<void(bool visible, bool animated)> SetRecyclingControlVisible;
    /// Makes the currency's counter visible and animates it to `balance` over 0.5 s.
    std::function<void(Currency currency, std::int32_t balance)> ShowCounter;
    // The screens the action kinds open; each calls `closed` once the screen has closed.
    std::function<void(std::int32_t unlimitedMinutes, std::function<void()> closed)> OpenEnergyTutorialPopup;
    std::function<void(std::int32_t level, std::function<void()> closed)> OpenAdsInformationPopup;
    /// The events controller's start (0), complete (1) or event (2) screen of the event.
    std::function<void(std::int32_t screen, const std::string& eventId, std::function<void()> closed)> ShowEventScreen;
    std::function<void(const std::string& offerId, std::function<void()> closed)> OpenBundleOfferScreen;
    std::function<void(const std::string& houseId, std::function<void()> closed)> OpenHouseWaitingOfferScreen;
    /// The contests' tutorial events: `done` once the check-results (0) or contest (1) tutorial
    /// reports completed; the subscription ends with the returned object.
    std::function<std::shared_ptr<void>(std::int32_t tutorial, std::function<void()> done)> SubscribeContestsTutorial;
    /// The contest strip's panel of a slot on the map, or null.
    std::function<Platform::RectTransform*(std::int32_t slot)> ContestSlotPanel;

    /// The installed environment (empty functions until one is installed). Main thread.
    static NarrativeEnvironment& Current();
    static void Install(NarrativeEnvironment environment);

    // Each getter: null when the function is missing or gives null.
    Platform::Component* GetHost() const { return Host ? Host() : nullptr; }
    INarrativeMap* GetMap() const { return Map ? Map() : nullptr; }
    MapObjectsController* GetMapObjects() const { return MapObjects ? MapObjects() : nullptr; }
    GlobalMissionsHandler* GetMissions() const { return Missions ? Missions() : nullptr; }
    GameSaveData* GetSave() const { return Save ? Save() : nullptr; }
    IngameActionsScheduler* GetScheduler() const { return Scheduler ? Scheduler() : nullptr; }
};

}  // namespace Game
