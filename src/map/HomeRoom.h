#pragma once
// A room of a house level, on its renovation stage's object: its bounds from the wall and floor
// surfaces, its type and size, its pin and lock, the objects that hide as internal walls, the
// recycle content shown before the room starts, its progress and its play time in the level save.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "gameplay/renovation/stage/RenovationStage.h"
#include "map/houses/HomeRoomPin.h"
#include "map/houses/HouseRoomLock.h"
#include "platform/core/Event.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "state/HashedString.h"

namespace Platform {
class GameObject;
}

namespace Game {


/// Scene component beside a RenovationStage; main thread. Initialised once by its floor, then
/// driven by the house stage.
class HomeRoom : public Platform::Component, public IHomeRoom {
public:
    /// How far above the bounds' centre the pin hangs without a lock.
    static constexpr float PinHeight = 5.0f;

    // Scene settings.
    /// The icon's asset name; it also gives the room type.
    std::string _roomIcon;
    bool _minimumDecorItems = false;
    Game::RoomType _roomType = Game::RoomType::Unknown;
    bool _isRoomCompleted = false;

    Platform::Bounds Bounds;
    Platform::Vector3 PinPosition;
    Platform::Event<HomeRoom&>& OnPinClicked() { return _onPinClicked; }

    /// The first active renovation stage of the room (its own object included), kept.
    Game::RenovationStage* RenovationStage() const;
    /// The room's scene path, hashed; made once.
    const HashedString& ID() const;
    /// The scene path and "_ct": the key of the play time since the last reported chunk.
    const HashedString& ChunkID() const;
    HomeRoomPin* Pin() const { return _pin.Get(); }
    HouseRoomLock* RoomLock() const { return _roomLock.Get(); }
    const std::string& RoomIcon() const { return _roomIcon; }
    bool MinimumDecorItems() const { return _minimumDecorItems; }
    bool AllowExtraDecor() const { return _allowExtraDecor && !_minimumDecorItems; }
    bool IsLocked() const;
    bool IsInternalWallsVisible() const;

    // IHomeRoom
    Game::RoomType RoomType() const override { return _roomType; }
    bool IsRoomCompleted() const override { return _isRoomCompleted; }
    void ClearCurrentChunkTime(LevelData& saveData) const override;
    std::int32_t GetCurentChunkTime(const LevelData& saveData) const override;

    /// Bounds, lock, pin (under `pinParent`, else the room's object) and type.
    void Init(Platform::GameObject* pinParent = nullptr);
    /// The room's wall and floor surfaces below `stage`: their renderers' world bounds together;
    /// with `needCropBackSides` only those along the back walls, down to the corner's floor.
    /// Empty without surfaces.
    static Platform::Bounds CalculateRoomBounds(const Game::RenovationStage& stage, bool needCropBackSides);
    /// Case-sensitive, first match: "bath", "bedroom", "hall", "kids", "kitchen", "living",
    /// "stair", "wardrobe", "working" (Office); else Unknown.
    static Game::RoomType GetRoomTypeByIconName(const std::string& iconName);
    static Game::RoomType GetRoomTypeBySceneName(const std::string& sceneName);
    static Game::RoomSize GetRoomSizeBySceneName(const std::string& roomName);

    void MarkAsCompletedRoom() { _isRoomCompleted = true; }
    void PinOnClicked() { _onPinClicked.Raise(*this); }
    void SetLockVisible(bool visible);
    /// The pin shown or hidden, locked or not (a room whose progress is above 0 never shows a
    /// lock); nothing when both already are as asked.
    void SetShowRoomOptions(bool pinVisible, bool roomLocked, bool showRecycleContent, std::int32_t roomLockUserLevel);
    /// Nothing once the room's progress is above 0.
    void SetRecycleContentVisible(bool show);
    void RebuildRoomInternalWalls();
    /// Built once.
    void RebuildRoomRecycleContent();
    void SetInternalWallsVisible(bool show);
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& InternalWalls() const { return _internalWalls; }
    const std::vector<Platform::ObjectRef<Platform::GameObject>>& RecycleContent() const { return _recycleContent; }
    /// The room stage leaves editing.
    void DisableRoomEdit();
    void ShowCompletedPinFX();

    /// The room's progress, 0 to 1 (see RecalculateProgress).
    float HomeRoomProgress() const { return _homeRoomProgress; }
    /// Without house editing (a completed house) or for a finished room 1; else the completed
    /// steps over the steps of the stage's renovation objects that are not predefined (inactive
    /// ones too), the decoration counting one step by its progress; a room with no step counts 1.
    float RecalculateProgress(bool allowHouseEdit);

    /// Adds the frame time to the room's and the chunk's entries.
    void TrackPlayTime(LevelData& saveData, float deltaTime) const;

    /// A tap on the lock: the pin shakes and the locked hint shows, when pin and lock are shown.
    void RoomLock_OnClicked();
    /// The recycle content shows, the shades fade; after `duration` the lock hides and the pin
    /// is unlocked.
    void ShowUnlockFX(float duration);

protected:
    std::unique_ptr<Platform::Component> Clone() const override;
    void OnDestroy() override;

private:
    static void SetObjectsActive(std::vector<Platform::ObjectRef<Platform::GameObject>>& objects, bool active);

    mutable Platform::ObjectRef<Game::RenovationStage> _internalRenovationStage;
    mutable std::optional<HashedString> _id;
    mutable std::optional<HashedString> _chunkID;
    Platform::ObjectRef<HomeRoomPin> _pin;
    Platform::ObjectRef<HouseRoomLock> _roomLock;
    bool _allowExtraDecor = true;
    float _homeRoomProgress = 0.0f;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _internalWalls;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _recycleContent;
    Platform::Event<HomeRoom&> _onPinClicked;
    std::vector<Platform::Subscription> _subscriptions;
};

}  // namespace Game
