#pragma once
// The one stage of a house level. Every room runs its own renovation stage; this stage owns what
// lies around them: the room order with its locks and pins, the floor shown and the exterior view,
// entering and leaving a room, finishing a room (its room XP through the result screen), the house
// progress, the outfit choice and the completion of the house into the save, the map and the sale.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/level/AbstractStage.h"
#include "map/houses/HomeFloor.h"
#include "map/office/OfficeCharactersController.h"
#include "platform/core/Event.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
}

namespace Game {

class HouseControls;
class IHouseRoomProgress;
class HouseData;
class RenovationStage;

/// Scene component; main thread. Awoken by HomeLevel with its HouseData set; the level runtime
/// drives the rest of its life.
class HomeRenovationStage : public AbstractStage {
public:
    static constexpr const char* Name = "home_renovation";
    static constexpr const char* HomeInPlacement = "ad_interstitial_home_in";
    static constexpr const char* HomeOutPlacement = "ad_interstitial_home_out";
    static constexpr const char* UnlockRoomTutorialStep = "370_open_bathroom";
    static constexpr const char* FirstRoomTutorialStep = "350_open_kids";
    /// Seconds between a pin's tap and the room's stage running.
    static constexpr float EnterRoomDelay = 0.5f;
    /// Seconds the finish of a room waits before the progress screen.
    static constexpr float FinishRoomWait = 2.0f;
    /// Factor of an unfinished room's progress in the house progress.
    static constexpr float UnfinishedRoomFactor = 0.95f;

    // Scene settings.
    Platform::ObjectRef<Platform::GameObject> _environment;
    bool _unlockRoomsInOrder = true;

    Game::HouseData* HouseData() const { return _houseData; }
    void SetHouseData(Game::HouseData* data) { _houseData = data; }
    /// The map's id of this house (cached once found); empty when the map has none.
    const std::string& HouseId();

    std::string StageName() const override { return Name; }
    StageKind Kind() const override { return StageKind::HomeRenovation; }
    bool CanShowHint() const override;
    bool CanSkipStage() const override;
    void ShowHint() override;
    void SkipStage() override;
    void ForDebugConsole_TryToAutoComplete(const std::string& key, bool almostComplete) override;
    Platform::Vector3 ScreenShotCameraOffset() const override { return {0.0f, -3.0f, 0.0f}; }
    bool IsValidSave(const LevelData&) const override { return true; }
    float CalculateStageProgress() const override { return _progress; }

    // --- queries ---
    const std::vector<Platform::ObjectRef<HomeFloor>>& Floors() const { return _floors; }
    const std::vector<Platform::ObjectRef<HomeRoom>>& Rooms() const { return _rooms; }
    const std::vector<Platform::ObjectRef<HouseOutfit>>& Outfits() const { return _outfits; }
    HomeRoom* EditRoom() const { return _editRoom.Get(); }
    HomeFloor* SelectedFloor() const { return _selectedFloor.Get(); }
    std::int32_t SelectedFloorIndex() const;
    bool OutsideIsVisible() const { return _outsideIsVisible; }
    HouseOutfit* CurrentOutfit() const { return _currentOutfit.Get(); }
    std::int32_t SelectedOutfitVariant() const { return _selectedOutfitVariant; }
    /// The HUD's house panel: the level HUD's slot, else the first in the level's scene.
    HouseControls* Controls() const;
    /// The office's characters below the stage (cached once found); none in ordinary houses.
    OfficeCharactersController* OfficeCharacters();

    /// None without outfits; else only the outfit at the clamped index is active.
    HouseOutfit* ShowOutfit(std::int32_t variant);
    /// The first floor holding the room; 0 when none does.
    std::int32_t FindFloorIndex(const HomeRoom& room) const;
    /// Every room of the floor has progress 1 or more.
    static bool FloorIsReady(const HomeFloor& floor);
    /// The room after `room` in room order (the first for none); none after the last.
    HomeRoom* GetNextHomeRoom(const HomeRoom* room) const;
    /// The first room not completed.
    HomeRoom* GetCurrentHomeRoom() const;
    /// Whether `room` shows a lock now: the room before it (on its floor, or the last of the floor
    /// below) exists and is not completed, while rooms unlock in order.
    bool IsRoomLockedByOrder(const HomeRoom& room) const;

    // --- progress and views ---
    /// Over rooms: a completed room's progress whole, another's × 0.95, over the room count.
    float UpdateHomeProgress();
    /// Progress 1: a house whose room count changed reopens; the finish button shows while the
    /// house may be edited.
    void CheckFinishRenovation();
    /// Out of range: logged and ignored.
    void OnSelectFloor(std::int32_t floorIdx, bool zoomToFloor);
    void SelectNeededFloor(bool zoomToFloor);
    void ShowNextFloor();
    /// The exterior view (`levelStart`: the zoom from 1.25 to 1).
    void ShowOutsideView(bool levelStart);
    bool OnToggleOutside();
    bool OnToggleInternalWalls();

    // --- rooms ---
    void OnRoomPinClicked(HomeRoom& room);
    void GoFromRoomToHouse();
    /// The edited room's stage reports the finish: the room is completed and the finish routine runs.
    void OnUserPressFinishRoom();
    bool FinishRoutineRunning() const { return _finishRunning; }

    // --- outfits and completion ---
    void OnChooseHouseOutfit();
    void OnChooseOutfitVariant(std::int32_t index);
    void OnCompleteHouse();
    void CompleteHouseWithOutfits(std::int32_t variant);
    void CompleteHouseWithoutOutfits();
    void SaveCompletedHouseData(std::int32_t selectedOutfit);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void RemapReferences(const Platform::ObjectRemap& remap) override;
    void OnAwakeStage() override;
    void OnInitStageBeforeLoadFromSave() override;
    void OnGenerateOrLoadFromSaveStageContent() override;
    void OnWasLoadedFromSave(bool isCurrentStage) override;
    void OnRunStage() override;
    void OnCleanUpAfterComplete() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsOffice() const;
    RenovationStage* EditStage() const;
    /// The level HUD's progress panel of one room; null outside a level with a HUD.
    IHouseRoomProgress* RoomProgressPanel() const;
    void SetFloorPinsVisible(HomeFloor& floor, bool show);
    void HideAllRoomsExcept(HomeRoom& room);
    void ShowAllRooms(HomeRoom* editRoom);
    void RunEditRoomStage();
    void FinishRoom(HomeRoom& room, HomeRoom* nextToUnlock);
    void ShowProgressScreen();
    void SubscribeControls();
    void OnExteriorButton();
    void RequestInterstitial(const char* placement) const;

    Game::HouseData* _houseData = nullptr;
    std::vector<Platform::ObjectRef<HomeFloor>> _floors;
    std::vector<Platform::ObjectRef<HomeRoom>> _rooms;
    std::vector<Platform::ObjectRef<HouseOutfit>> _outfits;
    Platform::ObjectRef<HouseOutfit> _currentOutfit;
    std::string _houseId;
    Platform::ObjectRef<HomeRoom> _editRoom;
    Platform::ObjectRef<OfficeCharactersController> _officeCharacters;
    Platform::ObjectRef<HomeFloor> _selectedFloor;
    bool _outsideIsVisible = false;
    std::int32_t _selectedOutfitVariant = 0;
    float _progress = 0.0f;
    bool _finishRunning = false;
    /// The running event whose house this is, found at the first finished room.
    std::string _eventId;
    Platform::Tweening::Tween _enterRoomCall;
    std::vector<Platform::Subscription> _subscriptions;
    std::vector<Platform::Subscription> _controlsSubscriptions;
};

}  // namespace Game
