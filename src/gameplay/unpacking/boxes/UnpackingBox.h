#pragma once
// The unpacking box as a renovation object, in its least form: the items it started with (the
// Box on the same object holds those still inside), its opening when its phase opens, and
// completion once it is empty and every item stands on a valid place. Taps, animations and its
// floor place come with the boxes.
#include <cstdint>
#include <vector>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Box;
class Stuff;

/// Scene component beside a Box; main thread.
class UnpackingBox : public CompletableRenovationObject {
public:
    /// Records the box's items as its initial ones (the generator calls it once filled).
    void RememberInitialStuff();
    std::vector<Stuff*> InitialStuff() const;
    std::int32_t InitialStuffCount() const { return static_cast<std::int32_t>(_initialStuff.size()); }
    /// Items still inside the Box beside it (0 without one).
    std::int32_t StuffInsideCount() const;
    /// Raised with the item each time one of its items snaps to a place.
    Platform::RecordEvent<Stuff&>& OnStuffSnapped() { return _onStuffSnapped; }
    /// An item of it snapped: progress, the event, and completion once the box is done.
    void StuffSnapped(Stuff& stuff);
    /// Opens once: the Activated event.
    void Activate() override;
    bool IsOpened() const { return _opened; }

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<UnpackingBox>(*this); }

private:
    std::vector<Platform::ObjectRef<Platform::Component>> _initialStuff;
    Platform::RecordEvent<Stuff&> _onStuffSnapped;
    bool _opened = false;
};

}  // namespace Game
