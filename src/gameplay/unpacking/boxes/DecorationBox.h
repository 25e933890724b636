#pragma once
// The renovation object around one box of decorations in a house room: its number, its slot count
// and the counts of its Box. The room's decoration object places, follows and unpacks the box.
#include <cstdint>
#include <functional>
#include <memory>

#include "gameplay/renovation/stage/AbstractRenovationObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Box;

/// Scene component beside a Box; main thread.
class DecorationBox : public AbstractRenovationObject {
public:
    DecorationBox() = default;
    /// A copy finds the box of its own object, not the original's.
    DecorationBox(const DecorationBox& other)
        : AbstractRenovationObject(other), BoxIndex(other.BoxIndex), DecorSlotsCount(other.DecorSlotsCount) {}

    /// The box's number within the room, from 0.
    std::int32_t BoxIndex = 0;
    /// Decoration slots the player put into the box.
    std::int32_t DecorSlotsCount = 0;

    Game::Box* Box() const;
    /// The initial items less those still inside.
    std::int32_t UnpackedStuffCount() const;
    std::int32_t TotalStuffCount() const;

    /// The box opened and empty (never without a Box).
    bool IsCompleted() const override;
    bool NeedsUserConfirmation() const override { return false; }
    void OnRunRenovationStage() override {}
    void Activate() override {}
    void AutoComplete(Platform::KeyCode /*key*/) override {}
    void MemorizeForReplay() override {}
    void PrepareForReplay() override {}
    /// Ends at once.
    std::function<bool()> Replay() override {
        return [] { return false; };
    }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DecorationBox>(*this); }

private:
    mutable Platform::ObjectRef<Platform::Component> _box;
};

}  // namespace Game
