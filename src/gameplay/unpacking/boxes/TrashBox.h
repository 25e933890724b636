#pragma once
// The trash box, in its least form: how many trash items its packing box must take, how many it
// took, and its closing, which completes it. The box's view, items and save come with the boxes.
#include <cstdint>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"

namespace Game {

/// Scene component; main thread.
class TrashBox : public CompletableRenovationObject {
public:
    /// Items its packing box must take.
    std::int32_t StuffToPackCount = 0;

    std::int32_t PackedStuffCount() const { return _packed; }
    /// Raised when one of its trash items is dragged.
    RenovationObjectEvent& OnTrashStuffDragged() { return _onTrashStuffDragged; }
    /// Raised after each item packed.
    RenovationObjectEvent& OnStuffPacked() { return _onStuffPacked; }
    /// One more item packed (none past the count).
    void PackStuff();
    /// The box closes: complete.
    void CloseBox() { Complete(); }
    /// Packs what is left and closes.
    void AutoComplete(Platform::KeyCode key) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<TrashBox>(*this); }

private:
    std::int32_t _packed = 0;
    RenovationObjectEvent _onTrashStuffDragged;
    RenovationObjectEvent _onStuffPacked;
};

}  // namespace Game
