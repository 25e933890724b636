#pragma once
// The cardboard box items come out of, in its least form: the items still inside, whether it was
// opened, opening without its animation and taking an item out. Taps, showing items, animations
// and its place on the floor come with the boxes.
#include <string>
#include <vector>

#include "gameplay/renovation/stage/CompletableRenovationObject.h"

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace Game {

class Stuff;

/// Scene component on the box's object; main thread. It does not own its items (scene objects
/// of their own); it lists them.
class Box : public Platform::Component {
public:
    /// Adds an item to the box and makes the box the item's.
    void AddStuff(Stuff& stuff);
    /// The items still inside, in order.
    std::vector<Stuff*> GetStuff() const;
    bool IsOpened() const { return _opened; }
    bool IsEmpty() const;
    /// Opened at once, no step played.
    virtual void OpenWithoutAnimation() { _opened = true; }
    /// The item is no longer inside; an item of another box, or none, changes nothing.
    virtual void RemoveStuff(Stuff& stuff);

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<Box>(*this); }

private:
    std::vector<Platform::ObjectRef<Platform::Component>> _stuff;
    bool _opened = false;
};

/// The hidden-object box, in its least form: the target items it must take, in its set order,
/// and which of them are packed; complete when all are. Its packing and view come with the boxes.
class HiddenStuffBox : public CompletableRenovationObject {
public:
    struct Target {
        std::string Guid;
        bool Packed = false;
    };
    std::vector<Target> Targets;

    /// Raised when one of its items is dragged.
    RenovationObjectEvent& OnStuffDragged() { return _onStuffDragged; }
    /// Raised with the guid of each target packed.
    Platform::RecordEvent<const std::string&>& OnStuffPacked() { return _onStuffPacked; }
    /// Packs the first unpacked target of the guid; completes with the last. False when none is left.
    bool PackTarget(const std::string& guid);
    void AutoComplete(Platform::KeyCode key) override;

protected:
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<HiddenStuffBox>(*this); }

private:
    RenovationObjectEvent _onStuffDragged;
    Platform::RecordEvent<const std::string&> _onStuffPacked;
};

}  // namespace Game
