#pragma once
// The stage of a renovation room, in its least form: the trash shelf thrown-away items go to.
// Phases, tasks, hints and rewards come with the renovation stage.
#include <string>

#include "game/level/EmptyStage.h"
#include "gameplay/unpacking/shelves/TrashShelf.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component on the stage's object; main thread. Completes when asked, as the empty stage.
class RenovationStage : public EmptyStage {
public:
    static constexpr const char* TrashShelfName = "trash_shelf";

    /// The object "trash_shelf" below the stage, made on first use.
    Game::TrashShelf& TrashShelf();

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<RenovationStage>(*this); }

private:
    Platform::ObjectRef<Game::TrashShelf> _trashShelf;
};

}  // namespace Game
