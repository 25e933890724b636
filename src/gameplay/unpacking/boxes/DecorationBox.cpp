/*
 * Answers item counts and completion by asking the Box on the same object, found on first use and
 * cached.
 */
#include "gameplay/unpacking/boxes/DecorationBox.h"

#include "gameplay/unpacking/boxes/Box.h"
#include "platform/scene/GameObject.h"

namespace Game {

Game::Box* DecorationBox::Box() const {
    if (!_box.As<Game::Box>()) _box = GetComponent<Game::Box>();
    return _box.As<Game::Box>();
}

std::int32_t DecorationBox::TotalStuffCount() const {
    auto* box = Box();
    return box ? box->InitialStuffCount() : 0;
}

std::int32_t DecorationBox::UnpackedStuffCount() const {
    auto* box = Box();
    // With 5 initial items and 2 still listed this gives 3; without a Box it gives 0.
    return box ? box->InitialStuffCount() - box->CurrentStuffCount() : 0;
}

bool DecorationBox::IsCompleted() const {
    auto* box = Box();
    return box && box->FullyUnpacked();
}

}  // namespace Game
