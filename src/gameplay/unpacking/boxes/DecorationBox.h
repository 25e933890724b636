#pragma once
// The box of a house room's decoration, in its least form: its place in the room's box list, the
// catalogue slots it was filled from and its counts over the cardboard box on its object. Its own
// view and opening rules come with the boxes.
#include <cstdint>
#include <memory>

#include "gameplay/unpacking/boxes/Box.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Game {

/// Scene component beside a Box; main thread.
class DecorationBox : public Platform::Component {
public:
    std::int32_t BoxIndex = 0;
    std::int32_t DecorSlotsCount = 0;

    /// The box on the same object, or null.
    Game::Box* Box() const { return GetGameObject().GetComponent<Game::Box>(); }
    /// Opened and empty.
    bool IsCompleted() const {
        const auto* box = Box();
        return box && box->FullyUnpacked();
    }
    std::int32_t TotalStuffCount() const {
        const auto* box = Box();
        return box ? box->InitialStuffCount() : 0;
    }
    std::int32_t UnpackedStuffCount() const {
        const auto* box = Box();
        return box ? box->InitialStuffCount() - box->CurrentStuffCount() : 0;
    }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<DecorationBox>(*this); }
};

}  // namespace Game
