#pragma once
// A house room on its renovation stage's object, in its least form: its type, whether it is
// already finished, and its chunk time in the level save. House levels bring the rest.
#include <cstdint>

#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "platform/scene/Component.h"

namespace Game {

/// Scene component beside a RenovationStage; main thread.
class HomeRoom : public Platform::Component, public IHomeRoom {
public:
    Game::RoomType _roomType = Game::RoomType::Unknown;
    bool _isRoomCompleted = false;

    Game::RoomType RoomType() const override { return _roomType; }
    bool IsRoomCompleted() const override { return _isRoomCompleted; }
    /// The entry keyed by the stage's room id.
    void ClearCurrentChunkTime(LevelData& saveData) const override;
    std::int32_t GetCurentChunkTime(const LevelData& saveData) const override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HomeRoom>(*this); }

private:
    /// The room id's hash (the stage's), 0 without a stage.
    std::int32_t RoomKey() const;
};

}  // namespace Game
