#pragma once
// The renovation object of a house room's decoration (the unpacking phase), in its least form:
// the decoration boxes it holds and how many are done. Filling boxes from the catalogue and the
// finish button come with house levels.
#include <cstdint>
#include <vector>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "gameplay/renovation/stage/HouseRoomLinks.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

/// Scene component added to a room stage's object by the stage; main thread.
class HouseRoomDecoration : public CompletableRenovationObject, public IHouseRoomDecoration {
public:
    /// Appends a decoration box (any renovation object component) to its list.
    void AddBox(AbstractRenovationObject& box) { _boxes.emplace_back(&box); }
    std::int32_t GetCompletedBoxesCount() const override;
    /// Done boxes over all boxes; 0 without boxes.
    float DecorationProgress() const override;
    /// Progress past the boxes (extra decoration) comes with house levels.
    float DecorationExtraProgress() const override { return 0.0f; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HouseRoomDecoration>(*this); }

private:
    std::vector<Platform::ObjectRef<AbstractRenovationObject>> _boxes;
};

}  // namespace Game
